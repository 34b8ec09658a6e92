#pragma once
// A matching picture for each of the 14 system cursor roles, drawn in the
// style of one design: what "All cursor types" installs.

#include <utility>
#include <vector>

#include "base/result.h"
#include "config/cursor_config.h"
#include "platform/cursor_roles.h"
#include "render/frame/frame.h"

namespace set {

// One entry per role, in role order, normal first.
using CursorSet = std::vector<std::pair<platform::CursorRole, render::Rendered>>;

// Renders the design itself first; a render error of the design is passed on
// unchanged.
morlo::Result<CursorSet> build_cursor_set(const config::CursorConfig& design, float scale);

}  // namespace set
