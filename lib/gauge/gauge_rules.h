// The arithmetic of the progress window, free of any window: when reports refresh, the timer
// periods, the estimate of the time left, how durations read, and the width, place and colours
// of the fill. The controller and the window both take their numbers from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/support/colors.h"

namespace plevorin {

// Colour of the progress fill: red 104, green 152, blue 232.
inline constexpr TColor kGaugeBaseColor = 15243368;
// The refresh period that GaugeInit sets, in milliseconds.
inline constexpr std::int64_t kGaugeDefaultRefreshPeriod = 250;
// Reports closer together than this (milliseconds) share one pass over the pending messages:
// looking for messages costs more than the rest of a report, and a person notices no delay of
// this size in the handling of a click or a timer tick.
inline constexpr std::int64_t kGaugeMessagePeriod = 10;
// An estimate of one day stands for "unknown" at 0 per cent.
inline constexpr std::int64_t kGaugeUnknownEstimateMs = 86'400'000;

// The first delay actually used: at least 20 ms.
[[nodiscard]] std::int64_t GaugeFirstDelay(std::int64_t requestedMs);
// The period of the refresh timer for a positive refresh period: at least 50 ms.
[[nodiscard]] std::int64_t GaugeTimerPeriod(std::int64_t refreshPeriodMs);

// Whether a report (not the first of a run) refreshes the window by itself: every everyNth
// report when everyNth is positive, every report when it is negative, and every report when it
// is 0 and the timer does not refresh (refreshPeriod 0 or less).
[[nodiscard]] bool GaugeReportRefreshes(std::int32_t everyNth, std::int64_t refreshPeriodMs,
                                        std::int32_t sinceRefresh);

// The time left after `elapsedMs` at `percent`: one day at 0 per cent, otherwise the projected
// total (trunc(elapsed / percent * 100)) less the elapsed time. Negative beyond 100 per cent.
[[nodiscard]] std::int64_t GaugeEstimateLeft(std::int64_t elapsedMs, std::int32_t percent);

// A duration as "d:H:ii:ss" (days, hours, minutes and seconds, the last two with two digits):
// 10 s is "0:0:00:10", one day "1:0:00:00". Hours, minutes and seconds are written by the date
// formatter's "H:ii:ss" with the fill "0"; whole days go in front, so a run of a day or more
// keeps them. A negative duration gets a "-" in front.
[[nodiscard]] std::string FormatGaugeTime(std::int64_t ms);

// The percentage as the fill shows it: "0%", "50%", "100%"; a value outside 0..100 unchanged.
[[nodiscard]] std::string GaugePercentText(std::int32_t percent);

// Width of the filled part of a bar whose frame is `barWidth` wide: trunc(bar * percent / 100)
// plus the 2 pixels of the fill's own border, so 0 per cent gives 2. Not clamped: a percentage
// above 100 makes the fill wider than the bar.
[[nodiscard]] int GaugeFillWidth(int barWidth, std::int32_t percent);
// Left edge of the percentage label centred on a fill of `fillWidth` pixels, never left of 2.
[[nodiscard]] int GaugePercentLeft(int fillWidth, int labelWidth);

// The detail line: tabs become spaces, then the text is shortened to `maxChars` with ".."
// standing for its middle (its root and end stay, see ShortenPath).
[[nodiscard]] std::string GaugeDetailText(std::string_view detail, std::int32_t maxChars);

// The four colours of the gradient fill at `percent`: the light partner of the base colour
// grows lighter as the run advances (percent * 14 / 100 lightness steps), and all four are
// saturated to `percent` per cent of their saturation, so the bar starts grey and ends in full
// colour.
struct GaugeFillColors {
  TColor fill = 0;    // the lighter partner, before saturation
  TColor color = 0;   // the panel colour
  TColor color1 = 0;  // the gradient's start (the lighter partner)
  TColor color2 = 0;  // its middle
  TColor color3 = 0;  // its end
};
[[nodiscard]] GaugeFillColors GaugeColors(TColor baseColor, std::int32_t percent);

}  // namespace plevorin
