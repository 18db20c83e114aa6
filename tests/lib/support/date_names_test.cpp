/*
 * Checks the English month, weekday and zodiac names by number. Months run 1 to 12 from January,
 * weekdays 1 to 7 from Monday and signs 1 to 12 from Capricorn. The numbers tested just outside
 * each range give an empty string.
 */
#include "lib/support/date_names.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(MonthName, EnglishNamesByNumber) {
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(3), "March");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(MonthName(13), "");
}

TEST(WeekdayName, MondayFirst) {
  EXPECT_EQ(WeekdayName(1), "Monday");
  EXPECT_EQ(WeekdayName(3), "Wednesday");
  EXPECT_EQ(WeekdayName(7), "Sunday");
  EXPECT_EQ(WeekdayName(0), "");
  EXPECT_EQ(WeekdayName(8), "");
}

TEST(ZodiacName, CapricornFirst) {
  EXPECT_EQ(ZodiacName(1), "Capricorn");
  EXPECT_EQ(ZodiacName(2), "Aquarius");
  EXPECT_EQ(ZodiacName(11), "Scorpio");
  EXPECT_EQ(ZodiacName(12), "Sagittarius");
  // A negative number also gives an empty string, not an indexing error.
  EXPECT_EQ(ZodiacName(-1), "");
  EXPECT_EQ(ZodiacName(13), "");
}

}  // namespace
}  // namespace plevorin
