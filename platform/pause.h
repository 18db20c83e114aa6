// Waiting while the user interface stays responsive.
#pragma once

#include <cstdint>

namespace plevorin {

// Processes pending messages, over and over, until more than `ms` whole milliseconds have
// passed: a busy wait, not a sleep. Event handlers may run meanwhile.
void PauseWithMessages(std::int64_t ms);

}  // namespace plevorin
