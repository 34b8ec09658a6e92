/*
 * Holds one shared pending deadline; requests keep the smallest, and taking it clears it.
 */
#include "theme/repaint.h"

#include <algorithm>

namespace theme {
namespace {

std::optional<double>& pending() {
    static std::optional<double> earliest;
    return earliest;
}

}  // namespace

void request_repaint_after(double seconds) {
    auto& p = pending();
    // Requests of 0.5 then 0.1 leave 0.1 pending.
    p = p ? std::min(*p, seconds) : seconds;
}

std::optional<double> take_repaint_request() {
    auto& p = pending();
    auto taken = p;
    p.reset();
    return taken;
}

}  // namespace theme
