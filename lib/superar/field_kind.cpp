/*
 * Maps each field id to a fixed kind: twelve integer ids, three date ids, three time ids, and text
 * for every other id, including ids out of range.
 */
#include "lib/superar/field_kind.h"

namespace plevorin {

FieldKind FieldKindOf(int fieldId) {
  switch (fieldId) {
    case 69:
    case 71:
    case 72:
    case 74:
    case 76:
    case 77:
    case 78:
    case 79:
    case 81:
    case 82:
    case 88:
    case 91:
      return fkInteger;
    case 70:
    case 101:
    case 103:
      return fkDate;
    case 83:
    case 102:
    case 104:
      return fkTime;
    default:
      return fkText;
  }
}

}  // namespace plevorin
