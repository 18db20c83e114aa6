/*
 * Applies bevel presets to panels and measures the frame any control draws around its client area.
 * Panels are measured from their bevel and border settings, other controls from the gap between
 * full and client size.
 */
#include "ui/forms/panel_style.h"

#include <array>

#include "platform/form.h"
#include "platform/panel.h"

namespace plevorin {
namespace {

struct PanelStyle {
  TBevelCut inner;
  TBevelCut outer;
  TBorderStyle border;
  bool ctl3D;
};

// Indexed by style number; entry 4 is entry 1 with a single border line and no 3D look.
constexpr std::array<PanelStyle, 5> kPanelStyles = {{
    {TBevelCut::bvNone, TBevelCut::bvNone, TBorderStyle::bsSingle, false},
    {TBevelCut::bvNone, TBevelCut::bvRaised, TBorderStyle::bsNone, true},
    {TBevelCut::bvLowered, TBevelCut::bvRaised, TBorderStyle::bsNone, true},
    {TBevelCut::bvNone, TBevelCut::bvLowered, TBorderStyle::bsNone, true},
    {TBevelCut::bvNone, TBevelCut::bvRaised, TBorderStyle::bsSingle, false},
}};

int PanelFrame(const TPanel& panel, bool withBorder) {
  int bevels = 0;
  if (panel.BevelInner() != TBevelCut::bvNone) bevels += 2 * panel.BevelWidth();
  if (panel.BevelOuter() != TBevelCut::bvNone) bevels += 2 * panel.BevelWidth();
  // A single one-pixel bevel gives bevels 2, counted as 0 without withBorder; e.g. a raised
  // 1-pixel panel with a single border and BorderWidth 3 gives 2 + 4 + 6 = 12 with the border, 0 +
  // 6 = 6 without.
  int frame = bevels / 2 == 1 && !withBorder ? 0 : bevels;
  if (withBorder && panel.BorderStyle() == TBorderStyle::bsSingle) frame += 4;
  return frame + 2 * panel.BorderWidth();
}

}  // namespace

void SetPanelStyle(TPanel& panel, int style) {
  if (style < 0 || style >= static_cast<int>(kPanelStyles.size())) return;
  const PanelStyle& s = kPanelStyles[static_cast<std::size_t>(style)];
  panel.SetBevelInner(s.inner);
  panel.SetBevelOuter(s.outer);
  panel.SetBorderStyle(s.border);
  panel.SetCtl3D(s.ctl3D);
}

int FrameWidth(const TControl& control, bool withBorder) {
  if (const auto* panel = dynamic_cast<const TPanel*>(&control); panel != nullptr) {
    return PanelFrame(*panel, withBorder);
  }
  // Any control other than a panel counts its full width less its client width; a form also adds
  // twice its border width.
  const int frame = control.Width() - control.ClientWidth();
  if (const auto* form = dynamic_cast<const TForm*>(&control); form != nullptr) {
    return frame + 2 * form->BorderWidth();
  }
  return frame;
}

int FrameHeight(const TControl& control, bool withBorder) {
  if (const auto* panel = dynamic_cast<const TPanel*>(&control); panel != nullptr) {
    return PanelFrame(*panel, withBorder);
  }
  const int frame = control.Height() - control.ClientHeight();
  if (const auto* form = dynamic_cast<const TForm*>(&control); form != nullptr) {
    return frame + 2 * form->BorderWidth();
  }
  return frame;
}

}  // namespace plevorin
