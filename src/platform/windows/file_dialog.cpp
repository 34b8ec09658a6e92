// The common item dialog, shown modal to the program's active window.

#include <windows.h>
#include <shobjidl.h>

#include "platform/file_dialog.h"
#include "platform/windows/wide_text.h"

namespace platform {
namespace {

// Releases a COM pointer when it goes.
template <class T>
struct Com {
    T* p = nullptr;
    ~Com() {
        if (p) p->Release();
    }
};

std::optional<std::filesystem::path> show_dialog(const FileFilter& filter) {
    Com<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog.p))))
        return std::nullopt;

    const std::wstring name = win::to_wide(filter.name);
    std::wstring spec;
    for (const auto& ext : filter.extensions) {
        if (!spec.empty()) spec += L";";
        spec += L"*." + win::to_wide(ext);
    }
    const COMDLG_FILTERSPEC types[] = {{name.c_str(), spec.c_str()}};
    dialog.p->SetFileTypes(1, types);
    DWORD options = 0;
    if (SUCCEEDED(dialog.p->GetOptions(&options)))
        dialog.p->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST);

    // A cancel comes back as a failure too.
    if (FAILED(dialog.p->Show(GetActiveWindow()))) return std::nullopt;
    Com<IShellItem> item;
    if (FAILED(dialog.p->GetResult(&item.p))) return std::nullopt;
    PWSTR raw = nullptr;
    if (FAILED(item.p->GetDisplayName(SIGDN_FILESYSPATH, &raw))) return std::nullopt;
    std::filesystem::path chosen(raw);
    CoTaskMemFree(raw);
    return chosen;
}

}  // namespace

std::optional<std::filesystem::path> choose_file_to_open(const FileFilter& filter) {
    // The dialog needs a single-threaded apartment on this thread; one set up
    // earlier in another mode still serves.
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    auto chosen = show_dialog(filter);
    if (SUCCEEDED(init)) CoUninitialize();
    return chosen;
}

}  // namespace platform
