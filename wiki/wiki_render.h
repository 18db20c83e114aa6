// The wiki render: the records of a cast table turned into one header and one wiki table per
// run of adjacent records of a section, every piece of markup taken from the templates.
#pragma once

#include <string>
#include <string_view>

#include "lib/superar/array_of_files.h"
#include "wiki/comment_links.h"
#include "wiki/templates/template_store.h"

namespace plevorin {

// The link text of the credit row that closes a table of more than five rows.
inline constexpr std::string_view kCreditText = "plevorin freeware";

// The output lines, each followed by "\n", for records 1..count in table order, reading the
// section, name, address and role fields of cast records. A record with a name is a row of a name
// cell (an external link when it has an address), a role cell ("&nbsp;" when the role is empty,
// else CommentLinks of it) and, in the cast section (IsCastSection), an empty quote cell. A
// table of six rows or more ends with a credit row linking to kMakerHomePage. Line breaks come
// from the templates ("\r\n" in their output texts); an empty table gives "".
// Names and roles are put into cells through AppendCellText, so that a "|" or a "!" in them
// cannot break the table; the role links the import built are left as they are.
// In the cast section the pieces come from ReadCastWikiTemplates. When the store holds a cast
// list item (ReadCastListTemplates), the cast section is a list instead: its "table start", one
// filled item per person, a credit line under a list of six items or more, its "table end".
[[nodiscard]] std::string RenderWiki(const ArrayOfFiles& table, const TemplateStore& templates,
                                     QuotedComments comments);

}  // namespace plevorin
