#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace platform {

namespace {

const char* value_of(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

std::string said(const char* name, const char* value) {
    return value ? std::string(name) + " is \"" + value + "\"" : std::string(name) + " is not set";
}

}  // namespace

DisplayNames display_names() {
    const char* x = value_of("DISPLAY");
    const char* wayland = value_of("WAYLAND_DISPLAY");
    // A compositor that starts a program itself may hand it its connection
    // instead of a name.
    if (!x && !wayland && !value_of("WAYLAND_SOCKET")) return {false, "neither DISPLAY nor WAYLAND_DISPLAY is set"};
    return {true, said("DISPLAY", x) + " and " + said("WAYLAND_DISPLAY", wayland)};
}

}  // namespace platform
