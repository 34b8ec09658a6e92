// Runs the window under a virtual display in one of the library page's
// scenarios and writes a PNG of it for people to look at, checking a few
// colours on the way; the "input" scenario instead drives the window with
// the mouse and checks what the clicks changed on disk.
//
//   morlo_library_window SCENARIO OUT.png
//
// Scenarios: library, tiles, picker, settings, search, nomatch, favorites,
// narrow, small (the smallest window), roles-expanded and
// roles-expanded-small (every cursor type beside the expanded panel, at the
// usual and the smallest size), mycursors, editor, input, wheel (the wheel
// over the pack cards scrolls the page), busy (another program holds the
// install lock the whole time). Exit code 0 when every check holds.

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "anim/default_arrow.h"
#include "config/file_writer.h"
#include "library/collection.h"
#include "library/saved_cursors.h"
#include "main/library_list.h"
#include "main/library_search.h"
#include "main/ui_draw.h"
#include "framebuffer.h"
#include "main/window.h"
#include "platform/install/installer.h"
#include "platform/install_lock.h"
#include "support/install_lock_holder.h"

namespace {

struct Probe {
    const char* what;
    int x, y;
    unsigned char r, g, b;
};

int failures = 0;
std::filesystem::path home;

void check(bool ok, const std::string& what) {
    std::printf("%-60s %s\n", what.c_str(), ok ? "ok" : "WRONG");
    if (!ok) ++failures;
}

// A record file as the window last wrote it: its writes run on a thread of
// their own, and a slow disk may still hold one a few frames later.
std::string read(const std::filesystem::path& p) {
    config::wait_for_writes(p);
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using window_test::grab;

void save_and_probe(const std::string& out, const std::vector<Probe>& probes) {
    int w = 0, h = 0;
    const auto rows = grab(w, h);
    stbi_write_png(out.c_str(), w, h, 4, rows.data(), w * 4);
    for (const auto& p : probes) {
        const unsigned char* c = &rows[(static_cast<std::size_t>(p.y) * w + p.x) * 4];
        char line[160];
        std::snprintf(line, sizeof line, "%s at (%d, %d): rgb(%d, %d, %d)", p.what, p.x, p.y, c[0], c[1], c[2]);
        check(c[0] == p.r && c[1] == p.g && c[2] == p.b, line);
    }
}

// The library list's scroll area, to scroll it as a person would.
ImGuiWindow* library_list() {
    for (ImGuiWindow* w : GImGui->Windows)
        if (w->Active && std::strstr(w->Name, "##library-list")) return w;
    return nullptr;
}

// Scrolls the list so that the grid row holding the `index`th listed item comes to the top.
void scroll_to_item(const app::AppState& state, std::size_t index) {
    ImGuiWindow* list = library_list();
    if (!list) return;
    const bool my_view = app::my_cursors_view(state.library_tab, state.collection);
    const std::size_t listed =
        app::filter_gallery(state.collection, state.gallery, app::search_query(state.search_text), state, my_view).size();
    const auto g = app::grid_geometry(list->ContentRegionRect.GetWidth() - 8);
    const std::size_t rows = (listed + g.columns - 1) / g.columns;
    // What lies above the grid: the list's content less its rows (10 apart,
    // the last one's spacing too) and the gap of 16 under them.
    const float grid_top = list->ContentSize.y - rows * (g.tile_height + 10) - 16;
    ImGui::SetScrollY(list, grid_top + (index / g.columns) * (g.tile_height + 10));
}

void move_to(int x, int y) { SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), x, y); }

// Left button: pressed in one frame, released in the next, where the toolkit
// sees the click. The mouse is moved there a few frames before, so that the
// display server has told the window where it is.
void press() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// The wheel turned towards the user `steps` notches at the mouse.
void wheel(int steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    e.wheel.y = -steps;
    SDL_PushEvent(&e);
}

// Whether row y holds white where the "Packs" heading's word lies, at the
// list's left edge.
bool white_at_heading(int y) {
    int w = 0, h = 0;
    const auto rows = grab(w, h);
    for (int x = 242; x < 300; ++x) {
        const unsigned char* p = &rows[(static_cast<std::size_t>(y) * w + x) * 4];
        if (p[0] == 255 && p[1] == 255 && p[2] == 255) return true;
    }
    return false;
}

// The screen y of the top of the list's content, where the "Packs" heading
// starts; below the list's top edge once the list has scrolled.
float list_content_top() {
    ImGuiWindow* list = library_list();
    return list ? list->DC.CursorStartPos.y : 0;
}

