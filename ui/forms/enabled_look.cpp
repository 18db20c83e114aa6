/*
 * Gives each input control of a form the look that matches its Enabled state. It walks panels
 * recursively and derives the disabled colour from each container's own colour.
 */
#include "ui/forms/enabled_look.h"

#include "lib/text/case.h"
#include "platform/check_box.h"
#include "platform/colors.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "ui/GradBtn/grad_btn.h"
#include "ui/forms/form_placement.h"

namespace plevorin {
namespace {

bool IsFolderEdit(const TEdit& edit) {
  // The name is lower-cased before the prefix test, so "EditFolder1" matches too.
  return LowerCaseText(edit.Name()).starts_with("editfolder");
}

}  // namespace

void ColorFirstFormControls() {
  if (TForm* form = FirstForm(); form != nullptr) ColorControls(*form);
}

void ColorControls(TWinControl& container) {
  // Computed per container, so the children of a nested panel get a shade of that panel's colour
  // rather than the form's.
  const TColor disabled = Darken(Darken(ColorToRGB(container.Color()), 1), 1);
  for (int i = 0; i < container.ControlCount(); ++i) {
    TControl& child = *container.Controls(i);
    if (auto* panel = dynamic_cast<TPanel*>(&child); panel != nullptr) ColorControls(*panel);
    // A panel child gets its own look only after its children have had theirs.
    ApplyEnabledLook(child, disabled);
  }
}

void ApplyEnabledLook(TControl& control, TColor disabledColor) {
  const bool enabled = control.Enabled();
  if (auto* edit = dynamic_cast<TEdit*>(&control); edit != nullptr) {
    if (!enabled) {
      edit->SetColor(disabledColor);
    } else if (!IsFolderEdit(*edit)) {
      edit->SetColor(clWindow);
    }
    edit->SetBorderStyle(TBorderStyle::bsSingle);
  }
  if (auto* box = dynamic_cast<TCheckBox*>(&control); box != nullptr) {
    if (enabled) {
      box->SetParentColor(true);
    } else {
      box->SetColor(disabledColor);
    }
    box->SetCtl3D(enabled);
  }
  if (auto* button = dynamic_cast<TGradBtn*>(&control); button != nullptr) {
    button->SetBeginColor(enabled ? disabledColor : clSilver);
    button->SetEndColor(enabled ? clWhite : clGray);
    button->Font().SetStyle(enabled ? TFontStyles(TFontStyle::fsBold) : TFontStyles());
  }
}

}  // namespace plevorin
