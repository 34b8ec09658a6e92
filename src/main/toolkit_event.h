#pragma once
// SDL's events as the GUI toolkit's SDL backend is to read them.

#include <SDL.h>

namespace app {

// The event with the sideways wheel's sign turned round. SDL counts a turn
// or swipe to the right as positive; the toolkit scrolls right for a
// negative sideways step (as it does for Shift with the wheel turned towards
// the user), and its backend of this version passes SDL's sign on unchanged,
// so that the strip would run the other way. Every other event is the same.
SDL_Event toolkit_event(const SDL_Event& e);

}  // namespace app
