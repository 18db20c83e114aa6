/*
 * Checks two ways of turning a link target from imported pages into a person page address.
 * PersonPageAddress trims blanks and makes site paths and scheme-relative targets absolute under
 * https and the fixed host. It leaves full addresses of either scheme and plain relative paths as
 * they are. CanonicalPersonAddress reduces any target that holds a name path with digits to one
 * fixed address per person, and gives nullopt when it finds none.
 */
#include "import/person_address.h"

#include <gtest/gtest.h>

namespace plevorin {
namespace {

TEST(PersonAddress, TargetsBecomeAbsoluteAddressesOnce) {
  struct {
    const char* name;
    const char* target;
    const char* address;
  } const cases[] = {
      {"site path", "/name/nm0000001/", "https://www.imdb.com/name/nm0000001/"},
      {"site path with ref suffix", "/name/nm0000001/?ref_=fc_cl_t1",
       "https://www.imdb.com/name/nm0000001/?ref_=fc_cl_t1"},
      {"https address", "https://www.imdb.com/name/nm0000001/?ref_=x",
       "https://www.imdb.com/name/nm0000001/?ref_=x"},
      {"http address", "http://imdb.com/name/nm2/", "http://imdb.com/name/nm2/"},
      {"scheme in capitals", "HTTPS://www.imdb.com/name/nm3/", "HTTPS://www.imdb.com/name/nm3/"},
      {"scheme-relative", "//www.imdb.com/name/nm4/", "https://www.imdb.com/name/nm4/"},
      {"blanks around", "  /name/nm5/ ", "https://www.imdb.com/name/nm5/"},
      {"relative path stays", "name/nm6/", "name/nm6/"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PersonPageAddress(c.target), c.address);
  }
}

// Host, scheme, query, capitals, a trailing path and an earlier malformed name path all fall away,
// so each of these targets maps to kAnn. "nmx" has no digits and gives nullopt. Eight digits are
// kept whole, not cut to seven.
TEST(CanonicalPersonAddress, OneAddressPerPerson) {
  constexpr std::string_view kAnn = "https://www.imdb.com/name/nm0000001/";
  struct {
    const char* name;
    const char* target;
    std::optional<std::string_view> address;
  } const cases[] = {
      {"empty", "", std::nullopt},
      {"no person", "/title/tt0000001/characters/nm0000001", std::nullopt},
      {"no digits", "/name/nmx/", std::nullopt},
      {"site path", "/name/nm0000001/", kAnn},
      {"tracking query", "/name/nm0000001/?ref_=ttfc_fc_cl_t1", kAnn},
      {"no closing slash", "/name/nm0000001?ref_=x", kAnn},
      {"browser copy", "https://www.imdb.com/name/nm0000001/?ref_=tt_cl", kAnn},
      {"other host and scheme", "http://m.imdb.com/name/nm0000001", kAnn},
      {"capitals", "/NAME/NM0000001/", kAnn},
      {"further path", "/name/nm0000001/bio", kAnn},
      {"a later person path", "/name/nmx/name/nm0000001/", kAnn},
      {"eight digits", "/name/nm12345678/", "https://www.imdb.com/name/nm12345678/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CanonicalPersonAddress(c.target), c.address);
  }
}

}  // namespace
}  // namespace plevorin
