// "--apply" against what a user with bad luck or an attacker leaves behind:
// special or huge files where the design's files should be, a picture of too
// many frames, and the program killed while it writes the cursor files.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "platform/cursor_reader.h"
#include "platform/files.h"
#include "support/run_program.h"
#include "support/temp_home.h"
#include "support/temporary_files.h"

using namespace test_support;
using namespace std::chrono_literals;

namespace {

std::filesystem::path settings_folder(const TempHome& home) { return home.config() / "Morlo"; }

// The folders "--apply" writes files in.
std::vector<std::filesystem::path> program_folders(const TempHome& home) {
    return {settings_folder(home), home.state() / "morlo-standin"};
}

// Every animated-cursor file the program left in the settings folder and the
// stand-in's folder: the names of those the strict reader rejects.
std::vector<std::string> damaged_cursor_files(const TempHome& home) {
    std::vector<std::string> damaged;
    for (const auto& folder : program_folders(home)) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".ani") continue;
            auto text = platform::read_whole_file(entry.path(), platform::max_cursor_file_bytes);
            const std::vector<std::uint8_t> bytes(text ? text->begin() : std::string::iterator{},
                                                  text ? text->end() : std::string::iterator{});
            if (!text || !platform::read_ani_file(bytes)) damaged.push_back(entry.path().filename().string());
        }
    }
    return damaged;
}

// A still design showing the picture `name` in the test's home.
void write_image_design(const TempHome& home, const char* name) {
    write_file(settings_folder(home) / "settings.json",
               R"({"cursor": {"shape": "Image", "image_path": ")" + (home.root() / name).string() + "\"}}");
}

pid_t start_apply() {
    const std::string program = std::string(MORLO_BUILD_DIR) + "/morlo";
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), "--apply", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

}  // namespace

TEST(ApplyHostileFiles, SpecialFilesGiveOneErrorLineAndNoAbort) {
    struct Case {
        const char* what;
        void (*make)(const TempHome&);
        int exit_code;
        std::string err;
    };
    const Case cases[] = {
        {"image is a device",
         [](const TempHome& home) {
             std::filesystem::create_symlink("/dev/zero", home.root() / "zero.png");
             write_image_design(home, "zero.png");
         },
         1, "morlo: Couldn't open image: \"zero.png\" is not a regular file\n"},
        {"image is a pipe",
         [](const TempHome& home) {
             mkfifo((home.root() / "pipe.gif").c_str(), 0600);
             write_image_design(home, "pipe.gif");
         },
         1, "morlo: Couldn't open image: \"pipe.gif\" is not a regular file\n"},
        {"settings.json is a pipe",
         [](const TempHome& home) {
             std::filesystem::create_directories(settings_folder(home));
             mkfifo((settings_folder(home) / "settings.json").c_str(), 0600);
         },
         0, ""},
        {"300 frames of pixel art",
         [](const TempHome& home) {
             std::string frames;
             for (int i = 0; i < 300; ++i) frames += std::string(i ? "," : "") + "\"ff0000ff\"";
             write_file(settings_folder(home) / "settings.json",
                        R"({"cursor": {"art": {"w": 1, "h": 1, "frames": [)" + frames + "]}}}");
         },
         1, "morlo: This pixel cursor has more than 256 frames\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempHome home;
        c.make(home);
        auto run = run_program("morlo", {"--apply"}, home.root());
        EXPECT_EQ(run.exit_code, c.exit_code);
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(settings_folder(home) / "animated.ani"));
    }
}

TEST(ApplyHostileFiles, KillingApplyNeverLeavesAHalfWrittenCursorFile) {
    // An animated design on every role writes fourteen animated-cursor files.
    // The program is killed at random moments of a run, each run starting
    // from the files of the one before; every file left must read back whole.
    TempHome home;
    write_file(settings_folder(home) / "settings.json",
               R"({"cursor": {"anim": "Spinner"}, "replace_all": true})");
    const auto started = std::chrono::steady_clock::now();
    auto first = run_program("morlo", {"--apply"}, home.root());
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const auto whole_run = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(damaged_cursor_files(home), std::vector<std::string>{});

    std::mt19937 random(27);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(whole_run).count();
    std::uniform_int_distribution<long long> moment(0, micros);
    for (int kill_number = 0; kill_number < 50; ++kill_number) {
        const pid_t pid = start_apply();
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_EQ(damaged_cursor_files(home), std::vector<std::string>{}) << "kill " << kill_number;
    }

    // What the killed runs left goes at the next start, once it is older than
    // a minute: the test ages it rather than waiting.
    std::size_t left = 0;
    for (const auto& folder : program_folders(home)) {
        for (const auto& name : temporary_files_in(folder)) {
            std::filesystem::last_write_time(folder / name, std::filesystem::file_time_type::clock::now() - 2min);
            ++left;
        }
    }
    std::printf("the killed runs left %zu temporary files\n", left);
    auto last = run_program("morlo", {"--apply"}, home.root());
    ASSERT_EQ(last.exit_code, 0) << last.err;
    for (const auto& folder : program_folders(home))
        EXPECT_EQ(temporary_files_in(folder), std::vector<std::string>{}) << folder;
}

TEST(ApplyHostileFiles, TwoAppliesStartedTogetherBothSucceed) {
    // The sign-in "--apply" still running when the window applies on launch,
    // or two "--apply" at once: each writes the same fourteen files.
    TempHome home;
    write_file(settings_folder(home) / "settings.json",
               R"({"cursor": {"anim": "Spinner"}, "replace_all": true})");
    for (int pair = 0; pair < 40; ++pair) {
        const pid_t first = start_apply();
        const pid_t second = start_apply();
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        for (const pid_t pid : {first, second}) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "pair " << pair << ", status " << status;
        }
        ASSERT_EQ(damaged_cursor_files(home), std::vector<std::string>{}) << "pair " << pair;
    }
    // Every cursor file left reads back with the development tool too.
    std::size_t files = 0;
    for (const auto& folder : program_folders(home)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".ani") continue;
            auto info = run_program("morlo-tool", {"ani-info", entry.path().string()}, home.root());
            EXPECT_EQ(info.exit_code, 0) << entry.path() << ": " << info.err;
            ++files;
        }
        EXPECT_EQ(temporary_files_in(folder), std::vector<std::string>{}) << folder;
    }
    EXPECT_EQ(files, 28u);
}
