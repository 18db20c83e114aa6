// What a drag and drop brings onto a window: the HTML and the plain text of a selection, and
// the files of a file manager, as the source offered them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plevorin {

class TObject;

struct TDropData {
  std::optional<std::string> html;  // UTF-8
  std::optional<std::string> text;  // UTF-8
  std::vector<std::string> files;   // local paths, in the order the source listed them
};

using TDropEvent = std::function<void(TObject* sender, const TDropData& data)>;

}  // namespace plevorin
