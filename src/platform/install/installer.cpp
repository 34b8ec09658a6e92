#include "platform/install/installer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/settings.h"
#include "motion/set/cursor_set.h"
#include "platform/cursor_roles.h"
#include "platform/install_lock.h"
#include "platform/platform.h"
#include "render/render.h"

namespace platform {
namespace {

// Animated cursors live in the settings folder so that the system can keep
// animating them after the program ends.
std::string ani_file_name(std::size_t position) {
    return position == 0 ? "animated.ani" : "set-" + std::to_string(position) + ".ani";
}

morlo::Result<Cursor> make_cursor(const render::Rendered& rendered, std::size_t position) {
    if (rendered.frames.size() == 1) return cursor_from_frame(rendered.frames.front());
    if (rendered.frames.empty()) return morlo::fail("no cursor frames to install");
    auto dir = config::settings_dir();
    if (!dir) return morlo::fail("no config directory");
    return cursor_from_frames(rendered, *dir / ani_file_name(position));
}

}  // namespace

morlo::Status apply_cursor_set(const config::CursorConfig& design, bool replace_all,
                               std::chrono::milliseconds lock_wait) {
    const float scale = system_scale();

    if (replace_all) {
        auto set = set::build_cursor_set(design, scale);
        if (!set) return std::move(set).take_error();
        // Rendered before the lock, so another install waits only while this
        // one writes its files and sets the roles, never while it renders.
        auto lock = lock_cursor_installs(lock_wait);
        if (!lock) return std::move(lock).take_error();
        const std::size_t count = std::min(set->size(), cursor_roles.size());
        for (std::size_t i = 0; i < count; ++i) {
            auto cursor = make_cursor((*set)[i].second, i);
            if (!cursor) return std::move(cursor).take_error();
            if (auto s = set_system_cursor(std::move(*cursor), cursor_roles[i].id); !s) return s;
        }
        return {};
    }

    // One role: the other roles go back to the user's scheme. That happens only
    // once the new cursor exists, so a design that fails to render or to load
    // leaves the user's current cursors alone.
    auto rendered = render::render_design(design, scale);
    if (!rendered) return std::move(rendered).take_error();
    auto lock = lock_cursor_installs(lock_wait);
    if (!lock) return std::move(lock).take_error();
    auto cursor = make_cursor(*rendered, 0);
    if (!cursor) return std::move(cursor).take_error();
    if (auto s = restore_default_cursors_locked(*lock); !s) return s;
    return set_system_cursor(std::move(*cursor), cursor_roles[0].id);
}

}  // namespace platform
