#include "motion/frame_workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "motion/frame_geometry.h"

namespace motion {

namespace {

// A plain flag: safe to keep per thread on every system.
bool& worker_flag() {
    thread_local bool on_worker = false;
    return on_worker;
}

// One render's shares: how many are still running, and a signal for the
// thread that waits for them.
struct Batch {
    const std::function<void(std::uint32_t)>* share = nullptr;
    std::uint32_t left = 0;
    std::mutex lock;
    std::condition_variable finished;
};

struct Task {
    Batch* batch;
    std::uint32_t k;
};

class Workers {
public:
    explicit Workers(std::uint32_t capacity) : capacity_(capacity) {}

    // Stops taking work once the queue is empty and joins every thread. A
    // program that ends on a worker thread cannot join that thread: then all
    // are let go instead.
    ~Workers() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        const bool on_own_thread = worker_flag();
        for (std::thread& thread : threads_) {
            if (on_own_thread) thread.detach();
            else thread.join();
        }
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Queues the batch's shares, starting threads up to the capacity; false
    // when there is no thread at all to run them.
    bool queue(Batch& batch) {
        std::lock_guard<std::mutex> hold(lock_);
        const std::size_t wanted = std::min<std::size_t>(capacity_, batch.left);
        while (threads_.size() < wanted) {
            try {
                threads_.emplace_back([this] { run(); });
            } catch (const std::system_error&) {
                // The system would not start another: the ones there are share the work.
                break;
            }
        }
        if (threads_.empty()) return false;
        for (std::uint32_t k = 0; k < batch.left; ++k) tasks_.push_back(Task{&batch, k});
        wake_.notify_all();
        return true;
    }

private:
    void run() {
        worker_flag() = true;
        for (;;) {
            Task task{};
            {
                std::unique_lock<std::mutex> hold(lock_);
                wake_.wait(hold, [this] { return stopping_ || !tasks_.empty(); });
                if (tasks_.empty()) return;
                task = tasks_.front();
                tasks_.pop_front();
            }
            (*task.batch->share)(task.k);
            std::lock_guard<std::mutex> hold(task.batch->lock);
            if (--task.batch->left == 0) task.batch->finished.notify_all();
        }
    }

    const std::uint32_t capacity_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

Workers& workers() {
    static Workers pool(frame_worker_count());
    return pool;
}

}  // namespace

bool on_frame_worker() { return worker_flag(); }

void run_frame_shares(std::uint32_t shares, const std::function<void(std::uint32_t k)>& share) {
    if (shares == 0) return;
    Batch batch;
    batch.share = &share;
    batch.left = shares;
    if (on_frame_worker() || !workers().queue(batch)) {
        for (std::uint32_t k = 0; k < shares; ++k) share(k);
        return;
    }
    std::unique_lock<std::mutex> hold(batch.lock);
    batch.finished.wait(hold, [&batch] { return batch.left == 0; });
}

}  // namespace motion
