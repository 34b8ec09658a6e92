// Runs the window under a virtual display on the "Cursor editor" page and
// writes a PNG of it for people to look at. The "input" scenario instead
// drives the editor with the mouse and the keyboard as a person would (real
// X events through the XTest extension) and checks what it changed: the
// art, the saved cursors, the installed cursor and the draft left on exit.
//
//   morlo_editor_window SCENARIO OUT.png
//
// Scenarios: pixel, drawing, pixel-small, drawing-small, drawing-small-lower,
// recent (a click on a "Recent" swatch), input. Exit code 0 when every check
// holds.

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/frame_ops.h"
#include "editor/history.h"
#include "editor/start_from.h"
#include "library/editor_draft.h"
#include "library/saved_cursors.h"
#include "framebuffer.h"
#include "main/window.h"

// The few X calls used, declared here: Xlib's and XTest's headers bring
// macros (Status, None, Bool) that clash with the program's names.
extern "C" {
struct _XDisplay;
using Display = _XDisplay;
Display* XOpenDisplay(const char* name);
int XFlush(Display* display);
unsigned char XKeysymToKeycode(Display* display, unsigned long keysym);
int XTestFakeButtonEvent(Display* display, unsigned int button, int is_press, unsigned long delay);
int XTestFakeKeyEvent(Display* display, unsigned int keycode, int is_press, unsigned long delay);
}

namespace {

int failures = 0;
std::filesystem::path home;

void check(bool ok, const std::string& what) {
    std::printf("%-64s %s\n", what.c_str(), ok ? "ok" : "WRONG");
    if (!ok) ++failures;
}

using window_test::grab;

void save_png(const std::string& out) {
    int w = 0, h = 0;
    const auto rows = grab(w, h);
    stbi_write_png(out.c_str(), w, h, 4, rows.data(), w * 4);
}

// ---- a person's hands ---------------------------------------------------------------

Display* x_display() {
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

void move_to(float x, float y) {
    SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), int(std::lround(x)), int(std::lround(y)));
}

// Key symbols of X.
constexpr unsigned long XK_Control_L = 0xffe3, XK_y = 0x79, XK_z = 0x7a;

void button(bool down, unsigned int which = 1) {
    XTestFakeButtonEvent(x_display(), which, down ? 1 : 0, 0);
    XFlush(x_display());
}

void key(unsigned long sym, bool down) {
    XTestFakeKeyEvent(x_display(), XKeysymToKeycode(x_display(), sym), down ? 1 : 0, 0);
    XFlush(x_display());
}

// The visible window whose name contains the text.
ImGuiWindow* window_with(const char* part) {
    for (ImGuiWindow* w : GImGui->Windows)
        if (w->Active && std::strstr(w->Name, part)) return w;
    return nullptr;
}

// The left and right ends of the longest run of this colour on row y of the
// framebuffer, within [x0, x1).
std::pair<int, int> run_of(const std::vector<unsigned char>& rows, int w, int y, int x0, int x1, const unsigned char rgb[3]) {
    std::pair<int, int> best{0, -1};
    int start = -1;
    for (int x = x0; x <= x1; ++x) {
        const unsigned char* p = &rows[(static_cast<std::size_t>(y) * w + x) * 4];
        const bool same = x < x1 && p[0] == rgb[0] && p[1] == rgb[1] && p[2] == rgb[2];
        if (same && start < 0) start = x;
        if (!same && start >= 0) {
            if (x - start > best.second - best.first) best = {start, x};
            start = -1;
        }
    }
    return best;
}

// ---- the scenario of a person's session --------------------------------------------

struct Session {
    // Canvas mapping found by hovering: screen = origin + cell × c.
    float origin_x = 0, origin_y = 0, cell = 0;
    raster::Point first_hover{};
    config::PixelArt before_stroke;
    config::PixelArt after_stroke;
    float use_y = 0, save_y = 0, column_x = 0;

    ImVec2 cell_point(float x, float y) const { return ImVec2(origin_x + x * cell, origin_y + y * cell); }
};

constexpr float probe_x = 900, probe_y = 330;
constexpr int stroke_row = 6;

