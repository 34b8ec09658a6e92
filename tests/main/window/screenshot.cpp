// Runs the window under a virtual display for a few frames with a window of
// the theme's shared controls on top, writes the picture as a PNG and checks
// the colours of named controls in it. Exit code 0 when every probe holds.
//
//   morlo_screenshot OUT.png

#include <GL/gl.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "framebuffer.h"
#include "main/window.h"
#include "theme/colors.h"
#include "theme/fonts.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace {

// The picture is taken on this frame; earlier frames return true from capture so the window keeps
// drawing.
constexpr int capture_frame = 40;

// A point on the screen and the colour expected there; only red, green and blue are compared, so
// the expected alpha is never checked.
struct Probe {
    const char* what;
    ImVec2 at;
    config::Rgba expected;
};

std::vector<Probe> probes;
// Stays -1 if capture never ran; main then reports that the window closed early and returns 1,
// since -1 is not 0.
int failures = -1;  // set when the picture was taken

// Kept at file scope so that the switches and the colour row have values that last from one frame
// to the next.
bool on = true, off = false, plain = true;
config::Rgba fill{255, 59, 48, 120};

// Drawn each frame through extra_ui: the probe list is cleared and rebuilt from the rectangles the
// widgets return, so at capture it matches the frame just drawn. A width of 420 and a height of 0
// with ImGuiCond_Always lets the height fit the content.
void controls_window(app::AppState&) {
    probes.clear();
    ImGui::SetNextWindowPos(ImVec2(560, 150), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(420, 0), ImGuiCond_Always);
    ImGui::Begin("Theme controls", nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::PushFont(theme::font(theme::heading.family, theme::heading.size));
    ImGui::TextUnformatted("Heading");
    ImGui::PopFont();
    ImGui::TextUnformatted(theme::icon_label(theme::icon::sparkle, "Body text with an icon").c_str());
    ImGui::PushFont(theme::font(theme::small.family, theme::small.size));
    ImGui::TextUnformatted("Small text \xe2\x80\x9cquoted\xe2\x80\x9d");
    ImGui::PopFont();

    auto primary = theme::primary_button(theme::icon_label(theme::icon::click_rays, "Apply cursor"), 160);
    // Probed 5 points in from the button's left edge at mid height, clear of the label.
    probes.push_back({"primary button fill", ImVec2(primary.min.x + 5, (primary.min.y + primary.max.y) / 2),
                      {232, 74, 44, 255}});
    ImGui::SameLine();
    auto secondary = theme::secondary_button(theme::icon_label(theme::icon::download, "Export"), 110);
    probes.push_back({"secondary button fill", ImVec2(secondary.min.x + 5, (secondary.min.y + secondary.max.y) / 2),
                      {33, 33, 36, 255}});

    auto chip_on = theme::chip(true, "All");
    probes.push_back({"selected chip fill", ImVec2(chip_on.min.x + 6, (chip_on.min.y + chip_on.max.y) / 2),
                      {230, 231, 235, 255}});
    ImGui::SameLine();
    theme::chip(false, "Fire");
    ImGui::SameLine();
    theme::chip(false, "Pixel");

    auto row_on = theme::switch_row("Apply at sign-in", on);
    // The knob is expected near the right end when on and near the left when off, so each track is
    // probed at the opposite end from its knob.
    probes.push_back({"switch on, track", ImVec2(row_on.min.x + 5, (row_on.min.y + row_on.max.y) / 2),
                      {232, 74, 44, 255}});
    probes.push_back({"switch on, knob", ImVec2(row_on.max.x - 10, (row_on.min.y + row_on.max.y) / 2),
                      {255, 255, 255, 255}});
    auto row_off = theme::switch_row("Live: update the real cursor as you tweak", off);
    probes.push_back({"switch off, track", ImVec2(row_off.max.x - 5, (row_off.min.y + row_off.max.y) / 2),
                      {45, 45, 49, 255}});
    probes.push_back({"switch off, knob", ImVec2(row_off.min.x + 10, (row_off.min.y + row_off.max.y) / 2),
                      {255, 255, 255, 255}});
    theme::switch_row("Change every cursor type", plain);

    theme::color_row("Fill", fill);

    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Cells are 8 wide, so (4, 4) falls in the first cell, which is expected in the second colour,
    // and (12, 4) falls in the next cell, in the first colour.
    theme::checkerboard(*ImGui::GetWindowDrawList(), {at.x, at.y, at.x + 100, at.y + 50}, 8,
                        IM_COL32(205, 205, 205, 255), IM_COL32(170, 170, 170, 255));
    probes.push_back({"checkerboard top-left cell", ImVec2(at.x + 4, at.y + 4), {170, 170, 170, 255}});
    probes.push_back({"checkerboard second cell", ImVec2(at.x + 12, at.y + 4), {205, 205, 205, 255}});
    // Drawing to the draw list does not move the layout cursor, so this reserves the
    // checkerboard's space in the window.
    ImGui::Dummy(ImVec2(100, 50));
    ImGui::End();
}

// At capture_frame the picture is grabbed and written, failures is counted from zero, and false
// ends the run.
bool capture(const std::string& out, int frame) {
    if (frame < capture_frame) return true;
    int w = 0, h = 0;
    const std::vector<unsigned char> rows = window_test::grab(w, h);
    stbi_write_png(out.c_str(), w, h, 4, rows.data(), w * 4);

    failures = 0;
    if (w != 1240 || h != 800) {
        std::fprintf(stderr, "window is %d x %d, expected 1240 x 800\n", w, h);
        ++failures;
    }
    for (const auto& p : probes) {
        const int x = static_cast<int>(p.at.x), y = static_cast<int>(p.at.y);
        // Four bytes per pixel, w pixels per row: pixel (10, 2) at width 1240 starts at byte (2 *
        // 1240 + 10) * 4 = 9960.
        const unsigned char* c = &rows[(static_cast<std::size_t>(y) * w + x) * 4];
        const bool ok = c[0] == p.expected.r && c[1] == p.expected.g && c[2] == p.expected.b;
        std::printf("%-28s at (%4d, %4d): rgb(%3d, %3d, %3d) %s\n", p.what, x, y, c[0], c[1], c[2], ok ? "ok" : "WRONG");
        if (!ok) ++failures;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morlo_screenshot OUT.png\n");
        return 2;
    }
    // A fresh settings folder: the run must not read or write the user's.
    // (The Windows build runs in a throwaway Wine prefix.)
    const auto home =
        std::filesystem::temp_directory_path() / ("morlo-screenshot-" + std::to_string(std::random_device{}()));
#ifndef _WIN32
    // Only outside Windows is the temporary folder created and the XDG variables pointed into it.
    std::filesystem::create_directories(home);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
#endif

    const std::string out = argv[1];
    app::WindowHooks hooks;
    hooks.no_wait = true;
    hooks.extra_ui = controls_window;
    hooks.after_frame = [&](app::AppState&, int frame) { return capture(out, frame); };
    const int code = app::run_window(config::Settings{}, hooks);
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    // A nonzero code from run_window is returned as it is, before the probe results are looked at.
    if (code != 0) return code;
    if (failures < 0) std::fprintf(stderr, "the window closed before the picture was taken\n");
    return failures == 0 ? 0 : 1;
}
