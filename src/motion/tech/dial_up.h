#pragma once
// The status lights of the Dial Up design, which its tests read back.

#include <cstdint>

namespace tech {

// Whether status light 0 … 2 is lit in step 0 … 11 of the loop.
bool dial_up_light_on(std::uint32_t step, std::uint32_t light);

}  // namespace tech
