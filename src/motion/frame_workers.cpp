#include "motion/frame_workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
#include <immintrin.h>
#endif

#include "motion/frame_geometry.h"

namespace motion {

namespace {

// A plain flag: safe to keep per thread on every system.
bool& worker_flag() {
    thread_local bool on_worker = false;
    return on_worker;
}

// Sets the flag for as long as it lives, then puts back what was there.
class AsWorker {
public:
    AsWorker() : was_(worker_flag()) { worker_flag() = true; }
    ~AsWorker() { worker_flag() = was_; }
    AsWorker(const AsWorker&) = delete;
    AsWorker& operator=(const AsWorker&) = delete;

private:
    bool was_;
};

void pause_briefly() {
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Takes the lock, looking again for a while before queueing for it: it is
// held only for moments, and a thread that queues sleeps and is slow to wake.
std::unique_lock<std::mutex> lock_soon(std::mutex& lock) {
    for (int look = 0; look < 1000; ++look) {
        if (lock.try_lock()) return std::unique_lock<std::mutex>(lock, std::adopt_lock);
        pause_briefly();
    }
    return std::unique_lock<std::mutex>(lock);
}

// How long a thread that ran out of work keeps looking for more before it
// sleeps. Renders come in quick runs (the frames of one design after
// another, the thumbnails of a gallery, the roles of a cursor set) and the
// shares of one render end close together, while waking a sleeping thread
// costs tens of microseconds or more. A thread first looks with a pause
// between looks (about 20 nanoseconds each), then gives its processor to
// anyone who wants it between looks, then sleeps.
constexpr int kPausedLooks = 5000;
constexpr auto kLookingTime = std::chrono::milliseconds(2);

// Looks for something with `found` until it returns true or the looking time
// is over; true when it was found.
template <typename Found>
bool look_a_while(Found&& found) {
    for (int look = 0; look < kPausedLooks; ++look) {
        if (found()) return true;
        pause_briefly();
    }
    const auto until = std::chrono::steady_clock::now() + kLookingTime;
    while (std::chrono::steady_clock::now() < until) {
        if (found()) return true;
        std::this_thread::yield();
    }
    return false;
}

// One render's shares. Shares are claimed by counting `next` up, by the
// caller and by any worker; `left` counts those not yet finished. Workers
// hold the batch by a shared pointer, so that the one finishing the last
// share may still signal it after the caller has seen it done and gone.
struct Batch {
    const std::function<void(std::uint32_t)>* share = nullptr;
    std::uint32_t shares = 0;
    std::atomic<std::uint32_t> next{0};
    std::atomic<std::uint32_t> left{0};
    std::mutex lock;
    bool done = false;  // guarded by `lock`
    std::condition_variable finished;

    // Claims one more share; false when all are claimed.
    bool claim(std::uint32_t& k) {
        k = next.fetch_add(1, std::memory_order_relaxed);
        return k < shares;
    }

    // Runs the claimed share k and counts it finished.
    void run(std::uint32_t k) {
        (*share)(k);
        if (left.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        {
            std::lock_guard<std::mutex> hold(lock);
            done = true;
        }
        finished.notify_all();
    }

    void wait() {
        if (look_a_while([this] { return left.load(std::memory_order_acquire) == 0; })) return;
        std::unique_lock<std::mutex> hold(lock);
        finished.wait(hold, [this] { return done; });
    }
};

class Workers {
public:
    explicit Workers(std::uint32_t capacity) : capacity_(capacity) {}

    // Stops once no batch is waiting and joins every thread. A program that
    // ends on a worker thread cannot join that thread: then all are let go.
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

    // Offers the batch's shares to the workers, starting threads up to the
    // capacity (the caller takes shares too, so one fewer than the shares is
    // enough), and wakes as many sleeping ones as can help; false when there
    // is no thread at all to help.
    bool offer(const std::shared_ptr<Batch>& batch) {
        bool wake = false;
        {
            const std::unique_lock<std::mutex> hold = lock_soon(lock_);
            const std::size_t wanted = std::min<std::size_t>(capacity_, batch->shares - 1);
            while (threads_.size() < wanted) {
                try {
                    threads_.emplace_back([this] { run(); });
                } catch (const std::system_error&) {
                    // The system would not start another: the ones there are share the work.
                    break;
                }
            }
            if (threads_.empty()) return false;
            waiting_.push_back(batch);
            waiting_count_.fetch_add(1, std::memory_order_release);
            wake = sleeping_ > 0;
        }
        // Workers still looking for work find the batch without a wake-up.
        // A sleeping one is woken, and wakes the next if it finds shares
        // left: each wake-up costs its waker a while, so they are spread.
        if (wake) wake_.notify_one();
        return true;
    }

private:
    // Claims a share of the oldest batch that has one left; batches with
    // none left leave the list. `wake_next` tells whether a sleeping worker
    // could take another share. Called with the lock held.
    std::shared_ptr<Batch> claim(std::uint32_t& k, bool& wake_next) {
        while (!waiting_.empty()) {
            const std::shared_ptr<Batch>& front = waiting_.front();
            if (front->claim(k)) {
                wake_next = sleeping_ > 0 && front->next.load(std::memory_order_relaxed) < front->shares;
                return front;
            }
            waiting_.pop_front();
            waiting_count_.fetch_sub(1, std::memory_order_release);
        }
        return nullptr;
    }

    // Looks for a share for a while without taking the lock from anyone:
    // a worker that finds it held looks again rather than queue for it.
    std::shared_ptr<Batch> look_for_share(std::uint32_t& k, bool& wake_next) {
        std::shared_ptr<Batch> batch;
        look_a_while([&] {
            if (waiting_count_.load(std::memory_order_acquire) == 0 || !lock_.try_lock()) return false;
            batch = claim(k, wake_next);
            lock_.unlock();
            return batch != nullptr;
        });
        return batch;
    }

    void run() {
        worker_flag() = true;
        for (;;) {
            std::uint32_t k = 0;
            bool wake_next = false;
            std::shared_ptr<Batch> batch = look_for_share(k, wake_next);
            if (!batch) {
                std::unique_lock<std::mutex> hold = lock_soon(lock_);
                while (!(batch = claim(k, wake_next))) {
                    if (stopping_) return;
                    ++sleeping_;
                    wake_.wait(hold);
                    --sleeping_;
                }
            }
            if (wake_next) wake_.notify_one();
            // Stay with the batch while it has shares.
            do batch->run(k);
            while (batch->claim(k));
        }
    }

    const std::uint32_t capacity_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Batch>> waiting_;
    std::atomic<std::uint32_t> waiting_count_{0};  // waiting_.size(), read without the lock
    std::uint32_t sleeping_ = 0;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

Workers& workers() {
    static Workers pool(frame_worker_count() - 1);  // the caller is the last one
    return pool;
}

}  // namespace

bool on_frame_worker() { return worker_flag(); }

void run_frame_shares(std::uint32_t shares, const std::function<void(std::uint32_t k)>& share) {
    if (shares == 0) return;
    if (shares == 1 || on_frame_worker()) {
        const AsWorker flag;
        for (std::uint32_t k = 0; k < shares; ++k) share(k);
        return;
    }
    const auto batch = std::make_shared<Batch>();
    batch->share = &share;
    batch->shares = shares;
    batch->left.store(shares, std::memory_order_relaxed);
    workers().offer(batch);
    {
        const AsWorker flag;
        std::uint32_t k = 0;
        while (batch->claim(k)) batch->run(k);
    }
    batch->wait();
}

}  // namespace motion
