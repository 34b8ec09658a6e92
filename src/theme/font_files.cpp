#include "theme/fonts.h"

namespace theme {

#ifdef _WIN32
FontFiles system_font_files() {
    return {"C:\\Windows\\Fonts\\segoeui.ttf", "C:\\Windows\\Fonts\\seguisb.ttf", "C:\\Windows\\Fonts\\segoeuib.ttf"};
}
#else
// Debian's DejaVu faces stand in; there is no semi-bold DejaVu, so the bold
// face is the one found.
FontFiles system_font_files() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-SemiBold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}
#endif

}  // namespace theme
