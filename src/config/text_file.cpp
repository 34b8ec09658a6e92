#include "config/text_file.h"

#include <cerrno>
#include <fstream>
#include <limits>
#include <system_error>

#include "config/text_encoding.h"
#include "platform/platform.h"

namespace config {
namespace {

// The standard streams report failures only through errno.
std::string last_error_text() {
    int e = errno;
    return platform::os_error_text(std::error_code(e != 0 ? e : EIO, std::generic_category()));
}

}  // namespace

morlo::Result<std::string> read_text_file(const std::filesystem::path& file, std::uintmax_t max_bytes) {
    const auto too_large = [] { return morlo::fail("the file is too large"); };
    std::error_code size_error;
    if (const auto size = std::filesystem::file_size(file, size_error); !size_error && size > max_bytes)
        return too_large();
    std::string text;
    // The file buffer throws on a failed read (a folder, a device error):
    // no exception leaves this module, the error becomes the message.
    try {
        errno = 0;
        std::ifstream in(file, std::ios::binary);
        if (!in) return morlo::fail(last_error_text());
        char buf[1 << 16];
        for (;;) {
            std::streamsize n = in.rdbuf()->sgetn(buf, sizeof buf);
            if (n <= 0) break;
            // A file that grew since its size was read, or one without a size
            // (a pipe), still stops at the limit.
            if (static_cast<std::uintmax_t>(n) > max_bytes - text.size()) return too_large();
            text.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::exception&) {
        return morlo::fail(last_error_text());
    }
    if (!is_utf8(text)) return morlo::fail("stream did not contain valid UTF-8");
    return text;
}

morlo::Result<std::string> read_text_file(const std::filesystem::path& file) {
    return read_text_file(file, std::numeric_limits<std::uintmax_t>::max());
}

morlo::Status replace_file(const std::filesystem::path& file, std::string_view text) {
    auto temp = file;
    temp += ".tmp";
    std::error_code ignored;
    std::string write_error;
    try {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return morlo::fail(last_error_text());
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (out) out.close();
        if (!out) write_error = last_error_text();
    } catch (const std::exception&) {
        write_error = last_error_text();
    }
    if (!write_error.empty()) {
        std::filesystem::remove(temp, ignored);
        return morlo::fail(write_error);
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ignored);
        return morlo::fail(platform::os_error_text(ec));
    }
    return {};
}

}  // namespace config
