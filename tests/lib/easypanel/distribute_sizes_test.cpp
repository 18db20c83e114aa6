/*
 * Tests DistributeSizes and its equal-weight form, DistributeEqually. DistributeSizes splits a
 * pixel total over comma-separated weight|minimum|maximum specs and returns the sizes joined by
 * commas. Sizes start as truncated proportional shares, with the leftover pixels given one each
 * from the front. Items below a minimum are then raised and the pixels taken back from the others;
 * items above a maximum are cut and the pixels handed on. PixelByPixel spells out that rule step
 * by step and is the reference for random specs.
 */
#include "lib/easypanel/distribute_sizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib/text/number_parse.h"

namespace plevorin {
namespace {

// Joins n copies of spec with commas, the list form DistributeSizes reads.
std::string Repeat(const std::string& spec, int n) {
  std::string specs;
  for (int i = 0; i < n; ++i) specs += (i > 0 ? "," : "") + spec;
  return specs;
}

// Sums a comma list of integers, so a result can be checked against its total.
std::int64_t SumOf(const std::string& sizes) {
  std::int64_t sum = 0;
  std::size_t start = 0;
  while (start <= sizes.size()) {
    const std::size_t end = sizes.find(',', start);
    sum += std::stoll(sizes.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return sum;
}

// An item without a minimum can be lowered only until it reaches -1, and debt beyond that is
// dropped. At total 0, raising "0.1|20" to 20 takes the second item to -1, and a huge minimum does
// the same. A negative total truncates toward zero and leaves no remainder to hand out.
TEST(DistributeSizes, SharesLimitsAndFallbacks) {
  struct Row {
    const char* name;
    std::int32_t total;
    std::string specs;
    const char* expected;
  };
  // 503 over five equal items gives 100 each, and the 3 left go to the first three. In
  // "10|20|50,80", 400 splits into 44 and 355 plus 1 to the first, and 45 lies within 20..50. For
  // "100|70,100|20,100|30" the shares 34,33,33 need 36 more for the first item. Only 13 and 3 can
  // come from the others before they reach 20 and 30.
  const Row rows[] = {
      {"empty list", 500, "", ""},
      {"one item takes all", 500, "80", "500"},
      {"remainder to the first items", 503, Repeat("0.1|20", 5), "101,101,101,100,100"},
      {"minimums raised, others cut in turn, rest dropped", 100, "100|70,100|20,100|30",
       "70,20,30"},
      {"within limits after the remainder", 400, "10|20|50,80", "45,355"},
      {"maximum hands its pixels on", 400, "10|20|50,10", "50,350"},
      {"zero total without minimums", 0, "80,20", "0,0"},
      {"zero total: an item without a minimum goes to -1", 0, "0.1|20,80", "20,-1"},
      {"negative total truncated, no remainder", -503, Repeat("1", 5), "-100,-100,-100,-100,-100"},
      {"unreadable weights count as 0.1", 100, "abc,abc", "50,50"},
      {"unreadable weight against a real one", 100, "abc,1", "10,90"},
      {"comma is never a decimal comma", 60, "1,5", "10,50"},
      {"point is the decimal point", 100, "1.5,0.5", "75,25"},
      {"zero and negative weights count as 0.1", 100, "0,-5", "50,50"},
      {"empty item in the middle", 100, "1,,1", "48,5,47"},
      {"trailing empty item", 100, "80,", "100,0"},
      {"maximum below minimum raised to it", 200, "1|50|10,1", "50,150"},
      {"part after the third bar ignored", 100, "1|10|20|999,1", "20,80"},
      {"blank limit is no limit", 100, "80| 20,20|x|y", "80,20"},
      {"negative limit is no limit", 0, "1|-5,1|-3|-2", "0,0"},
      {"minimums beyond the total overshoot it", 100, "1|90,1|90", "90,90"},
      {"maximums below the total fall short of it", 100, "1|0|10,1|0|10", "10,10"},
      {"minimum pass before maximum pass", 100, "1|60,1|10|30", "70,30"},
      {"huge minimum does not overflow", 100, "1|2147483647,1", "2147483647,-1"},
      {"weights too large to add up share by the rest", 7, Repeat(std::string(308, '9'), 3),
       "3,2,2"},
      {"a huge rest is handed out in whole rounds", 2000000000, Repeat(std::string(308, '9'), 2),
       "1000000000,1000000000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DistributeSizes(row.total, row.specs), row.expected);
  }
}

// Without limits only truncation and the remainder act, so for every total from 0 to 1000 the
// sizes add up exactly.
TEST(DistributeSizes, UnlimitedSharesAddUpToTheTotal) {
  const std::string specs = "1,2.5,3,0.5,abc,,7";
  for (std::int32_t total = 0; total <= 1000; ++total) {
    const std::string sizes = DistributeSizes(total, specs);
    ASSERT_EQ(SumOf(sizes), total) << sizes;
  }
}

// 200 items are accepted, and 199 commas make 200 empty items. A 201st raises RangeError with the
// message shown, and EXPECT_THROW with std::out_of_range shows RangeError is caught as one.
TEST(DistributeSizes, RangeErrorBeyondTwoHundredItems) {
  EXPECT_EQ(DistributeSizes(200, Repeat("1", 200)), Repeat("1", 200));
  EXPECT_EQ(DistributeSizes(0, std::string(199, ',')), Repeat("0", 200));
  try {
    (void)DistributeSizes(200, Repeat("1", 201));
    FAIL() << "no range error";
  } catch (const RangeError& error) {
    EXPECT_STREQ(error.what(), "Range check error");
  }
  EXPECT_THROW((void)DistributeSizes(0, std::string(200, ',')), std::out_of_range);
}

// DistributeSizes as its header describes it, pixel by pixel: the reference for small totals.
std::string PixelByPixel(std::int32_t total, std::string_view specs) {
  struct Item {
    double weight = 0.1;
    std::int64_t minimum = -1;
    std::int64_t maximum = -1;
    std::int64_t size = 0;
    bool active = true;
  };
  std::vector<Item> items;
  while (true) {
    const std::size_t comma = specs.find(',');
    std::string_view spec = specs.substr(0, comma);
    Item item;
    std::string_view parts[3];
    for (std::string_view& part : parts) {
      const std::size_t bar = spec.find('|');
      part = spec.substr(0, bar);
      spec = bar == std::string_view::npos ? std::string_view() : spec.substr(bar + 1);
    }
    // A weight that does not read as a positive number stays 0.1.
    if (const double weight = RealOfText(parts[0], 0); weight > 0) item.weight = weight;
    // Taking the max with -1 turns any negative reading into -1, which stands for no limit.
    item.minimum = std::max<std::int64_t>(IntOfText(parts[1]), -1);
    item.maximum = std::max<std::int64_t>(IntOfText(parts[2]), -1);
    // A maximum below the minimum is raised to it, so the second phase cannot undo the first.
    if (item.minimum != -1 && item.maximum != -1 && item.maximum < item.minimum) {
      item.maximum = item.minimum;
    }
    items.push_back(item);
    if (comma == std::string_view::npos) break;
    specs.remove_prefix(comma + 1);
  }
  double weightSum = 0;
  for (const Item& item : items) weightSum += item.weight;
  std::int64_t rest = total;
  for (Item& item : items) {
    // Truncation toward zero means a negative total leaves rest at 0 or below, so no remainder is
    // handed out.
    item.size = static_cast<std::int64_t>(total * (item.weight / weightSum * 100) / 100);
    rest -= item.size;
  }
  // Remainder pixels go round-robin, one each from the first item.
  for (std::size_t i = 0; rest > 0; i = (i + 1) % items.size(), --rest) ++items[i].size;
  // Raising to minimums, then cutting to maximums, one pixel per turn.
  for (int phase = 0; phase < 2; ++phase) {
    std::int64_t excess = 0;
    std::size_t active = items.size();
    for (Item& item : items) {
      item.active = true;
      // Items at or below their minimum in phase 0, or at or above their maximum in phase 1, are
      // pinned to the limit and leave the pool. The difference becomes the excess to take from or
      // give to the others.
      const bool below = phase == 0 && item.minimum != -1 && item.size <= item.minimum;
      const bool above = phase == 1 && item.maximum != -1 && item.size >= item.maximum;
      if (below || above) {
        excess += below ? item.minimum - item.size : item.size - item.maximum;
        item.size = below ? item.minimum : item.maximum;
        item.active = false;
        --active;
      }
    }
    // Each round takes or gives one pixel per active item in list order, dropping items that reach
    // their limit. In phase 0 an item without a minimum stops at -1; in phase 1 an item without a
    // maximum never stops.
    while (excess > 0 && active > 0) {
      for (std::size_t i = 0; i < items.size() && excess > 0; ++i) {
        Item& item = items[i];
        if (!item.active) continue;
        const bool atLimit = phase == 0 ? item.size <= item.minimum
                                        : item.maximum != -1 && item.size >= item.maximum;
        if (atLimit) {
          item.active = false;
          --active;
        } else {
          item.size += phase == 0 ? -1 : 1;
          --excess;
        }
      }
    }
  }
  std::string out;
  for (const Item& item : items) out += (out.empty() ? "" : ",") + std::to_string(item.size);
  return out;
}

// Random specs with weights from 0 to 5, limits from -2 to 400 and blank parts, over totals from
// -50 to 1500, must match the reference exactly.
TEST(DistributeSizes, LimitsGiveThePixelByPixelResult) {
  std::mt19937 random(63);
  const auto number = [&random](int low, int high) {
    return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
  };
  for (int round = 0; round < 5000; ++round) {
    std::string specs;
    for (int n = 1 + static_cast<int>(random() % 6); n > 0; --n) {
      if (!specs.empty()) specs += ',';
      specs += number(0, 5);
      if (random() % 3 != 0) specs += '|' + (random() % 3 == 0 ? "" : number(-2, 400));
      if (random() % 2 != 0) specs += '|' + (random() % 3 == 0 ? "" : number(-2, 400));
    }
    const std::int32_t total = std::uniform_int_distribution<std::int32_t>(-50, 1500)(random);
    SCOPED_TRACE(std::to_string(total) + " over " + specs);
    ASSERT_EQ(DistributeSizes(total, specs), PixelByPixel(total, specs));
  }
}

// Pixels past a limit are handed on a pass at a time, not one by one: huge totals and limits
// take no more work than small ones (pixel by pixel, these rows took minutes).
TEST(DistributeSizes, HugeTotalsAndLimits) {
  struct Row {
    std::int32_t total;
    const char* specs;
    const char* expected;
  };
  // In the last row 300 gives 75 each, and the cap of 10 frees 65. Rounds of three give 21 each
  // and the 2 left go to the next two: 97, 97, 96. At -2147483647 both shares are -1073741823;
  // raising the first to 0 costs the second nothing, since it is already below -1.
  const Row rows[] = {
      {859'000'000, "||100,0.1", "100,858999900"},
      {2'000'000'000, "1|0|10,1|0|1000,1", "10,1000,1999998990"},
      {100, "|2000000000,1,1", "2000000000,-1,-1"},
      {2'147'483'647, "1|2147483647,1|2147483647", "2147483647,2147483647"},
      {-2'147'483'647, "1|0|5,1", "0,-1073741823"},
      {300, "1|0|10,1|0|120,1|0|130,1|0|1000", "10,97,97,96"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.specs);
    EXPECT_EQ(DistributeSizes(row.total, row.specs), row.expected);
  }
}

// -7 over 2 truncates to -3 each with no remainder. Counts of 0 or less give an empty text, and
// 201 items raise RangeError, as in DistributeSizes.
TEST(DistributeEqually, EqualSharesOfOneHundred) {
  EXPECT_EQ(DistributeEqually(100, 3), "34,33,33");
  EXPECT_EQ(DistributeEqually(100, 1), "100");
  EXPECT_EQ(DistributeEqually(0, 2), "0,0");
  EXPECT_EQ(DistributeEqually(-7, 2), "-3,-3");
  EXPECT_EQ(DistributeEqually(100, 0), "");
  EXPECT_EQ(DistributeEqually(100, -1), "");
  EXPECT_EQ(DistributeEqually(400, 200), Repeat("2", 200));
  EXPECT_EQ(DistributeEqually(503, 5), DistributeSizes(503, Repeat("100", 5)));
  EXPECT_THROW((void)DistributeEqually(100, 201), RangeError);
}

}  // namespace
}  // namespace plevorin
