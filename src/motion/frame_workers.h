#pragma once
// The frame workers: a lasting set of threads that draw the frames of every
// render together with the thread that asked for it, so that each keeps its
// drawing buffers warm from one render to the next. The threads start on
// first use, at most frame_worker_count() − 1 of them (the caller makes up
// the count), and end when the program ends. Several renders may share them
// at once; the workers serve renders in the order they were asked for.

#include <cstdint>
#include <functional>

namespace motion {

// Runs share(k) for k = 0 … shares − 1, each share once and on one thread,
// and returns when every share has finished. The calling thread takes
// shares too, counting as a frame worker while it runs them. Asked for from
// a frame worker itself (a render inside a frame), for one share, or when no
// worker thread can be started, the shares run here in order instead.
// A share must not throw.
void run_frame_shares(std::uint32_t shares, const std::function<void(std::uint32_t k)>& share);

// True on a frame worker thread.
bool on_frame_worker();

}  // namespace motion
