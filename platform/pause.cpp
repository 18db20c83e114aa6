/*
 * Busy-waits on the monotonic steady clock, processing messages each turn. An `ms` of 0 still
 * waits for the first millisecond to pass, and a negative `ms` returns at once.
 */
#include "platform/pause.h"

#include <chrono>

#include "platform/application.h"

namespace plevorin {

void PauseWithMessages(std::int64_t ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto elapsed = [start] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  };
  while (elapsed() <= ms) Application().ProcessMessages();
}

}  // namespace plevorin
