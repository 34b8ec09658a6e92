/*
 * Reads and replaces whole files on Windows. read_whole_file opens a disk file while letting
 * others read, write and delete it. It checks the reported size against a limit, then reads to the
 * end of the file. If the file grew, it keeps going in 64 KB steps, up to the limit. replace_file
 * writes into a new temporary file beside the target, flushes it, and renames it over the target,
 * retrying while someone else holds the target open. On any failure the temporary file is deleted.
 */
#include "platform/files.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

#include "platform/file_messages.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Owns a file handle and closes it when it goes; INVALID_HANDLE_VALUE means there is none.
struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

std::string last_error_text() { return os_error_text(static_cast<int>(GetLastError())); }

}  // namespace

morlo::Result<std::string> read_whole_file(const std::filesystem::path& file, std::uint64_t max_bytes) {
    Handle in{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (in.h == INVALID_HANDLE_VALUE) return morlo::fail(last_error_text());
    // Pipes, consoles and devices such as NUL are not disk files.
    if (GetFileType(in.h) != FILE_TYPE_DISK) return morlo::fail(not_regular_file_text(file));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(in.h, &info)) return morlo::fail(last_error_text());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return morlo::fail(not_regular_file_text(file));
    // The size comes in two 32-bit halves, which are joined into one 64-bit count.
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > max_bytes) return morlo::fail(file_too_large_text(file, max_bytes));

    std::string bytes;
    try {
        bytes.resize(std::size_t(size));
        std::size_t have = 0;
        for (;;) {
            if (have == bytes.size()) {
                // Once the buffer has reached max_bytes, a one-byte read shows whether more
                // follows. If a byte arrives, the file has grown past the limit.
                if (bytes.size() >= max_bytes) {
                    char probe;
                    DWORD n = 0;
                    if (!ReadFile(in.h, &probe, 1, &n, nullptr)) return morlo::fail(last_error_text());
                    if (n > 0) return morlo::fail(file_too_large_text(file, max_bytes));
                    break;
                }
                // Growth example: with 100 bytes read and a 1 MB limit, the buffer grows to 65,636
                // bytes.
                bytes.resize(std::size_t(std::min<std::uint64_t>(max_bytes, bytes.size() + 65536)));
            }
            // ReadFile takes a DWORD count, so each read asks for at most 1 GiB.
            const DWORD want = DWORD(std::min<std::size_t>(bytes.size() - have, 1u << 30));
            DWORD n = 0;
            if (!ReadFile(in.h, bytes.data() + have, want, &n, nullptr)) return morlo::fail(last_error_text());
            if (n == 0) break;
            have += n;
        }
        // Trims the buffer to the bytes actually read, which matters when the file shrank after
        // its size was taken.
        bytes.resize(have);
    } catch (const std::bad_alloc&) {
        return morlo::fail("out of memory");
    }
    return bytes;
}

// Only "not found" errors count as missing. A refused access or any other failure returns false,
// just as an existing entry does.
bool is_missing_file(const std::filesystem::path& file) {
    if (GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD e = GetLastError();
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
}

namespace {

morlo::Status write_all(HANDLE out, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD n = 0;
        const DWORD want = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
        // A write that moves no bytes is treated as a failure, so the loop cannot spin forever.
        if (!WriteFile(out, bytes.data(), want, &n, nullptr) || n == 0) return morlo::fail(last_error_text());
        bytes.remove_prefix(n);
    }
    if (!FlushFileBuffers(out)) return morlo::fail(last_error_text());
    return {};
}

// Renames over `file`. While anyone has the target open (the system loading
// a cursor file, a reader, another writer's rename under way) the rename is
// refused, even when the opener shares deletion: it is tried again for up to
// two seconds.
morlo::Status rename_over(const std::filesystem::path& temp, const std::filesystem::path& file) {
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt == 200)
            return morlo::fail(os_error_text(static_cast<int>(error)));
        Sleep(10);
    }
}

}  // namespace

morlo::Status replace_file(const std::filesystem::path& file, std::string_view bytes) {
    // A name no other writer uses: this process's id and a count, and should
    // a killed process of the same id have left that name, the next count.
    static std::atomic<std::uint64_t> count{0};
    std::filesystem::path temp;
    Handle out;
    // CREATE_NEW refuses a name that is left over, and the next count is tried. Up to 101 names
    // are tried before giving up.
    for (int attempt = 0; out.h == INVALID_HANDLE_VALUE; ++attempt) {
        temp = file.parent_path() / temporary_file_name(GetCurrentProcessId(), count++);
        out.h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (out.h == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt == 100))
            return morlo::fail(last_error_text());
    }
    auto written = write_all(out.h, bytes);
    // The temporary file was opened sharing nothing, so it must be closed before it can be
    // renamed.
    CloseHandle(std::exchange(out.h, INVALID_HANDLE_VALUE));
    if (written) written = rename_over(temp, file);
    if (!written) DeleteFileW(temp.c_str());
    return written;
}

}  // namespace platform
