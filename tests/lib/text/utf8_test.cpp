#include "lib/text/utf8.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace plevorin {
namespace {

// One decoding step, comparable and printable; the code point only counts when it is valid.
struct Step {
  char32_t codePoint = 0;
  int length = 1;
  bool valid = false;
  bool operator==(const Step& other) const {
    return length == other.length && valid == other.valid &&
           (!valid || codePoint == other.codePoint);
  }
};

void PrintTo(const Step& step, std::ostream* out) {
  if (step.valid) {
    *out << "U+" << std::hex << static_cast<std::uint32_t>(step.codePoint) << std::dec << " in "
         << step.length;
  } else {
    *out << "invalid byte";
  }
}

constexpr Step Valid(char32_t codePoint, int length) {
  return {codePoint, length, true};
}
constexpr Step kInvalid{0, 1, false};

// `n` bytes that each decode alone as invalid.
std::vector<Step> Invalid(std::size_t n) {
  return std::vector<Step>(n, kInvalid);
}

// The steps of walking the text from its first byte to its end. The text is followed in memory
// by continuation bytes, so a decoder that looks past its end finds a sequence to complete.
std::vector<Step> Walk(std::string_view text) {
  const std::string buffer = std::string(text) + "\xBF\xBF\xBF";
  const std::string_view walked = std::string_view(buffer).substr(0, text.size());
  std::vector<Step> steps;
  for (std::size_t at = 0; at < walked.size();) {
    const Utf8Char ch = DecodeUtf8(walked, at);
    steps.push_back({ch.codePoint, ch.length, ch.valid});
    at += static_cast<std::size_t>(ch.length);
  }
  return steps;
}

// Each sequence is walked alone, at the start of a text, in its middle and at its end, so that a
// check that reads past the end of the text or misjudges the bytes left shows. The contract:
// a well-formed sequence decodes whole; anything else decodes as its first byte alone, invalid.
TEST(DecodeUtf8, WellFormedAndIllFormedSequencesAnywhereInText) {
  struct Row {
    const char* name;
    std::string_view bytes;
    std::vector<Step> steps;
  };
  const Row rows[] = {
      {"ascii", "A", {Valid('A', 1)}},
      {"zero byte", std::string_view("\0", 1), {Valid(0, 1)}},
      {"smallest two-byte", "\xC2\x80", {Valid(0x80, 2)}},
      {"largest two-byte", "\xDF\xBF", {Valid(0x7FF, 2)}},
      {"smallest three-byte", "\xE0\xA0\x80", {Valid(0x800, 3)}},
      {"last before the surrogates", "\xED\x9F\xBF", {Valid(0xD7FF, 3)}},
      {"first after the surrogates", "\xEE\x80\x80", {Valid(0xE000, 3)}},
      {"largest three-byte", "\xEF\xBF\xBF", {Valid(0xFFFF, 3)}},
      {"smallest four-byte", "\xF0\x90\x80\x80", {Valid(0x10000, 4)}},
      {"largest code point", "\xF4\x8F\xBF\xBF", {Valid(0x10FFFF, 4)}},
      {"overlong two-byte C0", "\xC0\x80", Invalid(2)},
      {"overlong two-byte C1", "\xC1\xBF", Invalid(2)},
      {"overlong three-byte", "\xE0\x80\x80", Invalid(3)},
      {"overlong three-byte, largest", "\xE0\x9F\xBF", Invalid(3)},
      {"overlong four-byte", "\xF0\x80\x80\x80", Invalid(4)},
      {"overlong four-byte, largest", "\xF0\x8F\xBF\xBF", Invalid(4)},
      {"first high surrogate", "\xED\xA0\x80", Invalid(3)},
      {"last low surrogate", "\xED\xBF\xBF", Invalid(3)},
      {"surrogate pair spelled out", "\xED\xA0\xBD\xED\xB8\x80", Invalid(6)},
      {"above U+10FFFF", "\xF4\x90\x80\x80", Invalid(4)},
      {"lead byte F5", "\xF5\x80\x80\x80", Invalid(4)},
      {"lead byte F8", "\xF8\x88\x80\x80\x80", Invalid(5)},
      {"lead byte FF", "\xFF", {kInvalid}},
      {"lone continuation byte", "\x80", {kInvalid}},
      {"last continuation byte", "\xBF", {kInvalid}},
      {"two-byte cut after its lead", "\xC3", {kInvalid}},
      {"three-byte cut after two", "\xE2\x82", Invalid(2)},
      {"four-byte cut after three", "\xF0\x9F\x98", Invalid(3)},
      {"second byte not a continuation", "\xC3\x41", {kInvalid, Valid('A', 1)}},
      {"third byte not a continuation", "\xE2\x82\x41", {kInvalid, kInvalid, Valid('A', 1)}},
      {"fourth byte a new lead",
       "\xF0\x9F\x98\xC3\xA9",
       {kInvalid, kInvalid, kInvalid, Valid(0xE9, 2)}},
  };
  const Step before = Valid('<', 1);
  const Step after = Valid('>', 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string bytes(row.bytes);
    std::vector<Step> expected = row.steps;
    EXPECT_EQ(Walk(bytes), expected) << "alone";
    expected.push_back(after);
    EXPECT_EQ(Walk(bytes + ">"), expected) << "at the start";
    expected.insert(expected.begin(), before);
    EXPECT_EQ(Walk("<" + bytes + ">"), expected) << "in the middle";
    expected.pop_back();
    EXPECT_EQ(Walk("<" + bytes), expected) << "at the end";
  }
}

// Every code point outside the surrogates decodes from its own encoding.
TEST(DecodeUtf8, EveryCodePointRoundTrips) {
  for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
    char bytes[4];
    const int length = EncodeUtf8(codePoint, bytes);
    const Utf8Char ch = DecodeUtf8(std::string_view(bytes, static_cast<std::size_t>(length)), 0);
    ASSERT_TRUE(ch.valid) << std::hex << static_cast<std::uint32_t>(codePoint);
    ASSERT_EQ(ch.codePoint, codePoint);
    ASSERT_EQ(ch.length, length);
  }
}

// Only the first two bytes of a sequence have ranges of their own; the rest are any
// continuation byte. So a lead byte and a second byte, followed by continuation bytes, are
// well-formed exactly when some code point's encoding begins with them: found here from the
// encodings themselves, not from the decoder's ranges.
TEST(DecodeUtf8, FirstTwoBytesAcceptedExactlyWhereSomeEncodingBeginsThem) {
  std::bitset<0x10000> begins;
  for (char32_t codePoint = 0x80; codePoint <= 0x10FFFF; ++codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
    char bytes[4];
    EncodeUtf8(codePoint, bytes);
    begins.set(static_cast<unsigned char>(bytes[0]) * 0x100u +
               static_cast<unsigned char>(bytes[1]));
  }
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    for (unsigned second = 0; second <= 0xFF; ++second) {
      const std::string text = {static_cast<char>(lead), static_cast<char>(second), '\x80', '\x80'};
      const Utf8Char ch = DecodeUtf8(text, 0);
      const bool wellFormed = begins.test(lead * 0x100u + second);
      ASSERT_EQ(ch.valid, wellFormed) << std::hex << lead << " " << second;
      if (!ch.valid) {
        ASSERT_EQ(ch.length, 1);
      }
    }
  }
}

}  // namespace
}  // namespace plevorin
