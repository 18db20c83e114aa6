#include "lib/superar/sort.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "lib/superar/catalogue.h"
#include "lib/superar/computed_fields.h"
#include "lib/superar/table_core.h"
#include "lib/support/percent.h"
#include "lib/text/case.h"
#include "lib/text/text_pieces.h"
#include "lib/text/tokens.h"

namespace plevorin {
namespace {

constexpr std::int32_t kOriginalNumberField = 88;
constexpr std::int32_t kPipeField = 80;
constexpr int kMaxKeys = kSortKeySlots - 1;
constexpr std::string_view kSorting = "Sorting...";

KeyReader ReaderOf(const ArrayOfFiles& table, std::int32_t field) {
  if (field == kOriginalNumberField) return KeyReader::OriginalNumber;
  switch (table.fields[static_cast<std::size_t>(field)].kind) {
    case fkInteger:
      return KeyReader::Integer;
    case fkDate:
    case fkTime:
      return KeyReader::Real;
    case fkText:
      break;
  }
  return IsComputedText(field) ? KeyReader::ComputedText : KeyReader::StoredText;
}

int Order(int code) {
  return code == kTextsEqual ? 0 : (code == kTextBefore ? -1 : 1);
}

int CompareTextKey(const ArrayOfFiles& table, const SortKeyT& key, std::string_view x,
                   std::string_view y) {
  return Order(table.naturalCompare ? CompareNatural(x, y, key.cased)
                                    : CompareTexts(x, y, false, key.cased));
}

// -1, 0 or 1 as a is less than, equal to or greater than b under one key.
int CompareByKey(const ArrayOfFiles& table, const SortKeyT& key, const DataRecT& a,
                 const DataRecT& b) {
  const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (key.reader) {
    case KeyReader::OriginalNumber:
      return order(a.originalNo, b.originalNo);
    case KeyReader::Integer:
      return order(GetCellInteger(table, a, key.field, 0), GetCellInteger(table, b, key.field, 0));
    case KeyReader::Real:
      return order(GetCellReal(table, a, key.field), GetCellReal(table, b, key.field));
    case KeyReader::StoredText:
      return CompareTextKey(table, key, a.texts.Text(key.field), b.texts.Text(key.field));
    case KeyReader::ComputedText:
      break;
  }
  return CompareTextKey(table, key, ComputedText(table, a, key.field),
                        ComputedText(table, b, key.field));
}

// The values of the keys that are computed from other fields, read once per record before a
// sort: a comparison would compute them again every time, and a sort compares each record
// many times. Integer keys are all read once (the stored ones cost no more that way); the
// random field is left to the comparisons, which draw anew each time.
class ComputedKeys {
 public:
  // For records 1..n in their places before the sort.
  ComputedKeys(const ArrayOfFiles& table, std::int32_t n) : table_(table) {
    for (std::int32_t i = 1; i <= table.sortKeyCount; ++i) {
      const SortKeyT& key = table.sortKeys[static_cast<std::size_t>(i)];
      Column& column = columns_[static_cast<std::size_t>(i)];
      if (key.reader == KeyReader::ComputedText) {
        column.texts.reserve(static_cast<std::size_t>(n) + 1);
        column.texts.emplace_back();
        for (std::int32_t r = 1; r <= n; ++r) {
          column.texts.push_back(ComputedText(table, Record(r), key.field));
        }
      } else if (key.reader == KeyReader::Integer && key.field != kRandomField) {
        column.integers.reserve(static_cast<std::size_t>(n) + 1);
        column.integers.push_back(0);
        for (std::int32_t r = 1; r <= n; ++r) {
          column.integers.push_back(GetCellInteger(table, Record(r), key.field, 0));
        }
      } else {
        continue;
      }
      any_ = true;
    }
  }

  [[nodiscard]] bool Any() const { return any_; }

  // CompareRecords of the records that stood in places a and b before the sort.
  [[nodiscard]] bool Before(std::int32_t a, std::int32_t b) const {
    for (std::int32_t i = 1; i <= table_.sortKeyCount; ++i) {
      const SortKeyT& key = table_.sortKeys[static_cast<std::size_t>(i)];
      const Column& column = columns_[static_cast<std::size_t>(i)];
      int order = 0;
      if (!column.texts.empty()) {
        order = CompareTextKey(table_, key, column.texts[static_cast<std::size_t>(a)],
                               column.texts[static_cast<std::size_t>(b)]);
      } else if (!column.integers.empty()) {
        const std::int64_t x = column.integers[static_cast<std::size_t>(a)];
        const std::int64_t y = column.integers[static_cast<std::size_t>(b)];
        order = x < y ? -1 : (y < x ? 1 : 0);
      } else {
        order = CompareByKey(table_, key, Record(a), Record(b));
      }
      if (order != 0) return key.descending ? order > 0 : order < 0;
    }
    return false;
  }

  [[nodiscard]] const DataRecT& Record(std::int32_t r) const {
    return table_.records[static_cast<std::size_t>(r)];
  }

 private:
  static constexpr std::int32_t kRandomField = 72;

