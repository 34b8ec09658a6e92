#include <mutex>

#include "raster/scratch.h"
#include "raster/scratch_lease.h"

namespace raster {

namespace {

// The set this thread holds while a lease of it lasts. A plain pointer:
// nothing to destroy when the thread ends.
thread_local detail::Scratch* held = nullptr;

// The set this thread held last. A thread that takes the same set again
// finds its buffers still in its processor's caches.
thread_local detail::Scratch* last_held = nullptr;

// Idle sets, most recently returned first. Never destroyed: a detached
// thread may still return its set while the program exits.
struct Pool {
    std::mutex mutex;
    detail::Scratch* idle = nullptr;
};

Pool& pool() {
    static Pool* const p = new Pool;
    return *p;
}

}  // namespace

ScratchLease::ScratchLease() : scratch_(held), outermost_(held == nullptr) {
    if (!outermost_) return;
    {
        Pool& p = pool();
        std::lock_guard lock(p.mutex);
        // The set this thread had last when it is idle, else the one most
        // recently returned.
        detail::Scratch** link = &p.idle;
        for (detail::Scratch** at = &p.idle; *at != nullptr; at = &(*at)->next_idle) {
            if (*at == last_held) {
                link = at;
                break;
            }
        }
        scratch_ = *link;
        if (scratch_ != nullptr) {
            *link = scratch_->next_idle;
            scratch_->next_idle = nullptr;
        }
    }
    if (scratch_ == nullptr) scratch_ = new detail::Scratch;
    held = scratch_;
    last_held = scratch_;
}

ScratchLease::~ScratchLease() {
    if (!outermost_) return;
    held = nullptr;
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    scratch_->next_idle = p.idle;
    p.idle = scratch_;
}

}  // namespace raster
