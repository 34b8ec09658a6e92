// The writer of record files: jobs off the caller's thread, in order, the
// newest job for a file taking the place of one not yet started, finished
// before the writer goes; and readers that wait for the writes of a file.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "config/file_writer.h"

namespace {

using namespace std::chrono_literals;
using config::FileWriter;
using config::WriteOutcome;

// Threads for the writers of one test, waited for at its end.
struct Threads {
    std::vector<std::thread> running;
    FileWriter::Start start() {
        return [this](std::function<void()> body) { running.emplace_back(std::move(body)); };
    }
    ~Threads() {
        for (auto& t : running) t.join();
    }
};

// A job that holds the writer until the test opens it.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;

    FileWriter::Job job() {
        return [this] {
            std::unique_lock lk(lock);
            entered = true;
            changed.notify_all();
            changed.wait(lk, [&] { return open; });
            return WriteOutcome{};
        };
    }
    void wait_entered() {
        std::unique_lock lk(lock);
        changed.wait(lk, [&] { return entered; });
    }
    void release() {
        std::lock_guard lk(lock);
        open = true;
        changed.notify_all();
    }
};

// A job that notes its name in the log.
FileWriter::Job logging(std::vector<std::string>& log, std::mutex& lock, std::string name) {
    return [&log, &lock, name] {
        std::lock_guard guard(lock);
        log.push_back(name);
        return WriteOutcome{};
    };
}

std::vector<std::uint32_t> tags_of(const std::vector<config::WriteDone>& done) {
    std::vector<std::uint32_t> tags;
    for (const auto& d : done) tags.push_back(d.tag);
    return tags;
}

TEST(FileWriter, WithoutAThreadEveryJobRunsBeforeWriteReturns) {
    FileWriter writer;
    bool ran = false;
    writer.write("/records/a.json", 7, [&] {
        ran = true;
        return WriteOutcome{morlo::fail("disk full"), std::nullopt};
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(writer.pending(), 0u);
    const auto done = writer.take_done();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].file, "/records/a.json");
    EXPECT_EQ(done[0].tag, 7u);
    EXPECT_EQ(done[0].outcome.status.error(), "disk full");
    EXPECT_TRUE(writer.take_done().empty());
}

TEST(FileWriter, JobsRunInOrderAndTheNewestWaitingJobForAFileWins) {
    Threads threads;
    std::vector<std::string> log;
    std::mutex log_lock;
    Gate gate;
    {
        FileWriter writer(threads.start());
        writer.write("/records/first.json", 1, gate.job());
        gate.wait_entered();  // the first job runs: the rest wait behind it
        writer.write("/records/settings.json", 2, logging(log, log_lock, "settings, old"));
        writer.write("/records/draft.json", 3, logging(log, log_lock, "draft"));
        writer.write("/records/settings.json", 2, logging(log, log_lock, "settings, new"));
        // A job of another kind for the file waits its turn behind the others.
        writer.write("/records/draft.json", 4, logging(log, log_lock, "draft removed"));
        // The running job's file is written again after it, not in its place.
        writer.write("/records/first.json", 1, logging(log, log_lock, "first, again"));
        EXPECT_EQ(writer.pending(), 5u);
        EXPECT_EQ(writer.pending_in("/records"), 5u);
        EXPECT_EQ(writer.pending_in("/elsewhere"), 0u);
        EXPECT_EQ(writer.pending_for("/records/first.json"), 2u);  // the running job and its next
        EXPECT_EQ(writer.pending_for("/records/./draft.json"), 2u);
        gate.release();
        writer.finish();
        EXPECT_EQ(writer.pending(), 0u);
        EXPECT_EQ(tags_of(writer.take_done()), (std::vector<std::uint32_t>{1, 2, 3, 4, 1}));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"settings, new", "draft", "draft removed", "first, again"}));
}

