#include "platform/click_effect_value.h"

#include <mutex>

namespace platform {
namespace {

struct Shared {
    std::mutex lock;
    std::uint32_t value = click_effect_off;
    bool overlay_wanted = false;
};

Shared& shared() {
    // Never destroyed: the overlay thread may still read it while the
    // program's statics are torn down.
    static Shared* s = new Shared;
    return *s;
}

}  // namespace

void set_click_effect(std::uint32_t value) {
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    s.value = value;
    if ((value & 0xFF) != click_effect_off) s.overlay_wanted = true;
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
