// The system clipboard as a data object for the capture: a snapshot taken when it is asked
// for. Plain text of any kind is format 1, "text/html" is the registered "HTML Format" (as
// UTF-8, honouring a byte-order mark or a <meta charset>), and plain text is listed before
// HTML whatever order the owner used, so that a browser copy yields its HTML. Every other
// target is listed as a registered format under its own name.
#pragma once

#include <memory>

#include "import/clipboard_data_object.h"

namespace plevorin {

// Null when there is no application or the clipboard holds nothing.
[[nodiscard]] std::unique_ptr<ClipboardDataObject> GetClipboardDataObject();

}  // namespace plevorin
