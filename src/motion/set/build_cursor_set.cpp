#include "motion/set/cursor_set.h"

#include "render/render.h"

namespace set {

// Until the role pictures are drawn, every role shows the design's own frames.
morlo::Result<CursorSet> build_cursor_set(const config::CursorConfig& design, float scale) {
    auto rendered = render::render_design(design, scale);
    if (!rendered) return std::move(rendered).take_error();
    CursorSet roles;
    roles.reserve(platform::cursor_roles.size());
    for (const auto& row : platform::cursor_roles) roles.emplace_back(row.role, *rendered);
    return roles;
}

}  // namespace set
