// Drives the real window under a virtual display through the customise panel
// and the live preview: the mouse is moved and clicked by events injected into
// the window's queue, controls are found on the screen by their colours, and
// screenshots of what the window showed are written as PNGs. Exit code 0 when
// every check holds.
//
//   morlo_customise_window SCENARIO OUT_DIR [MORLO_TOOL]
//
// Scenarios:
//   apply      click a gallery tile, then "Apply cursor": the normal cursor is
//              installed, the status says "Cursor applied", then the apply
//              state "Your cursor is active"; switching the design's kind then
//              turns it into "Changes not applied yet"
//   apply-all  the same with "All cursor types" on: all 14 cursors installed
//   still, pixel, image, roles
//              the library page with the preview of a still design, a pixel
//              animation, an image (with its click point, then following the
//              mouse) and every cursor type (on the dark, then the light
//              backdrop)
//   editor     the editor page's bars: "Apply cursor" there, the apply state
//              and the status toast
//   controls   "Customize everything" on a still design shows its sections;
//              "Export" writes a file that morlo-tool reads back equal to the
//              design; the file edited and chosen with "Import" becomes the
//              design and lands in settings.json; "Reset" brings back the
//              default arrow. A stand-in zenity earlier on PATH answers the
//              dialogs with the path the script gives it.
//   image-controls
//              the expanded view of an image design; "Center" moves its
//              click point
//   gradient   the expanded view of a still design with "Gradient" on: the
//              red swatch under "Bottom color" makes fill2 red in
//              settings.json and leaves the top colour
//   effects    the expanded view of a composed effect: each click on
//              "Randomize" puts a new effect in settings.json
//   smooth, pixel-controls
//              the look picker of a built-in motion effect or pixel
//              animation: its tiles animate; choosing the second smooth tile
//              makes the design that effect
//   click-effects
//              the compact view's click-effect card opens "Click effects"
//              (all categories), the "Tech" chip shows only Tech while the
//              window keeps its top edge, and a
//              click on its first tile chooses "Glitch", which the overlay
//              hears of and settings.json holds
//
// Sections:
//   pictures: reading the screen, finding rectangles of a colour
//   input: the mouse moved and pressed through the window's event queue
//   the script: steps run one after another, each over as many frames as it needs
//   scenarios
//   main

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "library/gallery.h"
#include "main/apply_state.h"
#include "main/design_actions.h"
#include "main/design_kind.h"
#include "main/window.h"
#include "platform/click_effect_value.h"
#include "platform/cursor_roles.h"

namespace {

namespace fs = std::filesystem;

// ---- pictures -------------------------------------------------------------------

struct Rgb {
    unsigned char r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top row first

    Rgb at(int x, int y) const {
        const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    int centre_x() const { return (left + right) / 2; }
    int centre_y() const { return (top + bottom) / 2; }
};

// The window's picture as the card holds it now.
Picture grab() {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    Picture pic;
    pic.width = viewport[2];
    pic.height = viewport[3];
    std::vector<unsigned char> pixels(static_cast<std::size_t>(pic.width) * pic.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pic.width, pic.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The card's rows run bottom-up.
    pic.rgba.resize(pixels.size());
    const std::size_t row = static_cast<std::size_t>(pic.width) * 4;
    for (int y = 0; y < pic.height; ++y) std::copy_n(&pixels[(pic.height - 1 - y) * row], row, &pic.rgba[y * row]);
    for (std::size_t i = 3; i < pic.rgba.size(); i += 4) pic.rgba[i] = 255;
    return pic;
}

bool save(const Picture& pic, const fs::path& file) {
    std::printf("  wrote %s\n", file.c_str());
    return stbi_write_png(file.c_str(), pic.width, pic.height, 4, pic.rgba.data(), pic.width * 4) != 0;
}

// The bounds of every 4-connected area of exactly this colour inside the
// search area, at least min_w × min_h.
std::vector<Box> areas_of(const Picture& pic, Rgb c, int min_w, int min_h, Box within = {0, 0, 1 << 20, 1 << 20}) {
    within.right = std::min(within.right, pic.width);
    within.bottom = std::min(within.bottom, pic.height);
    std::vector<unsigned char> seen(static_cast<std::size_t>(pic.width) * pic.height, 0);
    auto match = [&](int x, int y) {
        const Rgb p = pic.at(x, y);
        return p.r == c.r && p.g == c.g && p.b == c.b;
    };
    std::vector<Box> found;
    std::vector<std::pair<int, int>> stack;
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * pic.width + x;
            if (seen[i] || !match(x, y)) continue;
            Box b{x, y, x + 1, y + 1};
            stack.assign(1, {x, y});
            seen[i] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                b.left = std::min(b.left, px);
                b.top = std::min(b.top, py);
                b.right = std::max(b.right, px + 1);
                b.bottom = std::max(b.bottom, py + 1);
                const int nx[4] = {px - 1, px + 1, px, px};
                const int ny[4] = {py, py, py - 1, py + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < within.left || ny[k] < within.top || nx[k] >= within.right || ny[k] >= within.bottom)
                        continue;
                    const std::size_t j = static_cast<std::size_t>(ny[k]) * pic.width + nx[k];
                    if (seen[j] || !match(nx[k], ny[k])) continue;
                    seen[j] = 1;
                    stack.emplace_back(nx[k], ny[k]);
                }
            }
            if (b.width() >= min_w && b.height() >= min_h) found.push_back(b);
        }
    }
    return found;
}

constexpr Rgb accent{232, 74, 44};
constexpr Rgb idle_control{33, 33, 36};
constexpr Rgb tile_frame{16, 16, 17};  // behind the kind tiles and the role toggle
constexpr Rgb active_dot{74, 222, 128};
constexpr Rgb not_applied_dot{250, 204, 21};

// ---- input ------------------------------------------------------------------------

