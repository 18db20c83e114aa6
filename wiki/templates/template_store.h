// The template store: the ordered key/value rows from which every piece of wiki markup is read,
// and a plain store holding the eighteen default rows for callers that have no editor of their own.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plevorin {

// The rows as an editor presents them: numbered 1..RowCount, each with a key and a stored value.
// A render reads the store afresh, so an edit made between two renders shows in the second.
class TemplateStore {
 public:
  virtual ~TemplateStore() = default;
  [[nodiscard]] virtual std::int32_t RowCount() const = 0;
  // The key and the stored value of row 1..RowCount; the views live until the row is changed.
  [[nodiscard]] virtual std::string_view RowKey(std::int32_t row) const = 0;
  [[nodiscard]] virtual std::string_view RowValue(std::int32_t row) const = 0;
};

struct TemplateDefault {
  std::string_view key;
  std::string_view value;  // as stored: "$" outside double quotes is a line break
};

inline constexpr std::array<TemplateDefault, 18> kDefaultTemplates = {{
    {"Table start", "\"{| cellspacing=7 cellpadding=6 border=1 width=100%\"$"},
    {"Row start", "\"|-\"$"},
    {"Cell actor start", "\"| \""},
    {"Cell actor end", "$"},
    {"Cell role start", "\"| \""},
    {"Cell role end", "$"},
    {"Cell quote start", "\"| \"\"\""},
    {"Cell quote end", "$"},
    {"Row end", "\"\""},
    {"Table end", "\"|}\"$$"},
    {"Header start", "\"== \""},
    {"Header end", "\" ==\"$"},
    {"Internal link start", "\"[[link\""},
    {"Internal link description", "\"|desc\""},
    {"Internal link end", "\"]]\""},
    {"External link start", "\"[link\""},
    {"External link description", "\" desc\""},
    {"External link end", "\"]\""},
}};

// A store kept in memory; it starts with the default rows in their order, or with the rows of
// a preset.
class TemplateList final : public TemplateStore {
 public:
  TemplateList();
  explicit TemplateList(std::span<const TemplateDefault> rows);

  [[nodiscard]] std::int32_t RowCount() const override;
  [[nodiscard]] std::string_view RowKey(std::int32_t row) const override;
  [[nodiscard]] std::string_view RowValue(std::int32_t row) const override;

  // Stores `value` in the row that TemplateText would read for `key` (the first whose key equals
  // it lower-cased); false, and nothing changed, when no row matches.
  bool SetValue(std::string_view key, std::string_view value);
  // Adds a row after the last one.
  void AddRow(std::string_view key, std::string_view value);

 private:
  struct Row {
    std::string key;
    std::string value;
  };
  std::vector<Row> rows_;
};

// The row that TemplateText reads for `key`: the first whose key equals it after both are
// lower-cased (spaces count); 0 when none.
[[nodiscard]] std::int32_t FindTemplateRow(const TemplateStore& store, std::string_view key);

}  // namespace plevorin
