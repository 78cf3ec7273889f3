// One run: from a drawn save, rounds of real progress, a burst, recovery and the episode's end.
#pragma once

#include <cstdint>

namespace oska {

// Throws at a fault, and leaves the run's log and its last screen in a new folder, which the error
// names.
void Run(std::uint32_t seed);

}  // namespace oska
