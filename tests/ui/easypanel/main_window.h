// The window the panel layout manager is tested on: a form like the program's main window,
// with its four panels, their contents and a status bar, set up as the program does it and
// sized to a client area of 778 x 631. The animation pauses only record the animated panel's
// heights.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/panel.h"
#include "platform/status_bar.h"
#include "ui/easypanel/easy_panel.h"

namespace plevorin {

class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest();

  // Sets the form's client size; its resize runs the layout.
  void SetClientSize(int width, int height);
  [[nodiscard]] PanelEntry& Entry(const TPanel* panel);
  // The form's frame, as the minimum size counts it.
  [[nodiscard]] int FrameW() const;
  [[nodiscard]] int FrameH() const;
  // The panel bounds in the order Panel1 to Panel4.
  [[nodiscard]] std::vector<TRect> PanelBounds() const;

  // Declared first, so that it outlives the form whose resize handler calls it.
  TeasyPanel m_;
  Owned<TForm> form_ = MakeUnowned<TForm>();
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel3 = nullptr;
  TPanel* Panel4 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  // How often the form's own resize handler ran, and with which senders.
  std::vector<TObject*> formResizes_;
  // The heights of `animated_` at every animation pause.
  TPanel* animated_ = nullptr;
  std::vector<int> pausedHeights_;
};

}  // namespace plevorin
