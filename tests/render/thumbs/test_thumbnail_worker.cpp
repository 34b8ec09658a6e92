/*
 * Drives the thumbnail worker on its own thread through two channels, with a renderer that blocks
 * each render until the test hands out passes, so a test decides which requests are waiting when a
 * render ends. The tests pin down the order of work: the newest waiting request goes first, and a
 * repeated index replaces the waiting one. They also check that a failed render sends nothing,
 * that animations over 16 frames arrive halved, and how the worker ends when either channel end
 * goes away. The worker's thread calls the shared GatedRender, and the test thread gates it.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "render/thumbs/thumbnail_worker.h"

using render::ThumbnailRequest;
using render::ThumbnailResult;

namespace {

// A renderer that holds each render until the test lets it go, and records
// the order of the designs it was asked for (by their size).
class GatedRender {
public:
    // Called on the worker's thread. The size is recorded before blocking, so wait_started can
    // tell the test that a render has begun, and each call then uses up one pass. A negative size
    // fails. A rotation of n gives n 1×1 frames whose red byte is the frame's number, so rotation
    // 3 gives red 0, 1, 2 at 40 ms.
    morlo::Result<render::Rendered> operator()(const config::CursorConfig& design, float scale) {
        std::unique_lock guard(lock_);
        started_.push_back(static_cast<int>(design.size));
        changed_.notify_all();
        changed_.wait(guard, [&] { return passes_ > 0; });
        --passes_;
        if (design.size < 0) return morlo::fail("cannot render");
        render::Rendered r;
        // The design's rotation stands for its frame count.
        const int frames = std::max(1, static_cast<int>(design.rotation));
        for (int i = 0; i < frames; ++i) {
            render::Frame f;
            f.width = f.height = 1;
            f.rgba = {static_cast<std::uint8_t>(i), 0, 0, 255};
            r.frames.push_back(f);
        }
        r.frame_ms = frames > 1 ? 40 : 0;
        r.pixelated = scale == 2.0f;
        return r;
    }
    // Passes left over let later renders run straight through without waiting.
    void let_go(int n) {
        std::lock_guard guard(lock_);
        passes_ += n;
        changed_.notify_all();
    }
    void wait_started(std::size_t n) {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return started_.size() >= n; });
    }
    std::vector<int> started() {
        std::lock_guard guard(lock_);
        return started_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<int> started_;
    // Renders allowed to finish; zero until let_go, so every render blocks by default.
    int passes_ = 0;
};

// The size doubles as the request's name in started(), and the frame count travels in the
// rotation, which GatedRender reads back.
ThumbnailRequest request(std::uint64_t index, float size, int frames = 1) {
    ThumbnailRequest r;
    r.design.size = size;
    r.design.rotation = static_cast<float>(frames);
    r.index = index;
    r.scale = 1.0f;
    return r;
}

struct Worker {
    GatedRender render;
    std::optional<morlo::Sender<ThumbnailRequest>> requests;
    std::optional<morlo::Receiver<ThumbnailResult>> results;
    std::thread thread;

    Worker() {
        auto [req_tx, req_rx] = morlo::make_channel<ThumbnailRequest>();
        auto [res_tx, res_rx] = morlo::make_channel<ThumbnailResult>();
        requests = std::move(req_tx);
        results = std::move(res_rx);
        thread = std::thread([this, rx = std::move(req_rx), tx = std::move(res_tx)]() mutable {
            render::thumbnail_worker(std::move(rx), std::move(tx),
                                     [this](const config::CursorConfig& d, float s) { return render(d, s); });
        });
    }
    // The order matters. Closing the request sender stops new work, the passes free a render that
    // may be blocked, and dropping the receiver makes the worker's next send fail, so join does
    // not wait on whatever the test left pending.
    ~Worker() {
        requests.reset();
        render.let_go(1000);
        results.reset();
        thread.join();
    }
    // Collects the indices of up to n results in arrival order, stopping early if recv returns
    // nothing.
    std::vector<std::uint64_t> take(std::size_t n) {
        std::vector<std::uint64_t> got;
        while (got.size() < n) {
            auto r = results->recv();
            if (!r) break;
            got.push_back(r->index);
        }
        return got;
    }
};

}  // namespace

TEST(ThumbnailWorker, RendersNewestFirstAndNeverDropsARequest) {
    Worker w;
    w.requests->send(request(0, 10));
    w.render.wait_started(1);
    // A, B, C arrive while 0 renders.
    w.requests->send(request(1, 11));
    w.requests->send(request(2, 12));
    w.requests->send(request(3, 13));
    // Lets request 0 finish while 1, 2 and 3 all wait, so the next render shows which one the
    // worker picks.
    w.render.let_go(1);
    w.render.wait_started(2);
    // D arrives while C renders: it comes before B and A.
    w.requests->send(request(4, 14));
    // Enough passes for every remaining render, which then follow newest first: 4, then 2, then 1.
    w.render.let_go(10);
    EXPECT_EQ(w.take(5), (std::vector<std::uint64_t>{0, 3, 4, 2, 1}));
    EXPECT_EQ(w.render.started(), (std::vector<int>{10, 13, 14, 12, 11}));
}

TEST(ThumbnailWorker, AnIndexStillWaitingIsRenderedOnce) {
    Worker w;
    w.requests->send(request(0, 10));
    w.render.wait_started(1);
    w.requests->send(request(1, 11));
    w.requests->send(request(2, 12));
    w.requests->send(request(1, 21));  // asked again: the newer request replaces the waiting one
    w.render.let_go(10);
    EXPECT_EQ(w.take(3), (std::vector<std::uint64_t>{0, 1, 2}));
    // Size 11 never appears because the replaced request is dropped, and 21 comes before 12, so
    // the re-sent request counts as the newest.
    EXPECT_EQ(w.render.started(), (std::vector<int>{10, 21, 12}));
}

TEST(ThumbnailWorker, AFailedRenderSendsNothingAndTheWorkerGoesOn) {
    Worker w;
    // Passes are handed out first, so no render blocks and the failure at index 7 only has to
    // leave the worker running for index 8.
    w.render.let_go(10);
    w.requests->send(request(7, -1));
    w.requests->send(request(8, 10));
    auto got = w.take(1);
    EXPECT_EQ(got, std::vector<std::uint64_t>{8});
}

TEST(ThumbnailWorker, LongAnimationsArriveHalvedWithTwiceTheFrameTime) {
    struct Case {
        int frames;
        std::size_t arrive;
        std::uint32_t frame_ms;
    };
    // Each case is frames sent, frames received and frame time in ms. Up to 16 frames pass
    // unchanged, while 17 frames keep 0, 2, …, 16, which is 9, and the renderer's 40 ms becomes
    // 80.
    const Case cases[] = {{1, 1, 0}, {16, 16, 40}, {17, 9, 80}, {24, 12, 80}, {64, 32, 80}};
    Worker w;
    w.render.let_go(100);
    for (const auto& c : cases) {
        // The frame count doubles as the index, and each request waits for its answer before the
        // next is sent, so no choice among waiting requests comes into play.
        w.requests->send(request(static_cast<std::uint64_t>(c.frames), 10, c.frames));
        auto r = w.results->recv();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->frames.size(), c.arrive) << c.frames;
        EXPECT_EQ(r->frame_ms, c.frame_ms) << c.frames;
        // Frames 0, 2, 4, … are the ones kept.
        for (std::size_t k = 0; k < r->frames.size(); ++k)
            EXPECT_EQ(r->frames[k].rgba[0], c.arrive == static_cast<std::size_t>(c.frames) ? k : 2 * k);
    }
}

TEST(ThumbnailWorker, DroppingTheRequestSenderFinishesWhatIsPending) {
    GatedRender render;
    auto [req_tx, req_rx] = morlo::make_channel<ThumbnailRequest>();
    auto [res_tx, res_rx] = morlo::make_channel<ThumbnailResult>();
    std::thread t([&, rx = std::move(req_rx), tx = std::move(res_tx)]() mutable {
        render::thumbnail_worker(std::move(rx), std::move(tx),
                                 [&](const config::CursorConfig& d, float s) { return render(d, s); });
    });
    req_tx.send(request(0, 10));
    render.wait_started(1);
    req_tx.send(request(1, 11));
    req_tx.send(request(2, 12));
    { auto gone = std::move(req_tx); }
    render.let_go(10);
    t.join();  // ends by itself once everything pending is answered
    std::vector<std::uint64_t> got;
    while (auto r = res_rx.recv()) got.push_back(r->index);
    EXPECT_EQ(got, (std::vector<std::uint64_t>{0, 2, 1}));
}

TEST(ThumbnailWorker, DroppingTheResultReceiverEndsItAtTheNextFinishedRender) {
    GatedRender render;
    auto [req_tx, req_rx] = morlo::make_channel<ThumbnailRequest>();
    auto [res_tx, res_rx] = morlo::make_channel<ThumbnailResult>();
    std::thread t([&, rx = std::move(req_rx), tx = std::move(res_tx)]() mutable {
        render::thumbnail_worker(std::move(rx), std::move(tx),
                                 [&](const config::CursorConfig& d, float s) { return render(d, s); });
    });
    req_tx.send(request(0, 10));
    // Request 1 is sent before the render of 0 is released, so it is waiting when the receiver
    // goes.
    req_tx.send(request(1, 11));
    render.wait_started(1);
    { auto gone = std::move(res_rx); }
    // Only one pass: had the worker gone on to render request 1, it would block with no pass and
    // join would never return.
    render.let_go(1);
    t.join();  // the first answer found nobody: nothing more is rendered
    EXPECT_EQ(render.started().size(), 1u);
}

TEST(ThumbnailWorker, EveryOtherFrameKeepsEvenFramesAndDoublesTheTime) {
    render::Rendered r;
    // Five 1×1 frames whose first byte is the frame's number, so the kept ones can be told apart.
    for (int i = 0; i < 5; ++i) r.frames.push_back(render::Frame{{static_cast<std::uint8_t>(i)}, 1, 1, 0, 0});
    r.frame_ms = 30;
    r.pixelated = true;
    // Keeps frames 0, 2 and 4 of five, doubles 30 ms to 60 and carries the pixelated flag over.
    auto half = render::every_other_frame(r);
    ASSERT_EQ(half.frames.size(), 3u);
    EXPECT_EQ(half.frames[2].rgba[0], 4);
    EXPECT_EQ(half.frame_ms, 60u);
    EXPECT_TRUE(half.pixelated);
}
