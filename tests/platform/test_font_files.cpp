#include <gtest/gtest.h>

#include <filesystem>

#include "platform/font_files.h"

namespace fs = std::filesystem;

TEST(WindowsFontFiles, TheFacesLieInTheFontsFolderTheSystemReports) {
    // Windows on another drive, in a folder of another name, with a name
    // outside ASCII, and where it usually lies.
    for (const fs::path& folder : {fs::path("D:\\WinNT\\Fonts"), fs::path(u8"E:\\Système\\Fonts"),
                                  fs::path("C:\\Windows\\Fonts")}) {
        const platform::FontFiles files = platform::windows_font_files(folder);
        const struct {
            const fs::path& file;
            const char* name;
        } faces[] = {{files.regular, "segoeui.ttf"}, {files.semibold, "seguisb.ttf"}, {files.bold, "segoeuib.ttf"}};
        for (const auto& face : faces) {
            EXPECT_EQ(face.file.parent_path(), folder) << face.file;
            EXPECT_EQ(face.file.filename(), face.name) << face.file;
        }
    }
}

TEST(WindowsFontFiles, NoReportedFolderGivesNoFiles) {
    // A bare "segoeui.ttf" would be read from whatever the working folder is.
    const platform::FontFiles files = platform::windows_font_files({});
    EXPECT_TRUE(files.regular.empty());
    EXPECT_TRUE(files.semibold.empty());
    EXPECT_TRUE(files.bold.empty());
}