TEST(FileWriter, AJobNeverPassesOneOfAnotherKindForItsFile) {
    // Save (1) and delete (2) jobs of one file, asked for while the writer is
    // busy: what runs, in order.
    struct Case {
        std::vector<std::pair<std::uint32_t, std::string>> asked;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases = {
        {{{1, "save 1"}, {2, "delete"}, {1, "save 2"}}, {"save 1", "delete", "save 2"}},
        {{{1, "save 1"}, {2, "delete 1"}, {1, "save 2"}, {2, "delete 2"}},
         {"save 1", "delete 1", "save 2", "delete 2"}},
        {{{2, "delete 1"}, {1, "save"}, {2, "delete 2"}}, {"delete 1", "save", "delete 2"}},
        // Only the last waiting job gives way to one of its kind.
        {{{1, "save 1"}, {1, "save 2"}, {2, "delete"}, {2, "delete again"}, {1, "save 3"}},
         {"save 2", "delete again", "save 3"}},
    };
    for (const Case& c : cases) {
        Threads threads;
        std::vector<std::string> log;
        std::mutex log_lock;
        Gate gate;
        FileWriter writer(threads.start());
        writer.write("/records/busy.json", 9, gate.job());
        gate.wait_entered();
        for (const auto& [tag, name] : c.asked) writer.write("/records/custom/c1.json", tag, logging(log, log_lock, name));
        gate.release();
        writer.finish();
        EXPECT_EQ(log, c.ran) << c.asked.size() << " jobs asked for";
    }
}

TEST(FileWriter, AnOutcomeIsAwaitedUntilItIsTaken) {
    Threads threads;
    Gate gate;
    FileWriter writer(threads.start());
    EXPECT_FALSE(writer.outcome_awaited());
    writer.write("/records/a.json", 1, gate.job());
    gate.wait_entered();
    EXPECT_TRUE(writer.outcome_awaited());
    gate.release();
    writer.finish();
    // Run, but nobody has been told yet.
    EXPECT_EQ(writer.pending(), 0u);
    EXPECT_TRUE(writer.outcome_awaited());
    EXPECT_EQ(writer.take_done().size(), 1u);
    EXPECT_FALSE(writer.outcome_awaited());
}

TEST(FileWriter, GoingAwayRunsTheJobsStillQueued) {
    Threads threads;
    std::vector<std::string> log;
    std::mutex log_lock;
    Gate gate;
    std::thread opener;
    {
        FileWriter writer(threads.start());
        writer.write("/records/a.json", 1, gate.job());
        gate.wait_entered();
        writer.write("/records/b.json", 2, logging(log, log_lock, "b"));
        writer.write("/records/c.json", 3, logging(log, log_lock, "c"));
        opener = std::thread([&] {
            std::this_thread::sleep_for(20ms);
            gate.release();
        });
    }
    opener.join();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
}

TEST(FileWriter, RunningOutOfMemoryFailsTheJobOnly) {
    Threads threads;
    FileWriter writer(threads.start());
    writer.write("/records/big.json", 1, []() -> WriteOutcome { throw std::bad_alloc(); });
    writer.write("/records/small.json", 2, [] { return WriteOutcome{}; });
    writer.finish();
    const auto done = writer.take_done();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].outcome.status.error(), "out of memory");
    EXPECT_TRUE(done[1].outcome.status.ok());
}

TEST(FileWriter, ReadersOfAFileWaitForItsQueuedWritesOnly) {
    Threads threads;
    Gate gate;
    FileWriter writer(threads.start());
    writer.write("/records/custom/a.json", 1, gate.job());
    gate.wait_entered();
    writer.write("/records/custom/b.json", 2, [] { return WriteOutcome{}; });

    config::wait_for_writes("/records/settings.json");  // nothing queued for it: no wait
    config::wait_for_writes_in("/records");             // nor in this folder itself

    std::atomic<int> through = 0;
    std::thread file_reader([&] {
        config::wait_for_writes("/records/custom/../custom/a.json");
        ++through;
    });
    std::thread folder_reader([&] {
        config::wait_for_writes_in("/records/custom/");
        ++through;
    });
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(through.load(), 0);
    gate.release();
    file_reader.join();
    folder_reader.join();
    EXPECT_EQ(through.load(), 2);
}

}  // namespace
