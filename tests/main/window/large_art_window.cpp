// The window with the largest picture the editor allows (256 frames of
// 256 × 256, 64 MiB of pixels) as the current cursor and as the editor's
// draft, driven with real X events under a virtual display.
//
//   morlo_large_art_window SCENARIO OUT.png
//
// Scenarios:
//   switch   the "Click effect" switch of the library page shows itself on
//            within 300 ms of the click, and settings.json holds the change
//            once the window has closed
//   strokes  twelve Brush strokes on that art in the editor grow the
//            process's resident memory by less than 150 MB
//   kill     the program killed while it writes settings.json in the
//            background leaves either the old or the new file, readable
//
// Exit code 0 when every check holds; OUT.png is the last frame drawn (for
// "kill", the one before the kill).

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <signal.h>
#include <stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "config/settings.h"
#include "editor/editor_state.h"
#include "framebuffer.h"
#include "library/editor_draft.h"
#include "main/design_actions.h"
#include "main/window.h"
#include "platform/files.h"
#include "platform/platform.h"

// The few X calls used, declared here: Xlib's and XTest's headers bring
// macros (Status, None, Bool) that clash with the program's names.
extern "C" {
struct _XDisplay;
using Display = _XDisplay;
Display* XOpenDisplay(const char* name);
int XFlush(Display* display);
int XTestFakeButtonEvent(Display* display, unsigned int button, int is_press, unsigned long delay);
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int failures = 0;
fs::path home;

void check(bool ok, const std::string& what) {
    std::printf("%-72s %s\n", what.c_str(), ok ? "ok" : "WRONG");
    std::fflush(stdout);
    if (!ok) ++failures;
}

fs::path settings_folder() { return home / "config" / "Morlo"; }

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void save_png(const std::string& out) {
    int w = 0, h = 0;
    const auto rows = window_test::grab(w, h);
    stbi_write_png(out.c_str(), w, h, 4, rows.data(), w * 4);
}

// ---- the art -------------------------------------------------------------------------

config::PixelArt largest_art() {
    config::PixelArt art = config::PixelArt::new_drawing(256);
    art.id = "c256";  // the same art each time it is made
    art.name = "Largest";
    art.frames.clear();
    for (std::uint32_t f = 0; f < 256; ++f) {
        std::vector<std::uint32_t> px(256 * 256, 0);
        // A disc whose colour turns with the frame, on a transparent ground.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                if ((x - 128) * (x - 128) + (y - 128) * (y - 128) < 100 * 100)
                    px[std::size_t(y) * 256 + x] = 0xff000000u | (f << 16) | (std::uint32_t(x) << 8) | (255 - f);
        art.frames.emplace_back(std::move(px));
    }
    return art;
}

// settings.json with the art as the design, and the editor's draft holding it.
void write_files_of_a_large_art() {
    const config::PixelArt art = largest_art();
    config::Settings settings;
    settings.cursor = app::design_from_art(art);
    const auto written = config::save_settings(settings);
    check(written.ok(), "settings.json with the largest art written beforehand");
    library::save_draft(art);
}

// ---- a person's hands --------------------------------------------------------------

Display* x_display() {
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

void move_to(int x, int y) { SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), x, y); }

void button(bool down) {
    XTestFakeButtonEvent(x_display(), 1, down ? 1 : 0, 0);
    XFlush(x_display());
}

// ---- the screen ------------------------------------------------------------------------

struct Rgb {
    unsigned char r, g, b;
    bool operator==(const Rgb&) const = default;
};