// The wheel over a pack card scrolls the page: the "Packs" heading moves
// up, and the cards have nothing to scroll up or down themselves.
bool drive_wheel(app::AppState&, int frame, const std::string& out) {
    static float before = 0;
    static int heading_row = -1;
    switch (frame) {
        case 40:
            before = list_content_top();
            // The middle of the heading's 22-point line.
            heading_row = static_cast<int>(before) + 14;
            check(white_at_heading(heading_row), "the Packs heading shows");
            move_to(330, 700);  // the first card
            break;
        case 46: wheel(1); break;
        case 60: {
            const float after = list_content_top();
            check(after < before - 30, "the wheel over the cards moves the heading up (" + std::to_string(before) +
                                           " to " + std::to_string(after) + ")");
            check(!white_at_heading(heading_row), "and it has left its place");
            ImGuiWindow* packs = nullptr;
            for (ImGuiWindow* w : GImGui->Windows)
                if (w->Active && std::strstr(w->Name, "##packs")) packs = w;
            check(packs && packs->Scroll.y == 0 && packs->ScrollMax.y == 0, "the cards have nothing to scroll up or down");
            save_and_probe(out, {});
            return false;
        }
        default: break;
    }
    return true;
}

void save_cursors() {
    config::PixelArt arrow = anim::default_arrow_art();
    arrow.id = "c1";
    arrow.name = "Red arrow";
    (void)library::save_custom(arrow);
    arrow.id = "c2";
    arrow.name = "A cursor with a name far too long for its tile";
    arrow.smooth = true;
    (void)library::save_custom(arrow);
}

struct Scenario {
    std::function<void(app::AppState&, int frame)> setup;  // every frame, after drawing
    int capture_frame = 90;
    std::vector<Probe> probes;
};

Scenario scenario(const std::string& name) {
    Scenario s;
    // The "All packs" tab's underline and the selected "Library" button, on every library page.
    s.probes = {{"nav Library selected fill", 30, 96, 45, 45, 49}, {"All packs underline", 250, 114, 232, 74, 44}};
    if (name == "library") {
        s.setup = [](app::AppState&, int) {};
    } else if (name == "tiles") {
        s.setup = [](app::AppState& state, int frame) {
            if (frame == 1) {
                state.settings.favorites = {"Rainbow Arrow"};
                state.selected_item = library::first_pixel_anim;
                state.settings.cursor = state.gallery[library::first_pixel_anim].config;
            }
            if (frame >= 2) scroll_to_item(state, library::first_motion_effect + 18);
        };
        s.capture_frame = 240;
    } else if (name == "picker") {
        s.setup = [](app::AppState& state, int frame) {
            if (frame == 1) {
                state.collection_picker_open = true;
                state.collection = static_cast<std::uint8_t>(library::Collection::Fire);
            }
        };
    } else if (name == "settings") {
        s.setup = [](app::AppState& state, int frame) {
            if (frame == 1) {
                state.settings_open = true;
                state.settings.replace_all = true;
            }
        };
    } else if (name == "search") {
        s.setup = [](app::AppState& state, int frame) {
            if (frame == 1) state.search_text = "  GOLD ";
            if (frame >= 2) scroll_to_item(state, 0);
        };
        s.capture_frame = 200;
    } else if (name == "nomatch" || name == "favorites") {
        s.setup = [name](app::AppState& state, int frame) {
            if (frame == 1 && name == "nomatch") state.search_text = "zzqx";
            if (frame == 1 && name == "favorites") state.library_tab = 1;
            if (ImGuiWindow* list = library_list(); list && frame >= 2) ImGui::SetScrollY(list, list->ScrollMax.y);
        };
        if (name == "favorites") s.probes = {{"Favorites underline", 370, 114, 232, 74, 44}};
    } else if (name == "narrow") {
        s.setup = [](app::AppState& state, int frame) {
            if (frame == 1) state.customize_open = true;
        };
        s.probes.pop_back();
    } else if (name == "small" || name == "roles-expanded" || name == "roles-expanded-small") {
        // The smallest window, and every cursor type beside the expanded panel.
        s.setup = [name](app::AppState& state, int frame) {
            if (frame != 1) return;
            if (name != "roles-expanded") SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 640);
            state.customize_open = name != "small";
            state.show_all_roles = name != "small";
        };
        s.capture_frame = 150;
        s.probes.pop_back();
    } else if (name == "mycursors") {
        s.setup = [](app::AppState& state, int frame) {
            if (frame == 1) state.library_tab = 2;
        };
        s.probes = {{"My cursors underline", 470, 114, 232, 74, 44}};
    } else if (name == "editor") {
        s.setup = [](app::AppState& state, int frame) {
            if (frame == 1) state.page = 1;
        };
        s.probes = {{"nav Cursor editor selected fill", 30, 148, 45, 45, 49}};
    }
    return s;
}

