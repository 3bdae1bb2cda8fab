/*
 * Looks up a font file by name in the Windows font folder, maps it read-only into memory and keeps
 * the result for the life of the process. On other platforms each lookup gives an empty face.
 */
#include "kit/gui/font.h"

#ifdef _WIN32
#include "kit/base/text.h"
#include "kit/base/win32.h"

#include <map>
#include <string>
#endif

namespace stillreel::gui {

#ifdef _WIN32

namespace {

FontFace map_font(std::string_view file_name) {
    wchar_t windows[MAX_PATH];
    const UINT length = GetSystemWindowsDirectoryW(windows, MAX_PATH);
    // A result of MAX_PATH or more is the buffer size that would have been needed, so the path was
    // not written.
    if (length == 0 || length >= MAX_PATH)
        return {};
    const auto path = std::filesystem::path(windows) / L"Fonts" / path_from_text(file_name);
    const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return {};
    // CreateFileW reports failure with INVALID_HANDLE_VALUE and CreateFileMappingW with null,
    // hence the two different tests.
    const UniqueHandle file(opened);
    const UniqueHandle mapping(CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    LARGE_INTEGER size;
    if (!mapping || !GetFileSizeEx(file.get(), &size))
        return {};
    // The view outlives both handles.
    const auto* bytes = static_cast<const unsigned char*>(MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0));
    return bytes ? FontFace(bytes, static_cast<std::size_t>(size.QuadPart)) : FontFace();
}

} // namespace

FontFace system_font(std::string_view file_name) {
    static std::map<std::string, FontFace, std::less<>> mapped;
    auto found = mapped.find(file_name);
    // A failed lookup is stored as well, so a missing font stays an empty face until the process
    // ends.
    if (found == mapped.end())
        found = mapped.emplace(file_name, map_font(file_name)).first;
    return found->second;
}

#else

FontFace system_font(std::string_view) {
    return {};
}

#endif

} // namespace stillreel::gui
