// The page fixtures of the later layouts, one saved page and one browser copy of each, with the
// records each must give; shared by the readers' tests and the import's.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "import/layouts/layout_reader.h"
#include "import/page_layout.h"
#include "lib/superar/array_of_files.h"

namespace plevorin {

struct RecordRow {
  std::string section;
  std::string number;
  std::string name;
  std::string address;
  std::string role;
  bool operator==(const RecordRow&) const = default;
};

void PrintTo(const RecordRow& row, std::ostream* out);

struct LayoutFixture {
  std::string file;  // in tests/import/layouts/fixtures
  PageLayout layout;
  std::vector<RecordRow> records;
};

// Every fixture with its records, in the order of the layouts.
[[nodiscard]] const std::vector<LayoutFixture>& LayoutFixtures();

// The fixtures of one layout.
[[nodiscard]] std::vector<LayoutFixture> FixturesOf(PageLayout layout);

[[nodiscard]] std::string ReadFixture(std::string_view file);

// The fields of every record of a cast table, in table order.
[[nodiscard]] std::vector<RecordRow> RecordsOf(const ArrayOfFiles& table);

// `page` read by `reader` into a fresh cast table with the default templates.
[[nodiscard]] std::vector<RecordRow> ReadWith(LayoutReader reader, std::string_view page);

// The text without its line breaks, as the import glues the lines of a capture.
[[nodiscard]] std::string Glued(std::string_view text);

}  // namespace plevorin
