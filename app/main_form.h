// TForm1, the program's only window: paste a cast list, see its rows, records and wiki text.
#pragma once

#include "platform/form.h"

namespace plevorin {

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);
};

}  // namespace plevorin
