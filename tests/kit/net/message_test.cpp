/*
 * Checks the parts of an HTTP exchange that need no connection: how a redirect turns one request
 * into the next, how headers are made readable, how a body is read under a limit and how a user
 * agent is built. CountedBody replaces the network stream and keeps the number of bytes not yet
 * taken, which shows how far a reader went.
 */
#include "kit/net/body.h"
#include "kit/net/redirect.h"
#include "kit/net/user_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace stillreel {
namespace {

using enum NetMethod;

TEST(Redirect, IsFollowedOnlyWithItsStatusAndAReadableLocation) {
    for (const std::uint16_t status : {301, 302, 303, 307, 308})
        EXPECT_EQ(redirect_location({status, {{"Location", "/first"}, {"location", "/second"}}}), "/first") << status;
    for (const std::uint16_t status : {200, 300, 304})
        EXPECT_FALSE(redirect_location({status, {{"location", "/a"}}})) << status;
    EXPECT_FALSE(redirect_location({301, {}}));
    // A location with a letter outside ASCII counts as none.
    EXPECT_FALSE(redirect_location({301, {{"location", "/ї"}}}));
}

TEST(Redirect, ChangesMethodAndBodyByStatus) {
    const Headers headers = {{"Content-Type", "a/b"}, {"X-Kept", "1"}, {"CONTENT-LENGTH", "4"}};
    // 301 and 302 turn a POST into a GET but leave a PUT alone, 303 makes a GET of both, and 307
    // and 308 repeat the request unchanged.
    const std::tuple<NetMethod, std::uint16_t, bool> cases[] = {
        {Post, 301, true}, {Post, 302, true},  {Put, 303, true},   {Get, 303, true},
        {Put, 302, false}, {Post, 307, false}, {Post, 308, false},
    };
    for (const auto& [method, status, becomes_get] : cases) {
        SCOPED_TRACE(status);
        const OutgoingRequest next =
            follow_redirect({method, "https://site/a", headers, "body"}, status, " b ").value();
        EXPECT_EQ(next.target_url, "https://site/b");
        EXPECT_EQ(next.method, becomes_get ? Get : method);
        EXPECT_EQ(next.body.has_value(), !becomes_get);
        // Content-Type and Content-Length describe the dropped body, so only headers[1] outlives
        // the change to GET.
        EXPECT_EQ(next.headers, becomes_get ? Headers{headers[1]} : headers);
    }
}

TEST(Redirect, LeavesCredentialsAtTheirOrigin) {
    // Authorization-Hint only begins like a credential, so names must be compared whole.
    const Headers harmless = {{"Authorization-Hint", "1"}, {"Accept", "2"}};
    const Headers all = {
        {"AUTHORIZATION", "a"}, harmless[0], {"Cookie", "c"}, {"Proxy-Authorization", "p"}, harmless[1]};
    const auto forwarded = [&](const char* location) {
        return follow_redirect({Get, "https://site/a", all}, 302, location).value().headers;
    };
    // Still the same origin: host case is ignored and 443 is the default port of https.
    EXPECT_EQ(forwarded("https://SITE:443/b"), all);
    for (const char* elsewhere : {"https://other/a", "https://site:444/a", "http://site:443/a"})
        EXPECT_EQ(forwarded(elsewhere), harmless) << elsewhere;
}

TEST(Headers, AreGroupedAndMadeReadable) {
    // Equal names gather at the place of the first, without sorting: z stays before a.
    EXPECT_EQ(readable_headers({{"Z", "1"}, {"A", "ї"}, {"z", "2\t3"}}),
              (Headers{{"z", "1"}, {"z", "2\t3"}, {"a", ""}}));
}

class CountedBody : public BodyStream {
public:
    explicit CountedBody(std::size_t size) : left(size) {}

    // Gives 0 once nothing is left, which a reader takes as the end.
    NetResult<std::size_t> read(std::span<char> buffer) override {
        const std::size_t count = std::min(left, buffer.size());
        left -= count;
        return count;
    }

    std::size_t left;
};

TEST(LimitedBody, ReadsAtMostOneByteBeyondTheLimit) {
    constexpr std::size_t LIMIT = 2 * BODY_CHUNK_SIZE;
    CountedBody exact(LIMIT), longer(LIMIT + 10), unlimited(3);
    EXPECT_EQ(read_body_limited(exact, LIMIT).value().size(), LIMIT);
    EXPECT_EQ(read_body_limited(longer, LIMIT), net_failure(NetError::Kind::TooLarge, "", LIMIT));
    // Of the 10 bytes beyond the limit one was read, enough to know that the body is too long.
    EXPECT_EQ(longer.left, 9u);
    // Adding one to this limit would wrap to 0, yet the 3 bytes must still arrive.
    EXPECT_EQ(read_body_limited(unlimited, std::numeric_limits<std::uint64_t>::max()).value().size(), 3u);
}

TEST(UserAgent, IsMadeOfTokens) {
    const auto product = [](const char* name, const char* version) {
        const std::string agent = build_user_agent(name, version, "Windows");
        return agent.substr(0, agent.find(" (Windows; "));
    };
    EXPECT_EQ(product("My \u00A0Player", " 1.0 beta "), "My-Player/1.0-beta");
    // A line break becomes a hyphen, so a version cannot begin another header.
    EXPECT_EQ(product("#%&", "1\r\nX: y"), "/1-X-y");
    EXPECT_EQ(product("-a_b+ # c-", "ї"), "a_b+-c");
}

} // namespace
} // namespace stillreel