SDL_Window* window() { return SDL_GL_GetCurrentWindow(); }

void move_mouse(int x, int y) { SDL_WarpMouseInWindow(window(), x, y); }

void press_left(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void wheel(int steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(window());
    e.wheel.y = steps;
    SDL_PushEvent(&e);
}

// ---- the script -----------------------------------------------------------------

enum class Step { Next, Wait, Fail };

struct Script {
    struct Entry {
        std::string what;
        std::function<Step(app::AppState&)> run;
        int frame_limit;
    };
    std::vector<Entry> steps;
    std::size_t at = 0;
    int frames_in_step = 0;
    bool failed = false;

    void add(std::string what, std::function<Step(app::AppState&)> run, int frame_limit = 600) {
        steps.push_back({std::move(what), std::move(run), frame_limit});
    }

    // A click takes three frames: the mouse moves, the button goes down, and
    // it comes up (no event: the system says no button is held).
    void click(std::string what, std::function<std::optional<std::pair<int, int>>(app::AppState&)> where) {
        auto point = std::make_shared<std::pair<int, int>>();
        add(what + ": find", [=](app::AppState& s) {
            auto p = where(s);
            if (!p) return Step::Wait;
            *point = *p;
            move_mouse(p->first, p->second);
            return Step::Next;
        });
        add(what + ": press", [=](app::AppState&) {
            press_left(point->first, point->second);
            return Step::Next;
        });
        add(what + ": release", [](app::AppState&) { return Step::Next; });
    }

    void wait_frames(int n) {
        auto left = std::make_shared<int>(n);
        add("wait", [left](app::AppState&) { return --*left <= 0 ? Step::Next : Step::Wait; });
    }

    // Runs the current step once per frame; false when the window should close.
    bool frame(app::AppState& state) {
        if (at >= steps.size()) return false;
        Entry& e = steps[at];
        const Step s = e.run(state);
        ++frames_in_step;
        if (s == Step::Next || s == Step::Fail || frames_in_step >= e.frame_limit) {
            if (s == Step::Fail || (s != Step::Next && frames_in_step >= e.frame_limit)) {
                std::fprintf(stderr, "FAILED: %s%s\n", e.what.c_str(), s == Step::Fail ? "" : " (gave up waiting)");
                failed = true;
                return false;
            }
            std::printf("ok: %s\n", e.what.c_str());
            ++at;
            frames_in_step = 0;
        }
        return at < steps.size();
    }
};

bool check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "  check failed: %s\n", what);
    return ok;
}

double now() { return ImGui::GetTime(); }

// ---- scenarios ---------------------------------------------------------------------

struct Run {
    fs::path out;
    fs::path state_home;
    Script script;
};

bool installed(const fs::path& state_home, std::uint32_t id) {
    const fs::path dir = state_home / "morlo-standin";
    const std::string stem = "cursor-" + std::to_string(id);
    return fs::exists(dir / (stem + ".cur")) || fs::exists(dir / (stem + ".ani"));
}

bool preview_ready(const app::AppState& s) { return s.preview && s.preview->design == s.settings.cursor; }

// The thumbnails in view have arrived: their count has not changed for a
// second (items whose designs cannot be drawn never get one).
bool thumbnails_settled(const app::AppState& s) {
    static std::size_t last_count = 0;
    static double since = 0;
    const auto count = static_cast<std::size_t>(
        std::count_if(s.gallery_thumbs.begin(), s.gallery_thumbs.end(), [](const auto& t) { return t.has_value(); }));
    if (count != last_count) {
        last_count = count;
        since = now();
    }
    return now() - since > 1.0;
}

// The gallery tiles' picture backdrops as the tiles draw them: a tile is
// 0.72 × its width + 30 high and its backdrop leaves 6 around it, 28 below.
std::optional<Box> find_gallery_tile(const Picture& pic, int below) {
    const Rgb backdrops[] = {{218, 220, 226}, {14, 14, 15}, {38, 38, 42}};
    for (Rgb c : backdrops) {
        for (const Box& b : areas_of(pic, c, 60, 40, {0, below, pic.width, pic.height})) {
            const float w = static_cast<float>(b.width() + 12);
            const float expected = std::floor(0.72f * w + 30) - 34;
            if (std::abs(b.height() - expected) <= 3 && b.bottom < pic.height - 4) return b;
        }
    }
    return std::nullopt;
}

// The big "Apply cursor" button: the widest accent area about 46 high.
std::optional<Box> find_apply_button(const Picture& pic) {
    std::optional<Box> best;
    for (const Box& b : areas_of(pic, accent, 100, 40))
        if (b.height() <= 47 && (!best || b.width() > best->width())) best = b;
    return best;
}

// The frame under a row of choice tiles: 34 high.
std::optional<Box> find_tile_frame(const Picture& pic, int min_width, Box within) {
    for (const Box& b : areas_of(pic, tile_frame, min_width, 30, within))
        if (b.height() <= 36) return b;
    return std::nullopt;
}

