/*
 * Prepares a record table for cast records, registering each cast column's caption as its field
 * alias and switching texts to natural order.
 */
#include "cast/cast_table.h"

#include "cast/cast_fields.h"
#include "lib/superar/catalogue.h"
#include "lib/superar/table_core.h"

namespace plevorin {

void PrepareCastTable(ArrayOfFiles& table) {
  ResetTable(table, 0);
  table.naturalCompare = true;
  for (const CastColumn& column : kCastColumns) {
    SetFieldEntry(table, column.field, column.caption);
  }
}

}  // namespace plevorin
