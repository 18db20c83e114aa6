/*
 * Tests FormatDateLetters, which expands runs of pattern letters into parts of a date value, and
 * DayFraction. Most cases go through the shared Row table and CheckRows, which pass pattern, fill
 * and value and compare the full output. The rows show how the number of letters pads numbers with
 * the fill text. They show how name letters hand out successive characters of a name, and what an
 * undecodable value prints.
 */
#include "lib/support/date_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "lib/support/date_time.h"

namespace plevorin {
namespace {

// 3 February 2007 is a Saturday, which several rows rely on for weekday and zodiac names.
const double kSaturday = EncodeDate(2007, 2, 3);

struct Row {
  const char* name;
  const char* pattern;
  // The fill is the text used to pad numbers up to the letter count.
  const char* fill;
  double value;
  const char* expected;
};

void CheckRows(const Row* begin, const Row* end) {
  for (const Row* row = begin; row != end; ++row) {
    SCOPED_TRACE(row->name);
    EXPECT_EQ(FormatDateLetters(row->pattern, row->fill, row->value), row->expected);
  }
}

TEST(FormatDateLetters, NumberLetters) {
  const double morning = kSaturday + EncodeTime(9, 5, 7, 3);
  // A single l prints milliseconds unpadded, while lll fills on the right, so 3 becomes "300".
  // Fill text repeats and is cut to the width needed: "ab" padding 23 to four places gives "aba3".
  // A carriage-return fill adds nothing, and an empty fill pads with a space. A NaN value prints 0
  // in each number field, and the year is never padded.
  const Row rows[] = {
      {"empty pattern", "", "0", morning, ""},
      {"no letters", "--/ \xC2\xB7", "0", morning, "--/ \xC2\xB7"},
      {"date", "yyyy-mm-dd", "0", morning, "2007-02-03"},
      {"two-digit year", "yy", "0", morning, "07"},
      {"one-digit year", "y", "0", morning, "7"},
      {"year never filled", "yyyyyy", "0", morning, "2007"},
      {"time", "HH:ii:ss:l", "0", morning, "09:05:07:3"},
      {"milliseconds in full", "HH:ii:ss:l", "0", kSaturday + EncodeTime(9, 5, 7, 123),
       "09:05:07:123"},
      {"milliseconds filled on the right", "lll", "0", morning, "300"},
      {"twelve-hour clock", "h", "0", kSaturday + EncodeTime(15, 0, 0, 0), "3"},
      {"count over the whole pattern", "d/d", "0", morning, "03/03"},
      {"separate runs print again", "H-H", "0", morning, "09-09"},
      {"never cut", "d", "0", kSaturday + 20, "23"},
      {"empty fill is a space", "dd", "", morning, " 3"},
      {"carriage return fill", "ddd", "\r", morning, "3"},
      {"long fill cut", "dddd", "ab", morning, "aba3"},
      {"undecodable value", "yyyy-mm-dd", "0", std::numeric_limits<double>::quiet_NaN(), "0-00-00"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

TEST(FormatDateLetters, ElapsedTimeLosesWholeDays) {
  // The a letter prints the extra field, which stays 0. Twenty-five hours therefore shows hour 1
  // with the whole day dropped.
  const Row rows[] = {
      {"an hour and a bit", "a:H:ii:ss", "0", EncodeTime(1, 2, 3, 0), "0:1:02:03"},
      {"twenty-five hours", "a:H:ii:ss", "0", MillisecondsToDays(25 * 3600000LL), "0:1:00:00"},
      {"extra filled", "aa", "0", 0, "00"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

TEST(FormatDateLetters, NameLettersConsumeTheirText) {
  // Each name letter takes the next character of its name. M-M continues from where the first run
  // stopped, giving "F-e". Ten D letters print only "Saturday", with no padding. The f letters
  // take digits of the day fraction in the same way, so 0.25 gives "25000".
  const Row rows[] = {
      {"month abbreviation", "MMM", "0", kSaturday, "Feb"},
      {"whole weekday and nothing more", "DDDDDDDDDD", "0", kSaturday, "Saturday"},
      {"consumed across runs", "M-M", "0", kSaturday, "F-e"},
      {"zodiac", "zzzz", "0", kSaturday, "Aqua"},
      {"f and F each on their own", "ffF", "0", kSaturday + 0.5, "505"},
      {"day fraction", "fffff", "0", kSaturday + 0.25, "25000"},
      {"letters mixed", "D, d. MMM", "0", kSaturday, "S, 3. Feb"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

TEST(FormatDateLetters, OrdinalSuffixes) {
  struct DayRow {
    std::int32_t day;
    const char* expected;
  };
  // The c letters print the day's ordinal suffix. 11, 12 and 13 take "th" even though they end in
  // 1, 2 and 3.
  const DayRow rows[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
                         {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}};
  for (const DayRow& row : rows) {
    SCOPED_TRACE(row.day);
    EXPECT_EQ(FormatDateLetters("dcc", "0", EncodeDate(2001, 1, row.day)), row.expected);
  }
}

TEST(FormatDateLetters, AmAndPm) {
  struct TimeRow {
    std::int32_t hour, minute;
    const char* expected;
  };
  // Midnight reads as 12am and noon as 12pm on the twelve-hour clock.
  const TimeRow rows[] = {{0, 30, "12am"}, {9, 0, "9am"}, {12, 0, "12pm"}, {15, 0, "3pm"}};
  for (const TimeRow& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(FormatDateLetters("hpp", "0",
                                EncodeDate(2001, 1, 1) + EncodeTime(row.hour, row.minute, 0, 0)),
              row.expected);
  }
}

TEST(FormatDateLetters, StarDates) {
  // A run of twenty letters is long enough to print the full number, while "xxx" cuts it to three
  // characters.
  const std::string all(20, 'x');
  const std::string allX(20, 'X');
  const Row rows[] = {
      {"x at its origin", all.c_str(), "0", EncodeDate(2323, 1, 1) + 0.5, "0"},
      {"x a day later", all.c_str(), "0", EncodeDate(2323, 1, 2), "2.73790917775"},
      {"x a day earlier", all.c_str(), "0", EncodeDate(2322, 12, 31), "-2.73790917775"},
      {"x cut by its letters", "xxx", "0", EncodeDate(2323, 1, 2), "2.7"},
      {"X at its origin", allX.c_str(), "0", EncodeDate(2260, 1, 31), "0"},
      {"X a day later", allX.c_str(), "0", EncodeDate(2260, 2, 1), "1.09927053"},
      {"X ten days earlier", allX.c_str(), "0", EncodeDate(2260, 1, 21), "-10.9927053"},
      {"undecodable value", "xX", "0", std::numeric_limits<double>::quiet_NaN(), "00"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

TEST(DayFraction, FiveDigitsAfterThePoint) {
  struct FractionRow {
    std::int32_t hour, minute, second;
    const char* expected;
  };
  // The fraction always has five digits. 24:00:00 wraps to "00000" rather than printing a sixth
  // digit.
  const FractionRow rows[] = {{0, 0, 0, "00000"}, {12, 0, 0, "50000"},   {6, 0, 0, "25000"},
                              {0, 0, 1, "00001"}, {23, 59, 59, "99999"}, {24, 0, 0, "00000"}};
  for (const FractionRow& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(DayFraction(row.hour, row.minute, row.second), row.expected);
  }
}

}  // namespace
}  // namespace plevorin
