// The text of a piece of markup as a reader of the page sees it: without its tags, its
// character references decoded, its blanks and line breaks run together into single spaces.
#pragma once

#include <string>
#include <string_view>

namespace plevorin {

// `markup` as a reader sees it. A tag runs from "<" to the next ">" outside quoted attribute
// values, a comment from "<!--" to "-->"; a "<" that no ">" follows is text. Tags are dropped;
// a line break ("<br>") and the tags of blocks (paragraphs, divisions, list items, table cells,
// headings ...) part the words on either side. Character references are decoded
// (CharacterReferenceAt). Every run of blanks (bytes up to 32) and non-breaking spaces, however
// written, becomes one space, and none is left at either end.
[[nodiscard]] std::string ReaderText(std::string_view markup);

// ReaderText appended to `out`, parted from what `out` holds by one space when both hold text.
void AppendReaderText(std::string& out, std::string_view markup);

}  // namespace plevorin
