// "--apply" against what a user with bad luck or an attacker leaves behind:
// special or huge files where the design's files should be, a picture of too
// many frames, the program killed while it writes the cursor files, and
// other installs running at the same time.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

#include "platform/cursor_reader.h"
#include "platform/files.h"
#include "platform/install_lock.h"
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

// Starts "morlo --apply" in the test's environment, with the settings folder
// under `config_home` when one is given.
pid_t start_apply(const std::filesystem::path& config_home = {}) {
    const std::string program = std::string(MORLO_BUILD_DIR) + "/morlo";
    // The environment is made before fork: the child only calls exec.
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (config_home.empty() || !std::string_view(*e).starts_with("XDG_CONFIG_HOME=")) env.emplace_back(*e);
    }
    if (!config_home.empty()) env.push_back("XDG_CONFIG_HOME=" + config_home.string());
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--apply"), nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    return pid;
}

bool exited_with_zero(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The installed cursors: each role file of the stand-in by name, with its bytes.
using RoleFiles = std::map<std::string, std::string>;

RoleFiles installed_roles(const TempHome& home) {
    RoleFiles roles;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(home.state() / "morlo-standin", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("cursor-")) roles[name] = read_file(entry.path());
    }
    return roles;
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

TEST(ApplyTogether, TwoDesignsAppliedAtOnceLeaveOneWholeSet) {
    // Two users' programs, or the sign-in "--apply" and a window, installing
    // different designs on every role of one system at the same moment: the
    // roles all come from one of them. A role file is told apart by its
    // bytes, against what each design installs alone.
    TempHome home;
    const std::filesystem::path config_home[2] = {home.root() / "a", home.root() / "b"};
    // One animation in two colours: both take as long to render, so that
    // their installs overlap as often as they can.
    const char* designs[2] = {R"({"cursor": {"anim": "Spinner"}, "replace_all": true})",
                              R"({"cursor": {"anim": "Spinner", "anim_hue": 180}, "replace_all": true})"};
    RoleFiles alone[2];
    for (int design = 0; design < 2; ++design) {
        write_file(config_home[design] / "Morlo" / "settings.json", designs[design]);
        ASSERT_TRUE(exited_with_zero(start_apply(config_home[design])));
        alone[design] = installed_roles(home);
        ASSERT_EQ(alone[design].size(), 14u);
    }
    for (const auto& [name, bytes] : alone[0]) ASSERT_NE(bytes, alone[1][name]) << name;

    int wins[2] = {0, 0};
    for (int round = 0; round < 30; ++round) {
        // Each starts first in turn.
        const pid_t first = start_apply(config_home[round % 2]);
        const pid_t second = start_apply(config_home[1 - round % 2]);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        EXPECT_TRUE(exited_with_zero(first)) << "round " << round;
        EXPECT_TRUE(exited_with_zero(second)) << "round " << round;

        // One letter per role: A or B for the design whose file it holds.
        const RoleFiles roles = installed_roles(home);
        std::string origins;
        for (const auto& [name, bytes] : roles)
            origins += bytes == alone[0].at(name) ? 'A' : bytes == alone[1].at(name) ? 'B' : '?';
        if (origins == std::string(14, 'A')) ++wins[0];
        else if (origins == std::string(14, 'B')) ++wins[1];
        else ADD_FAILURE() << "round " << round << ": " << origins;
    }
    std::printf("of 30 rounds, the first design won %d and the second %d\n", wins[0], wins[1]);
}

TEST(ApplyTogether, AnApplyWaitsForAnInstallUnderWayAndThenInstalls) {
    TempHome home;
    write_file(settings_folder(home) / "settings.json", R"({"cursor": {"anim": "Spinner"}, "replace_all": true})");
    auto held = platform::lock_cursor_installs(std::chrono::seconds(60));
    ASSERT_TRUE(held) << held.error();
    const pid_t apply = start_apply();
    ASSERT_GT(apply, 0);
    // Spinner renders in a fraction of this; a program that did not wait
    // would have ended. One on a slow machine still rendering passes too.
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(waitpid(apply, nullptr, WNOHANG), 0) << "the program ended while the lock was held";
    EXPECT_EQ(installed_roles(home).size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(settings_folder(home) / "animated.ani"));

    held->reset();
    EXPECT_TRUE(exited_with_zero(apply));
    EXPECT_EQ(installed_roles(home).size(), 14u);
}
