/*
 * Judges a link by its text alone, before anything opens it. The part before the first colon picks
 * the rule: "https" needs a host, "mailto" needs some text, and another scheme is refused by name.
 * The shape is tested first, so a malformed address is reported as such and not by its scheme.
 */
#include "kit/base/result.h"
#include "kit/base/text.h"
#include "kit/links/links.h"

namespace stillreel {
namespace {

bool is_control(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

bool has_blank_or_control(std::string_view text) {
    while (!text.empty())
        if (const char32_t character = take_character(text); is_control(character) || is_white_space(character))
            return true;
    return false;
}

bool is_scheme(std::string_view text) {
    return !text.empty() && is_ascii_letter(text.front()) && is_alphanumeric_or(text, "+-.");
}

// An empty host fails: "//" and "///path" are refused, "//a" passes.
bool names_a_host(std::string_view rest) {
    return rest.starts_with("//") && rest != "//" && !rest.starts_with("///");
}

LinkResult malformed_unless(bool well_formed) {
    if (!well_formed)
        return std::unexpected(LinkError{LinkError::Kind::Malformed});
    return {};
}

} // namespace

LinkResult check_url(std::string_view url) {
    const std::size_t colon = url.find(':');
    // Without a colon the whole text lands here, and the next line refuses it before `colon + 1`
    // could wrap to 0.
    const std::string scheme = to_ascii_lower(url.substr(0, colon));
    RETURN_IF_ERROR(malformed_unless(colon != url.npos && is_scheme(scheme) && !has_blank_or_control(url)));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "https")
        return malformed_unless(names_a_host(rest));
    if (scheme == "mailto")
        return malformed_unless(!rest.empty());
    return std::unexpected(LinkError{LinkError::Kind::SchemeNotAllowed, scheme});
}

} // namespace stillreel
