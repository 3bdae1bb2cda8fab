#include "kit/net/system_proxy.h"

#include "kit/base/text.h"
#include "kit/base/win32.h"

#include <winhttp.h>

namespace stillreel {
namespace {

struct UserSettings {
    bool auto_detect = false;
    std::optional<std::string> script_url;
    ProxyConfig manual;
};

/// Releases a text that WinHTTP allocated. None when it is null, empty or not valid UTF-16.
std::optional<std::string> take_wide_text(wchar_t* wide) {
    const std::unique_ptr<wchar_t, decltype(&GlobalFree)> owner(wide, GlobalFree);
    if (!wide)
        return std::nullopt;
    std::string text = to_utf8(wide);
    if (text.empty() || to_utf16(text) != wide)
        return std::nullopt;
    return text;
}

std::optional<UserSettings> read_user_settings() {
    WINHTTP_CURRENT_USER_IE_PROXY_CONFIG stored{};
    if (!WinHttpGetIEProxyConfigForCurrentUser(&stored))
        return std::nullopt;
    UserSettings settings{.auto_detect = stored.fAutoDetect != FALSE,
                          .script_url = take_wide_text(stored.lpszAutoConfigUrl),
                          .manual = parse_proxy_list(take_wide_text(stored.lpszProxy).value_or(""))};
    settings.manual.bypass = parse_bypass_list(take_wide_text(stored.lpszProxyBypass).value_or(""));
    return settings;
}

/// What the configured or detected script answers for `url`; none when no script could be run.
std::optional<ProxyConfig> ask_script(const UserSettings& settings, std::string_view url) {
    const std::unique_ptr<void, decltype(&WinHttpCloseHandle)> session(
        WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0),
        WinHttpCloseHandle);
    if (!session)
        return std::nullopt;
    const std::wstring script_url = to_utf16(settings.script_url.value_or(""));
    WINHTTP_AUTOPROXY_OPTIONS options{.fAutoLogonIfChallenged = TRUE};
    if (settings.script_url) {
        options.dwFlags |= WINHTTP_AUTOPROXY_CONFIG_URL;
        options.lpszAutoConfigUrl = script_url.c_str();
    }
    if (settings.auto_detect) {
        options.dwFlags |= WINHTTP_AUTOPROXY_AUTO_DETECT;
        options.dwAutoDetectFlags = WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A;
    }
    WINHTTP_PROXY_INFO answer{};
    if (!WinHttpGetProxyForUrl(session.get(), to_utf16(url).c_str(), &options, &answer))
        return std::nullopt;
    take_wide_text(answer.lpszProxyBypass);
    return parse_proxy_list(take_wide_text(answer.lpszProxy).value_or(""));
}

} // namespace

ProxyChoice proxy_from_system(std::string_view url, const UrlParts& parts) {
    const std::optional<UserSettings> settings = read_user_settings();
    if (!settings || bypass_matches(settings->manual.bypass, parts.host, parts.port))
        return std::nullopt;
    const bool scripted = settings->auto_detect || settings->script_url;
    const std::optional<ProxyConfig> answer = scripted ? ask_script(*settings, url) : std::nullopt;
    return select_proxy(answer.value_or(settings->manual), parts);
}

} // namespace stillreel
