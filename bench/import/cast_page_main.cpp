// Writes a generated cast-list page of N person rows to standard output, for measuring the
// converter from the outside (time, peak memory).
#include <cstdio>
#include <cstdlib>

#include "bench/import/cast_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: plevorin_cast_page PERSON_ROWS\n", stderr);
    return 2;
  }
  const std::string page = plevorin::MakeCastPage(std::atoi(argv[1]));
  std::fwrite(page.data(), 1, page.size(), stdout);
  return 0;
}
