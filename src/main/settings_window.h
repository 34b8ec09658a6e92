#pragma once
// The "Settings" window's content: how the program installs cursors.

#include "main/app_state.h"

namespace app {

inline constexpr float settings_content_width = 300;

// Three switches: every cursor type, "Apply at sign-in" (which writes or
// removes the sign-in value as it flips) and "Live"; then a rule.
void settings_window(AppState& state);

}  // namespace app
