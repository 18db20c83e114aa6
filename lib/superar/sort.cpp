#include "lib/superar/sort.h"

#include <string>
#include <utility>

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

int Order(int code) { return code == kTextsEqual ? 0 : (code == kTextBefore ? -1 : 1); }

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
    case KeyReader::StoredText: {
      const std::string_view x = a.texts.Text(key.field);
      const std::string_view y = b.texts.Text(key.field);
      return Order(table.naturalCompare ? CompareNatural(x, y, key.cased)
                                        : CompareTexts(x, y, false, key.cased));
    }
    case KeyReader::ComputedText:
      break;
  }
  return Order(CompareTexts(ComputedText(table, a, key.field), ComputedText(table, b, key.field),
                            table.naturalCompare, key.cased));
}

// The ternary heap sort over the record slots themselves: the three children of a slot are
// neighbours in memory, so each step down the heap reads one short stretch of records.
class HeapSorter {
 public:
  HeapSorter(ArrayOfFiles& table, std::int32_t n) : table_(table), n_(n) {}

  void Run() {
    if (n_ > 4) {
      BuildHeap();
      Extract();
    }
    InsertionSortHead();
  }

 private:
  DataRecT& Slot(std::int32_t i) { return table_.records[static_cast<std::size_t>(i)]; }
  bool Before(const DataRecT& a, const DataRecT& b) const { return CompareRecords(table_, a, b); }
  static std::int32_t Parent(std::int32_t j) { return (j + 1) / 3; }
  void Report(std::int64_t position, std::int64_t from, std::int64_t to, std::int32_t hi,
              std::int32_t lo) {
    table_.gauge->GaugeStep(kSorting, PercentOf(position, from, to, hi, lo));
  }
  // Asks the memory system for the records of the slots first..last (within 1..n) at once, so
  // that their cache misses overlap instead of following one another.
  void Prefetch(std::int32_t first, std::int32_t last) {
    const char* begin = reinterpret_cast<const char*>(&Slot(first));
    const char* end = reinterpret_cast<const char*>(&Slot(std::min(last, n_))) + sizeof(DataRecT);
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
  void SiftUp(DataRecT taken, std::int32_t hole, std::int32_t top) {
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
      DataRecT taken = std::move(Slot(i));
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
      DataRecT taken = std::move(Slot(d));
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
      DataRecT taken = std::move(Slot(k));
      std::int32_t at = k;
      while (at > 1 && Before(taken, Slot(at - 1))) {
        Slot(at) = std::move(Slot(at - 1));
        --at;
      }
      Slot(at) = std::move(taken);
    }
  }
  ArrayOfFiles& table_;
  std::int32_t n_;
  std::int32_t m_ = 0;
  std::int32_t last_ = 0;
};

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
  table.sortKeys[static_cast<std::size_t>(k + 1)] =
      SortKeyT{kOriginalNumberField, 0,  lastSkippedDescending, false,
               "",                   "", KeyReader::OriginalNumber};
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
  HeapSorter(table, std::min(n, table.count)).Run();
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
