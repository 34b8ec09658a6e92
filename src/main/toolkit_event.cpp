#include "main/toolkit_event.h"

namespace app {

SDL_Event toolkit_event(const SDL_Event& e) {
    SDL_Event out = e;
    if (e.type != SDL_MOUSEWHEEL) return out;
    // A flipped wheel (the system's natural scrolling) already carries the
    // system's choice in both signs; the backend keeps the vertical one as it
    // is, so the sideways one follows it whatever the direction says.
    out.wheel.x = -e.wheel.x;
    out.wheel.preciseX = -e.wheel.preciseX;
    return out;
}

}  // namespace app
