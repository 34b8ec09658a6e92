#pragma once
// The drawing buffers a thread draws with, lent from one pool that every
// thread shares. A lease lends the calling thread a set for as long as it
// lives; drawing calls made meanwhile on that thread use the same set (nested
// leases share it), and the set goes back to the pool when the outermost
// lease ends. Nothing is kept in a per-thread object with a destructor: on
// mingw-w64 those are destroyed after their storage is gone, when a thread
// ends.
//
// Every drawing call takes a lease of its own; a thread that draws many
// times in a row (a frame worker over its frames) holds one across them, so
// the buffers it has grown and the strokes it has kept carry over.

#include <new>

namespace raster {

namespace detail {
struct Scratch;
}

class ScratchLease {
public:
    // Throws std::bad_alloc when the pool is empty and a new set cannot be made.
    ScratchLease();
    ~ScratchLease();
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    detail::Scratch& scratch() const { return *scratch_; }

private:
    detail::Scratch* scratch_;
    bool outermost_;
};

}  // namespace raster
