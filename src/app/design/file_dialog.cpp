/*
 * Runs the system's open dialog with a filter for video files and returns the chosen path.
 * Cancelling and a failure on the way both give an empty result, so a caller cannot tell them
 * apart. The calling thread must have COM initialised, or the dialog cannot be created.
 */
#include "app/design/file_dialog.h"

#include "kit/base/text.h"
#include "kit/base/win32.h"
#include "kit/i18n/translate.h"

#include <shobjidl.h>

namespace stillreel {
namespace {

constexpr std::wstring_view VIDEO_EXTENSIONS[] = {L"mp4",  L"m4v", L"mov",  L"wmv", L"asf",  L"avi", L"mkv",
                                                  L"webm", L"mpg", L"mpeg", L"ts",  L"m2ts", L"3gp"};

void add_video_filter(IFileOpenDialog& dialog, std::string_view name) {
    std::wstring patterns;
    // Joins the patterns with semicolons, as the dialog expects: `*.mp4;*.m4v;*.mov` and so on.
    for (const std::wstring_view extension : VIDEO_EXTENSIONS)
        patterns.append(patterns.empty() ? L"*." : L";*.").append(extension);
    // The filter holds only pointers, so both strings must live until `SetFileTypes` returns.
    const std::wstring wide_name = to_utf16(name);
    const COMDLG_FILTERSPEC filter{wide_name.c_str(), patterns.c_str()};
    dialog.SetFileTypes(1, &filter);
}

} // namespace

std::optional<std::filesystem::path> pick_video_file(std::string_view title) {
    ComPtr<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    // Added to the default options instead of replacing them. It limits the choice to items with a
    // file system path, which the code below asks for.
    if (SUCCEEDED(dialog->GetOptions(&options)))
        dialog->SetOptions(options | FOS_FORCEFILESYSTEM);
    dialog->SetTitle(to_utf16(title).c_str());
    add_video_filter(*dialog.Get(), translate("Video"));

    ComPtr<IShellItem> item;
    wchar_t* name = nullptr;
    if (FAILED(dialog->Show(nullptr)) || FAILED(dialog->GetResult(&item)) ||
        FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &name)))
        return std::nullopt;
    // The shell allocates the name and leaves it to the caller to free, which happens once the
    // path has copied it.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned_name(name, CoTaskMemFree);
    return std::filesystem::path(name);
}

} // namespace stillreel
