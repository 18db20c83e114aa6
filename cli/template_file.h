// The file form of the templates (--templates, --dump-templates): one "key=value" line per
// template, the value written exactly as the store keeps it, so that a dump can be edited and
// read back.
#pragma once

#include <string>
#include <string_view>

#include "wiki/templates/template_store.h"

namespace plevorin {

// Every row of the store as "key=value\n", in order.
[[nodiscard]] std::string TemplateFileText(const TemplateStore& store);

// Applies the lines of `text` to `templates`: the key is what stands before the first "=", the
// value everything after it; keys match as TemplateText matches them (ignoring case, spaces
// counting). A key the store lacks that some preset holds (IsPresetKey, such as "Cast list
// item") is added, so a dump of any preset reads back into any other. Empty lines are skipped.
// On a line without "=" or with an unknown key, returns false with `error` naming the file and
// the line ("FILE:3: ...").
[[nodiscard]] bool ApplyTemplateFile(std::string_view text, std::string_view fileName,
                                     TemplateList& templates, std::string& error);

}  // namespace plevorin