void apply_scenario(Run& run, bool all_types) {
    Script& s = run.script;
    auto before = std::make_shared<std::optional<std::size_t>>();
    auto tile = std::make_shared<std::optional<Box>>();
    auto apply = std::make_shared<Box>();
    auto scrolls = std::make_shared<int>(0);
    const int list_top = 100;  // below the page header

    s.add("the window shows the design",
          [](app::AppState& st) { return preview_ready(st) && ImGui::GetFrameCount() > 10 ? Step::Next : Step::Wait; });
    s.add("a gallery tile in view", [=](app::AppState& st) {
        *before = st.selected_item;
        const Picture pic = grab();
        if ((*tile = find_gallery_tile(pic, list_top))) return Step::Next;
        // Further down the list: the wheel over it.
        if (ImGui::GetFrameCount() % 6 == 0) {
            // Over the list's own scroll bar.
            move_mouse(1208, pic.height - 100);
            wheel(-2);
            if (++*scrolls > 40) {
                save(pic, run.out / "no-tile-found.png");
                return Step::Fail;
            }
        }
        return Step::Wait;
    });
    s.click("click the gallery tile", [=](app::AppState&) {
        return std::make_optional(std::make_pair((*tile)->centre_x(), (*tile)->centre_y()));
    });
    s.add("the tile became the design", [=](app::AppState& st) {
        if (!st.selected_item || st.selected_item == *before) return Step::Wait;
        const auto& item = st.gallery[*st.selected_item];
        std::printf("  chose \"%s\" (item %zu)\n", item.name.c_str(), *st.selected_item);
        // The tile keeps the current size.
        return check(app::same_as_preset(item.config, st.settings.cursor), "the design is the item's") ? Step::Next
                                                                                                       : Step::Fail;
    });
    s.add("the preview shows it", [](app::AppState& st) { return preview_ready(st) ? Step::Next : Step::Wait; });
    s.click("click Apply cursor", [=](app::AppState&) -> std::optional<std::pair<int, int>> {
        auto b = find_apply_button(grab());
        if (!b) return std::nullopt;
        *apply = *b;
        return std::make_pair(b->centre_x(), b->centre_y());
    });
    s.add(
        "installed, with \"Cursor applied\"",
        [=](app::AppState& st) {
            if (!st.last_applied) return Step::Wait;
            bool ok = check(st.status && !st.status->is_error && st.status->text == "Cursor applied",
                            "the status says \"Cursor applied\"");
            if (all_types) {
                for (const auto& role : platform::cursor_roles) {
                    if (installed(run.state_home, role.id)) continue;
                    std::fprintf(stderr, "  cursor-%u missing\n", role.id);
                    ok = false;
                }
            } else {
                ok = check(installed(run.state_home, 32512), "cursor-32512 installed") && ok;
                ok = check(!installed(run.state_home, 32513), "only the normal cursor installed") && ok;
            }
            return ok ? Step::Next : Step::Fail;
        },
        3000);
    s.add(
        "after 4 s: \"Your cursor is active\"",
        [=](app::AppState& st) {
            if (!st.status || now() - st.status->shown_at < app::status_line_seconds + 0.2) return Step::Wait;
            const Picture pic = grab();
            save(pic, run.out / (all_types ? "apply-all-active.png" : "apply-active.png"));
            bool ok = check(app::apply_state(st.settings.cursor, st.last_applied) == app::ApplyState::Active,
                            "the apply state is active");
            // The green dot of the apply state beside the Apply button.
            ok = check(!areas_of(pic, active_dot, 6, 6, {apply->left, apply->bottom, apply->right, apply->bottom + 30})
                            .empty(),
                       "a green dot under the Apply button") &&
                 ok;
            return ok ? Step::Next : Step::Fail;
        },
        100000);
    if (all_types) return;
    s.click("open Customize everything", [=](app::AppState&) {
        return std::make_optional(std::make_pair(apply->right + 8 + 23, apply->centre_y()));
    });
    s.add("the panel expanded", [](app::AppState& st) { return st.customize_open ? Step::Next : Step::Wait; });
    s.wait_frames(3);
    s.click("pick another kind", [](app::AppState& st) -> std::optional<std::pair<int, int>> {
        const Picture pic = grab();
        auto frame = find_tile_frame(pic, 200, {pic.width - 400, 0, pic.width, pic.height});
        if (!frame) return std::nullopt;
        // Static, Effects, Smooth, Pixel: anything but the design's own kind.
        const int tile = (frame->width() - 6 - 9) / 4;
        const int k = app::design_kind(st.settings.cursor) == app::DesignKind::Pixel ? 0 : 3;
        return std::make_pair(frame->left + 3 + k * (tile + 3) + tile / 2, frame->centre_y());
    });
    s.add("\"Changes not applied yet\"", [=](app::AppState& st) {
        if (!preview_ready(st)) return Step::Wait;
        const Picture pic = grab();
        save(pic, run.out / "apply-changed.png");
        bool ok = check(app::apply_state(st.settings.cursor, st.last_applied) == app::ApplyState::NotApplied,
                        "the apply state is not applied");
        ok = check(!areas_of(pic, not_applied_dot, 6, 6, {pic.width - 400, 0, pic.width, pic.height}).empty(),
                   "an amber dot in the expanded panel") &&
             ok;
        return ok ? Step::Next : Step::Fail;
    });
}

// Clicks the middle of what `find` finds on the screen; while it finds
// nothing, the picture is written as `missing` for a person to look at.
void click_found(Run& run, std::string what, std::optional<Box> (*find)(const Picture&), std::string missing) {
    run.script.click(std::move(what), [=, &run](app::AppState&) -> std::optional<std::pair<int, int>> {
        const Picture pic = grab();
        const auto b = find(pic);
        if (!b) {
            save(pic, run.out / missing);
            return std::nullopt;
        }
        return std::make_pair(b->centre_x(), b->centre_y());
    });
}

// Waits until the page has settled, then writes the picture.
void settle_and_save(Run& run, std::string file, std::function<bool(app::AppState&)> ready) {
    auto since = std::make_shared<std::optional<double>>();
    run.script.add(
        "settled: " + file,
        [=, &run](app::AppState& st) {
            if (!ready(st) || !preview_ready(st) || !thumbnails_settled(st)) return Step::Wait;
            // A little longer, so that what arrived has been drawn.
            if (!*since) *since = now();
            if (now() - **since < 0.5) return Step::Wait;
            return save(grab(), run.out / file) ? Step::Next : Step::Fail;
        },
        100000);
}

void still_scenario(Run& run) {
    settle_and_save(run, "preview-still.png", [](app::AppState& st) {
        return check(!st.preview_error, "the still design renders") && st.preview->actual.frames.size() == 1;
    });
}

