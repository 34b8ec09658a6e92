/*
 * Turns an SDL key-down event into the editor's key press by looking its keycode up in a fixed
 * table and copying the Ctrl, Shift and Alt state.
 */
#include "main/key_presses.h"

#include <array>
#include <utility>

namespace app {

std::optional<editor::KeyPress> key_press(const SDL_KeyboardEvent& e) {
    using editor::Key;
    constexpr std::array<std::pair<SDL_Keycode, Key>, 20> keys{{
        {SDLK_b, Key::B}, {SDLK_p, Key::P}, {SDLK_e, Key::E}, {SDLK_g, Key::G}, {SDLK_i, Key::I},
        {SDLK_h, Key::H}, {SDLK_l, Key::L}, {SDLK_r, Key::R}, {SDLK_o, Key::O}, {SDLK_t, Key::T},
        {SDLK_s, Key::S}, {SDLK_m, Key::M}, {SDLK_y, Key::Y}, {SDLK_z, Key::Z},
        {SDLK_LEFTBRACKET, Key::OpenBracket}, {SDLK_RIGHTBRACKET, Key::CloseBracket},
        {SDLK_LEFT, Key::ArrowLeft}, {SDLK_RIGHT, Key::ArrowRight},
        {SDLK_PERIOD, Key::Period}, {SDLK_COMMA, Key::Comma},
    }};
    // Key releases give none, so a held shortcut is read once per SDL key-down event.
    if (e.type != SDL_KEYDOWN) return std::nullopt;
    for (const auto& [code, key] : keys) {
        if (code != e.keysym.sym) continue;
        editor::KeyPress press;
        press.key = key;
        // KMOD_CTRL covers both the left and right keys, so either one counts; the same holds for
        // Shift and Alt.
        press.ctrl = (e.keysym.mod & KMOD_CTRL) != 0;
        press.shift = (e.keysym.mod & KMOD_SHIFT) != 0;
        press.alt = (e.keysym.mod & KMOD_ALT) != 0;
        return press;
    }
    return std::nullopt;
}

}  // namespace app
