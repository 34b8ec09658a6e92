#pragma once
// An unbounded first-in-first-out channel between two threads. Each end has
// one owner; dropping an end closes the channel for the other: a receiver
// still gets what was sent before its sender went away, a sender learns that
// nobody listens any more.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace morlo {

namespace detail {

template <class T>
struct ChannelCore {
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<T> queue;
    bool sender_gone = false;
    bool receiver_gone = false;
};

}  // namespace detail

template <class T>
class Sender {
public:
    Sender() = default;
    explicit Sender(std::shared_ptr<detail::ChannelCore<T>> core) : core_(std::move(core)) {}
    Sender(Sender&&) noexcept = default;
    Sender& operator=(Sender&& other) noexcept {
        if (this != &other) {
            close();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;
    ~Sender() { close(); }

    // False when the receiver has been dropped; the value is then lost.
    bool send(T value) {
        if (!core_) return false;
        {
            std::lock_guard guard(core_->lock);
            if (core_->receiver_gone) return false;
            core_->queue.push_back(std::move(value));
        }
        core_->arrived.notify_one();
        return true;
    }

private:
    void close() {
        if (!core_) return;
        {
            std::lock_guard guard(core_->lock);
            core_->sender_gone = true;
        }
        core_->arrived.notify_all();
        core_.reset();
    }

    std::shared_ptr<detail::ChannelCore<T>> core_;
};

// What a receiver finds when it looks without waiting.
enum class Poll { Value, Empty, Closed };

template <class T>
class Receiver {
public:
    Receiver() = default;
    explicit Receiver(std::shared_ptr<detail::ChannelCore<T>> core) : core_(std::move(core)) {}
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&& other) noexcept {
        if (this != &other) {
            close();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver() { close(); }

    // Waits for the next value; none once the sender is gone and the queue
    // is drained.
    std::optional<T> recv() {
        if (!core_) return std::nullopt;
        std::unique_lock guard(core_->lock);
        core_->arrived.wait(guard, [&] { return !core_->queue.empty() || core_->sender_gone; });
        return take(guard);
    }

    // Never waits. Values sent before the sender went away still come out
    // before Closed is reported.
    Poll try_recv(std::optional<T>& out) {
        out.reset();
        if (!core_) return Poll::Closed;
        std::unique_lock guard(core_->lock);
        out = take(guard);
        if (out) return Poll::Value;
        return core_->sender_gone ? Poll::Closed : Poll::Empty;
    }

private:
    std::optional<T> take(std::unique_lock<std::mutex>&) {
        if (core_->queue.empty()) return std::nullopt;
        std::optional<T> value(std::move(core_->queue.front()));
        core_->queue.pop_front();
        return value;
    }

    void close() {
        if (!core_) return;
        {
            std::lock_guard guard(core_->lock);
            core_->receiver_gone = true;
            core_->queue.clear();
        }
        core_.reset();
    }

    std::shared_ptr<detail::ChannelCore<T>> core_;
};

template <class T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
    auto core = std::make_shared<detail::ChannelCore<T>>();
    return {Sender<T>(core), Receiver<T>(core)};
}

}  // namespace morlo