// One step per frame number; false ends the session.
bool drive_input(app::AppState& state, int frame, Session& s) {
    editor::EditorState& ed = state.editor;
    switch (frame) {
        case 10: move_to(107, 162); break;  // "Cursor editor"
        case 14: button(true); break;
        case 15: button(false); break;
        case 22:
            check(state.page == 1, "the navigation button shows the editor");
            move_to(365, 260);  // "Start from"
            break;
        case 26: button(true); break;
        case 27: button(false); break;
        case 34: {
            ImGuiWindow* list = window_with("##start-from-list");
            check(list != nullptr, "Start from opens its list");
            if (!list) return false;
            const float step = ImGui::GetTextLineHeightWithSpacing();
            move_to(list->DC.CursorStartPos.x + 40, list->DC.CursorStartPos.y + step * 1 + step / 2 - 4);  // "Inferno"
            break;
        }
        case 38: button(true); break;
        case 39: button(false); break;
        case 46:
            check(ed.art.name == "Inferno remix", "remixing a built-in animation loads it (" + ed.art.name + ")");
            check(!ed.art.smooth && ed.art.frames.size() > 1, "as animated pixel art");
            move_to(820, 624);  // "Frame"
            break;
        case 50: button(true); break;
        case 51: button(false); break;
        case 58: {
            check(ed.art.frames.size() == editor::remix_art(config::Anim::Inferno).frames.size() + 1,
                  "\"Frame\" adds a frame");
            check(ed.frame == 1, "and shows it");
            move_to(probe_x, probe_y);
            break;
        }
        case 64:
            check(ed.hover.has_value(), "the mouse over the canvas is over the art");
            if (!ed.hover) return false;
            s.first_hover = *ed.hover;
            move_to(probe_x + 60, probe_y);
            break;
        case 70: {
            if (!ed.hover) return false;
            s.cell = 60 / (ed.hover->x - s.first_hover.x);
            s.origin_x = probe_x - s.first_hover.x * s.cell;
            s.origin_y = probe_y - s.first_hover.y * s.cell;
            s.before_stroke = ed.art;
            const ImVec2 p = s.cell_point(0.5f, stroke_row + 0.5f);
            move_to(p.x, p.y);
            break;
        }
        case 74: button(true); break;
        case 90: button(false); break;
        case 96: {
            const auto& f = ed.art.frames[ed.frame];
            int red = 0;
            for (std::uint32_t x = 0; x < ed.art.w; ++x) red += f[stroke_row * ed.art.w + x] == 0xff3c28e6u;
            check(red == int(ed.art.w), "a Pencil stroke across the canvas paints the row (" + std::to_string(red) + ")");
            s.after_stroke = ed.art;
            key(XK_Control_L, true);
            key(XK_z, true);
            key(XK_z, false);
            key(XK_Control_L, false);
            break;
        }
        case 104:
            check(ed.art == s.before_stroke, "Ctrl+Z takes the stroke back");
            key(XK_Control_L, true);
            key(XK_y, true);
            key(XK_y, false);
            key(XK_Control_L, false);
            break;
        case 112: {
            check(ed.art == s.after_stroke, "Ctrl+Y brings it again");
            // Scroll the column to its end with the wheel, then find the two
            // result buttons by their fills.
            move_to(390, 500);
            break;
        }
        case 160: {
            int w = 0, h = 0;
            const auto rows = grab(w, h);
            const unsigned char accent[3] = {232, 74, 44};
            for (int y = h - 1; y > 0 && s.use_y == 0; --y) {
                const auto run = run_of(rows, w, y, 220, 570, accent);
                if (run.second - run.first > 250) {
                    s.use_y = float(y) - 18;
                    s.column_x = float(run.first + run.second) / 2;
                }
            }
            check(s.use_y > 0, "the \"Use as my cursor\" button shows");
            if (s.use_y == 0) return false;
            s.save_y = s.use_y - 18 - 8 - 17;
            move_to(s.column_x, s.save_y);
            break;
        }
        case 164: button(true); break;
        case 165: button(false); break;
        case 172: {
            const auto saved = library::list_custom();
            const bool found = std::any_of(saved.begin(), saved.end(),
                                           [](const config::PixelArt& a) { return a.name == "Inferno remix"; });
            check(found, "\"Save to My cursors\" saves the remix");
            check(std::any_of(state.my_cursors.begin(), state.my_cursors.end(),
                              [](const config::PixelArt& a) { return a.name == "Inferno remix"; }),
                  "and My cursors lists it");
            check(state.status && state.status->text == "Saved \xe2\x80\x9cInferno remix\xe2\x80\x9d to My cursors",
                  "and says so");
            move_to(s.column_x, s.use_y);
            break;
        }
        case 176: button(true); break;
        case 177: button(false); break;
        case 190: {
            bool installed = false;
            for (const auto& entry : std::filesystem::directory_iterator(home / "state" / "morlo-standin"))
                installed = installed || entry.path().filename().string().rfind("cursor-32512", 0) == 0;
            check(installed, "\"Use as my cursor\" installs it");
            check(state.settings.cursor.art && state.settings.cursor.art->name == "Inferno remix",
                  "and it is the current design");
            move_to(107, 110);  // "Library"
            break;
        }
        case 194: button(true); break;
        case 195: button(false); break;
        case 202: move_to(470, 114); break;  // "My cursors"
        case 206: button(true); break;
        case 207: button(false); break;
        case 230: return false;
        default:
            // The held button sweeps across the stroke's row, ending on its last cell.
            if (frame > 113 && frame < 150 && frame % 2 == 0) {
                button(true, 5);  // the wheel turned towards the user
                button(false, 5);
            }
            if (frame > 75 && frame < 90) {
                const float x = 0.5f + float(ed.art.w - 1) * float(frame - 75) / 14;
                const ImVec2 p = s.cell_point(x, stroke_row + 0.5f);
                move_to(p.x, p.y);
            }
            break;
    }
    return true;
}

