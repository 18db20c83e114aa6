/*
 * Tells whether a section title is the cast section, comparing it with "cast" regardless of case.
 */
#include "cast/cast_fields.h"

#include "lib/text/case.h"

namespace plevorin {

bool IsCastSection(std::string_view section) { return EqualsIgnoringCase(section, "cast"); }

}  // namespace plevorin
