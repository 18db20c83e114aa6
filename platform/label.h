// A caption on its parent's background: font, alignment, optionally sized to its text, and
// transparent or filled with its colour (the parent's, unless set).
#pragma once

#include "platform/graphic_control.h"
#include "platform/panel.h"

namespace plevorin {

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);

  [[nodiscard]] bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // While true the label takes the size of its caption after every change of text or font.
  [[nodiscard]] bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  [[nodiscard]] TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  void Paint(TCanvas& canvas) override;

 protected:
  void TextChanged() override;
  void FontChanged() override;

 private:
  void AdjustSize();

  bool transparent_ = false;
  bool autoSize_ = true;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

}  // namespace plevorin