void pixel_scenario(Run& run) {
    settle_and_save(run, "preview-pixel.png", [](app::AppState& st) {
        return check(!st.preview_error, "the pixel animation renders") && st.preview->actual.frames.size() > 1;
    });
}

void image_scenario(Run& run) {
    settle_and_save(run, "preview-image.png", [](app::AppState& st) { return !st.preview_error; });
    // Then over the preview: the design follows the mouse at its real size.
    run.script.add("the mouse over the preview", [](app::AppState&) {
        move_mouse(500, 330);
        return Step::Next;
    });
    run.script.wait_frames(10);
    run.script.add("following", [&run](app::AppState&) {
        return save(grab(), run.out / "preview-image-following.png") ? Step::Next : Step::Fail;
    });
}

void roles_scenario(Run& run) {
    run.script.add("the window shows the design", [](app::AppState& st) {
        return preview_ready(st) && ImGui::GetFrameCount() > 10 ? Step::Next : Step::Wait;
    });
    run.script.click("choose Every type", [](app::AppState&) -> std::optional<std::pair<int, int>> {
        const Picture pic = grab();
        auto frame = find_tile_frame(pic, 240, {300, 100, pic.width - 300, pic.height});
        if (!frame) return std::nullopt;
        return std::make_pair(frame->left + frame->width() * 3 / 4, frame->centre_y());
    });
    auto grid_shown = [](app::AppState& st) {
        return st.show_all_roles && st.role_set && st.role_set->design == st.settings.cursor;
    };
    settle_and_save(run, "preview-roles.png", grid_shown);
    // The light backdrop: the sun, 34 right of the lit moon button.
    run.script.click("choose the light backdrop", [](app::AppState&) -> std::optional<std::pair<int, int>> {
        for (const Box& b : areas_of(grab(), Rgb{45, 45, 49}, 26, 26))
            if (b.width() <= 29 && b.height() <= 29) return std::make_pair(b.centre_x() + 34, b.centre_y());
        return std::nullopt;
    });
    run.script.add("light backdrop", [](app::AppState& st) {
        if (st.preview_background != 1) return Step::Wait;
        move_mouse(100, 400);
        return Step::Next;
    });
    settle_and_save(run, "preview-roles-light.png", grid_shown);
}

// The editor page's bars: "Apply cursor" in the top bar installs the design;
// the apply state and the toast say so.
void editor_scenario(Run& run) {
    run.script.add("the editor page", [](app::AppState& st) {
        st.page = 1;
        return Step::Next;
    });
    run.script.wait_frames(5);
    run.script.click("click the top bar's Apply cursor", [](app::AppState&) -> std::optional<std::pair<int, int>> {
        for (const Box& b : areas_of(grab(), accent, 120, 30))
            if (b.height() <= 37 && b.top < 80) return std::make_pair(b.centre_x(), b.centre_y());
        return std::nullopt;
    });
    run.script.add("applied", [&run](app::AppState& st) {
        if (!st.last_applied) return Step::Wait;
        move_mouse(100, 400);
        return check(installed(run.state_home, 32512), "cursor-32512 installed") ? Step::Next : Step::Fail;
    });
    run.script.wait_frames(10);
    run.script.add("the toast and the apply state", [&run](app::AppState& st) {
        const Picture pic = grab();
        save(pic, run.out / "editor-bars.png");
        bool ok = check(st.status && st.status->text == "Cursor applied", "the status says \"Cursor applied\"");
        ok = check(!areas_of(pic, active_dot, 5, 5, {0, 0, pic.width, 80}).empty(), "a green dot in the top bar") && ok;
        return ok ? Step::Next : Step::Fail;
    });
}

// A 48-pixel picture with a transparent ground and a tilted bar, its click
// point near the top-left.
fs::path write_image(const fs::path& dir) {
    constexpr int side = 48;
    std::vector<unsigned char> px(side * side * 4, 0);
    for (int y = 4; y < side - 4; ++y)
        for (int x = 4; x < side - 4; ++x) {
            if (std::abs((x - 4) - (y - 4) / 2) > 6 && x > 12) continue;
            unsigned char* p = &px[(y * side + x) * 4];
            p[0] = 40, p[1] = 140, p[2] = 255, p[3] = 255;
        }
    const fs::path file = dir / "bar.png";
    stbi_write_png(file.c_str(), side, side, 4, px.data(), side * 4);
    return file;
}


// ---- the expanded view's controls ------------------------------------------------

// A zenity in the folder, earlier on PATH: prints the path in answer.txt
// beside it and records its arguments in args.txt.
void install_standin_zenity(const fs::path& bin) {
    fs::create_directories(bin);
    const fs::path script = bin / "zenity";
    std::FILE* f = std::fopen(script.c_str(), "w");
    std::fprintf(f, "#!/bin/sh\nprintf '%%s\\n' \"$@\" > '%s'\ncat '%s'\n", (bin / "args.txt").c_str(),
                 (bin / "answer.txt").c_str());
    std::fclose(f);
    fs::permissions(script, fs::perms::owner_all);
    const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    setenv("PATH", path.c_str(), 1);
}

void answer_dialog(const fs::path& bin, const fs::path& chosen) {
    std::FILE* f = std::fopen((bin / "answer.txt").c_str(), "w");
    std::fprintf(f, "%s\n", chosen.c_str());
    std::fclose(f);
}