  struct Column {
    std::vector<std::string> texts;      // by place before the sort; empty when not computed
    std::vector<std::int64_t> integers;  // likewise
  };

  const ArrayOfFiles& table_;
  std::array<Column, kSortKeySlots + 1> columns_;
  bool any_ = false;
};

// The records themselves as the slots of the heap: without computed keys, moving a record
// (small, its texts stay where they are) is cheaper than going through an index.
class RecordSlots {
 public:
  using Value = DataRecT;
  explicit RecordSlots(ArrayOfFiles& table) : table_(table) {}
  Value& At(std::int32_t i) { return table_.records[static_cast<std::size_t>(i)]; }
  [[nodiscard]] bool Before(const Value& a, const Value& b) const {
    return CompareRecords(table_, a, b);
  }

 private:
  ArrayOfFiles& table_;
};

// The records' places before the sort as the slots, compared through the computed keys; the
// records are put in the order found once the heap is done.
class PlaceSlots {
 public:
  using Value = std::int32_t;
  PlaceSlots(const ComputedKeys& keys, std::int32_t n) : keys_(keys), places_(n + 1) {
    for (std::int32_t i = 0; i <= n; ++i) places_[static_cast<std::size_t>(i)] = i;
  }
  Value& At(std::int32_t i) { return places_[static_cast<std::size_t>(i)]; }
  [[nodiscard]] bool Before(Value a, Value b) const { return keys_.Before(a, b); }
  [[nodiscard]] const std::vector<std::int32_t>& Places() const { return places_; }

 private:
  const ComputedKeys& keys_;
  std::vector<std::int32_t> places_;
};

// The ternary heap sort over slots 1..n: the three children of a slot are neighbours in
// memory, so each step down the heap reads one short stretch of slots.
template <typename Slots>
class HeapSorter {
 public:
  using Value = typename Slots::Value;
  HeapSorter(ArrayOfFiles& table, Slots& slots, std::int32_t n)
      : table_(table), slots_(slots), n_(n) {}

  void Run() {
    if (n_ > 4) {
      BuildHeap();
      Extract();
    }
    InsertionSortHead();
  }

 private:
  Value& Slot(std::int32_t i) { return slots_.At(i); }
  bool Before(const Value& a, const Value& b) const { return slots_.Before(a, b); }
  static std::int32_t Parent(std::int32_t j) { return (j + 1) / 3; }
  void Report(std::int64_t position, std::int64_t from, std::int64_t to, std::int32_t hi,
              std::int32_t lo) {
    table_.gauge->GaugeStep(kSorting, PercentOf(position, from, to, hi, lo));
  }
  // Asks the memory system for the slots first..last (within 1..n) at once, so that their
  // cache misses overlap instead of following one another.
  void Prefetch(std::int32_t first, std::int32_t last) {
    const char* begin = reinterpret_cast<const char*>(&Slot(first));
    const char* end = reinterpret_cast<const char*>(&Slot(std::min(last, n_))) + sizeof(Value);
    for (const char* line = begin; line < end; line += 64) __builtin_prefetch(line);
  }
  // The greatest of the slots first..last (the one that goes last).
  std::int32_t Greatest(std::int32_t first, std::int32_t last) {
    Prefetch(first, last);
    std::int32_t best = first;
    for (std::int32_t child = first + 1; child <= last; ++child) {
      if (Before(Slot(best), Slot(child))) best = child;
    }
    return best;
  }
  // Moves `taken` up from `hole` while the parent goes before it, never above slot `top`, and
  // puts it down there.
  void SiftUp(Value taken, std::int32_t hole, std::int32_t top) {
    while (hole > top && Parent(hole) >= top && Before(Slot(Parent(hole)), taken)) {
      Slot(hole) = std::move(Slot(Parent(hole)));
      hole = Parent(hole);
    }
    Slot(hole) = std::move(taken);
  }
  void BuildHeap() {
    m_ = (n_ - 1) / 3;
    last_ = 3 * m_ + 2;
    if (last_ <= n_) {
      const std::int32_t best = last_ < n_ && Before(Slot(last_), Slot(n_)) ? n_ : last_;
      if (Before(Slot(1), Slot(best))) std::swap(Slot(1), Slot(best));
    }
    for (std::int32_t i = m_; i >= 1; --i) {
      Report(i, m_, 1, 5, 0);
      Value taken = std::move(Slot(i));
      std::int32_t hole = i;
      while (hole <= m_) {
        const std::int32_t child = Greatest(3 * hole - 1, 3 * hole + 1);
        Slot(hole) = std::move(Slot(child));
        hole = child;
      }
      SiftUp(std::move(taken), hole, i);
    }
    for (std::int32_t j = last_; j <= n_; ++j) {
      Report(j, last_, n_, 10, 5);
      SiftUp(std::move(Slot(j)), j, 1);
    }
  }
  void Extract() {
    for (std::int32_t d = n_; d >= 5; --d) {
      Report(d, n_, 5, 100, 10);
      Value taken = std::move(Slot(d));
      Slot(d) = std::move(Slot(1));
      const std::int32_t h = d - 1;
      std::int32_t hole = 1;
      while (3 * hole + 1 <= h) {
        const std::int32_t child = Greatest(3 * hole - 1, 3 * hole + 1);
        Slot(hole) = std::move(Slot(child));
        hole = child;
      }
      if (3 * hole - 1 <= h) {
        const std::int32_t child = Greatest(3 * hole - 1, std::min(3 * hole, h));
        Slot(hole) = std::move(Slot(child));
        hole = child;
      }
      SiftUp(std::move(taken), hole, 1);
    }
  }
  void InsertionSortHead() {
    for (std::int32_t k = 2; k <= std::min(n_, 4); ++k) {
      Value taken = std::move(Slot(k));
      std::int32_t at = k;
      while (at > 1 && Before(taken, Slot(at - 1))) {
        Slot(at) = std::move(Slot(at - 1));
        --at;
      }
      Slot(at) = std::move(taken);
    }
  }
  ArrayOfFiles& table_;
  Slots& slots_;
  std::int32_t n_;
  std::int32_t m_ = 0;
  std::int32_t last_ = 0;
};

// Records 1..n put into the order of `places` (the place each held before).
void Rearrange(ArrayOfFiles& table, const std::vector<std::int32_t>& places, std::int32_t n) {
  std::vector<DataRecT> sorted;
  sorted.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 1; i <= n; ++i) {
    sorted.push_back(
        std::move(table.records[static_cast<std::size_t>(places[static_cast<std::size_t>(i)])]));
  }
  for (std::int32_t i = 1; i <= n; ++i) {
    table.records[static_cast<std::size_t>(i)] = std::move(sorted[static_cast<std::size_t>(i - 1)]);
  }
}

}  // namespace

