/*
 * Turns a frame spec, a requested size and a display scale into pixel geometry, and the base frame
 * time and speed into a clamped interval. It also picks how many workers share a render: the
 * machine's count, or a number chosen per thread.
 */
#include "motion/frame_geometry.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "base/saturate.h"

namespace motion {

float render_size_cap() {
    thread_local const float cap = 256.0f;
    return cap;
}

// With a 1 × 1.5 unit spec, size 24, display scale 2 and cap 256, wanted is 48 and fit is 170.7. S
// is then 48, giving a 48 × 72 canvas.
FrameGeometry frame_geometry(const FrameSpec& spec, float size, float display_scale, float cap) {
    float wanted = size * display_scale;
    if (std::isnan(wanted) || wanted < 8.0f) wanted = 8.0f;
    const float fit = cap / std::max(spec.width, spec.height);
    FrameGeometry g;
    g.scale = std::min(fit, wanted);
    g.width = morlo::saturate_u32(std::ceil(spec.width * g.scale));
    g.height = morlo::saturate_u32(std::ceil(spec.height * g.scale));
    g.hot_x = morlo::round_u32(spec.hotspot.x * g.scale);
    g.hot_y = morlo::round_u32(spec.hotspot.y * g.scale);
    return g;
}

std::uint32_t frame_time_ms(std::uint32_t base_ms, float speed) {
    // NaN passes both tests and stays NaN: the quotient converts to 0 and
    // the floor of 16 ms takes over.
    const float limited = speed < 0.1f ? 0.1f : (speed > 5.0f ? 5.0f : speed);
    const std::uint32_t ms = morlo::round_u32(float(base_ms) / limited);
    return std::clamp<std::uint32_t>(ms, 16, 2000);
}

std::uint32_t worker_count(std::uint32_t reported) {
    if (reported == 0) return 4;
    return std::min<std::uint32_t>(reported, 16);
}

std::uint32_t frame_worker_count() { return worker_count(std::thread::hardware_concurrency()); }

namespace {

// A plain number: safe to keep per thread on every system.
std::uint32_t& chosen_workers() {
    thread_local std::uint32_t chosen = 0;
    return chosen;
}

}  // namespace

std::uint32_t thread_frame_workers() {
    const std::uint32_t chosen = chosen_workers();
    // The stored choice is kept as given, and only capped at 16 here when it is read.
    return chosen == 0 ? frame_worker_count() : std::min<std::uint32_t>(chosen, 16);
}

void set_thread_frame_workers(std::uint32_t workers) { chosen_workers() = workers; }

}  // namespace motion
