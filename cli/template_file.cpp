/*
 * Converts templates to and from key=value lines. TemplateFileText writes rows 1 through RowCount.
 * ApplyTemplateFile sets each line's value on the matching row, adds a row only for keys known to
 * a preset, and stops at the first bad line.
 */
#include "cli/template_file.h"

#include "lib/text/message_text.h"
#include "lib/text/lines.h"
#include "wiki/templates/template_presets.h"

namespace plevorin {

std::string TemplateFileText(const TemplateStore& store) {
  std::string text;
  for (std::int32_t row = 1; row <= store.RowCount(); ++row) {
    text += store.RowKey(row);
    text += '=';
    text += store.RowValue(row);
    text += '\n';
  }
  return text;
}

bool ApplyTemplateFile(std::string_view text, std::string_view fileName, TemplateList& templates,
                       std::string& error) {
  const std::vector<std::string> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    // Lines are counted from 1 for the message, empty ones included.
    const std::string where = ShownText(fileName, kShownPathBytes) + ":" + std::to_string(i + 1) + ": ";
    // The key ends at the first "=", so "a=b=c" gives key "a" and value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      error = where + "no '=' between key and value";
      return false;
    }
    const std::string_view key = std::string_view(line).substr(0, equals);
    const std::string_view value = std::string_view(line).substr(equals + 1);
    // SetValue succeeds only for keys the store already holds; other keys are checked against the
    // presets.
    if (templates.SetValue(key, value)) continue;
    if (!IsPresetKey(key)) {
      error = where + "unknown template key '" + ShownText(key, kShownValueBytes) + "'";
      return false;
    }
    templates.AddRow(key, value);
  }
  return true;
}

}  // namespace plevorin
