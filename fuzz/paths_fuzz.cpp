// The path toolkit's text operations (path_text, path_shorten, path_resolve) on paths, bases
// and separators taken from the input. The file-system look-ups of path_files are left out:
// they would make a run depend on the machine's files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "lib/support/path_resolve.h"
#include "lib/support/path_shorten.h"
#include "lib/support/path_text.h"
#include "lib/text/pos_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plevorin;
  fuzz::FuzzInput input(data, size);
  // Only the low two bits are used, as RebasePath's last argument.
  const std::uint8_t flags = input.Byte();
  // The byte is read as signed, so maxLen runs from -128 to 127, and zero and negative limits are
  // exercised too.
  const std::int32_t maxLen = static_cast<std::int8_t>(input.Byte());
  const std::string_view path = input.Text();
  const std::string_view base = input.Text();
  const std::string_view other = input.Text();
  // The separator is at most the first 8 bytes of what is left.
  const std::string_view separator = input.Rest().substr(0, 8);

  (void)IsAbsolutePath(path);
  const std::int32_t rootEnd = PathRootEnd(path);
  // The root end is a 1-based position: 1 means an empty root, and path.size() + 1 means the whole
  // path is root.
  fuzz::Require(rootEnd >= 1 && static_cast<std::size_t>(rootEnd) <= path.size() + 1,
                "the root ends inside the path");
  (void)PathRoot(path);
  (void)StripTrailingSeparators(path);
  const PathParts parts = SplitPath(path);
  // A name holds no '/' or '\\' whichever separator the path uses.
  fuzz::Require(parts.name.find_first_of("/\\") == std::string::npos,
                "a name holds no separator");
  (void)PathName(path);
  (void)LastPathComponent(path);
  (void)JoinPath(path, base, separator);
  (void)UnifySeparators(path, separator);
  (void)UnifySeparators(path, kSameAsStart);

  // The third text, cut to 8 bytes, is ShortenPath's third argument.
  const std::string shortened = ShortenPath(path, maxLen, other.substr(0, 8));
  // With a limit below 1, the result must be empty.
  fuzz::Require(shortened.size() <= static_cast<std::size_t>(maxLen < 1 ? 0 : maxLen),
                "a shortened path has at most maxLen bytes");

  (void)CombinePath(path, base);
  (void)NormalizePath(path);
  (void)MakeRelativePath(path, base);
  (void)PathIsUnder(base, path);
  (void)RebasePath(base, path, other, flags & 3);
  return 0;
}