std::string read_all(const fs::path& file) {
    std::string text;
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// What a program printed on its standard output.
std::string output_of(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The steps' area: the right side panel, 390 wide, once the view is expanded.
Box right_panel(const Picture& pic) { return {pic.width - 390, 0, pic.width, pic.height}; }

// Rows of exactly `count` buttons of the idle control colour in the steps,
// each row left to right, rows top to bottom. The mouse must be away: a
// hovered button has another colour.
std::vector<std::vector<Box>> button_rows(const Picture& pic, std::size_t count) {
    std::vector<Box> buttons;
    for (const Box& b : areas_of(pic, idle_control, 40, 24, right_panel(pic)))
        if (b.height() <= 30) buttons.push_back(b);
    std::sort(buttons.begin(), buttons.end(),
              [](const Box& x, const Box& y) { return x.top != y.top ? x.top < y.top : x.left < y.left; });
    std::vector<std::vector<Box>> rows;
    for (std::size_t i = 0; i < buttons.size();) {
        std::size_t j = i;
        while (j < buttons.size() && std::abs(buttons[j].top - buttons[i].top) <= 1) ++j;
        if (j - i == count) rows.emplace_back(buttons.begin() + static_cast<long>(i), buttons.begin() + static_cast<long>(j));
        i = j;
    }
    return rows;
}

void open_customize_everything(Run& run) {
    Script& s = run.script;
    s.add("the window shows the design",
          [](app::AppState& st) { return preview_ready(st) && ImGui::GetFrameCount() > 10 ? Step::Next : Step::Wait; });
    s.click("open Customize everything", [=](app::AppState&) -> std::optional<std::pair<int, int>> {
        auto b = find_apply_button(grab());
        if (!b) return std::nullopt;
        return std::make_pair(b->right + 8 + 23, b->centre_y());
    });
    s.add("the panel expanded", [](app::AppState& st) {
        if (!st.customize_open) return Step::Wait;
        move_mouse(100, 400);
        return Step::Next;
    });
}

// Scrolls the steps to their end, where "Save & share" is.
void scroll_steps_down(Run& run) {
    auto turns = std::make_shared<int>(0);
    run.script.add("scroll the steps to the end", [=](app::AppState&) {
        const Picture pic = grab();
        move_mouse(pic.width - 200, pic.height / 2);
        wheel(-5);
        return ++*turns >= 8 ? Step::Next : Step::Wait;
    });
    run.script.wait_frames(10);
}

// Clicks one of the three "Save & share" buttons (0 Import, 1 Export, 2 Reset),
// found while the mouse is away: a hovered button has another colour.
void click_save_share(Run& run, std::string what, int which) {
    run.script.add("the mouse out of the way", [](app::AppState&) {
        move_mouse(100, 400);
        return Step::Next;
    });
    run.script.wait_frames(3);
    run.script.click(std::move(what), [=, &run](app::AppState&) -> std::optional<std::pair<int, int>> {
        // "Import", "Export" and "Reset": the lowest row of three.
        const Picture pic = grab();
        const auto rows = button_rows(pic, 3);
        if (rows.empty()) {
            save(pic, run.out / "no-save-share-row.png");
            return std::nullopt;
        }
        const Box& b = rows.back()[static_cast<std::size_t>(which)];
        return std::make_pair(b.centre_x(), b.centre_y());
    });
}

void controls_scenario(Run& run, fs::path bin, std::string tool) {
    Script& s = run.script;
    const fs::path exported = run.state_home.parent_path() / "exported" / "my-cursor.json";
    fs::create_directories(exported.parent_path());
    open_customize_everything(run);
    settle_and_save(run, "controls-still.png", [](app::AppState& st) { return st.customize_open; });

    scroll_steps_down(run);
    s.add("the dialog will choose the export file", [=](app::AppState&) {
        answer_dialog(bin, exported);
        return Step::Next;
    });
    click_save_share(run, "click Export", 1);
    s.add("exported", [=](app::AppState& st) {
        if (!st.status) return Step::Wait;
        bool ok = check(!st.status->is_error && st.status->text == "Saved " + exported.string(),
                        "the status says where it was saved");
        const std::string args = read_all(bin / "args.txt");
        ok = check(args.find("--save\n--confirm-overwrite\n--filename=my-cursor.json\n") != std::string::npos,
                   "the save dialog suggested my-cursor.json") && ok;
        // The tool reads the file back into the same design.
        const std::string printed = output_of("'" + tool + "' read-design '" + exported.string() + "'");
        auto back = config::cursor_from_json(printed);
        ok = check(back.ok() && *back == st.settings.cursor, "morlo-tool reads back the design") && ok;
        ok = check(read_all(exported) == *config::cursor_to_json(st.settings.cursor), "the file is the design") && ok;
        save(grab(), run.out / "controls-exported.png");
        return ok ? Step::Next : Step::Fail;
    });

    // The file edited by hand: a 40-pixel dot.
    s.add("edit the exported file", [=](app::AppState&) {
        std::string text = read_all(exported);
        auto replace_line = [&](const std::string& key, const std::string& value) {
            const auto at = text.find("\n  \"" + key + "\": ");
            const auto end = text.find('\n', at + 1);
            text.replace(at, end - at, "\n  \"" + key + "\": " + value + ",");
        };
        replace_line("shape", "\"Dot\"");
        replace_line("size", "40");
        std::FILE* f = std::fopen(exported.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        answer_dialog(bin, exported);
        return Step::Next;
    });
    click_save_share(run, "click Import", 0);
    s.add("imported, and saved in settings.json", [](app::AppState& st) {
        const auto& d = st.settings.cursor;
        if (d.shape != config::Shape::Dot || d.size != 40) return Step::Wait;
        return config::load_settings().cursor == d ? Step::Next : Step::Wait;
    });
    settle_and_save(run, "controls-imported.png", [](app::AppState&) { return true; });

    click_save_share(run, "click Reset", 2);
    s.add("the default white arrow, also in settings.json", [](app::AppState& st) {
        if (!(st.settings.cursor == config::CursorConfig{})) return Step::Wait;
        return config::load_settings().cursor == config::CursorConfig{} ? Step::Next : Step::Wait;
    });
    settle_and_save(run, "controls-reset.png", [](app::AppState&) { return true; });
}

void image_controls_scenario(Run& run) {
    open_customize_everything(run);
    settle_and_save(run, "controls-image.png", [](app::AppState& st) { return st.customize_open; });
    // "Center": the second of "Tip" and "Center", the first row of two buttons.
    run.script.click("click Center", [](app::AppState&) -> std::optional<std::pair<int, int>> {
        const auto rows = button_rows(grab(), 2);
        if (rows.empty()) return std::nullopt;
        return std::make_pair(rows.front()[1].centre_x(), rows.front()[1].centre_y());
    });
    run.script.add("the click point is the centre", [](app::AppState& st) {
        const auto& h = st.settings.cursor.image_hotspot;
        return h[0] == 0.5f && h[1] == 0.5f ? Step::Next : Step::Wait;
    });
    settle_and_save(run, "controls-image-centred.png", [](app::AppState&) { return true; });
}

// The red preset swatch under "Bottom color": of the red swatches in the
// steps, the first with another one above it and the "Gradient" switch (on,
// in the accent) between the two.
std::optional<Box> find_bottom_red_swatch(const Picture& pic) {
    const Box panel = right_panel(pic);
    std::vector<Box> reds;
    for (const Box& b : areas_of(pic, {255, 59, 48}, 10, 10, panel))
        if (b.width() <= 18 && b.height() <= 18) reds.push_back(b);
    std::vector<Box> switches;
    for (const Box& b : areas_of(pic, accent, 26, 16, panel))
        if (b.width() <= 35 && b.height() <= 21) switches.push_back(b);
    for (const Box& above : reds)
        for (const Box& below : reds)
            for (const Box& s : switches)
                if (above.top < s.top && s.bottom < below.top && below.top - above.top < 160) return below;
    return std::nullopt;
}

// With "Gradient" on, a click on the red swatch under "Bottom color" makes
// the bottom colour red, not the top one.
void gradient_scenario(Run& run) {
    Script& s = run.script;
    open_customize_everything(run);
    auto turns = std::make_shared<int>(0);
    s.add("the Fill section in view", [=, &run](app::AppState&) {
        const Picture pic = grab();
        if (find_bottom_red_swatch(pic)) return Step::Next;
        if (++*turns > 40) {
            save(pic, run.out / "no-bottom-color-row.png");
            return Step::Fail;
        }
        if (*turns % 5 == 0) {
            move_mouse(pic.width - 200, pic.height / 2);
            wheel(-1);
        }
        return Step::Wait;
    });
    s.add("the mouse out of the way", [](app::AppState&) {
        move_mouse(100, 400);
        return Step::Next;
    });
    s.wait_frames(5);
    settle_and_save(run, "gradient-rows.png", [](app::AppState&) { return true; });
    click_found(run, "click the red swatch under Bottom color", find_bottom_red_swatch, "no-bottom-red-swatch.png");
    s.add("fill2 is red in settings.json, fill as it was", [](app::AppState& st) {
        const config::Rgba red{255, 59, 48, 255}, top{12, 200, 90, 255};
        if (!(st.settings.cursor.fill2 == red)) return st.settings.cursor.fill == top ? Step::Wait : Step::Fail;
        const config::CursorConfig saved = config::load_settings().cursor;
        if (!(saved.fill2 == red)) return Step::Wait;
        return check(saved.fill == top && st.settings.cursor.fill == top, "the top colour stays") ? Step::Next
                                                                                                : Step::Fail;
    });
    settle_and_save(run, "gradient-bottom-red.png", [](app::AppState&) { return true; });
}

// "Randomize" under the "Effect studio" title: the topmost quiet button about
// 34 high at the left of the steps ("Done" sits at the right).
std::optional<Box> find_randomize(const Picture& pic) {
    const Box panel = right_panel(pic);
    std::optional<Box> best;
    for (const Box& b : areas_of(pic, idle_control, 80, 30, panel))
        if (b.height() >= 32 && b.height() <= 36 && b.left < panel.left + 40 && (!best || b.top < best->top)) best = b;
    return best;
}

// The look picker's tiles, three to a row, top to bottom and left to right,
// found by their preview boxes: areas of the box colour (W − 8) × (0.72·W − 4)
// for a tile W wide, a ring of which stays around any thumbnail. The
// returned boxes are the boxes, not the whole tiles.
std::vector<Box> look_tiles(const Picture& pic) {
    std::vector<Box> tiles;
    for (const Box& b : areas_of(pic, {38, 38, 42}, 60, 40, right_panel(pic))) {
        const float expected = 0.72f * static_cast<float>(b.width() + 8) - 4;
        if (std::abs(static_cast<float>(b.height()) - expected) <= 3) tiles.push_back(b);
    }
    // Rows are boxes whose tops lie within a few points of each other.
    std::sort(tiles.begin(), tiles.end(), [](const Box& x, const Box& y) { return x.top < y.top; });
    for (std::size_t i = 0; i < tiles.size();) {
        std::size_t j = i;
        while (j < tiles.size() && tiles[j].top - tiles[i].top <= 4) ++j;
        std::sort(tiles.begin() + static_cast<long>(i), tiles.begin() + static_cast<long>(j),
                  [](const Box& x, const Box& y) { return x.left < y.left; });
        i = j;
    }
    return tiles;
}

void effects_scenario(Run& run) {
    Script& s = run.script;
    open_customize_everything(run);
    settle_and_save(run, "controls-effects.png", [](app::AppState& st) { return st.customize_open; });
    auto saved = std::make_shared<std::vector<Motion>>();
    s.add("the design is a composed effect", [=](app::AppState& st) {
        const auto& m = st.settings.cursor.motion;
        if (!check(m && m->kind == MotionKind::Fx, "the design starts as a composed effect")) return Step::Fail;
        saved->push_back(*m);
        return Step::Next;
    });
    for (int click = 1; click <= 2; ++click) {
        s.add("the mouse out of the way", [](app::AppState&) {
            move_mouse(100, 400);
            return Step::Next;
        });
        s.wait_frames(3);
        click_found(run, "click Randomize", find_randomize, "no-randomize.png");
        s.add("settings.json holds a new effect", [=](app::AppState& st) {
            const auto m = config::load_settings().cursor.motion;
            if (!m || m->kind != MotionKind::Fx || *m == saved->back()) return Step::Wait;
            if (!check(*m == *st.settings.cursor.motion, "the saved effect is the design's")) return Step::Fail;
            saved->push_back(*m);
            return Step::Next;
        });
    }
    settle_and_save(run, "controls-effects-randomized.png", [](app::AppState&) { return true; });
}

void look_picker_scenario(Run& run, std::string name) {
    Script& s = run.script;
    open_customize_everything(run);
    settle_and_save(run, "controls-" + name + ".png", [](app::AppState& st) { return st.customize_open; });
    s.add("tiles animate", [&run, name](app::AppState&) {
        // Two pictures of the first row a little apart differ.
        static std::optional<Picture> first;
        static double at = 0;
        const Picture pic = grab();
        const auto tiles = look_tiles(pic);
        if (tiles.size() < 3) return Step::Wait;
        if (!first) {
            first = pic;
            at = now();
            return Step::Wait;
        }
        if (now() - at < 0.4) return Step::Wait;
        bool differs = false;
        const int bottom = std::max({tiles[0].bottom, tiles[1].bottom, tiles[2].bottom});
        for (int y = tiles[0].top - 4; y < bottom && !differs; ++y)
            for (int x = tiles[0].left; x < tiles[2].right && !differs; ++x) {
                const Rgb a = first->at(x, y), b = pic.at(x, y);
                differs = a.r != b.r || a.g != b.g || a.b != b.b;
            }
        save(pic, run.out / ("controls-" + name + "-later.png"));
        return check(differs, "the first row of tiles moves") ? Step::Next : Step::Fail;
    });
    if (name != "smooth") return;
    s.add("the mouse out of the way", [](app::AppState&) {
        move_mouse(100, 400);
        return Step::Next;
    });
    s.wait_frames(3);
    s.click("click the second tile", [](app::AppState&) -> std::optional<std::pair<int, int>> {
        const auto tiles = look_tiles(grab());
        if (tiles.size() < 3) return std::nullopt;
        return std::make_pair(tiles[1].centre_x(), tiles[1].centre_y());
    });
    s.add("the design is that effect", [](app::AppState& st) {
        const auto& m = st.settings.cursor.motion;
        return m && *m == Motion::effect(MotionKind::BlueFlame) ? Step::Next : Step::Wait;
    });
    settle_and_save(run, "controls-smooth-chosen.png", [](app::AppState&) { return true; });
}

// ---- click effects ---------------------------------------------------------------

constexpr Rgb idle_tile{14, 14, 15};

// The idle effect tiles (their fill around the picture) in the area,
// roughly w × h, top to bottom and left to right.
std::vector<Box> effect_tiles(const Picture& pic, int w, int h, Box within) {
    std::vector<Box> tiles;
    for (const Box& b : areas_of(pic, idle_tile, w - 6, h - 6, within))
        if (b.width() <= w && b.height() <= h) tiles.push_back(b);
    std::sort(tiles.begin(), tiles.end(),
              [](const Box& x, const Box& y) { return x.top != y.top ? x.top < y.top : x.left < y.left; });
    return tiles;
}

// The "Click effects" window: the middle of the screen, 652 + 36 wide.
Box effects_window(const Picture& pic) {
    return {pic.width / 2 - 344, 0, pic.width / 2 + 344, pic.height};
}

void click_effects_scenario(Run& run) {
    Script& s = run.script;
    s.add("the window shows the design",
          [](app::AppState& st) { return preview_ready(st) && ImGui::GetFrameCount() > 10 ? Step::Next : Step::Wait; });
    settle_and_save(run, "click-effects-card.png", [](app::AppState&) { return true; });
    s.click("click the card's tile", [=, &run](app::AppState&) -> std::optional<std::pair<int, int>> {
        const Picture pic = grab();
        // The compact customise box sits right of the preview.
        const auto tiles = effect_tiles(pic, 50, 50, {pic.width - 340, 0, pic.width, pic.height});
        if (tiles.empty()) {
            save(pic, run.out / "no-click-effect-card.png");
            return std::nullopt;
        }
        return std::make_pair(tiles.front().centre_x(), tiles.front().centre_y());
    });
    s.add("Click effects opens", [](app::AppState& st) {
        if (!st.click_effects_open) return Step::Wait;
        move_mouse(20, 20);
        return Step::Next;
    });
    settle_and_save(run, "click-effects-all.png", [](app::AppState& st) { return st.fx_preview_frames.has_value(); });
    auto top = std::make_shared<float>(0);
    s.add("the window's top", [=](app::AppState&) {
        const ImGuiWindow* w = ImGui::FindWindowByName("Click effects##window");
        if (!w) return Step::Fail;
        *top = w->Pos.y;
        return Step::Next;
    });

    s.click("click the Tech chip", [=, &run](app::AppState&) -> std::optional<std::pair<int, int>> {
        const Picture pic = grab();
        // The chips after "All": Ripples, Bursts, Sparkles, Shapes, Nature, Tech, Fun.
        std::vector<Box> chips;
        for (const Box& b : areas_of(pic, idle_control, 30, 20, effects_window(pic)))
            if (b.height() <= 30) chips.push_back(b);
        std::sort(chips.begin(), chips.end(), [](const Box& x, const Box& y) { return x.left < y.left; });
        if (chips.size() < 7) {
            save(pic, run.out / "no-effect-chips.png");
            return std::nullopt;
        }
        return std::make_pair(chips[5].centre_x(), chips[5].centre_y());
    });
    s.add("Tech is the filter", [](app::AppState& st) {
        if (st.effect_category != 5) return Step::Wait;
        move_mouse(20, 20);
        return Step::Next;
    });
    settle_and_save(run, "click-effects-tech.png", [](app::AppState&) { return true; });
    s.add("the window kept its top, only its height changed", [=](app::AppState&) {
        const ImGuiWindow* w = ImGui::FindWindowByName("Click effects##window");
        if (!w) return Step::Fail;
        std::printf("  top %.0f, then %.0f\n", *top, w->Pos.y);
        return check(w->Pos.y == *top, "the window's top stays where it opened") ? Step::Next : Step::Fail;
    });

    s.click("click the first Tech tile", [=, &run](app::AppState&) -> std::optional<std::pair<int, int>> {
        const Picture pic = grab();
        const auto tiles = effect_tiles(pic, 98, 106, effects_window(pic));
        if (tiles.size() != 6) {
            save(pic, run.out / "no-tech-tiles.png");
            return std::nullopt;
        }
        return std::make_pair(tiles.front().centre_x(), tiles.front().centre_y());
    });
    s.add("Glitch is on and settings.json holds it", [](app::AppState& st) {
        if (st.settings.click_effect != ClickEffect::Glitch || !st.settings.click_on) return Step::Wait;
        const config::Settings saved = config::load_settings();
        if (saved.click_effect != ClickEffect::Glitch || !saved.click_on) return Step::Wait;
        return check((platform::click_effect_value() & 0xFF) == static_cast<std::uint32_t>(ClickEffect::Glitch),
                     "the overlay was told")
                   ? Step::Next
                   : Step::Fail;
    });
    // The chosen tile hovered: it plays.
    s.wait_frames(20);
    settle_and_save(run, "click-effects-hovered.png", [](app::AppState& st) { return st.fx_live_texture.has_value(); });
}

// A 48-pixel image design of that picture, clicking near its top-left.
config::CursorConfig image_design(const fs::path& dir) {
    config::CursorConfig d;
    d.shape = config::Shape::Image;
    d.image_path = write_image(dir);
    d.image_hotspot = {0.1f, 0.1f};
    d.size = 48;
    return d;
}

}  // namespace

// ---- main -------------------------------------------------------------------------

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: morlo_customise_window apply|apply-all|still|pixel|image|roles|editor|controls|"
                     "image-controls|gradient|effects|smooth|pixel-controls|click-effects OUT_DIR [MORLO_TOOL]\n");
        return 2;
    }
    const std::string scenario = argv[1];
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A fresh settings folder: the run must not read or write the user's.
    const fs::path home = fs::temp_directory_path() / ("morlo-customise-" + std::to_string(::getpid()));
    fs::create_directories(home);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);

    Run run;
    run.out = argv[2];
    run.state_home = home / "state";
    fs::create_directories(run.out);
    // The pointer starts wherever the display put it: over the empty part of
    // the navigation panel nothing reacts to it.
    run.script.add("the mouse out of the way", [](app::AppState&) {
        move_mouse(100, 400);
        return Step::Next;
    });

    config::Settings settings;
    const auto gallery = library::builtin_gallery();
    if (scenario == "apply" || scenario == "apply-all") {
        // A design of one's own, so that the click selects a new item.
        settings.cursor.fill = {12, 200, 90, 255};
        settings.replace_all = scenario == "apply-all";
        apply_scenario(run, settings.replace_all);
    } else if (scenario == "still") {
        settings.cursor.fill = {255, 59, 48, 255};
        settings.cursor.size = 32;
        still_scenario(run);
    } else if (scenario == "pixel") {
        settings.cursor = gallery[library::first_pixel_anim].config;
        pixel_scenario(run);
    } else if (scenario == "image") {
        settings.cursor = image_design(home);
        image_scenario(run);
    } else if (scenario == "editor") {
        editor_scenario(run);
    } else if (scenario == "controls" && argc == 4) {
        settings.cursor.fill = {255, 59, 48, 255};
        settings.cursor.size = 32;
        install_standin_zenity(home / "bin");
        controls_scenario(run, home / "bin", argv[3]);
    } else if (scenario == "gradient") {
        settings.cursor.fill = {12, 200, 90, 255};
        settings.cursor.gradient = true;
        gradient_scenario(run);
    } else if (scenario == "image-controls") {
        settings.cursor = image_design(home);
        image_controls_scenario(run);
    } else if (scenario == "effects") {
        settings.cursor = gallery[library::first_fx_preset].config;
        effects_scenario(run);
    } else if (scenario == "smooth") {
        settings.cursor = gallery[library::first_motion_effect].config;
        look_picker_scenario(run, "smooth");
    } else if (scenario == "pixel-controls") {
        settings.cursor = gallery[library::first_pixel_anim].config;
        look_picker_scenario(run, "pixel");
    } else if (scenario == "click-effects") {
        settings.click_on = true;
        click_effects_scenario(run);
    } else if (scenario == "roles") {
        settings.cursor = gallery[library::first_still_preset + 3].config;
        roles_scenario(run);
    } else {
        std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
        return 2;
    }

    app::WindowHooks hooks;
    hooks.no_wait = true;
    hooks.after_frame = [&](app::AppState& state, int) {
        // Frames back to back, but not faster than a display would show them.
        SDL_Delay(10);
        return run.script.frame(state);
    };
    const int code = app::run_window(settings, hooks);
    std::error_code ec;
    fs::remove_all(home, ec);
    if (code != 0) return code;
    if (run.script.failed) return 1;
    if (run.script.at < run.script.steps.size()) {
        std::fprintf(stderr, "the window closed before the script ended\n");
        return 1;
    }
    std::printf("all checks hold\n");
    return 0;
}