struct Screen {
    int w = 0, h = 0;
    std::vector<unsigned char> rows;
    Rgb at(int x, int y) const {
        const unsigned char* p = &rows[(std::size_t(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

Screen grab() {
    Screen s;
    s.rows = window_test::grab(s.w, s.h);
    return s;
}

constexpr Rgb switch_off{45, 45, 49};
constexpr Rgb switch_on{232, 74, 44};

// A switch's track: where to click it, and a point of the track that no
// knob covers (on its top edge), whose colour follows the switch at once.
struct SwitchTrack {
    int click_x = 0, click_y = 0;
    int edge_x = 0, edge_y = 0;
};

// The topmost switch of the right-hand panel that is off: an area of the
// off colour about 34 × 20 (the track around its knob).
std::optional<SwitchTrack> first_switch(const Screen& s) {
    std::vector<unsigned char> seen(std::size_t(s.w) * s.h, 0);
    std::optional<SwitchTrack> best;
    int best_top = s.h;
    for (int y = 0; y < s.h; ++y) {
        for (int x = s.w - 340; x < s.w; ++x) {
            if (seen[std::size_t(y) * s.w + x] || !(s.at(x, y) == switch_off)) continue;
            int left = x, right = x, top = y, bottom = y;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[std::size_t(y) * s.w + x] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
                const int nx[4] = {px - 1, px + 1, px, px}, ny[4] = {py, py, py - 1, py + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < s.w - 340 || nx[k] >= s.w || ny[k] < 0 || ny[k] >= s.h) continue;
                    const std::size_t i = std::size_t(ny[k]) * s.w + nx[k];
                    if (seen[i] || !(s.at(nx[k], ny[k]) == switch_off)) continue;
                    seen[i] = 1;
                    stack.emplace_back(nx[k], ny[k]);
                }
            }
            const int w = right - left + 1, h = bottom - top + 1;
            if (w >= 30 && w <= 35 && h >= 17 && h <= 21 && top < best_top) {
                best_top = top;
                best = SwitchTrack{(left + right) / 2, (top + bottom) / 2, (left + right) / 2, top + 1};
            }
        }
    }
    return best;
}

// ---- resident memory -------------------------------------------------------------------

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0, resident = 0;
    statm >> total >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// ---- scenarios ---------------------------------------------------------------------------

bool preview_ready(const app::AppState& s) { return s.preview && s.preview->design == s.settings.cursor; }

struct Switching {
    std::optional<SwitchTrack> at;
    int pressed_frame = -1;
    Clock::time_point pressed;
    std::optional<long long> moved_ms;
};

long long ms_since(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Waits for the design to show, clicks the "Click effect" switch and times
// the frames until it shows itself switched: the track starts to turn at
// once, and is wholly on when its 0.2 s of animation have passed.
bool drive_switch(app::AppState& state, int frame, Switching& s, const std::string& out) {
    if (s.pressed_frame < 0) {
        if (!preview_ready(state) || frame < 20) return true;
        if (!s.at) {
            s.at = first_switch(grab());
            if (!s.at) {
                check(false, "the \"Click effect\" switch shows");
                save_png(out);
                return false;
            }
            move_to(s.at->click_x, s.at->click_y);
            return true;
        }
        button(true);
        s.pressed = Clock::now();
        s.pressed_frame = frame;
        return true;
    }
    if (frame == s.pressed_frame + 1) button(false);
    const Rgb edge = grab().at(s.at->edge_x, s.at->edge_y);
    if (!s.moved_ms && !(edge == switch_off)) {
        s.moved_ms = ms_since(s.pressed);
        std::printf("the switch turned %lld ms after the press, %d frames later\n", *s.moved_ms,
                    frame - s.pressed_frame);
    }
    if (s.moved_ms && edge == switch_on) {
        std::printf("and was wholly on %lld ms after the press\n", ms_since(s.pressed));
        check(state.settings.click_on, "clicking the switch turns click effects on");
        check(*s.moved_ms < 300, "the window shows it switched within 300 ms");
        save_png(out);
        return false;
    }
    if (ms_since(s.pressed) > 10000) {
        check(false, "the switch shows on");
        save_png(out);
        return false;
    }
    return true;
}

// The window started as the program starts it, on the files already
// written, with frames drawn back to back and driven after each.
int run_driven(const std::function<bool(app::AppState&, int)>& drive) {
    app::WindowHooks hooks;
    hooks.no_wait = true;
    hooks.after_frame = drive;
    return app::run_window(config::load_settings(), hooks);
}

int switch_scenario(const std::string& out) {
    write_files_of_a_large_art();
    Switching s;
    const int code = run_driven([&](app::AppState& state, int frame) { return drive_switch(state, frame, s, out); });
    check(code == 0, "the window closes normally");
    // Read as it lies on the disk, without waiting for anything.
    const auto saved = config::settings_from_json(read(settings_folder() / "settings.json"));
    check(saved.ok() && saved->click_on, "settings.json holds the switch on after the window closed");
    check(saved.ok() && saved->cursor.art == largest_art(), "and the art as it was");
    return code;
}

struct Strokes {
    float origin_x = 0, origin_y = 0, cell = 0;
    float first_hover_x = 0;
    double before_mb = 0;
    int next_phase_frame = 0;
    int stroke = 0;
    int step = 0;
};

constexpr int probe_x = 900, probe_y = 330;

bool drive_strokes(app::AppState& state, int frame, Strokes& s, const std::string& out) {
    editor::EditorState& ed = state.editor;
    if (frame == 10) move_to(107, 162);  // "Cursor editor"
    if (frame == 14) button(true);
    if (frame == 15) button(false);
    if (frame < 30) return true;
    if (frame == 30) {
        check(state.page == 1 && ed.art.frames.size() == 256 && ed.art.w == 256, "the editor shows the draft's art");
        move_to(probe_x, probe_y);
        return true;
    }
    if (frame == 34) {
        if (!ed.hover) {
            check(false, "the mouse over the canvas is over the art");
            return false;
        }
        s.first_hover_x = ed.hover->x;
        move_to(probe_x + 60, probe_y);
        return true;
    }
    if (frame == 38) {
        if (!ed.hover) return false;
        s.cell = 60 / (ed.hover->x - s.first_hover_x);
        s.origin_x = probe_x + 60 - ed.hover->x * s.cell;
        s.origin_y = probe_y - ed.hover->y * s.cell;
        return true;
    }
    if (frame == 60) {
        // Settled: every frame's texture is made.
        s.before_mb = resident_mb();
        std::printf("resident before the strokes: %.1f MB\n", s.before_mb);
        s.next_phase_frame = frame;
    }
    if (frame < 60) return true;
    // Each stroke: down at its row's left, seven steps right, up; a few frames between strokes.
    if (s.stroke < 12) {
        const float row = 40.0f + float(s.stroke) * 15.0f;
        const auto cell = [&](float x) {
            return std::make_pair(int(s.origin_x + x * s.cell), int(s.origin_y + row * s.cell));
        };
        if (s.step == 0) {
            const auto p = cell(30);
            move_to(p.first, p.second);
        } else if (s.step == 2) {
            button(true);
        } else if (s.step > 2 && s.step < 10) {
            const auto p = cell(30.0f + float(s.step - 2) * 25.0f);
            move_to(p.first, p.second);
        } else if (s.step == 11) {
            button(false);
        } else if (s.step == 14) {
            s.step = -1;
            ++s.stroke;
        }
        ++s.step;
        return true;
    }
    if (s.step++ < 20) return true;
    const double after = resident_mb();
    std::printf("resident after twelve strokes: %.1f MB (+%.1f MB); %zu undo steps\n", after, after - s.before_mb,
                ed.undo.size());
    // 64 MiB of pixels a step as the history counts them: past 160 MiB it
    // keeps the newest ten.
    check(ed.undo.size() == 10, "the history keeps the newest ten strokes");
    int painted = 0;
    for (int i = 0; i < 12; ++i) {
        const std::size_t y = std::size_t(40 + i * 15) * 256 + 100;
        painted += ed.art.frames[0][y] == 0xff3c28e6u;
    }
    check(painted == 12, "every stroke is on the frame (" + std::to_string(painted) + ")");
    check(after - s.before_mb < 150, "and grew the resident memory by less than 150 MB");
    save_png(out);
    return false;
}

int strokes_scenario(const std::string& out) {
    write_files_of_a_large_art();
    Strokes s;
    return run_driven([&](app::AppState& state, int frame) { return drive_strokes(state, frame, s, out); });
}

// Left by the child once it has first pressed the switch: the writes of
// the settings folder from then on are the window's.
fs::path clicked_marker() { return home / "clicked"; }

// The child: clicks the switch again whenever the writer is idle, so that
// settings.json is being written most of the time, until it is killed.
[[noreturn]] void keep_switching(const std::string& out) {
    Switching s;
    bool clicked = false;
    int release_at = -1;
    (void)run_driven([&](app::AppState& state, int frame) {
        if (!clicked) {
            if (!preview_ready(state) || frame < 20) return true;
            if (!s.at) {
                s.at = first_switch(grab());
                if (!s.at) return false;
                move_to(s.at->click_x, s.at->click_y);
                return true;
            }
            save_png(out);
            clicked = true;
        }
        if (frame == release_at) button(false);
        if (release_at < frame && state.writer->pending() == 0) {
            button(true);
            release_at = frame + 1;
            std::ofstream(clicked_marker()) << frame;
        }
        return true;
    });
    std::_Exit(3);  // not expected: the parent kills it first
}

// A temporary file of the file writes in the settings folder: the child
// writes nothing there but settings.json.
bool write_under_way() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(settings_folder(), ec))
        if (platform::is_temporary_file_name(e.path())) return true;
    return false;
}

int kill_scenario(const std::string& out) {
    write_files_of_a_large_art();
    const std::string before = read(settings_folder() / "settings.json");
    const pid_t child = fork();
    if (child == 0) keep_switching(out);

    // Kill it during the window's second write of settings.json: the first
    // one has replaced the file by then.
    bool killed_mid_write = false;
    int writes_seen = 0;
    bool was_writing = false;
    const auto give_up = Clock::now() + std::chrono::seconds(240);
    while (Clock::now() < give_up) {
        const bool writing = fs::exists(clicked_marker()) && write_under_way();
        writes_seen += writing && !was_writing;
        was_writing = writing;
        if (writing && writes_seen == 2) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            killed_mid_write = write_under_way();  // its temporary file stays behind
            break;
        }
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            check(false, "the window keeps running until it is killed");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!killed_mid_write) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    check(killed_mid_write, "the program was killed while settings.json was being written");

    // The old file, or the new one whole: the same but for the switch.
    config::Settings switched = *config::settings_from_json(before);
    switched.click_on = !switched.click_on;
    const std::string after = read(settings_folder() / "settings.json");
    const bool old_file = after == before;
    const bool new_file = after == *config::settings_to_json(switched);
    std::printf("settings.json after the kill is the %s one\n", old_file ? "old" : new_file ? "new" : "wrong");
    check(old_file || new_file, "settings.json is the old file or the new one, whole");
    check(config::settings_from_json(after).ok(), "and reads");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morlo_large_art_window switch|strokes|kill OUT.png\n");
        return 2;
    }
    const std::string name = argv[1], out = argv[2];
    platform::keep_freed_memory();  // as the program starts
    home = fs::temp_directory_path() / ("morlo-large-art-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(home);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);

    int code = 2;
    if (name == "switch") code = switch_scenario(out);
    else if (name == "strokes") code = strokes_scenario(out);
    else if (name == "kill") code = kill_scenario(out);
    else std::fprintf(stderr, "unknown scenario %s\n", name.c_str());

    std::error_code ec;
    fs::remove_all(home, ec);
    if (code != 0) return code;
    return failures == 0 ? 0 : 1;
}
