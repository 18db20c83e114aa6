// The one interface of the readers of the later page layouts: a reader looks for the persons its
// layout lists in the captured page and hands each to the writer, in page order. A page of
// another layout gives it nobody, so readers can be tried one after another.
#pragma once

#include <string_view>

#include "import/layouts/cast_record_writer.h"

namespace plevorin {

using LayoutReader = void (*)(std::string_view page, CastRecordWriter& out);

}  // namespace plevorin
