#include "platform/font_files.h"

namespace platform {

FontFiles system_font_files() {
    return {"C:\\Windows\\Fonts\\segoeui.ttf", "C:\\Windows\\Fonts\\seguisb.ttf", "C:\\Windows\\Fonts\\segoeuib.ttf"};
}

}  // namespace platform