void ParseSortOrder(ArrayOfFiles& table) {
  std::string work = table.sortOrder;
  int k = 0;
  bool lastSkippedDescending = false;
  while (!work.empty() && k < kMaxKeys) {
    SortKeyT& key = table.sortKeys[static_cast<std::size_t>(k + 1)];
    const bool descending = work.front() == '-';
    if (descending) work.erase(0, 1);
    std::string keyText;
    if (table.keySeparator.empty()) {
      keyText = work.substr(0, 1);
      work.erase(0, 1);
    } else {
      keyText = CutFirst(work, table.keySeparator);
    }
    const bool hasPipe = keyText.find('|') != std::string::npos;
    const std::string name = CutFirst(keyText, "|");
    std::int32_t fieldId = 0;
    if (!FindFieldByName(table, name, true, fieldId)) {
      lastSkippedDescending = descending;
      continue;
    }
    lastSkippedDescending = false;
    key = SortKeyT{fieldId, 0, descending, false, name, keyText, ReaderOf(table, fieldId)};
    if (hasPipe) {
      key.keyText = "|" + key.keyText;
      key.pipeField = fieldId;
      key.field = kPipeField;
      key.reader = ReaderOf(table, kPipeField);
      key.name = "cell:" + name;
    }
    key.cased = key.name != LowerCaseText(key.name);
    ++k;
  }
  table.sortKeys[static_cast<std::size_t>(k + 1)] = SortKeyT{
      kOriginalNumberField, 0, lastSkippedDescending, false, "", "", KeyReader::OriginalNumber};
  table.sortKeyCount = k + 1;
}

bool CompareRecords(const ArrayOfFiles& table, const DataRecT& a, const DataRecT& b) {
  for (std::int32_t i = 1; i <= table.sortKeyCount; ++i) {
    const SortKeyT& key = table.sortKeys[static_cast<std::size_t>(i)];
    const int order = CompareByKey(table, key, a, b);
    if (order != 0) return key.descending ? order > 0 : order < 0;
  }
  return false;
}

void SortRecords(ArrayOfFiles& table, std::int32_t n) {
  if (n <= 1) return;
  ParseSortOrder(table);
  n = std::min(n, table.count);
  const ComputedKeys computed(table, n);
  if (!computed.Any()) {
    RecordSlots records(table);
    HeapSorter(table, records, n).Run();
    return;
  }
  PlaceSlots places(computed, n);
  HeapSorter(table, places, n).Run();
  Rearrange(table, places.Places(), n);
}

void SortTable(ArrayOfFiles& table) {
  bool previouslyEnabled = true;
  if (table.busyControl != nullptr) {
    previouslyEnabled = table.busyControl->Enabled();
    table.busyControl->SetEnabled(false);
  }
  table.gauge->GaugeInit(1000);
  table.gauge->SetEveryNth(0);
  table.gauge->SetRefreshPeriod(1000);
  SortRecords(table, table.count);
  table.gauge->GaugeClose();
  if (table.busyControl != nullptr) table.busyControl->SetEnabled(previouslyEnabled);
}

void SetSortOrderAndSort(ArrayOfFiles& table, std::string_view sortOrder) {
  table.sortOrder = sortOrder;
  SortTable(table);
}

}  // namespace plevorin
