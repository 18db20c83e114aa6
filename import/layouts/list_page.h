// The reader of the list page (2024 on): page sections with an "h3" title, lists of persons in
// containers marked "sub-section-...", one list item per person.
#pragma once

#include <string_view>

#include "import/layouts/cast_record_writer.h"

namespace plevorin {

// Keys only on the page's stable test ids and "ipc-"/"name-credits-" classes, never on the
// "sc-..." classes that change with every release. A title (class "ipc-title__text") names the
// section of the items after it; a container whose test id is "sub-section-cast" is the section
// "Cast" (other ids may be opaque, so the title names those). Each item (test id
// "name-credits-list-item") is one person: the link of class "name-credits--title-text", or else
// the first person link that shows a text. Its role is the item's other texts in order:
// characters (links to ".../characters/...") joined by " / ", remarks such as "(as ...)" and
// "(voice)", a crew member's job; an episode count ("1 episode" on a button, then "•" and the
// years) becomes the remark "(1 episode, 2019)" at the end. An item before any title or
// container belongs to "Cast" when it names a character, and is skipped otherwise.
void ReadListPage(std::string_view page, CastRecordWriter& out);

}  // namespace plevorin
