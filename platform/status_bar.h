// A status bar at the bottom of a form: a row of sunken panels, or one simple text across
// the bar. Clicking it fires OnClick.
#pragma once

#include <string>
#include <string_view>

#include "platform/custom_control.h"
#include "platform/status_panel.h"

namespace plevorin {

class TStatusBar : public TCustomControl {
 public:
  explicit TStatusBar(TComponent* owner);

  [[nodiscard]] TStatusPanels& Panels() { return panels_; }
  [[nodiscard]] const TStatusPanels& Panels() const { return panels_; }
  // While true the bar shows SimpleText instead of the panels.
  [[nodiscard]] bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool simple);
  [[nodiscard]] const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(std::string_view text);
  [[nodiscard]] int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);

  // Panels from the left, each its width wide and the last one to the right end.
  void Paint(TCanvas& canvas) override;

 private:
  TStatusPanels panels_;
  bool simplePanel_ = false;
  std::string simpleText_;
  int borderWidth_ = 0;
};

}  // namespace plevorin
