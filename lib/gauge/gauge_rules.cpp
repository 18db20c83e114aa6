/*
 * Pure arithmetic behind the progress window: the floors for the first delay and timer period, the
 * refresh decision for a report, the time-left estimate and its text, and the geometry and colours
 * of the fill, all derived from plain numbers.
 */
#include "lib/gauge/gauge_rules.h"

#include <algorithm>
#include <cmath>

#include "lib/support/date_format.h"
#include "lib/support/date_time.h"
#include "lib/support/path_shorten.h"
#include "lib/text/replace.h"

namespace plevorin {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

}  // namespace

std::int64_t GaugeFirstDelay(std::int64_t requestedMs) {
  return std::max<std::int64_t>(20, requestedMs);
}

std::int64_t GaugeTimerPeriod(std::int64_t refreshPeriodMs) {
  return std::max<std::int64_t>(50, refreshPeriodMs);
}

bool GaugeReportRefreshes(std::int32_t everyNth, std::int64_t refreshPeriodMs,
                          std::int32_t sinceRefresh) {
  if (everyNth > 0) return sinceRefresh >= everyNth;
  if (everyNth < 0) return true;
  return refreshPeriodMs <= 0;
}

std::int64_t GaugeEstimateLeft(std::int64_t elapsedMs, std::int32_t percent) {
  if (percent == 0) return kGaugeUnknownEstimateMs;
  // The division runs in double, so small percentages keep their fraction: 3000 ms at 25 per cent
  // projects 12000 ms, leaving 9000.
  const double total = std::trunc(static_cast<double>(elapsedMs) / percent * 100.0);
  return static_cast<std::int64_t>(total) - elapsedMs;
}

std::string FormatGaugeTime(std::int64_t ms) {
  if (ms < 0) return "-" + FormatGaugeTime(-ms);
  // The date formatter's own day field ("a") is never filled, so the days are written here.
  const std::int64_t days = ms / kMsPerDay;
  return std::to_string(days) + ":" +
         FormatDateLetters("H:ii:ss", "0", MillisecondsToDays(ms % kMsPerDay));
}

std::string GaugePercentText(std::int32_t percent) {
  return std::to_string(percent) + "%";
}

int GaugeFillWidth(int barWidth, std::int32_t percent) {
  // The product is taken in 64 bits; a 200-pixel bar at 50 per cent gives 100 + 2 = 102.
  return static_cast<int>(static_cast<std::int64_t>(barWidth) * percent / 100) + 2;
}

int GaugePercentLeft(int fillWidth, int labelWidth) {
  // Centres on the fill without its border: fill 102 and label 30 give max(1, 50 - 15) + 1 = 36.
  // The max with 1 keeps the edge at 2 or more.
  return std::max(1, (fillWidth - 2) / 2 - labelWidth / 2) + 1;
}

std::string GaugeDetailText(std::string_view detail, std::int32_t maxChars) {
  return ShortenPath(ReplaceChar('\t', ' ', detail, 0), maxChars, "..");
}

GaugeFillColors GaugeColors(TColor baseColor, std::int32_t percent) {
  GaugeFillColors c;
  // The lightness steps stay fractional: 50 per cent gives 7.0.
  c.fill = Lighten(baseColor, percent * 14 / 100.0);
  c.color = Saturate(baseColor, percent);
  c.color1 = Saturate(c.fill, percent);
  c.color2 = c.color;
  c.color3 = c.color;
  return c;
}

}  // namespace plevorin
