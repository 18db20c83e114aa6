/*
 * Checks how a sort order string is parsed into keys and how SortTable orders the records.
 * CastTable builds a fresh table that names field 0 Cast and field 56 Section and holds one record
 * per name. Names and OriginalNumbers read the result back in record order. In these tests
 * ParseSortOrder turns a "^"-separated order into keys numbered from 1 and ends each list with
 * field 88, the original number. Two randomised tests check the heap sort against std::stable_sort
 * over CompareRecords. Another test checks progress reporting and the busy control around a sort.
 */
#include "lib/superar/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "lib/superar/catalogue.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

// Resets the table and names fields 0 and 56, so orders such as "cast" and "section" resolve to
// them. Each name is appended with origin argument 0.
ArrayOfFiles& CastTable(ArrayOfFiles& table, const std::vector<std::string>& names) {
  ResetTable(table, 0);
  SetFieldEntry(table, 0, "Cast");
  SetFieldEntry(table, 56, "Section");
  for (const std::string& name : names) AppendRecordText(table, name, 0);
  return table;
}

std::vector<std::string> Names(const ArrayOfFiles& table) {
  std::vector<std::string> names;
  // Records run from 1 to count, so slot 0 is skipped.
  for (std::int32_t r = 1; r <= table.count; ++r) names.push_back(GetFirstFieldText(table, r));
  return names;
}

std::vector<std::int32_t> OriginalNumbers(const ArrayOfFiles& table) {
  std::vector<std::int32_t> numbers;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    numbers.push_back(table.records[static_cast<std::size_t>(r)].originalNo);
  }
  return numbers;
}

TEST(ParseSortOrder, KeysAndClosingKey) {
  ArrayOfFiles table;
  CastTable(table, {});
  struct Row {
    const char* order;
    std::vector<std::int32_t> fields;
    bool closingDescending;
    bool firstDescending;
    bool firstCased;
  };
  // Names match fields regardless of case, and a leading "-" makes a key descending. Writing the
  // name with a capital, as in "Cast", makes the key case-sensitive. "alphabetical" maps to field
  // 0, "#" to field 69 and "orig#" to field 88 alone. Unknown names such as "xyz" are dropped. The
  // closing key 88 is descending for "-orig#" and "cast^-xyz" but not for "-cast" or "xyz^-cast".
  const std::vector<Row> rows = {
      {"alphabetical", {0, 88}, false, false, false},
      {"-cast", {0, 88}, false, true, false},
      {"Cast", {0, 88}, false, false, true},
      {"section^cast", {56, 0, 88}, false, false, false},
      {"orig#", {88}, false, false, false},
      {"-orig#", {88}, true, true, false},
      {"#", {69, 88}, false, false, false},
      {"xyz^-cast", {0, 88}, false, true, false},
      {"cast^-xyz", {0, 88}, true, false, false},
      {"", {88}, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.order);
    table.sortOrder = row.order;
    ParseSortOrder(table);
    ASSERT_EQ(table.sortKeyCount, static_cast<std::int32_t>(row.fields.size()));
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      EXPECT_EQ(table.sortKeys[i + 1].field, row.fields[i]);
    }
    // Keys are numbered from 1, so index fields.size() is the last key, the closing one.
    EXPECT_EQ(table.sortKeys[row.fields.size()].descending, row.closingDescending);
    EXPECT_EQ(table.sortKeys[1].descending, row.firstDescending);
    EXPECT_EQ(table.sortKeys[1].cased, row.firstCased);
  }
}

TEST(ParseSortOrder, PipeKeysAndKeyLimit) {
  ArrayOfFiles table;
  CastTable(table, {});
  table.sortOrder = "cast|x";
  ParseSortOrder(table);
  // A "|" in a name makes the key read field 80, computed from the named field kept in pipeField.
  // The text from "|" on becomes keyText, and the key's name gets the prefix "cell:".
  EXPECT_EQ(table.sortKeys[1].field, 80);
  EXPECT_EQ(table.sortKeys[1].pipeField, 0);
  EXPECT_EQ(table.sortKeys[1].name, "cell:cast");
  EXPECT_EQ(table.sortKeys[1].keyText, "|x");

  std::string many;
  // Sixty written keys are cut to 50 in total, and the last slot still holds the closing key 88.
  for (int i = 0; i < 60; ++i) many += "cast^";
  table.sortOrder = many;
  ParseSortOrder(table);
  EXPECT_EQ(table.sortKeyCount, 50);
  EXPECT_EQ(table.sortKeys[50].field, 88);

  // Even with an empty key separator, "#" still parses to field 69.
  table.keySeparator = "";
  table.sortOrder = "#";
  ParseSortOrder(table);
  EXPECT_EQ(table.sortKeys[1].field, 69);
}

