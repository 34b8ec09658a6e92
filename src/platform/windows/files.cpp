#include "platform/files.h"

#include <windows.h>

#include <algorithm>
#include <new>

#include "platform/file_messages.h"
#include "platform/platform.h"

namespace platform {
namespace {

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
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > max_bytes) return morlo::fail(file_too_large_text(file, max_bytes));

    std::string bytes;
    try {
        bytes.resize(std::size_t(size));
        std::size_t have = 0;
        for (;;) {
            if (have == bytes.size()) {
                if (bytes.size() >= max_bytes) {
                    char probe;
                    DWORD n = 0;
                    if (!ReadFile(in.h, &probe, 1, &n, nullptr)) return morlo::fail(last_error_text());
                    if (n > 0) return morlo::fail(file_too_large_text(file, max_bytes));
                    break;
                }
                bytes.resize(std::size_t(std::min<std::uint64_t>(max_bytes, bytes.size() + 65536)));
            }
            const DWORD want = DWORD(std::min<std::size_t>(bytes.size() - have, 1u << 30));
            DWORD n = 0;
            if (!ReadFile(in.h, bytes.data() + have, want, &n, nullptr)) return morlo::fail(last_error_text());
            if (n == 0) break;
            have += n;
        }
        bytes.resize(have);
    } catch (const std::bad_alloc&) {
        return morlo::fail("out of memory");
    }
    return bytes;
}

bool is_missing_file(const std::filesystem::path& file) {
    if (GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD e = GetLastError();
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
}

morlo::Status replace_file(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        Handle out{CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (out.h == INVALID_HANDLE_VALUE) return morlo::fail(last_error_text());
        std::string error;
        while (!bytes.empty() && error.empty()) {
            DWORD n = 0;
            const DWORD want = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
            if (!WriteFile(out.h, bytes.data(), want, &n, nullptr) || n == 0) error = last_error_text();
            else bytes.remove_prefix(n);
        }
        if (error.empty() && !FlushFileBuffers(out.h)) error = last_error_text();
        if (!error.empty()) {
            CloseHandle(out.h);
            out.h = INVALID_HANDLE_VALUE;
            DeleteFileW(temp.c_str());
            return morlo::fail(error);
        }
    }
    if (!MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const auto error = last_error_text();
        DeleteFileW(temp.c_str());
        return morlo::fail(error);
    }
    return {};
}

}  // namespace platform
