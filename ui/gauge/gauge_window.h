// TGaugeWindow: the small "Processing..." tool window of the progress controller: a caption,
// a bar whose fill carries the percentage, a detail line and a status bar with the number of
// reports, the time elapsed and the estimate of the time left. Its height is fixed at 120.
#pragma once

#include "platform/form.h"

namespace plevorin {

class TGPanel;
class TLabel;
class TPanel;
class TStatusBar;

class TGaugeWindow : public TForm {
 public:
  explicit TGaugeWindow(TComponent* owner);

  TGPanel* GPanel2;        // the background gradient over the client area
  TLabel* Label1;          // the caption of the report
  TLabel* FileLabel2;      // the detail line
  TPanel* GradProgress1;   // the bar's frame
  TPanel* Panel1;          // its filled part
  TGPanel* GPanel1;        // the gradient of the fill
  TLabel* Label2;          // the percentage, centred on the fill
  TStatusBar* StatusBar1;  // reports, elapsed, estimate

  // Lays the bar and the labels out over the client width; runs on creation and resize.
  void SetSizes(TObject* sender);
  // Closing frees the window.
  void Closeme(TObject* sender, TCloseAction& action);
};

}  // namespace plevorin
