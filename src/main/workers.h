#pragma once
// The background threads of the window. Every thread the window starts is
// waited for before the program's static objects go away: a renderer still
// running then would read tables and caches that no longer exist.

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace app {

class Spawner {
public:
    virtual ~Spawner() = default;
    // Runs the body on a thread of its own. When the system cannot start a
    // thread the program stops with a message.
    virtual void spawn(std::function<void()> body) = 0;
};

// Real threads, joined when the object goes away. Their owners stop them
// first by dropping their channel ends.
class Threads final : public Spawner {
public:
    Threads() = default;
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;
    ~Threads() override;

    void spawn(std::function<void()> body) override;

    // Waits for every thread still running.
    void join_all();

    // Threads started and not yet reaped (finished ones are reaped at the
    // next spawn).
    std::size_t count() const { return running_.size(); }

private:
    struct Running {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void reap_finished();

    std::list<Running> running_;
};

}  // namespace app
