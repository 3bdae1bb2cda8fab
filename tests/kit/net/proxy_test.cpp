/*
 * Checks how the proxy for a request is chosen and how proxy addresses, Windows proxy lists and
 * bypass lists are read. choose() runs proxy_for_url() with a map as the environment and a system
 * source that gives SYSTEM_PROXY for any request, so that address in a result means the
 * environment did not decide.
 */
#include "kit/net/host.h"
#include "kit/net/proxy.h"

#include <gtest/gtest.h>

#include <map>

namespace stillreel {
namespace {

using Variables = std::map<std::string_view, std::string>;
constexpr const char* SYSTEM_PROXY = "http://system";

ProxyChoice choose(const Variables& variables, std::string_view url, const ProxySetting& setting = AutoProxy{}) {
    const ProxySources sources{
        .environment =
            [&](std::string_view name) {
                // An unset name gives nullopt and one set to nothing gives an empty string. The
                // last case of the next test needs the difference: an empty NO_PROXY hides
                // no_proxy.
                return variables.contains(name) ? std::optional(variables.at(name)) : std::nullopt;
            },
        .system = [](auto...) { return SYSTEM_PROXY; },
    };
    return proxy_for_url(setting, url, url_parts(url).value(), sources);
}

TEST(Proxy, ComesFromTheEnvironmentBeforeTheSystem) {
    // A usable variable for the scheme beats ALL_PROXY, and a blank one gives way to its
    // lower-case form. HTTP_PROXY alone makes an https request go direct, without asking the
    // system. NO_PROXY beside an unusable ALL_PROXY leaves the choice to the system.
    const std::pair<Variables, ProxyChoice> cases[] = {
        {{}, SYSTEM_PROXY},
        {{{"NO_PROXY", "*"}, {"ALL_PROXY", "ftp://p"}}, SYSTEM_PROXY},
        {{{"HTTPS_PROXY", "upper"}, {"https_proxy", "lower"}, {"ALL_PROXY", "all"}}, "http://upper"},
        {{{"HTTPS_PROXY", " "}, {"https_proxy", "lower"}}, "http://lower"},
        {{{"HTTP_PROXY", "plain"}, {"all_proxy", "all"}}, "http://all"},
        {{{"HTTP_PROXY", "plain"}}, std::nullopt},
        {{{"ALL_PROXY", "all"}, {"no_proxy", "site.lan"}}, std::nullopt},
        {{{"ALL_PROXY", "all"}, {"NO_PROXY", ""}, {"no_proxy", "site.lan"}}, "http://all"},
    };
    for (const auto& [variables, proxy] : cases)
        EXPECT_EQ(choose(variables, "https://site.lan"), proxy) << testing::PrintToString(variables);
}

TEST(Proxy, OnlyAFixedOneServesThisMachine) {
    EXPECT_EQ(choose({}, "https://localhost"), std::nullopt);
    // A fixed proxy is used even for this machine, and its text is returned without being
    // normalised.
    EXPECT_EQ(choose({}, "https://localhost", FixedProxy{"As Given"}), "As Given");
    EXPECT_EQ(choose({{"ALL_PROXY", "all"}}, "https://site.lan", DirectProxy{}), std::nullopt);
    for (const char* host : {"LocalHost", "a.localhost", "127.5.6.7", "[::1]", "0:0:0:0:0:0:0:0001", "0::0.0.0.1"})
        EXPECT_TRUE(is_loopback_host(host)) << host;
    // Near misses: "::1::" has two gaps, "0:0:0:0::0:0:0:1" has eight groups and no room for a
    // gap, and "::00001" has a group of five digits.
    for (const char* host : {"128.0.0.1", "localhost.lan", "127.0.0.1.lan", "127.0.0.256",
                             "::", "1::", "::1::", "0:0:0:0::0:0:0:1", "::00001", "0.0.0.0::1", ""})
        EXPECT_FALSE(is_loopback_host(host)) << host;
}

TEST(Proxy, AddressIsNormalised) {
    EXPECT_EQ(normalise_proxy(" proxy.corp:3128 "), "http://proxy.corp:3128");
    // Only the scheme is put in lower case. User, password and host stay as written, and the
    // closing slashes go.
    EXPECT_EQ(normalise_proxy("SOCKS5H://a b:c@Proxy:1//"), "socks5h://a b:c@Proxy:1");
    for (const char* text : {"", " ", "ftp://proxy", ":3128", "http://user@", "two words", "http:///"})
        EXPECT_EQ(normalise_proxy(text), std::nullopt) << text;
}

TEST(Proxy, WindowsListFillsEachSlotOnce) {
    // The first usable entry for a slot wins, so "http=late" changes nothing. A bare entry fills
    // both slots, ":1" is skipped for want of a host, and socks serves only a slot left empty.
    const std::tuple<const char*, ProxyChoice, ProxyChoice> cases[] = {
        {"http=p1:80;HTTPS=p2:443 socks=p3:1080;http=late", "http://p1:80", "http://p2:443"},
        {"http=p1:80;ftp=f", "http://p1:80", std::nullopt},
        {":1;p4:8080;late;socks=p3", "http://p4:8080", "http://p4:8080"},
        {"socks=p3:1080", "socks5://p3:1080", "socks5://p3:1080"},
        {"socks=socks4://p3;https=p2", "socks4://p3", "http://p2"},
    };
    for (const auto& [list, for_http, for_https] : cases) {
        EXPECT_EQ(select_proxy(parse_proxy_list(list), {"http", "site", 80}), for_http) << list;
        EXPECT_EQ(select_proxy(parse_proxy_list(list), {"https", "site", 443}), for_https) << list;
    }
}

TEST(Bypass, MatchesEachKindOfEntry) {
    struct Case {
        const char* list;
        std::vector<const char*> direct;
        std::vector<const char*> proxied;
    };
    const Case cases[] = {
        {"a,b;c d\n\u00A0e,,", {"a", "b", "c", "d", "e"}, {"f", "f."}},
        {".Corp.lan", {"corp.lan", "Files.CORP.lan"}, {"mycorp.lan"}},
        {"here:443 there:8080 wide:70000", {"here", "wide"}, {"there"}},
        {"fe80::1", {"[FE80::1]"}, {"fe80"}},
        {"*", {"anything", "[::2]"}, {}},
        {"*.corp.* ab*ba x*1*2*y", {"api.corp.net", "abba", "x.1.2.y"}, {"corp.net", "aba", "x.2.1.y"}},
        {"10/8 192.168.1.7/32", {"10.1.2.3", "192.168.1.7"}, {"11.0.0.1", "192.168.1.6", "10.lan"}},
        {"0/0", {"200.1.2.3"}, {"name"}},
        {"10.0.0.0/33 1.2.3.4.5/8 266/8", {}, {"10.0.0.0", "1.2.3.4"}},
        {"<LOCAL>", {"intranet"}, {"intranet.lan", "[fe80::1]"}},
    };
    for (const auto& [list, direct, proxied] : cases) {
        for (const char* host : direct)
            EXPECT_TRUE(bypass_matches(parse_bypass_list(list), host, 443)) << list << " with " << host;
        for (const char* host : proxied)
            EXPECT_FALSE(bypass_matches(parse_bypass_list(list), host, 443)) << list << " with " << host;
    }
}

} // namespace
} // namespace stillreel
