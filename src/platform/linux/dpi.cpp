#include <fstream>

#include "platform/linux/standin_paths.h"
#include "platform/platform.h"

namespace platform {

// The stand-in's system DPI: 96 unless the file "dpi" in its folder holds
// another whole number, so tests can play a high-DPI system.
std::uint32_t system_dpi() {
    auto dir = standin::state_dir();
    if (!dir) return 96;
    std::ifstream in(*dir / "dpi");
    std::uint32_t dpi = 0;
    if (in >> dpi && dpi > 0) return dpi;
    return 96;
}

}  // namespace platform
