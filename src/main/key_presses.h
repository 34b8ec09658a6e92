#pragma once
// The window's key presses as the editor's shortcuts read them.

#include <SDL.h>

#include <optional>

#include "editor/shortcuts.h"

namespace app {

// The press of a key the editor knows, by the key's meaning on the user's
// layout; none for any other key. Ctrl is the command key.
std::optional<editor::KeyPress> key_press(const SDL_KeyboardEvent& e);

}  // namespace app
