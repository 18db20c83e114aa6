/*
 * Tests two stream helpers. InputName gives the name an input path has in messages. ReadInput
 * reads a whole file into a string or, on failure, returns false and sets the error text.
 */
#include "cli/stream_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_files.h"

namespace plevorin {
namespace {

TEST(StreamIo, InputNames) {
  // Both the empty path and "-" mean standard input; any other path is shown in single quotes.
  EXPECT_EQ(InputName(""), "standard input");
  EXPECT_EQ(InputName("-"), "standard input");
  EXPECT_EQ(InputName("a b.html"), "'a b.html'");
}

TEST(StreamIo, ReadsAFileWholeOrSaysWhyNot) {
  const std::string folder = MakeTempFolder();
  const std::string path = folder + "/page.html";
  // 200,000 bytes: the whole content must come back, not a partial read.
  const std::string bytes(200'000, 'x');
  WriteWholeFile(path, bytes);
  std::string read;
  std::string error;
  EXPECT_TRUE(ReadInput(path, read, error));
  EXPECT_EQ(read, bytes);
  // The error is "cannot read" followed by the quoted path and the system's reason; a folder fails
  // with "Is a directory".
  EXPECT_FALSE(ReadInput(folder + "/none.html", read, error));
  EXPECT_EQ(error, "cannot read '" + folder + "/none.html': No such file or directory");
  EXPECT_FALSE(ReadInput(folder, read, error));
  EXPECT_EQ(error, "cannot read '" + folder + "': Is a directory");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plevorin
