/*
 * Tests FillDateInfo, which decodes a date value into the DateInfoT record of numbers, English
 * names, twelve-hour fields and a packed file stamp, and tests ResetDateInfo. ExpectReset checks
 * every decoded field against its cleared value. It leaves datePart and timePart to each test,
 * because an undecodable value still records its integer and fractional split while the other
 * fields are cleared.
 */
#include "lib/support/date_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "lib/support/date_time.h"

namespace plevorin {
namespace {

void ExpectReset(const DateInfoT& info) {
  EXPECT_EQ(info.fileDate, 0);
  EXPECT_EQ(info.day, 0);
  EXPECT_EQ(info.month, 0);
  EXPECT_EQ(info.year, 0);
  EXPECT_EQ(info.weekday, 0);
  EXPECT_EQ(info.zodiac, 0);
  EXPECT_EQ(info.hour, 0);
  EXPECT_EQ(info.minute, 0);
  EXPECT_EQ(info.second, 0);
  EXPECT_EQ(info.millisecond, 0);
  EXPECT_EQ(info.hour12, 0);
  EXPECT_EQ(info.extra, 0);
  EXPECT_EQ(info.monthName, "");
  EXPECT_EQ(info.weekdayName, "");
  EXPECT_EQ(info.zodiacName, "");
  EXPECT_EQ(info.ampm, "");
  EXPECT_EQ(info.ordinalSuffix, "");
}

TEST(FillDateInfo, NumbersAndNamesOfAValue) {
  const double value = EncodeDate(2007, 2, 3) + EncodeTime(9, 5, 7, 3);
  DateInfoT info;
  FillDateInfo(info, value);
  EXPECT_EQ(info.day, 3);
  EXPECT_EQ(info.month, 2);
  EXPECT_EQ(info.year, 2007);
  EXPECT_EQ(info.weekday, 6);
  EXPECT_EQ(info.zodiac, 2);
  EXPECT_EQ(info.hour, 9);
  EXPECT_EQ(info.minute, 5);
  EXPECT_EQ(info.second, 7);
  EXPECT_EQ(info.millisecond, 3);
  EXPECT_EQ(info.hour12, 9);
  EXPECT_EQ(info.extra, 0);
  EXPECT_EQ(info.monthName, "February");
  EXPECT_EQ(info.weekdayName, "Saturday");
  EXPECT_EQ(info.zodiacName, "Aquarius");
  EXPECT_EQ(info.ampm, "am");
  EXPECT_EQ(info.ordinalSuffix, "rd");
  // 39116 is the day count EncodeDate gives for 3 February 2007.
  EXPECT_EQ(info.datePart, 39116);
  EXPECT_NEAR(info.timePart, EncodeTime(9, 5, 7, 3), 1e-9);
  // The stamp packs year minus 1980 from bit 25 (27 for 2007), then month from bit 21, day from
  // 16, hour from 11 and minute from 5. Seconds are halved into the low bits, so 7 becomes 3.
  EXPECT_EQ(info.fileDate, (27 << 25) | (2 << 21) | (3 << 16) | (9 << 11) | (5 << 5) | 3);
}

TEST(FillDateInfo, TwelveHourClock) {
  struct Row {
    std::int32_t hour;
    std::int16_t hour12;
    const char* ampm;
  };
  // Hour 0 maps to 12 am and hour 12 to 12 pm. Every other hour drops 12 in the afternoon.
  const Row rows[] = {{0, 12, "am"},  {1, 1, "am"},  {11, 11, "am"},
                      {12, 12, "pm"}, {13, 1, "pm"}, {23, 11, "pm"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hour);
    DateInfoT info;
    FillDateInfo(info, EncodeDate(2001, 1, 1) + EncodeTime(row.hour, 30, 0, 0));
    EXPECT_EQ(info.hour12, row.hour12);
    EXPECT_EQ(info.ampm, row.ampm);
  }
}

TEST(FillDateInfo, OrdinalSuffixOfTheDay) {
  struct Row {
    std::int32_t day;
    const char* suffix;
  };
  const Row rows[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"}, {12, "th"},
                      {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {30, "th"}, {31, "st"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.day);
    DateInfoT info;
    FillDateInfo(info, EncodeDate(2001, 1, row.day));
    EXPECT_EQ(info.ordinalSuffix, row.suffix);
  }
}

TEST(FillDateInfo, DosStampOnlyFrom1980To2107) {
  DateInfoT info;
  FillDateInfo(info, EncodeDate(1980, 1, 1));
  // For 1 January 1980 only month 1 and day 1 are set: 1<<21 | 1<<16 = 0x00210000.
  EXPECT_EQ(info.fileDate, 0x00210000);
  // Dates outside the stamp's range, before 1980 or after 2107, give 0 rather than a wrapped year.
  FillDateInfo(info, EncodeDate(1979, 12, 31) + 0.5);
  EXPECT_EQ(info.fileDate, 0);
  FillDateInfo(info, EncodeDate(2108, 1, 1));
  EXPECT_EQ(info.fileDate, 0);
  FillDateInfo(info, EncodeDate(2107, 12, 31) + EncodeTime(23, 59, 59, 0));
  // 127 is the largest year offset that fits in seven bits, and 59 seconds are stored as 29.
  const std::uint32_t stamp = 127U << 25 | 12U << 21 | 31U << 16 | 23U << 11 | 59U << 5 | 29U;
  // The year bits reach bit 31, so the expected stamp is negative as an int32.
  EXPECT_EQ(info.fileDate, static_cast<std::int32_t>(stamp));
}

TEST(FillDateInfo, NegativeValueSplitsLikeItsParts) {
  DateInfoT info;
  // -1.25 splits into day -1, which is 29 December 1899, and fraction -0.25. The time is read
  // forward from that day's midnight as 06:00, not 18:00.
  FillDateInfo(info, -1.25);
  EXPECT_EQ(info.datePart, -1);
  EXPECT_EQ(info.timePart, -0.25);
  EXPECT_EQ(info.day, 29);
  EXPECT_EQ(info.month, 12);
  EXPECT_EQ(info.year, 1899);
  EXPECT_EQ(info.hour, 6);
}

TEST(FillDateInfo, UndecodableValueLeavesTheRecordReset) {
  DateInfoT info;
  FillDateInfo(info, EncodeDate(2007, 2, 3));
  // Decoding NaN after a valid date must clear the earlier fields, not leave them in place.
  FillDateInfo(info, std::numeric_limits<double>::quiet_NaN());
  ExpectReset(info);
  EXPECT_EQ(info.datePart, 0);
  // 1e10 is beyond the decodable years, yet its split into 1e10 and 0.5 is still recorded.
  FillDateInfo(info, 1e10 + 0.5);
  ExpectReset(info);
  EXPECT_EQ(info.datePart, 1e10);
  EXPECT_EQ(info.timePart, 0.5);
}

TEST(ResetDateInfo, ClearsEverything) {
  DateInfoT info;
  FillDateInfo(info, EncodeDate(2007, 2, 3) + 0.75);
  // extra is set by hand so the test also proves that ResetDateInfo clears a field FillDateInfo
  // does not set.
  info.extra = 5;
  ResetDateInfo(info);
  ExpectReset(info);
  EXPECT_EQ(info.datePart, 0);
  EXPECT_EQ(info.timePart, 0);
}

}  // namespace
}  // namespace plevorin
