#include "platform/font_files.h"

namespace platform {

// Debian's DejaVu faces stand in; there is no semi-bold DejaVu, so the bold
// face is the one found.
FontFiles system_font_files() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-SemiBold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}

}  // namespace platform
