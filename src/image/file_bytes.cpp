/*
 * Reads a file whole into a byte vector through C stdio, 64 KiB at a time, opening wide paths on
 * Windows and narrow ones elsewhere. The unique_ptr with FileCloser closes the handle on every
 * return.
 */
#include "image/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/platform.h"

namespace render {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::FILE* open_for_reading(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

morlo::Result<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path) {
    // errno is cleared first so that an open failing without setting it reports ENOENT rather than
    // a stale code.
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(open_for_reading(path));
    if (!file) return morlo::fail(platform::os_error_text(errno ? errno : ENOENT));
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        errno = 0;
        std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.insert(bytes.end(), chunk, chunk + n);
        // A short read means end of file or an error. ferror tells the two apart, and on an error
        // the bytes gathered so far are dropped.
        if (n < sizeof chunk) {
            if (std::ferror(file.get())) return morlo::fail(platform::os_error_text(errno ? errno : EIO));
            break;
        }
    }
    return bytes;
}

}  // namespace render
