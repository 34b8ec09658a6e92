#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <utility>

#include "platform/file_messages.h"
#include "platform/platform.h"

namespace platform {
namespace {

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string errno_text() { return os_error_text(errno != 0 ? errno : EIO); }

morlo::Status write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure instead of being retried, so this loop cannot
        // spin forever.
        if (n <= 0) return morlo::fail(errno_text());
        bytes.remove_prefix(std::size_t(n));
    }
    return {};
}

}  // namespace

morlo::Result<std::string> read_whole_file(const std::filesystem::path& file, std::uint64_t max_bytes) {
    // Non-blocking, so that opening a pipe with no writer returns at once;
    // it is refused below before anything is read from it.
    Fd in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (in.fd < 0) return morlo::fail(errno_text());
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return morlo::fail(errno_text());
    if (S_ISDIR(st.st_mode)) return morlo::fail(os_error_text(EISDIR));
    if (!S_ISREG(st.st_mode)) return morlo::fail(not_regular_file_text(file));
    // The size from fstat is only a starting point; the loop below enforces the cap again in case
    // the file grows while it is read.
    if (std::uint64_t(st.st_size) > max_bytes) return morlo::fail(file_too_large_text(file, max_bytes));

    std::string bytes;
    try {
        bytes.resize(std::size_t(st.st_size));
        std::size_t have = 0;
        for (;;) {
            // The file may have grown since fstat: read on, up to the cap.
            if (have == bytes.size()) {
                // At the cap, a one-byte probe tells a file of exactly max_bytes (end of file,
                // success) from one that grew past it (too large).
                if (bytes.size() >= max_bytes) {
                    char probe;
                    const ssize_t n = ::read(in.fd, &probe, 1);
                    if (n > 0) return morlo::fail(file_too_large_text(file, max_bytes));
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0) return morlo::fail(errno_text());
                    break;
                }
                // The buffer grows in 64 KiB steps, never past the cap. With a cap of 100000 and
                // 65536 bytes read, it becomes 100000.
                bytes.resize(std::size_t(std::min<std::uint64_t>(max_bytes, bytes.size() + 65536)));
            }
            const ssize_t n = ::read(in.fd, bytes.data() + have, bytes.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return morlo::fail(errno_text());
            if (n == 0) break;
            have += std::size_t(n);
        }
        bytes.resize(have);
    } catch (const std::bad_alloc&) {
        return morlo::fail("out of memory");
    }
    return bytes;
}

bool is_missing_file(const std::filesystem::path& file) {
    struct stat st {};
    // lstat, so a dangling symlink counts as present. Any other error, such as a denied
    // permission, does not count as missing.
    return ::lstat(file.c_str(), &st) != 0 && errno == ENOENT;
}

morlo::Status replace_file(const std::filesystem::path& file, std::string_view bytes) {
    // A name no other writer uses: this process's id and a count, and should
    // a killed process of the same id have left that name, the next count.
    static std::atomic<std::uint64_t> count{0};
    std::filesystem::path temp;
    Fd out;
    // Up to 101 names are tried, and only EEXIST moves on to the next count. Any other open error
    // fails at once.
    for (int attempt = 0; out.fd < 0; ++attempt) {
        temp = file.parent_path() / temporary_file_name(std::uint32_t(::getpid()), count++);
        out.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (out.fd < 0 && (errno != EEXIST || attempt == 100)) return morlo::fail(errno_text());
    }
    auto written = write_all(out.fd, bytes);
    // fsync before the rename, so the file's name never points at contents still unwritten after a
    // crash.
    if (written && ::fsync(out.fd) != 0) written = morlo::fail(errno_text());
    if (written && ::close(std::exchange(out.fd, -1)) != 0) written = morlo::fail(errno_text());
    if (written && ::rename(temp.c_str(), file.c_str()) != 0) written = morlo::fail(errno_text());
    // On any failure the temporary file is removed and the file at the target name is left as it
    // was.
    if (!written) ::unlink(temp.c_str());
    return written;
}

}  // namespace platform
