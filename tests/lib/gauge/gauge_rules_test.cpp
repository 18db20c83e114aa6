/*
 * Checks the pure rules behind the progress gauge: the clamped first delay and timer period, and
 * when a report refreshes the window. It also covers the estimate of time left and its text, and
 * the geometry, texts and colours of the drawn bar.
 */
#include "lib/gauge/gauge_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace plevorin {
namespace {

TEST(GaugeFirstDelay, AtLeastTwentyMilliseconds) {
  EXPECT_EQ(GaugeFirstDelay(-1), 20);
  EXPECT_EQ(GaugeFirstDelay(5), 20);
  EXPECT_EQ(GaugeFirstDelay(20), 20);
  EXPECT_EQ(GaugeFirstDelay(1000), 1000);
}

TEST(GaugeTimerPeriod, AtLeastFiftyMilliseconds) {
  EXPECT_EQ(GaugeTimerPeriod(10), 50);
  EXPECT_EQ(GaugeTimerPeriod(50), 50);
  EXPECT_EQ(GaugeTimerPeriod(1000), 1000);
}

TEST(GaugeReportRefreshes, ByEveryNthAndRefreshPeriod) {
  struct Row {
    const char* name;
    std::int32_t everyNth;
    std::int64_t period;
    std::int32_t sinceRefresh;
    bool refreshes;
  };
  // A positive everyNth refreshes once the reports since the last refresh reach it, whatever the
  // period. Otherwise a positive period leaves refreshing to the timer. A period of zero or below,
  // or a negative everyNth, refreshes on each report.
  const Row rows[] = {
      {"timer refreshes, report does not", 0, 1000, 500, false},
      {"no timer period, every report", 0, 0, 1, true},
      {"negative period, every report", 0, -5, 1, true},
      {"negative everyNth, every report", -1, 1000, 1, true},
      {"every third, second report", 3, 1000, 2, false},
      {"every third, third report", 3, 1000, 3, true},
      {"every third, beyond", 3, 0, 4, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GaugeReportRefreshes(row.everyNth, row.period, row.sinceRefresh), row.refreshes);
  }
}

TEST(GaugeEstimateLeft, ProjectsTheTotalFromThePercentage) {
  struct Row {
    const char* name;
    std::int64_t elapsed;
    std::int32_t percent;
    std::int64_t left;
  };
  // The total is elapsed * 100 / percent, truncated, less the elapsed time: 1000 * 100 / 3 =
  // 33333, so 32333 are left. At 200 % the result is negative, and at 0 % it is one day.
  const Row rows[] = {
      {"nothing done yet: one day", 0, 0, 86'400'000},
      {"still nothing after a while: one day", 5'000, 0, 86'400'000},
      {"half after ten seconds", 10'000, 50, 10'000},
      {"done", 10'000, 100, 0},
      {"a third, truncated total", 1'000, 3, 32'333},
      {"beyond the end", 10'000, 200, -5'000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GaugeEstimateLeft(row.elapsed, row.percent), row.left);
  }
}

TEST(FormatGaugeTime, DaysHoursMinutesSeconds) {
  struct Row {
    const char* name;
    std::int64_t ms;
    const char* text;
  };
  // The text gives days, hours, then two-digit minutes and seconds. The sub-second rest is
  // dropped, and a negative time gets a leading minus.
  const Row rows[] = {
      {"zero", 0, "0:0:00:00"},
      {"below a second", 999, "0:0:00:00"},
      {"ten seconds", 10'000, "0:0:00:10"},
      {"an hour, two minutes, three seconds", 3'723'000, "0:1:02:03"},
      {"one day", 86'400'000, "1:0:00:00"},
      {"a day, an hour, a minute and a second", 86'400'000 + 3'661'000, "1:1:01:01"},
      {"negative", -10'000, "-0:0:00:10"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatGaugeTime(row.ms), row.text);
  }
}

TEST(GaugeFillWidth, FilledPartPlusTheBorder) {
  // The width is width * percent / 100 plus 2 for the border, with no cap at 100 %: 440 * 50 / 100
  // + 2 = 222.
  EXPECT_EQ(GaugeFillWidth(440, 0), 2);
  EXPECT_EQ(GaugeFillWidth(440, 50), 222);
  EXPECT_EQ(GaugeFillWidth(440, 100), 442);
  EXPECT_EQ(GaugeFillWidth(99, 50), 51);  // 49.5 truncated
  EXPECT_EQ(GaugeFillWidth(440, 150), 662);
}

TEST(GaugePercentLeft, CentredOnTheFillButNeverLeftOfTwo) {
  // The position is (fill - 2) / 2 - text width / 2 + 1, truncated. A fill of 2 gives 0 - 10 + 1 =
  // -9, which is raised to 2.
  EXPECT_EQ(GaugePercentLeft(2, 20), 2);
  EXPECT_EQ(GaugePercentLeft(222, 30), 96);   // 220 / 2 - 15 + 1
  EXPECT_EQ(GaugePercentLeft(442, 31), 206);  // 220 - 15 + 1
}

TEST(GaugePercentText, NumberAndSign) {
  EXPECT_EQ(GaugePercentText(0), "0%");
  EXPECT_EQ(GaugePercentText(100), "100%");
  EXPECT_EQ(GaugePercentText(-3), "-3%");
}

TEST(GaugeDetailText, TabsBecomeSpacesAndTheMiddleGivesWay) {
  EXPECT_EQ(GaugeDetailText("a\tb", 10), "a b");
  // A path longer than the width loses characters from its middle, marked by two dots, while the
  // drive and file name stay.
  EXPECT_EQ(GaugeDetailText("c:\\folder\\subfolder\\file.txt", 20), "c:\\..folder\\file.txt");
  EXPECT_EQ(GaugeDetailText("", 20), "");
}

TEST(GaugeColors, GreyAtTheStartFullColourAtTheEnd) {
  std::int32_t hue = 0;
  std::int32_t saturation = 0;
  const GaugeFillColors start = GaugeColors(kGaugeBaseColor, 0);
  // At 0 % the fill is the base colour, not lightened, and the bar colour is a grey with equal
  // red, green and blue.
  EXPECT_EQ(start.fill, Lighten(kGaugeBaseColor, 0));
  (void)ColorToHsl(start.color, hue, saturation);
  EXPECT_EQ(saturation, 0);
  EXPECT_EQ(GetRValue(start.color), GetGValue(start.color));
  EXPECT_EQ(GetGValue(start.color), GetBValue(start.color));

  const GaugeFillColors end = GaugeColors(kGaugeBaseColor, 100);
  // The lightening is 0, 7 and 14 at 0, 50 and 100 %.
  EXPECT_EQ(end.fill, Lighten(kGaugeBaseColor, 14));
  EXPECT_GT(Lightness(end.fill), Lightness(kGaugeBaseColor));
  EXPECT_EQ(end.color1, end.fill);
  EXPECT_EQ(end.color2, end.color);
  EXPECT_EQ(end.color3, end.color);

  const GaugeFillColors half = GaugeColors(kGaugeBaseColor, 50);
  EXPECT_EQ(half.fill, Lighten(kGaugeBaseColor, 7));
  EXPECT_EQ(half.color, Saturate(kGaugeBaseColor, 50));
  EXPECT_EQ(half.color1, Saturate(half.fill, 50));
}

}  // namespace
}  // namespace plevorin
