/*
 * Changes a control's size, place or minimum constraints while its resize handler is detached.
 * When notify is set and the size actually changed, the handler is then called once, with a null
 * sender. Every entry point returns the handler that was detached.
 */
#include "ui/forms/quiet_size.h"

#include <utility>

#include "platform/form.h"
#include "ui/forms/control_bounds.h"
#include "ui/forms/resize_handler.h"

namespace plevorin {
namespace {

// Runs `change` with the control's resize handler detached; see the header.
template <class Change>
TNotifyEvent Quietly(TControl& control, bool notify, Change change) {
  const TNotifyEvent saved = SwapResizeHandler(control, {});
  // The handler goes back even when the change or the handler itself throws.
  struct Reattach {
    TControl& control;
    const TNotifyEvent& handler;
    ~Reattach() { (void)SwapResizeHandler(control, handler); }
  } reattach{control, saved};
  const ControlSize before = GetControlSize(control);
  change();
  if (notify && saved && SizeDiffers(control, before.width, before.height)) saved(nullptr);
  TNotifyEvent found = saved;
  return found;
}

}  // namespace

TNotifyEvent SetBoundsQuiet(TControl& control, int width, int height, int top, int left,
                            bool notify) {
  return Quietly(control, notify, [&] {
    const bool visible = control.Visible();
    // The control is hidden only when both top and left change; its earlier visibility comes back
    // at the end.
    if (left != control.Left() && top != control.Top()) control.Hide();
    // A width or height below the control's minimum constraint is not set, leaving that dimension
    // as it was.
    if (height >= control.Constraints().MinHeight()) control.SetHeight(height);
    if (width >= control.Constraints().MinWidth()) control.SetWidth(width);
    control.SetTop(top);
    control.SetLeft(left);
    control.SetVisible(visible);
  });
}

TNotifyEvent SetSizeQuiet(TForm& form, int width, int height, bool notify) {
  return SetBoundsQuiet(form, width, height, form.Top(), form.Left(), notify);
}

TNotifyEvent SetMinWidthQuiet(TControl& control, int minWidth, bool notify) {
  return Quietly(control, notify, [&] {
    const int width = control.Width();
    control.Constraints().SetMinWidth(minWidth);
    // Raising the minimum above the current width also widens the control to the new minimum.
    if (width < minWidth) control.SetWidth(minWidth);
  });
}

TNotifyEvent SetMinHeightQuiet(TControl& control, int minHeight, bool notify) {
  return Quietly(control, notify, [&] { control.Constraints().SetMinHeight(minHeight); });
}

}  // namespace plevorin
