/*
 * Reports a broken fuzz invariant on stderr and aborts, so the fuzzer keeps that input.
 */
#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace plevorin::fuzz {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
  std::abort();
}

}  // namespace plevorin::fuzz
