/*
 * Checks how an address is split into parts, refused, shortened for display and joined with a
 * redirect location. Refusals are compared with bad_url() of the same text, so the error must
 * carry the address that caused it.
 */
#include "kit/net/url.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

TEST(Url, SplitsIntoSchemeHostAndPort) {
    // User info ends at the last @ before the path or query, so "p@ss" stays a password and
    // "?x=@y" is left alone. An empty port means the scheme's default, and a scheme without a
    // known one gives 0.
    const std::pair<const char*, UrlParts> cases[] = {
        {"HTTPS://Site.example/a:1@b", {"https", "Site.example", 443}},
        {"http://user:p@ss@site.example:8080?x=@y", {"http", "site.example", 8080}},
        {"http://site.example:/", {"http", "site.example", 80}},
        {"https://[::1]", {"https", "[::1]", 443}},
        {"https://[::1]:65535#f", {"https", "[::1]", 65535}},
        {"socks5://proxy", {"socks5", "proxy", 0}},
    };
    for (const auto& [url, parts] : cases)
        EXPECT_EQ(url_parts(url), parts) << url;
}

TEST(Url, RefusesWhatIsNoAddress) {
    for (const char* url : {"", "site.example/a", "https:site", "://site", "https://", "https://user@/a", "https://:1",
                            "https://site:65536", "https://site:x", "https://[::1", "https://[site]", "https://a\\b",
                            "https://%6cocalhost", "https://site/a b", "https://site/a\r\nHost:other"})
        EXPECT_EQ(url_parts(url), bad_url(url)) << url;
    for (const char* url : {"https", ":x", "ht tp://site"})
        EXPECT_EQ(url_scheme(url), bad_url(url)) << url;
    EXPECT_EQ(url_scheme("MailTo:me"), "mailto");
}

TEST(Url, DisplayFormHoldsNoSecrets) {
    EXPECT_EQ(url_for_display("https://user:p@ss@site:8443/a/b?token=1#f"), "https://site:8443/a/b");
    EXPECT_EQ(url_for_display("https://site/#f"), "https://site");
    // Text that is no address is cut after 100 characters, not bytes: 99 plus one two-byte letter.
    EXPECT_EQ(url_for_display(std::string(99, 'x') + "їжак"), std::string(99, 'x') + "ї");
}

TEST(Url, JoinsALocation) {
    // The slash in the query is a trap: the folder must be found in the path alone, or
    // "../next.json" would be joined after "?x=c/".
    constexpr const char* FILE_URL = "https://site:1/a/b/file.json?x=c/d#f";
    const std::array<const char*, 3> cases[] = {
        {FILE_URL, "HTTP://other/x", "HTTP://other/x"},
        {FILE_URL, "//other/x", "https://other/x"},
        {FILE_URL, "/go?to=https://other", "https://site:1/go?to=https://other"},
        {FILE_URL, "?y=2", "https://site:1/a/b/file.json?y=2"},
        {FILE_URL, "../next.json", "https://site:1/a/b/../next.json"},
        {"https://site", "next", "https://site/next"},
        {"https://site?x=1", "/next", "https://site/next"},
    };
    for (const auto& [current, location, joined] : cases)
        EXPECT_EQ(join_location(current, location), joined);
}

} // namespace
} // namespace stillreel
