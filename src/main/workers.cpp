/*
 * Starts worker threads and keeps each one with a shared done flag. The thread sets the flag once
 * its body, and everything the body owned, is gone. spawn first joins and drops threads that are
 * already done, and join_all, which the destructor also runs, waits for the rest.
 */
#include "main/workers.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace app {

Threads::~Threads() { join_all(); }

void Threads::spawn(std::function<void()> body) {
    reap_finished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    try {
        std::thread t([body = std::move(body), done]() mutable {
            body();
            body = nullptr;  // what the body owns goes before the thread counts as done
            done->store(true);
        });
        running_.push_back({std::move(t), std::move(done)});
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "Error: couldn't start a thread: %s\n", e.what());
        std::fflush(stderr);
        // _Exit skips static destructors and the flushing of buffered streams, hence the explicit
        // fflush.
        std::_Exit(1);
    }
}

void Threads::reap_finished() {
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
}

void Threads::join_all() {
    for (auto& r : running_)
        if (r.thread.joinable()) r.thread.join();
    running_.clear();
}

}  // namespace app
