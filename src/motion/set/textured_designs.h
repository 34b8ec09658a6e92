#pragma once
// Which hand-drawn designs may fill the shapes of the generated roles.

#include <cstdint>

namespace set {

// True for the 34 designs whose surface textures the role shapes; false for
// the others and for any id above 65.
bool design_is_texture(std::uint8_t id);

}  // namespace set
