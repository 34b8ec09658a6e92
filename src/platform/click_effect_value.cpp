#include "platform/click_effect_value.h"

#include <mutex>

namespace platform {
namespace {

struct Shared {
    std::mutex lock;
    std::uint32_t value = click_effect_off;
    bool overlay_wanted = false;
    ClickFrameSource source;
};

Shared& shared() {
    // Never destroyed: the overlay thread may still read it while the
    // program's statics are torn down.
    static Shared* s = new Shared;
    return *s;
}

}  // namespace

void set_click_frame_source(ClickFrameSource source) {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    s.source = std::move(source);
}

ClickFrameSource click_frame_source() {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    return s.source;
}

void set_click_effect(std::uint32_t value) {
    Shared& s = shared();
    bool start = false;
    {
        std::lock_guard guard(s.lock);
        s.value = value;
        if ((value & 0xFF) != click_effect_off && !s.overlay_wanted) s.overlay_wanted = start = true;
    }
    // Outside the lock: the overlay thread reads the value as it starts.
    if (start) start_click_overlay();
}

std::uint32_t click_effect_value() {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    return s.value;
}

bool click_overlay_wanted() {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    return s.overlay_wanted;
}

}  // namespace platform