TEST(SortTable, CaseOfTheWrittenNameDecides) {
  ArrayOfFiles table;
  // Lower-case "cast" compares folded, so Alice and alice tie and keep their original order 2, 3.
  CastTable(table, {"bob", "Alice", "alice"});
  SetSortOrderAndSort(table, "cast");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Alice", "alice", "bob"}));
  EXPECT_EQ(OriginalNumbers(table), (std::vector<std::int32_t>{2, 3, 1}));

  CastTable(table, {"bob", "alice", "Alice"});
  // The capital in "Cast" makes the comparison case-sensitive and puts upper case first. Sorting
  // again by "cast" then makes the two tie, and the tie falls back to original numbers, where
  // alice is 2 and Alice is 3.
  SetSortOrderAndSort(table, "Cast");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Alice", "alice", "bob"}));
  SetSortOrderAndSort(table, "cast");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"alice", "Alice", "bob"}));
}

TEST(SortTable, OriginalOrderRestoredAndReversed) {
  ArrayOfFiles table;
  CastTable(table, {"d", "b", "e", "a", "c", "f", "g"});
  SetSortOrderAndSort(table, "-cast");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"g", "f", "e", "d", "c", "b", "a"}));
  // "orig#" brings back the order of appending, whatever order the records were sorted into
  // before.
  SetSortOrderAndSort(table, "orig#");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"d", "b", "e", "a", "c", "f", "g"}));
  SetSortOrderAndSort(table, "-orig#");
  EXPECT_EQ(OriginalNumbers(table), (std::vector<std::int32_t>{7, 6, 5, 4, 3, 2, 1}));
  SetSortOrderAndSort(table, "#");
  EXPECT_EQ(OriginalNumbers(table), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
  // The unknown name is dropped, which leaves a descending sort on cast.
  SetSortOrderAndSort(table, "xyz^-cast");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"g", "f", "e", "d", "c", "b", "a"}));
}

TEST(SortTable, NaturalOrder) {
  ArrayOfFiles table;
  // Natural compare reads digit runs as numbers: item2 comes before item10, and a7 ties with a07
  // and keeps its original place. Ordinal compare puts a07 before a7 and item10 before item2. In
  // both modes B1 falls between the a and item names because case is folded.
  CastTable(table, {"item10", "a7", "item2", "a07", "B1"});
  table.naturalCompare = true;
  SetSortOrderAndSort(table, "cast");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"a7", "a07", "B1", "item2", "item10"}));
  table.naturalCompare = false;
  SetSortOrderAndSort(table, "cast");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"a07", "a7", "B1", "item10", "item2"}));
}

TEST(SortTable, IntegerFieldsCompareAsNumbers) {
  ArrayOfFiles table;
  CastTable(table, {"x", "y", "z"});
  // Integer cells sort as numbers, with negatives first: -5, 2 and 10 give y, z, x. "item71" names
  // field 71 by number.
  SetCell(table, 1, 71, std::int64_t{10});
  SetCell(table, 2, 71, std::int64_t{-5});
  SetCell(table, 3, 71, std::int64_t{2});
  SetSortOrderAndSort(table, "item71");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"y", "z", "x"}));
}

// Logs setup and close calls in the order they come but only counts steps, keeping the text and
// percent of the last one, so the expected log stays short.
class RecordingGauge : public ProgressGauge {
 public:
  explicit RecordingGauge(std::vector<std::string>& log) : log_(log) {}
  void GaugeInit(std::int64_t firstDelayMs) override {
    log_.push_back("init " + std::to_string(firstDelayMs));
  }
  void SetEveryNth(std::int32_t everyNth) override {
    log_.push_back("everyNth " + std::to_string(everyNth));
  }
  void SetRefreshPeriod(std::int64_t periodMs) override {
    log_.push_back("period " + std::to_string(periodMs));
  }
  void GaugeStep(std::string_view text, std::int32_t percent) override {
    lastStep_ = std::string(text) + " " + std::to_string(percent);
    ++steps_;
  }
  void GaugeClose() override {
    log_.push_back("steps " + std::to_string(steps_) + ", last " + lastStep_);
    log_.push_back("close");
  }

 private:
  std::vector<std::string>& log_;
  std::string lastStep_;
  int steps_ = 0;
};

// Starts enabled and logs each change of its enabled state.
class RecordingControl : public BusyControl {
 public:
  explicit RecordingControl(std::vector<std::string>& log) : log_(log) {}
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    log_.push_back(enabled ? "enable" : "disable");
  }

 private:
  std::vector<std::string>& log_;
  bool enabled_ = true;
};

TEST(SortTable, ReportsProgressAndDisablesTheBusyControl) {
  std::vector<std::string> log;
  RecordingControl control(log);
  ArrayOfFiles table;
  CastTable(table, {"c", "b", "a", "e", "d", "f", "h", "g"});
  table.gauge = std::make_unique<RecordingGauge>(log);
  table.busyControl = &control;
  // The expected log shows the control disabled before the gauge is set up and enabled again after
  // the gauge closes, with 7 steps ending at 100 percent.
  SortTable(table);
  // 8 records: two heap steps (slots 2 and 1), one remaining slot, extraction from 8 to 5.
  EXPECT_EQ(log, (std::vector<std::string>{"disable", "init 1000", "everyNth 0", "period 1000",
                                           "steps 7, last Sorting... 100", "close", "enable"}));
  EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));

  // With one record and no busy control, the gauge is still set up and closed but gets no step,
  // and nothing is enabled or disabled.
  log.clear();
  CastTable(table, {"x"});
  table.gauge = std::make_unique<RecordingGauge>(log);
  SortTable(table);
  EXPECT_EQ(log, (std::vector<std::string>{"init 1000", "everyNth 0", "period 1000",
                                           "steps 0, last ", "close"}));
}

