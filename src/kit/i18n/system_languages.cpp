/*
 * Asks Windows for the user's list of interface languages and falls back to the single default one
 * when that list can't be read or is empty. On other platforms the result is empty, which leaves
 * the choice to the caller.
 */
#include "kit/i18n/system_languages.h"

#ifdef _WIN32
#include "kit/base/text.h"

#include <windows.h>
#endif

namespace stillreel {

#ifdef _WIN32

namespace {

std::vector<std::string> preferred_languages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring list(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size))
        return {};
    // Each name ends in a NUL, and an empty name ends the list.
    std::vector<std::string> names;
    // In "uk-UA", NUL, "en-US", NUL, NUL the names start at 0 and 6, and the NUL at 12 ends the
    // loop.
    for (std::size_t start = 0; start < list.size() && list[start] != L'\0';) {
        const std::wstring_view name = &list[start];
        names.push_back(to_utf8(name));
        start += name.size() + 1;
    }
    return names;
}

std::vector<std::string> default_language() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    // The length includes the NUL, so 1 means an empty name and 0 a failure.
    if (LCIDToLocaleName(GetUserDefaultUILanguage(), name, std::size(name), 0) <= 1)
        return {};
    return {to_utf8(name)};
}

} // namespace

std::vector<std::string> detect_ui_languages() {
    std::vector<std::string> names = preferred_languages();
    return names.empty() ? default_language() : names;
}

#else

std::vector<std::string> detect_ui_languages() {
    return {};
}

#endif

} // namespace stillreel
