/*
 * Checks which addresses may be opened: check_url() lets web and mail addresses through and
 * otherwise says whether the scheme or the form is at fault. On Windows, open_url() must give the
 * same refusal.
 */
#include "kit/links/links.h"

#include <gtest/gtest.h>

namespace stillreel {
namespace {

using namespace std::string_view_literals;

LinkResult not_allowed(std::string scheme) {
    return std::unexpected(LinkError{LinkError::Kind::SchemeNotAllowed, std::move(scheme)});
}

TEST(Links, OnlyWebAndMailAddressesPass) {
    for (const char* url : {"https://a.example/uk/", "HTTPS://приклад.example", "mailto:a@b.example"})
        EXPECT_TRUE(check_url(url)) << url;
    // The scheme comes back in lower case, whatever the input used.
    EXPECT_EQ(check_url("HTTP://a.example"), not_allowed("http"));
    EXPECT_EQ(check_url("ms-settings:display"), not_allowed("ms-settings"));
    // A drive letter before a colon reads as a scheme, so a local path is refused as "c".
    EXPECT_EQ(check_url(R"(C:\Windows\notepad.exe)"), not_allowed("c"));
}

TEST(Links, MalformedAddressesAreRefused) {
    for (const std::string_view url : std::initializer_list<std::string_view>{
             "", "https", ":a", "1a:b", "a_b:c", "https:/a", "https://", "https:///a", "mailto:", "https://a b",
             "https://a\n", "https://a\u2003", "https://a\u009F", "https://a\0b"sv})
        EXPECT_EQ(check_url(url), std::unexpected(LinkError{LinkError::Kind::Malformed})) << url;
}

#ifdef _WIN32
TEST(Links, ARefusedAddressNeverReachesTheShell) {
    EXPECT_EQ(open_url("file:///C:/missing.exe"), not_allowed("file"));
}
#endif

} // namespace
} // namespace stillreel