// ---- the "Recent" row -------------------------------------------------------------

void set_up(app::AppState& state, const std::string& name, int frame);

// The middle of the area of exactly this colour in the left column, if any.
std::optional<ImVec2> colour_centre(const std::vector<unsigned char>& rows, int w, int h, const unsigned char rgb[3]) {
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 220; x < std::min(w, 560); ++x) {
            const unsigned char* p = &rows[(static_cast<std::size_t>(y) * w + x) * 4];
            if (p[0] != rgb[0] || p[1] != rgb[1] || p[2] != rgb[2]) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return std::nullopt;
    return ImVec2(float(x0 + x1 + 1) / 2, float(y0 + y1 + 1) / 2);
}

// Under the palette, the "Recent" row: a click on its second swatch, a
// colour the palette lacks, makes it the current colour with its own alpha.
bool drive_recent(app::AppState& state, int frame, const std::string& out) {
    editor::EditorState& ed = state.editor;
    if (frame < 30) {
        set_up(state, "pixel", frame);
        if (frame == 1) ed.color = {230, 40, 60, 255};
        return true;
    }
    switch (frame) {
        case 30: {
            int w = 0, h = 0;
            const auto rows = grab(w, h);
            const unsigned char cyan[3] = {0, 200, 255};
            const auto at = colour_centre(rows, w, h, cyan);
            check(at.has_value(), "the Recent row shows its cyan swatch");
            if (!at) return false;
            move_to(at->x, at->y);
            break;
        }
        case 34: button(true); break;
        case 35: button(false); break;
        case 42:
            check(ed.color == config::Rgba{0, 200, 255, 120}, "the Recent swatch is the current colour, alpha and all");
            save_png(out);
            return false;
        default: break;
    }
    return true;
}

// ---- pictures ------------------------------------------------------------------------

void add_frames(editor::EditorState& ed, int n) {
    for (int i = 0; i < n; ++i) editor::add_frame(ed, true);
}

// Screenshot scenarios: the editor in one mode with a few frames.
void set_up(app::AppState& state, const std::string& name, int frame) {
    editor::EditorState& ed = state.editor;
    if (frame == 1) {
        if (name.find("small") != std::string::npos) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 640);
        state.page = 1;
        if (name.rfind("drawing", 0) == 0) {
            const auto& item = state.gallery.front();
            editor::start_from_builtin(ed, item.name, item.config, state.services.render_shape);
            add_frames(ed, 3);
            ed.tool = editor::EditorTool::Pen;
            ed.mirror = true;
        } else {
            editor::load_art(ed, editor::remix_art(config::Anim::Fireball));
            add_frames(ed, 2);
            ed.tool = editor::EditorTool::Box;
        }
        ed.frame = 1;
        ed.recent = {{255, 0, 0, 255}, {0, 200, 255, 120}};
    }
    // "-lower": the tool column turned down with the wheel, to see its end.
    if (name.find("-lower") != std::string::npos && frame >= 10 && frame < 16) {
        move_to(390, 400);
        if (frame % 2 == 0) {
            button(true, 5);
            button(false, 5);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morlo_editor_window SCENARIO OUT.png\n");
        return 2;
    }
    const std::string name = argv[1], out = argv[2];
    home = std::filesystem::temp_directory_path() / ("morlo-editor-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);

    Session session;
    bool finished = false;
    app::WindowHooks hooks;
    hooks.no_wait = true;
    hooks.after_frame = [&](app::AppState& state, int frame) {
        if (name == "recent") {
            finished = !drive_recent(state, frame, out);
            return !finished;
        }
        if (name == "input") {
            const bool go_on = drive_input(state, frame, session);
            if (!go_on) {
                save_png(out);
                finished = true;
            }
            return go_on;
        }
        set_up(state, name, frame);
        if (frame < 60) return true;
        save_png(out);
        finished = true;
        return false;
    };
    const int code = app::run_window(config::Settings{}, hooks);
    if (name == "input" && finished) {
        const auto draft = library::load_draft();
        check(draft && *draft == session.after_stroke, "the draft written on exit holds the stroke");
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (code != 0) return code;
    if (!finished) {
        std::fprintf(stderr, "the window closed before the end of the scenario\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
