/*
 * Prints a date-time by a letter pattern. FormatDateLetters fills one DateInfoT, counts every
 * character of the whole pattern, then walks it once: a run of a number letter prints once at the
 * width of its total count, a text letter takes the next character of a text computed on first use
 * and kept in a cursor per letter, and any other character is copied.
 */
#include "lib/support/date_format.h"

#include <array>
#include <cstddef>

#include "lib/support/date_info.h"
#include "lib/support/date_time.h"
#include "lib/support/number_text.h"

namespace plevorin {
namespace {

constexpr std::string_view kNumberLetters = "dmyHhilsa";
constexpr std::string_view kTextLetters = "MDzpcfFxX";

constexpr double kDaysPerTropicalYear = 365.24221041666;
constexpr double kDaysSince2260Factor = 1.09927053;

// The date difference to `reference`, negative when `value` lies before it.
double SignedDays(double value, double reference) {
  const double days = DateDifference(value, reference);
  // DateDifference is never negative, so the sign comes from CompareDates; a value that does not
  // decode gives 0.
  return CompareDates(value, reference) == 2 ? -days : days;
}

std::string NumberText(char letter, const DateInfoT& info, std::int32_t count,
                       std::string_view fill) {
  switch (letter) {
    case 'd':
      return PadInt(info.day, count, fill);
    case 'm':
      return PadInt(info.month, count, fill);
    case 'y': {
      const std::string year = IntText(info.year);
      // The year text keeps only its last count characters, so "yy" keeps the last two.
      const std::size_t keep = static_cast<std::size_t>(count);
      return year.size() > keep ? year.substr(year.size() - keep) : year;
    }
    case 'H':
      return PadInt(info.hour, count, fill);
    case 'h':
      return PadInt(info.hour12, count, fill);
    case 'i':
      return PadInt(info.minute, count, fill);
    case 's':
      return PadInt(info.second, count, fill);
    case 'l':
      return PadText(IntText(info.millisecond), fill, count, PadSide::Behind);
    default:
      // Only the letter a reaches this case.
      return PadInt(info.extra, count, fill);
  }
}

std::string LetterText(char letter, const DateInfoT& info, double value) {
  switch (letter) {
    case 'M':
      return info.monthName;
    case 'D':
      return info.weekdayName;
    case 'z':
      return info.zodiacName;
    case 'p':
      return info.ampm;
    case 'c':
      return info.ordinalSuffix;
    case 'f':
    case 'F':
      return DayFraction(info.hour, info.minute, info.second);
    case 'x':
      return RealTextTrimmed(
          11, 1000 * SignedDays(value, EncodeDate(2323, 1, 1)) / kDaysPerTropicalYear);
    default:
      return RealTextTrimmed(11, SignedDays(value, EncodeDate(2260, 1, 31)) * kDaysSince2260Factor);
  }
}

struct TextCursor {
  bool ready = false;
  std::string text;
  std::size_t used = 0;
};

}  // namespace

std::string FormatDateLetters(std::string_view pattern, std::string_view fill, double value) {
  DateInfoT info;
  FillDateInfo(info, value);
  std::array<std::int32_t, 256> counts{};
  for (char c : pattern) ++counts[static_cast<unsigned char>(c)];
  // One cursor per text letter, indexed by its place in kTextLetters, so f and F each start their
  // text from its beginning.
  std::array<TextCursor, kTextLetters.size()> cursors;

  std::string out;
  for (std::size_t index = 0; index < pattern.size();) {
    const char c = pattern[index];
    if (kNumberLetters.find(c) != std::string_view::npos) {
      out += NumberText(c, info, counts[static_cast<unsigned char>(c)], fill);
      while (index < pattern.size() && pattern[index] == c) ++index;
      continue;
    }
    ++index;
    const std::size_t textLetter = kTextLetters.find(c);
    if (textLetter == std::string_view::npos) {
      out += c;
      continue;
    }
    TextCursor& cursor = cursors[textLetter];
    if (!cursor.ready) {
      cursor.text = LetterText(c, info, value);
      cursor.ready = true;
    }
    // With the month name January, "MMM" gives "Jan".
    if (cursor.used < cursor.text.size()) out += cursor.text[cursor.used++];
  }
  return out;
}

std::string DayFraction(std::int32_t hour, std::int32_t minute, std::int32_t second) {
  double fraction = (hour * 3600.0 + minute * 60.0 + second) / 86400;
  if (fraction == 1) fraction = 0;
  const std::string text = RealText(5, fraction);
  // If the text has no point, npos + 1 wraps to 0 and the whole text is kept.
  return text.substr(text.find('.') + 1);
}

}  // namespace plevorin
