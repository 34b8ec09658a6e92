// The common item dialogs, shown modal to the program's active window.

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

// The one entry of the type list; the dialog keeps pointers to its texts
// until it is shown, so they live here.
struct FilterSpec {
    std::wstring name;
    std::wstring patterns;  // "*.png;*.jpg"

    explicit FilterSpec(const FileFilter& filter) : name(win::to_wide(filter.name)) {
        for (const auto& ext : filter.extensions) {
            if (!patterns.empty()) patterns += L";";
            patterns += L"*." + win::to_wide(ext);
        }
    }
};

// Shows the dialog and gives back the file-system path of the chosen item.
std::optional<std::filesystem::path> show_and_take(IFileDialog& dialog, const FilterSpec& spec, DWORD extra) {
    const COMDLG_FILTERSPEC types[] = {{spec.name.c_str(), spec.patterns.c_str()}};
    dialog.SetFileTypes(1, types);
    DWORD options = 0;
    if (SUCCEEDED(dialog.GetOptions(&options))) dialog.SetOptions(options | FOS_FORCEFILESYSTEM | extra);

    // A cancel comes back as a failure too.
    if (FAILED(dialog.Show(GetActiveWindow()))) return std::nullopt;
    Com<IShellItem> item;
    if (FAILED(dialog.GetResult(&item.p))) return std::nullopt;
    PWSTR raw = nullptr;
    if (FAILED(item.p->GetDisplayName(SIGDN_FILESYSPATH, &raw))) return std::nullopt;
    std::filesystem::path chosen(raw);
    CoTaskMemFree(raw);
    return chosen;
}

std::optional<std::filesystem::path> open_dialog(const FileFilter& filter) {
    Com<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog.p))))
        return std::nullopt;
    return show_and_take(*dialog.p, FilterSpec(filter), FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST);
}

std::optional<std::filesystem::path> save_dialog(const FileFilter& filter, const std::string& suggested_name) {
    Com<IFileSaveDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog.p))))
        return std::nullopt;
    const std::wstring name = win::to_wide(suggested_name);
    dialog.p->SetFileName(name.c_str());
    // A name typed without an extension gets the filter's.
    if (!filter.extensions.empty()) {
        const std::wstring extension = win::to_wide(filter.extensions.front());
        dialog.p->SetDefaultExtension(extension.c_str());
    }
    return show_and_take(*dialog.p, FilterSpec(filter), FOS_OVERWRITEPROMPT | FOS_PATHMUSTEXIST);
}

// The dialogs need a single-threaded apartment on this thread; one set up
// earlier in another mode still serves.
template <class F>
std::optional<std::filesystem::path> with_com(F show) {
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    auto chosen = show();
    if (SUCCEEDED(init)) CoUninitialize();
    return chosen;
}

}  // namespace

std::optional<std::filesystem::path> choose_file_to_open(const FileFilter& filter) {
    return with_com([&] { return open_dialog(filter); });
}

std::optional<std::filesystem::path> choose_file_to_save(const FileFilter& filter, const std::string& suggested_name) {
    return with_com([&] { return save_dialog(filter, suggested_name); });
}

}  // namespace platform
