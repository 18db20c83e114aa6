// The settings-text reader: any text read into a record table (twice, so that keys are read
// again), every record written back as a settings line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lib/superar/array_of_files.h"
#include "lib/superar/settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plevorin;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ArrayOfFiles table;
  ReadSettingsText(table, text);
  ReadSettingsText(table, text);
  std::size_t written = 0;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    written += SettingsLineOf(table.records[static_cast<std::size_t>(r)]).size();
  }
  std::string comment;
  (void)SplitComment(text, comment);
  (void)written;
  return 0;
}
