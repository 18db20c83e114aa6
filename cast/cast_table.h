// Setting up a record table to receive cast records, the same way for the window and the
// converter, so that a sort order means the same in both.
#pragma once

#include "lib/superar/array_of_files.h"

namespace plevorin {

// Empties the table and resets its settings; the five cast columns' captions become the
// aliases a sort order names, and texts compare in natural order.
void PrepareCastTable(ArrayOfFiles& table);

}  // namespace plevorin
