#pragma once
// The window's state without a window: textures land in a counting stand-in,
// designs render as plain squares, installing and the click overlay are
// recorded, and the settings folder is a fresh one per test.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <stb_image_write.h>

#include "main/app_state.h"
#include "support/temp_home.h"

namespace app_test {

class FakeTextures final : public theme::TextureSink {
public:
    struct Live {
        std::string name;
        std::uint32_t width, height;
        theme::TextureFilter filter;
    };
    ImTextureID upload(const std::string& name, std::uint32_t width, std::uint32_t height,
                       std::span<const std::uint8_t>, theme::TextureFilter filter) override {
        live[next] = {name, width, height, filter};
        uploaded.push_back(name);
        return reinterpret_cast<ImTextureID>(next++);
    }
    void release(ImTextureID id) override { live.erase(reinterpret_cast<std::uintptr_t>(id)); }
    void replace(ImTextureID id, std::uint32_t, std::uint32_t, std::span<const std::uint8_t>) override {
        replaced.push_back(live.at(reinterpret_cast<std::uintptr_t>(id)).name);
    }
    // Uploaded names starting with the prefix, in upload order.
    std::vector<std::string> named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& n : uploaded)
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        return out;
    }

    std::map<std::uintptr_t, Live> live;
    std::vector<std::string> uploaded;
    std::vector<std::string> replaced;  // names, one per replacement of pixels
    std::uintptr_t next = 1;
};

// A square of the design's fill, ceil(size × scale) pixels a side; four
// frames for a built-in animation, pixelated for pixel art. A design whose
// size is negative fails.
inline morlo::Result<render::Rendered> square_render(const config::CursorConfig& d, float scale) {
    if (d.size < 0) return morlo::fail("bad size");
    if (d.shape == config::Shape::Image && !d.image_path) return morlo::fail("Pick an image file first");
    const auto side = static_cast<std::uint32_t>(std::max(1.0f, std::ceil(d.size * scale)));
    render::Rendered r;
    const int frames = d.anim ? 4 : 1;
    for (int i = 0; i < frames; ++i) {
        render::Frame f;
        f.width = f.height = side;
        f.hot_x = f.hot_y = side / 2;
        for (std::uint32_t p = 0; p < side * side; ++p) f.rgba.insert(f.rgba.end(), {d.fill.r, d.fill.g, d.fill.b, 255});
        r.frames.push_back(std::move(f));
    }
    r.frame_ms = frames > 1 ? 50 : 0;
    r.pixelated = d.art.has_value();
    return r;
}

// A small picture file: an opaque square on a transparent ground, its
// top-left corner at pixel (2, 2) of 8.
inline void write_png(const std::filesystem::path& path, std::uint8_t red = 255) {
    std::filesystem::create_directories(path.parent_path());
    constexpr int side = 8;
    std::vector<std::uint8_t> px(side * side * 4, 0);
    for (int y = 2; y < side; ++y)
        for (int x = 2; x < side; ++x) {
            auto* p = &px[(y * side + x) * 4];
            p[0] = red, p[3] = 255;
        }
    stbi_write_png(path.c_str(), side, side, 4, px.data(), side * 4);
}

struct Harness {
    test_support::TempHome home;
    FakeTextures textures;

    std::mutex lock;  // renders run on worker threads too
    std::vector<std::pair<float, float>> renders;  // (size, scale) of each render
    std::vector<std::string> calls;               // "theme", "apply", "restore"
    std::vector<std::uint32_t> click_values;
    morlo::Status apply_result;
    morlo::Status restore_result;
    std::chrono::system_clock::time_point wall = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    std::function<std::chrono::steady_clock::time_point()> steady = [] { return std::chrono::steady_clock::now(); };
    std::function<void(morlo::Sender<set::SetAnswer>, config::CursorConfig, float)> set_worker;
    // Last, so that it waits for the workers before what they use goes away.
    app::Threads threads;

    app::Services services() {
        app::Services s;
        s.render_design = [this](const config::CursorConfig& d, float scale) {
            {
                std::lock_guard guard(lock);
                renders.emplace_back(d.size, scale);
            }
            return square_render(d, scale);
        };
        s.render_shape = [](const config::CursorConfig& d, float scale) -> morlo::Result<render::Frame> {
            auto r = square_render(d, scale);
            if (!r) return std::move(r).take_error();
            return r->frames.front();
        };
        s.apply_cursor_set = [this](const config::CursorConfig&, bool) {
            calls.push_back("apply");
            return apply_result;
        };
        s.restore_default_cursors = [this] {
            calls.push_back("restore");
            return restore_result;
        };
        s.set_click_effect = [this](std::uint32_t v) { click_values.push_back(v); };
        s.set_worker = [this](morlo::Sender<set::SetAnswer> tx, config::CursorConfig d, float scale) {
            if (set_worker) set_worker(std::move(tx), std::move(d), scale);
        };
        s.install_theme = [this] { calls.push_back("theme"); };
        s.wall_clock = [this] { return wall; };
        s.steady_clock = [this] { return steady(); };
        s.textures = &textures;
        s.spawner = &threads;
        return s;
    }

    app::AppState create(config::Settings settings = {}) { return app::AppState::create(std::move(settings), services()); }

    std::size_t render_count() {
        std::lock_guard guard(lock);
        return renders.size();
    }
};

inline app::FrameInput input(float ds = 1.0f, bool held = false) {
    app::FrameInput in;
    in.display_scale = ds;
    in.any_button_held = held;
    return in;
}

// One frame without panels.
inline void frame(app::AppState& state, const app::FrameInput& in) {
    state.before_panels(in);
    state.after_panels(in);
}

// How long a test waits for the workers: they answer in their own time, and
// on a loaded machine with a slow disk one write that flushes can take seconds.
inline constexpr std::chrono::seconds workers_surely_answer{60};

// Frames until the condition holds, or until the wait above has passed.
template <class Pred>
bool frames_until(app::AppState& state, const app::FrameInput& in, Pred done) {
    const auto give_up = std::chrono::steady_clock::now() + workers_surely_answer;
    while (std::chrono::steady_clock::now() < give_up) {
        frame(state, in);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace app_test
