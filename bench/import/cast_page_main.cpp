// Writes a generated cast-list page of N person rows to standard output, for measuring the
// converter from the outside (time, peak memory): in the classic layout, or in the layout
// named after N ("full-credits" or "list").
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/import/cast_page.h"

int main(int argc, char** argv) {
  const std::string_view layout = argc == 3 ? argv[2] : "classic";
  auto makePage = &plevorin::MakeCastPage;
  if (layout == "full-credits") {
    makePage = &plevorin::MakeFullCreditsPage;
  } else if (layout == "list") {
    makePage = &plevorin::MakeListPage;
  } else if (layout != "classic") {
    makePage = nullptr;
  }
  if ((argc != 2 && argc != 3) || makePage == nullptr) {
    std::fputs("usage: plevorin_cast_page PERSON_ROWS [classic|full-credits|list]\n", stderr);
    return 2;
  }
  const std::string page = makePage(std::atoi(argv[1]));
  std::fwrite(page.data(), 1, page.size(), stdout);
  return 0;
}
