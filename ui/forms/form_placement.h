// Start-up placement of the main form: its size from the monitor it belongs on, centred on the
// primary screen, and the application settings that go with it.
#pragma once

namespace plevorin {

class TForm;

// The first component of the application that is a form (the main form, made first); null
// before any form exists.
[[nodiscard]] TForm* FirstForm();

// PrepareForm of FirstForm(); nothing when there is no form yet.
void PrepareFirstForm(bool useMinWidth);

// FitFormToMonitor, then hints stay up for 1 000 000 ms, and the form is neither double
// buffered nor scrolls by itself.
void PrepareForm(TForm& form, bool useMinWidth);

// Sizes the form to its monitor less a margin and centres it (CenterForm). The monitor is the
// middle one of an odd count and the primary one of an even count (the first when none is
// flagged); a single monitor four times as wide as high stands for three side by side, of
// which one counts. The width is the monitor's less 40, or the form's minimum width when
// `useMinWidth`; the height the monitor's less 80. The size is set with SetSizeQuiet, so the
// form's resize handler runs once, if at all. Nothing happens when no monitor is reported.
void FitFormToMonitor(TForm& form, bool useMinWidth);

// Centres the form on the primary screen, leaving 40 pixels at the bottom for the task bar.
void CenterForm(TForm& form);

}  // namespace plevorin
