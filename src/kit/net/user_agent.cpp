/*
 * Builds the User-Agent text. The product name and the version each pass through make_token, while
 * the system text goes in unchanged.
 */
#include "kit/net/user_agent.h"

#include "kit/base/system.h"
#include "kit/base/text.h"

#include <format>

namespace stillreel {
namespace {

/// White space becomes "-", and whatever else a token may not hold is dropped.
std::string make_token(std::string_view text) {
    std::string token;
    for (const std::string_view word : split_words(text, "")) {
        // The first word gets a hyphen too, which the final trim removes. A word that loses all
        // its characters leaves no double hyphen: "A & B" grows as "-A-B" and ends as "A-B".
        if (!token.ends_with('-'))
            token += '-';
        for (const char c : word)
            if (is_alphanumeric_or({&c, 1}, "+-._"))
                token += c;
    }
    return std::string(trim_matches(token, "-"));
}

} // namespace

std::string build_user_agent(std::string_view product_name, std::string_view version, std::string_view system) {
    std::string product = make_token(product_name);
    // A version without one usable character leaves out the slash as well.
    if (const std::string version_token = make_token(version); !version_token.empty())
        product += '/' + version_token;
    return std::format("{} ({}; {})", product, system, ARCHITECTURE == Architecture::Arm64 ? "aarch64" : "x86_64");
}

} // namespace stillreel
