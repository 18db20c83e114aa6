// The window system's font chooser as a component: it opens with its own Font and, when the
// person chooses, leaves the choice there.
#pragma once

#include "platform/component.h"
#include "platform/font.h"

namespace plevorin {

class TFontDialog : public TComponent {
 public:
  explicit TFontDialog(TComponent* owner);

  [[nodiscard]] TFont& Font() { return font_; }
  // Shows the dialog (modal) starting from Font; true when the person chose a font, which is then
  // in Font (name, size, style; the colour stays). False when cancelled, Font unchanged.
  bool Execute();

 private:
  TFont font_;
};

}  // namespace plevorin
