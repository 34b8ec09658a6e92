// Replacing files while other writers replace the same file, and the clean-up
// of the temporary files a killed program leaves. On every system.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/files.h"
#include "support/temporary_files.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::TempFolder;
using test_support::temporary_files_in;
using test_support::write_file;

namespace {

// Writer i's version: one letter of its own over a length of its own, so a
// cut version or a mix of two shows.
std::string version(int writer) { return std::string(std::size_t(300'000 + 1'000 * writer), char('A' + writer)); }

bool is_a_whole_version(const std::string& text, int writers) {
    for (int i = 0; i < writers; ++i) {
        if (text == version(i)) return true;
    }
    return false;
}

void age(const fs::path& file, std::chrono::minutes by) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - by);
}

}  // namespace

TEST(FileWriters, WritersOfOneFileAtOnceEachSucceedAndEveryReadIsAWholeVersion) {
    TempFolder folder;
    const fs::path file = folder.root() / "animated.ani";
    constexpr int writers = 8;
    constexpr int rounds = 25;
    ASSERT_TRUE(platform::replace_file(file, version(0)));

    std::mutex mutex;
    std::vector<std::string> failures;
    auto note = [&](std::string what) {
        std::lock_guard lock(mutex);
        failures.push_back(std::move(what));
    };
    std::atomic<int> running{writers};
    std::atomic<int> reads{0};
    // Windows refuses to rename over a file while anyone has it open: the
    // reader leaves the writers a moment between its reads, as every reader
    // of the program's files does.
    std::thread reader([&] {
        while (running > 0) {
            auto text = platform::read_whole_file(file, 1 << 20);
            if (!text) note("read failed: " + text.error());
            else if (!is_a_whole_version(*text, writers)) note("read " + std::to_string(text->size()) + " mixed bytes");
            ++reads;
            std::this_thread::sleep_for(1ms);
        }
    });
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&, w] {
            const std::string mine = version(w);
            for (int r = 0; r < rounds; ++r) {
                if (auto written = platform::replace_file(file, mine); !written)
                    note("writer " + std::to_string(w) + ": " + written.error());
            }
            --running;
        });
    }
    for (auto& t : threads) t.join();
    reader.join();

    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_GT(reads.load(), 0);
    EXPECT_TRUE(is_a_whole_version(test_support::read_file(file), writers));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.root()), fs::directory_iterator()), 1);
}

TEST(FileWriters, TemporaryFilesAreKnownByName) {
    const std::pair<const char*, bool> cases[] = {
        {".morlo-4711-0.tmp", true},
        {".morlo-1-18446744073709551615.tmp", true},
        // The names earlier versions wrote beside their files.
        {"settings.json.tmp", true},
        {"animated.ani.tmp", true},
        {"cursor-32512.cur.tmp", true},
        {"run-key.tmp", true},
        // Anything else is someone else's.
        {".morlo-4711.tmp", false},
        {".morlo-a-1.tmp", false},
        {".morlo--1.tmp", false},
        {"morlo-1-2.tmp", false},
        {".json.tmp", false},
        {"notes.tmp", false},
        {"settings.json", false},
        {"settings.json.bad", false},
    };
    for (const auto& [name, temporary] : cases) EXPECT_EQ(platform::is_temporary_file_name(name), temporary) << name;
    EXPECT_TRUE(platform::is_temporary_file_name(platform::temporary_file_name(4711, 3)));
}

TEST(FileWriters, OnlyStaleTemporaryFilesAreRemoved) {
    TempFolder folder;
    const fs::path root = folder.root();
    const std::pair<const char*, bool> old_files[] = {
        {".morlo-12-0.tmp", true},
        {"editor-draft.json.tmp", true},
        {"notes.tmp", false},
        {"settings.json", false},
    };
    for (const auto& [name, removed] : old_files) {
        write_file(root / name, "left over");
        age(root / name, 2min);
    }
    // A writer still at work, and a folder of such a name.
    write_file(root / ".morlo-12-1.tmp", "being written");
    fs::create_directory(root / ".morlo-12-2.tmp");
    std::error_code ec;  // a folder's time cannot be set under Wine: there it stays new
    fs::last_write_time(root / ".morlo-12-2.tmp", fs::file_time_type::clock::now() - 2min, ec);
    write_file(root / "custom" / ".morlo-12-3.tmp", "in a folder below");
    age(root / "custom" / ".morlo-12-3.tmp", 2min);

    EXPECT_EQ(platform::remove_stale_temporary_files(root, 60s), 2);
    for (const auto& [name, removed] : old_files) EXPECT_EQ(fs::exists(root / name), !removed) << name;
    EXPECT_EQ(temporary_files_in(root), (std::vector<std::string>{".morlo-12-1.tmp", ".morlo-12-2.tmp"}));
    EXPECT_TRUE(fs::exists(root / "custom" / ".morlo-12-3.tmp"));
    EXPECT_EQ(platform::remove_stale_temporary_files(root / "no such folder", 60s), 0);
}