// Settings, then its first two switches, then "Restore default"; each step
// is checked on disk a few frames later.
bool drive_input(app::AppState& state, int frame, const std::string& out) {
    const auto standin = home / "state" / "morlo-standin";
    const auto settings = home / "config" / "Morlo" / "settings.json";
    // The switch of a row of the "Settings" window: under the title row, 28
    // high and 8 apart, the switch 34 wide at the right of the 300-point content.
    auto first_switch = [&](int row) {
        ImGuiWindow* w = ImGui::FindWindowByName("Settings##window");
        const float title = std::max(24.0f, app::ui::text_size(theme::Family::Bold, 20, "Settings").y);
        return ImVec2(w->Pos.x + 16 + 300 - 17, w->Pos.y + 16 + title + 8 + row * (28 + 8) + 14);
    };
    auto move_to_switch = [&](int row) {
        const ImVec2 p = first_switch(row);
        move_to(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    if (frame % 10 == 3 && frame > 10 && frame < 50) press();
    switch (frame) {
        case 10: move_to(107, 712); break;  // "Settings"
        case 20:
            check(state.settings_open, "Settings opens the window");
            move_to_switch(0);
            break;
        case 30:
            check(state.settings.replace_all, "the first switch turns every cursor type on");
            check(read(settings).find("\"replace_all\": true") != std::string::npos, "settings.json says so");
            move_to_switch(1);
            break;
        case 40:
            check(state.settings.apply_on_launch, "the second switch turns sign-in on");
            check(read(settings).find("\"apply_on_launch\": true") != std::string::npos, "settings.json says so");
            check(read(standin / "run-key").find("Morlo=") != std::string::npos, "the sign-in value is written");
            check(std::filesystem::exists(standin / "cursor-32512.cur"), "a cursor was installed before");
            move_to(107, 764);  // "Restore default"
            break;
        case 50: {
            check(!std::filesystem::exists(standin / "cursor-32512.cur"), "Restore default takes the cursor away");
            check(state.status && state.status->text == "Default cursor restored", "and says so");
            save_and_probe(out, {});
            return false;
        }
        default: break;
    }
    return true;
}

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Another program holds the install lock the whole time, as the sign-in
// apply does while it writes large animated cursors. The window applies at
// launch, then "Restore default" is clicked: neither holds the window up, it
// is drawn at once and answers the click, and each says another install runs.
bool drive_busy(app::AppState& state, int frame, const std::string& out, Clock::time_point started) {
    static Clock::time_point clicked;
    auto says_busy = [&] {
        return state.status && state.status->is_error && state.status->text == platform::another_install_running;
    };
    switch (frame) {
        case 0: {
            // Waiting out the holder would take 30 s; the bound leaves room
            // for a loaded machine.
            const double s = seconds_since(started);
            check(s < 20, "the first frame comes at once (" + std::to_string(s) + " s)");
            check(says_busy(), "applying at launch says another install runs");
            check(!state.last_applied, "and nothing counts as applied");
            state.status.reset();
            break;
        }
        case 10: move_to(107, 764); break;  // "Restore default"
        case 13:
            press();
            clicked = Clock::now();
            break;
        case 20: {
            const double s = seconds_since(clicked);
            check(s < 20, "the frames after the click come at once (" + std::to_string(s) + " s)");
            check(says_busy(), "Restore default says another install runs");
            save_and_probe(out, {});
            return false;
        }
        default: break;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morlo_library_window SCENARIO OUT.png\n");
        return 2;
    }
    const std::string name = argv[1], out = argv[2];
    // A fresh settings folder: the run must not read or write the user's.
    home = std::filesystem::temp_directory_path() / ("morlo-library-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    if (name == "mycursors") save_cursors();
    if (name == "input") {
        // Something installed for "Restore default" to take away.
        check(static_cast<bool>(platform::apply_cursor_set(config::CursorConfig{}, false)), "installing beforehand");
    }
    std::optional<test_support::InstallLockHolder> holder;
    if (name == "busy") {
        holder.emplace(std::chrono::seconds(60));
        check(holder->held(), "another process holds the install lock");
    }
    config::Settings settings;
    settings.apply_on_launch = name == "busy";

    const Scenario s = scenario(name);
    bool captured = false;
    Clock::time_point started;
    app::WindowHooks hooks;
    hooks.no_wait = true;
    hooks.after_frame = [&](app::AppState& state, int frame) {
        if (name == "wheel") {
            captured = !drive_wheel(state, frame, out);
            return !captured;
        }
        if (name == "input" || name == "busy") {
            const bool go_on = name == "input" ? drive_input(state, frame, out) : drive_busy(state, frame, out, started);
            captured = !go_on;
            return go_on;
        }
        if (s.setup) s.setup(state, frame);
        if (frame < s.capture_frame) return true;
        save_and_probe(out, s.probes);
        captured = true;
        return false;
    };
    started = Clock::now();
    const int code = app::run_window(std::move(settings), hooks);
    holder.reset();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (code != 0) return code;
    if (!captured) {
        std::fprintf(stderr, "the window closed before the end of the scenario\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
