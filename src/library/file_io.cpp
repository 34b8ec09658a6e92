/*
 * Reads a whole file into a string after classifying the path with filesystem::status. Writes a
 * file by filling a ".tmp" sibling and renaming it over the target. Streams give no error code of
 * their own, so errno is cleared before each stream step. last_io_error turns a leftover zero into
 * EIO, so a failure never reports success.
 */
#include "library/file_io.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace library {
namespace {

std::error_code last_io_error() {
    const int e = errno;
    return std::error_code(e != 0 ? e : EIO, std::generic_category());
}

}  // namespace

FileRead read_whole_file(const std::filesystem::path& path) {
    FileRead result;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // The not_found type is tested before ec, so a missing file gives no_such_file_or_directory
    // whatever status left in ec.
    if (status.type() == std::filesystem::file_type::not_found) {
        result.error = std::make_error_code(std::errc::no_such_file_or_directory);
        return result;
    }
    if (ec) {
        result.error = ec;
        return result;
    }
    if (std::filesystem::is_directory(status)) {
        result.error = std::make_error_code(std::errc::is_a_directory);
        return result;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = last_io_error();
        return result;
    }
    // Only badbit marks a read error here. On one, the partial bytes are cleared, so the caller
    // gets the whole file or nothing.
    result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        result.error = last_io_error();
        result.bytes.clear();
    }
    return result;
}

morlo::Status write_file_atomically(const std::filesystem::path& path, std::string_view text) {
    // Same folder, so the rename never crosses a file system; the extension
    // "tmp" keeps a leftover out of the saved-cursor listing.
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::error_code ignored;
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return morlo::fail(platform::os_error_text(last_io_error()));
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        // close runs only after the write and flush succeeded. The stream state after it also
        // catches errors that appear only when the file is closed.
        if (out) out.close();
        if (!out) {
            const auto err = last_io_error();
            std::filesystem::remove(temp, ignored);
            return morlo::fail(platform::os_error_text(err));
        }
    }
    std::error_code ec;
    // On any failure from here on, the temporary file is removed and the target keeps its old
    // content.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ignored);
        return morlo::fail(platform::os_error_text(ec));
    }
    return {};
}

}  // namespace library
