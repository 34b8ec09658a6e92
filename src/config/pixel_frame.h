#pragma once
// PixelFrame: the pixels of one frame of a pixel-art cursor, row by row from
// the top, each a 32-bit value whose bytes, lowest first, are r, g, b, a.
//
// Copies share one buffer until one of them is written: an art of 256 frames
// of 256 × 256 holds 64 MiB of pixels, and the editor's history, its saved
// copy, the design, the settings last written and the saved-cursor list all
// keep copies of it. Only the frames an edit touches are ever duplicated.
//
// Reading through a const frame never copies. Any non-const access (the
// non-const operator[], data(), begin(), end(), a std::span<std::uint32_t>
// made from it) first takes a buffer of the frame's own. A pointer or span
// obtained that way is the frame's alone until the frame is next copied: a
// copy made while it is held shares the buffer again, and a write through the
// old pointer would show in both. Take such views after copying, not before.
//
// One frame object belongs to one thread at a time, as any value does; the
// buffer shared between copies held by different threads is only ever read.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace config {

class PixelFrame {
public:
    using value_type = std::uint32_t;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = std::uint32_t&;
    using const_reference = const std::uint32_t&;
    using pointer = std::uint32_t*;
    using const_pointer = const std::uint32_t*;
    using iterator = std::uint32_t*;
    using const_iterator = const std::uint32_t*;

    PixelFrame() = default;
    explicit PixelFrame(std::size_t count, std::uint32_t value = 0)
        : pixels_(count ? std::make_shared<std::vector<std::uint32_t>>(count, value) : nullptr) {}
    PixelFrame(std::initializer_list<std::uint32_t> pixels) : PixelFrame(std::vector<std::uint32_t>(pixels)) {}
    // Takes the vector's pixels over.
    PixelFrame(std::vector<std::uint32_t> pixels)
        : pixels_(pixels.empty() ? nullptr : std::make_shared<std::vector<std::uint32_t>>(std::move(pixels))) {}
    template <std::input_iterator It>
    PixelFrame(It first, It last) : PixelFrame(std::vector<std::uint32_t>(first, last)) {}

    std::size_t size() const noexcept { return pixels_ ? pixels_->size() : 0; }
    bool empty() const noexcept { return size() == 0; }

    const std::uint32_t* data() const noexcept { return pixels_ ? pixels_->data() : nullptr; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size(); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    const std::uint32_t& operator[](std::size_t i) const noexcept { return (*pixels_)[i]; }
    const std::uint32_t& front() const noexcept { return pixels_->front(); }
    const std::uint32_t& back() const noexcept { return pixels_->back(); }

    std::uint32_t* data() { return pixels_ ? own().data() : nullptr; }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    std::uint32_t& operator[](std::size_t i) { return own()[i]; }
    std::uint32_t& front() { return own().front(); }
    std::uint32_t& back() { return own().back(); }

    void assign(std::size_t count, std::uint32_t value) { *this = PixelFrame(count, value); }
    void resize(std::size_t count, std::uint32_t value = 0) { own().resize(count, value); }
    void push_back(std::uint32_t value) { own().push_back(value); }
    void pop_back() { own().pop_back(); }
    void clear() noexcept { pixels_.reset(); }

    // True when both hold the very same buffer, and so the same pixels.
    bool shares_pixels_with(const PixelFrame& other) const noexcept { return pixels_ == other.pixels_; }

    // The same pixels; a shared buffer answers without looking at them.
    friend bool operator==(const PixelFrame& a, const PixelFrame& b) noexcept {
        if (a.shares_pixels_with(b)) return true;
        const std::size_t n = a.size();
        return n == b.size() && (n == 0 || std::memcmp(a.data(), b.data(), n * sizeof(std::uint32_t)) == 0);
    }

private:
    // The buffer, made the frame's own first when another copy shares it.
    std::vector<std::uint32_t>& own() {
        if (!pixels_) {
            pixels_ = std::make_shared<std::vector<std::uint32_t>>();
        } else if (pixels_.use_count() != 1) {
            pixels_ = std::make_shared<std::vector<std::uint32_t>>(*pixels_);
        } else {
            // The last other copy may have gone on another thread: its reads
            // of the buffer come before the writes about to be made here.
            std::atomic_thread_fence(std::memory_order_acquire);
        }
        return *pixels_;
    }

    std::shared_ptr<std::vector<std::uint32_t>> pixels_;  // none while empty
};

}  // namespace config
