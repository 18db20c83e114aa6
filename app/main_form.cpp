#include "app/main_form.h"

namespace plevorin {

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  SetCaption("Korvane plevorin parser");
  SetWidth(786);
  SetHeight(658);
}

}  // namespace plevorin
