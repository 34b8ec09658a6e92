/*
 * Tests for the frame worker pool. run_frame_shares hands numbered shares to pool threads and to
 * the calling thread, frame_worker_count caps how many distinct threads take part, and
 * on_frame_worker reports whether the current thread is running a share. The tests check that pool
 * threads persist across calls, that a nested call stays on the asking thread in index order, and
 * that concurrent render_frames callers keep their frames apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "config/cursor_config.h"
#include "motion/frame_geometry.h"
#include "motion/frame_renderer.h"
#include "motion/frame_workers.h"

namespace {

// How many shares this thread has run; a new thread starts at 0.
int& shares_run_here() {
    // Being thread_local, the count lives as long as its thread, so a pool thread reused by a
    // later render still shows the shares it ran before.
    thread_local int count = 0;
    return count;
}

TEST(FrameWorkers, ThreadsLastFromOneRenderToTheNext) {
    const std::uint32_t shares = std::max(2u, motion::frame_worker_count()) * 4;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> on_used_worker{0};
    for (int round = 0; round < 5; ++round) {
        motion::run_frame_shares(shares, [&](std::uint32_t) {
            // Counts only a share that meets three conditions: it runs on a thread other than the
            // caller, it comes from round 1 on, and its thread's count is already above 0 from an
            // earlier share on that same thread.
            if (std::this_thread::get_id() != caller && round > 0 && shares_run_here() > 0) ++on_used_worker;
            ++shares_run_here();
            // Busy for a while (a short sleep may not sleep at all on Windows),
            // so that the caller cannot take every share itself.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
            while (std::chrono::steady_clock::now() < until) {
            }
        });
    }
    // Fresh threads for every render would each start at 0.
    EXPECT_GT(on_used_worker.load(), 0);
    EXPECT_FALSE(motion::on_frame_worker()) << "the caller is a worker only while it takes shares";
}

TEST(FrameWorkers, NeverMoreThreadsThanTheMachinesWorkerCount) {
    std::mutex lock;
    std::set<std::thread::id> threads;
    for (int round = 0; round < 4; ++round) {
        motion::run_frame_shares(16, [&](std::uint32_t) {
            std::lock_guard<std::mutex> hold(lock);
            threads.insert(std::this_thread::get_id());
        });
    }
    // Every thread that ran a share goes into the set, including the caller when it takes some, so
    // 16 shares over four rounds may touch at most frame_worker_count threads.
    EXPECT_LE(threads.size(), std::size_t(motion::frame_worker_count()));
    EXPECT_FALSE(motion::on_frame_worker());
}

TEST(FrameWorkers, AskedForFromAWorkerTheSharesRunThereInOrder) {
    std::mutex lock;
    std::vector<std::vector<std::uint32_t>> inner_order;
    std::atomic<int> elsewhere{0};
    motion::run_frame_shares(4, [&](std::uint32_t) {
        EXPECT_TRUE(motion::on_frame_worker());
        const std::thread::id outer = std::this_thread::get_id();
        std::vector<std::uint32_t> order;
        // A nested call from inside a share must run all five shares on the outer thread, so the
        // order vector needs no lock and records 0 through 4.
        motion::run_frame_shares(5, [&](std::uint32_t k) {
            if (std::this_thread::get_id() != outer) ++elsewhere;
            order.push_back(k);
        });
        std::lock_guard<std::mutex> hold(lock);
        inner_order.push_back(order);
    });
    EXPECT_EQ(elsewhere.load(), 0);
    ASSERT_EQ(inner_order.size(), 4u);
    for (const auto& order : inner_order) EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
}

TEST(FrameWorkers, SeveralCallersAtOnceEachGetTheirOwnFrames) {
    // Each caller stamps its own number and the frame's index into its frames.
    constexpr int kCallers = 4;
    const motion::FrameSpec spec{{0.5f, 0.5f}, {0.5f, 0.5f}, 1.0f, 1.0f, 30, 40};
    std::vector<int> right(kCallers, 0);  // not vector<bool>: each caller writes its own
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c) {
        callers.emplace_back([&, c] {
            const motion::DrawFrame stamp = [c](motion::Canvas& canvas, float t) {
                std::uint8_t* p = canvas.pixmap.data().data();
                p[0] = std::uint8_t(t * 30.0f + 0.5f);
                p[1] = std::uint8_t(c);
                p[3] = 255;
            };
            bool ok = true;
            for (int round = 0; round < 10; ++round) {
                // The last argument runs from 1 to 10 over the ten rounds, since round never
                // reaches 16.
                auto r = motion::render_frames(spec, config::CursorConfig{}, 1.0f, stamp, 1 + std::uint32_t(round % 16));
                ok = ok && r.ok() && r->frames.size() == 30;
                for (std::uint32_t i = 0; ok && i < 30; ++i) {
                    // Frame i holds t × 30 rounded in its first byte, so it passes only if it was
                    // drawn at a t that rounds there to i, and its second byte must carry this
                    // caller's own number.
                    ok = r->frames[i].rgba[0] == i && r->frames[i].rgba[1] == c;
                }
            }
            right[std::size_t(c)] = ok ? 1 : 0;
        });
    }
    for (std::thread& caller : callers) caller.join();
    for (int c = 0; c < kCallers; ++c) EXPECT_EQ(right[std::size_t(c)], 1) << "caller " << c;
}

}  // namespace
