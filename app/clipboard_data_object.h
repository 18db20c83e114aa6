// The system clipboard presented to the import as its data object: a snapshot taken when it
// is asked for. Plain text is format 1 and "text/html" the registered "HTML Format", both as
// UTF-8; plain text is listed before HTML whatever order the owner used, so that a browser
// copy yields its HTML. Every other format is listed as a registered format under its own
// name and read only when asked for.
#pragma once

#include <memory>

#include "import/clipboard_data_object.h"

namespace plevorin {

// Null when there is no application or the clipboard holds nothing.
[[nodiscard]] std::unique_ptr<ClipboardDataObject> GetClipboardDataObject();

}  // namespace plevorin
