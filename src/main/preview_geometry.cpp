/*
 * Layout arithmetic for the live preview: each function maps R or a frame size to points, with no
 * drawing and no shared state. zoomed_placement fits the picture through fit_scale, and
 * click_point maps a hotspot through that placement, while follow_corner works at real size;
 * role_toggle_rect measures its room from backdrop_button_rect.
 */
#include "main/preview_geometry.h"

#include <algorithm>
#include <cmath>

namespace app {

config::Rgba preview_text_color(std::uint8_t backdrop) {
    // Only Light gets the dark grey; Checker, Dark and any other byte fall through to the muted
    // colour.
    if (backdrop == static_cast<std::uint8_t>(Backdrop::Light)) return {70, 70, 70, 255};
    return {138, 140, 150, 255};
}

config::Rgba preview_hint_color(std::uint8_t backdrop) {
    const config::Rgba t = preview_text_color(backdrop);
    // Each channel is scaled by 0.8 and rounded half up, with alpha 204 (0.8 × 255): 138, 140, 150
    // become 110, 112, 120.
    auto f = [](std::uint8_t c) { return static_cast<std::uint8_t>(std::floor(c * 0.8 + 0.5)); };
    return {f(t.r), f(t.g), f(t.b), 204};
}

float fit_scale(ImVec2 box, ImVec2 frame) {
    // The tighter axis wins, capped at 1: a 40 × 100 box and an 80 × 50 frame give 0.5. The clamp
    // catches a box made negative by a small R.
    const float s = std::min({box.x / frame.x, box.y / frame.y, 1.0f});
    return std::max(s, 0.0f);
}

Placement zoomed_placement(const theme::Rect& r, ImVec2 frame) {
    Placement p;
    const ImVec2 box(r.right - r.left - 60, r.bottom - r.top - 110);
    p.scale = fit_scale(box, frame);
    p.size = ImVec2(frame.x * p.scale, frame.y * p.scale);
    const ImVec2 centre((r.left + r.right) / 2, (r.top + r.bottom) / 2 - 12);
    // Only the corner is rounded to whole points, while the size stays exact; R 0–460 × 0–410 and
    // a 32 × 32 frame give box 400 × 300, scale 1, corner (214, 177).
    p.min = ImVec2(std::round(centre.x - p.size.x / 2), std::round(centre.y - p.size.y / 2));
    return p;
}

ImVec2 click_point(const Placement& p, ImVec2 hotspot) {
    return ImVec2(p.min.x + hotspot.x * p.scale, p.min.y + hotspot.y * p.scale);
}

ImVec2 follow_corner(ImVec2 mouse, ImVec2 hotspot) {
    return ImVec2(std::round(mouse.x - hotspot.x), std::round(mouse.y - hotspot.y));
}

std::vector<RoleCell> role_grid(const theme::Rect& r, std::size_t roles) {
    constexpr std::size_t columns = 7;
    constexpr float label_gap = 6;
    const theme::Rect inner{r.left + 24, r.top + 52, r.right - 24, r.bottom - 52};
    const std::size_t rows = (roles + columns - 1) / columns;
    const float cw = (inner.right - inner.left) / columns;
    // With no roles the 110 fallback avoids dividing by zero and the vector comes back empty; 15
    // roles make 3 rows, and an inner height of 300 gives u = 100 and a 66-point picture.
    const float u = rows == 0 ? 110.0f : std::min((inner.bottom - inner.top) / static_cast<float>(rows), 110.0f);
    const float y0 = (inner.top + inner.bottom) / 2 - static_cast<float>(rows) * u / 2;
    const float side = u - 34;
    std::vector<RoleCell> cells;
    cells.reserve(roles);
    for (std::size_t k = 0; k < roles; ++k) {
        const float x = inner.left + static_cast<float>(k % columns) * cw;
        const float y = y0 + static_cast<float>(k / columns) * u;
        const ImVec2 centre(x + cw / 2, y + u / 2 - 10);
        cells.push_back({{centre.x - side / 2, centre.y - side / 2, centre.x + side / 2, centre.y + side / 2},
                         ImVec2(x + cw / 2, y + u - 10), cw - label_gap});
    }
    return cells;
}

std::string_view role_label(platform::CursorRole role) {
    using platform::CursorRole;
    switch (role) {
        case CursorRole::Normal: return "Pointer";
        case CursorRole::Text: return "Text";
        case CursorRole::Busy: return "Busy";
        case CursorRole::Precision: return "Precision";
        case CursorRole::Alternate: return "Alternate";
        case CursorRole::ResizeNwse:
        case CursorRole::ResizeNesw: return "Resize diagonal";
        case CursorRole::ResizeWe: return "Resize sideways";
        case CursorRole::ResizeNs: return "Resize up/down";
        case CursorRole::Move: return "Move";
        case CursorRole::Unavailable: return "Unavailable";
        case CursorRole::Link: return "Link";
        case CursorRole::Background: return "Working";
        case CursorRole::Help: return "Help";
    }
    return {};
}

theme::Rect role_toggle_rect(const theme::Rect& r, float least_width) {
    constexpr float widest = 250, gap = 8, inset = 14;
    const float top = r.bottom - 50, bottom = r.bottom - 14;
    const float centre = (r.left + r.right) / 2;
    const float limit = backdrop_button_rect(r, 2).left - gap;
    // Twice the centre-to-limit distance keeps a centred toggle's right edge at the limit: R 0–600
    // puts button 2 at 488 and the limit at 480, so width = min(250, 360) = 250, spanning 175–425.
    const float width = std::min(widest, 2 * (limit - centre));
    if (width >= least_width) return {centre - width / 2, top, centre + width / 2, bottom};
    const float left = std::max(r.left + inset, limit - least_width);
    // The right edge is clamped so the rectangle never inverts; R 0–300 with least_width 120 gives
    // 60–180.
    return {left, top, std::max(left, limit), bottom};
}

theme::Rect backdrop_button_rect(const theme::Rect& r, int i) {
    const float step = 34.0f * static_cast<float>(i);
    // Buttons step 34 (28 wide plus 6) leftward from 16 inside R's right edge.
    return {r.right - 44 - step, r.bottom - 46, r.right - 16 - step, r.bottom - 18};
}

std::vector<ImVec2> dot_grid(const theme::Rect& r) {
    std::vector<ImVec2> dots;
    for (int j = 0;; ++j) {
        const float y = r.top + 9 + 18.0f * static_cast<float>(j);
        if (!(y < r.bottom)) break;
        for (int i = 0;; ++i) {
            const float x = r.left + 9 + 18.0f * static_cast<float>(i);
            if (!(x < r.right)) break;
            dots.emplace_back(x, y);
        }
    }
    return dots;
}

}  // namespace app
