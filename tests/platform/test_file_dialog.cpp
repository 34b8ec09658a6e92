// The stand-in's file dialogs, with a fake chooser in zenity's place: a
// small script that records its arguments and answers as told.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/file_dialog.h"
#include "support/temp_home.h"

namespace {

// The tests expect each extension once as written and once in capitals.
const platform::FileFilter images{"Images", {"png", "jpg", "jpeg", "gif", "webp", "bmp", "ico"}};

// A chooser that writes its arguments, one a line, to args.txt beside it,
// prints `output` and exits with `code`.
std::filesystem::path fake_chooser(const std::filesystem::path& dir, const std::string& output, int code) {
    // The script writes each argument it receives on a line of its own, so the test sees exactly
    // what arrived. It then prints the answer file and exits with the given code.
    const auto script = dir / "fake-zenity";
    test_support::write_file(dir / "answer.txt", output);
    test_support::write_file(script, "#!/bin/sh\n"
                                     "printf '%s\\n' \"$@\" > '" + (dir / "args.txt").string() + "'\n"
                                     "cat '" + (dir / "answer.txt").string() + "'\n"
                                     "exit " + std::to_string(code) + "\n");
    ::chmod(script.c_str(), 0755);
    return script;
}

// Reads a file line by line with the line ends dropped. A file that cannot be opened gives an
// empty list.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

// All the lower-case patterns come first and then the capitals, all in a single filter argument.
TEST(FileChooser, AskForOneFileWithTheFilterInBothLetterCases) {
    EXPECT_EQ(platform::standin::zenity_arguments(images),
              (std::vector<std::string>{
                  "--file-selection", "--title=Open",
                  "--file-filter=Images | *.png *.jpg *.jpeg *.gif *.webp *.bmp *.ico "
                  "*.PNG *.JPG *.JPEG *.GIF *.WEBP *.BMP *.ICO"}));
}

TEST(FileChooser, SavingSuggestsTheNameAndAsksBeforeReplacing) {
    const platform::FileFilter design{"Morlo cursor", {"json"}};
    EXPECT_EQ(platform::standin::zenity_save_arguments(design, "my-cursor.json"),
              (std::vector<std::string>{"--file-selection", "--save", "--confirm-overwrite",
                                        "--filename=my-cursor.json", "--title=Save",
                                        "--file-filter=Morlo cursor | *.json *.JSON"}));
    test_support::TempHome home;
    const auto chooser = fake_chooser(home.root(), "/home/me/my-cursor.json\n", 0);
    EXPECT_EQ(platform::standin::chosen_with(chooser.string(),
                                             platform::standin::zenity_save_arguments(design, "my-cursor.json")),
              std::filesystem::path("/home/me/my-cursor.json"));
    EXPECT_EQ(lines(home.root() / "args.txt")[1], "--save");
}

TEST(FileChooser, ThePathPrintedIsTheChoice) {
    test_support::TempHome home;
    // Spaces and an apostrophe in the printed path come back unchanged; only the final line end
    // goes.
    const auto chooser = fake_chooser(home.root(), "/home/me/My Pictures/cat's cursor.png\n", 0);
    EXPECT_EQ(platform::standin::choose_file_with(chooser.string(), images),
              std::filesystem::path("/home/me/My Pictures/cat's cursor.png"));
}

TEST(FileChooser, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
    test_support::TempHome home;
    const auto chooser = fake_chooser(home.root(), "/tmp/a.png\n", 0);
    const auto marker = home.root() / "touched";
    // The name mixes quotes, a command substitution, a separator and backticks. Had a shell parsed
    // the arguments, touch would have created the marker.
    const platform::FileFilter odd{"My \"pics\" $(touch " + marker.string() + ") ; `id` *", {"png"}};
    ASSERT_TRUE(platform::standin::choose_file_with(chooser.string(), odd));
    const auto args = lines(home.root() / "args.txt");
    // Three lines, for the selection flag, the title and the filter, so the odd name was passed as
    // one argument.
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[2], "--file-filter=" + odd.name + " | *.png *.PNG");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(FileChooser, CancelFailureAndMissingProgramChooseNothing) {
    test_support::TempHome home;
    struct Case {
        const char* what;
        std::string output;
        int code;
    };
    // A non-zero exit means no choice even when a path was printed, and an exit of 0 still needs a
    // non-empty path.
    const Case cases[] = {
        {"cancel", "", 1},
        {"chooser error", "", 255},
        {"output but failed", "/tmp/a.png\n", 5},
        {"success without a path", "", 0},
        {"only a line end", "\n", 0},
    };
    for (const auto& c : cases) {
        const auto chooser = fake_chooser(home.root(), c.output, c.code);
        EXPECT_EQ(platform::standin::choose_file_with(chooser.string(), images), std::nullopt) << c.what;
    }
    // A path that does not exist and a bare name not found on PATH both give no choice rather than
    // an error.
    EXPECT_EQ(platform::standin::choose_file_with((home.root() / "no-such-program").string(), images), std::nullopt);
    EXPECT_EQ(platform::standin::choose_file_with("morlo-no-such-chooser-in-path", images), std::nullopt);
}

// Leading and trailing spaces belong to the path; an empty answer is no choice.
TEST(FileChooser, OnlyTheLastLineEndIsDropped) {
    EXPECT_EQ(platform::standin::chosen_path("/a/b.png\n"), std::filesystem::path("/a/b.png"));
    EXPECT_EQ(platform::standin::chosen_path("/a/b.png"), std::filesystem::path("/a/b.png"));
    EXPECT_EQ(platform::standin::chosen_path(" /a/b.png \n"), std::filesystem::path(" /a/b.png "));
    EXPECT_EQ(platform::standin::chosen_path(""), std::nullopt);
}