// The heap sort must order every table exactly as a stable sort by the same keys would.
TEST(SortRecords, AgreesWithStableSortOnRandomTables) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> letter(0, 5);
  // Covers every size from 0 to 12, then every seventh size up to 194, so both tiny and larger
  // heaps are tried.
  for (int n = 0; n <= 200; n += (n < 12 ? 1 : 7)) {
    SCOPED_TRACE(n);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
      // Each name is one of six letters, in lower or upper case at random, and some names get a
      // number suffix. Many names therefore tie, and the stable order decides among them.
      std::string name(1,
                       static_cast<char>((letter(random) % 2 == 0 ? 'a' : 'A') + letter(random)));
      if (letter(random) > 2) name += std::to_string(letter(random) * 7);
      names.push_back(name);
    }
    for (const char* order : {"cast", "-cast", "Cast", "section^-cast"}) {
      SCOPED_TRACE(order);
      ArrayOfFiles table;
      CastTable(table, names);
      // Alternates natural and ordinal comparison with the size.
      table.naturalCompare = n % 2 == 0;
      // The reference list holds original numbers 1 to n. Before the sort they are also the record
      // positions, so they can index the records directly.
      std::vector<std::int32_t> expected(static_cast<std::size_t>(n));
      std::iota(expected.begin(), expected.end(), 1);
      table.sortOrder = order;
      // The keys are parsed before std::stable_sort runs because CompareRecords reads them.
      // CompareRecords serves as a strict "comes before" test.
      ParseSortOrder(table);
      std::stable_sort(expected.begin(), expected.end(), [&](std::int32_t a, std::int32_t b) {
        return CompareRecords(table, table.records[static_cast<std::size_t>(a)],
                              table.records[static_cast<std::size_t>(b)]);
      });
      SetSortOrderAndSort(table, order);
      ASSERT_EQ(OriginalNumbers(table), expected);
    }
  }
}

// Keys computed from other fields are computed once per record before the sort; the order must
// stay the one that computing them in every comparison gives.
TEST(SortRecords, ComputedKeysOrderAsComputedInEveryComparison) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pick(0, 6);
  // Gives up to six random lower-case letters, each followed by a comma, or an empty text.
  const auto words = [&] {
    std::string text;
    for (int w = pick(random); w > 0; --w)
      text += std::string(1, static_cast<char>('a' + pick(random))) + ",";
    return text;
  };
  for (const int n : {0, 1, 4, 5, 37, 150}) {
    SCOPED_TRACE(n);
    // The orders mix the computed fields 90, 91, 75, 86, 96 and 99 with cast, in both directions.
    for (const char* order :
         {"item90", "-item91^cast", "item75^-cast", "item86", "cast^item96", "item99^-item75"}) {
      SCOPED_TRACE(order);
      ArrayOfFiles table;
      CastTable(table, {});
      table.naturalCompare = n % 2 == 1;
      for (int i = 0; i < n; ++i) {
        AppendRecordText(table, std::string(1, static_cast<char>('A' + pick(random))), 0);
        // Record 0 writes to the record that was just appended, the last one.
        SetCell(table, 0, 53, words());
        // Field 54 holds "[]" about one time in seven, which changes what some computed fields
        // give.
        SetCell(table, 0, 54,
                pick(random) == 0 ? std::string("[]") : words() + std::to_string(pick(random)));
      }
      table.sortOrder = order;
      ParseSortOrder(table);
      std::vector<std::int32_t> expected(static_cast<std::size_t>(n));
      std::iota(expected.begin(), expected.end(), 1);
      std::stable_sort(expected.begin(), expected.end(), [&](std::int32_t a, std::int32_t b) {
        return CompareRecords(table, table.records[static_cast<std::size_t>(a)],
                              table.records[static_cast<std::size_t>(b)]);
      });
      SetSortOrderAndSort(table, order);
      ASSERT_EQ(OriginalNumbers(table), expected);
    }
  }
}

TEST(SortRecords, RandomFieldNeverLooksAboveTheFirstSlot) {
  ArrayOfFiles table;
  CastTable(table, std::vector<std::string>(50, "x"));
  // Field 72 gives random values. After 20 sorts by it, the records must still be a permutation of
  // 1 to 50, with none lost or doubled.
  for (int round = 0; round < 20; ++round) SetSortOrderAndSort(table, "item72");
  std::vector<std::int32_t> numbers = OriginalNumbers(table);
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::int32_t> expected(50);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(numbers, expected);
}

}  // namespace
}  // namespace plevorin
