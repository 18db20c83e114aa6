/*
 * Checks SortWords. It splits a text into words, sorts them in natural order ignoring case, and
 * joins them with the given separator. The list argument holds alternative word separators, split
 * by listSeparator. With an empty list, spaces and commas split the words. A randomised test
 * compares the result with sorting the same words as names in a record table.
 */
#include "lib/superar/word_sort.h"

#include <gtest/gtest.h>

#include <random>

#include "lib/superar/catalogue.h"
#include "lib/superar/sort.h"
#include "lib/superar/table_core.h"

namespace plevorin {
namespace {

TEST(SortWords, NaturalOrderIgnoringCase) {
  struct Row {
    const char* text;
    const char* join;
    const char* list;
    const char* listSeparator;
    const char* expected;
  };
  // With list ";", only semicolons split, so "y z" stays one word. The list "--|-" gives the two
  // separators "--" and "-". Words equal when case is ignored keep their input order, as alpha
  // before ALPHA.
  const Row rows[] = {
      {"", ",", "", "aaa", ""},
      {"b a, 10 9", ",", "", "aaa", "9,10,a,b"},
      {"Beta alpha ALPHA", " ", "", "aaa", "alpha ALPHA Beta"},
      {"x;y z;w", "+", ";", "|", "w+x+y z"},
      {"c--b-a", "/", "--|-", "|", "a/b/c"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(SortWords(row.text, row.join, row.list, row.listSeparator), row.expected);
  }
}

// The words sorted the way the record table sorts names, as the reference.
std::vector<std::string> SortedByTable(const std::vector<std::string>& words) {
  ArrayOfFiles table;
  ResetTable(table, 0);
  for (const std::string& word : words) AppendRecordText(table, word, 0);
  table.naturalCompare = true;
  SetSortOrderAndSort(table, "alphabetical");
  std::vector<std::string> sorted;
  for (std::int32_t r = 1; r <= table.count; ++r) {
    const std::string word = GetFirstFieldText(table, r);
    // The table keeps records with empty names, but SortWords yields no empty words, so these are
    // skipped.
    if (!word.empty()) sorted.push_back(word);
  }
  return sorted;
}

TEST(SortWords, OrdersAsTheRecordTableSortsNames) {
  std::mt19937 random(5);
  // The empty piece makes some words empty or single pieces, and the last piece adds a non-ASCII
  // case.
  const std::vector<std::string> pieces = {"a",  "A",  "b",   "B", "7",       "07",
                                           "10", "x9", "X10", "",  "\xC3\xA9"};
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::string> words;
    std::string text;
    for (int w = round % 9; w > 0; --w) {
      words.push_back(pieces[pick(random)] + pieces[pick(random)]);
      text += words.back() + ",";
    }
    std::string expected;
    for (const std::string& word : SortedByTable(words))
      expected += (expected.empty() ? "" : "+") + word;
    // Splitting on commas through the list and through the default separators must give the same
    // result.
    EXPECT_EQ(SortWords(text, "+", ",", "|"), expected);
    EXPECT_EQ(SortWords(text, "+", "", "aaa"), expected);
  }
}

}  // namespace
}  // namespace plevorin
