/*
 * Puts arguments into translated texts and writes decimal numbers in the manner of a language.
 * Both fill functions eat the text from the front: each step takes one placeholder or escape, or
 * else copies a single byte. Arguments go straight to the result and are not scanned again, so
 * braces or percent signs inside them stay as they are.
 */
#include "kit/i18n/fill.h"

#include "kit/base/panic.h"
#include "kit/base/text.h"

#include <algorithm>

namespace stillreel {
namespace {

constexpr std::size_t ROOM_FOR_ARGUMENTS = 16;
constexpr unsigned MAX_DECIMALS = 65535;
constexpr std::string_view LANGUAGES_WITH_POINT[] = {"en", "ja", "zh", "ko", "th", "hi", "he"};

std::string_view argument_at(FillArguments arguments, std::uint64_t index) {
    return index < arguments.size() ? arguments.begin()[index] : std::string_view();
}

char take_byte(std::string_view& text) {
    const char byte = text.front();
    text.remove_prefix(1);
    return byte;
}

/// Takes a leading "{12}" and gives its number.
std::optional<std::uint64_t> take_numbered_placeholder(std::string_view& text) {
    const std::size_t close = text.starts_with('{') ? text.find('}') : text.npos;
    if (close == text.npos)
        return std::nullopt;
    // Unless digits alone stand between the braces, `text` is left untouched and the caller copies
    // the "{" as an ordinary byte, so "{name}" comes through whole.
    const auto number = parse_digits(text.substr(1, close - 1));
    if (number)
        text.remove_prefix(close + 1);
    return number;
}

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::string fill_braces_with(std::string_view text, FillArguments arguments) {
    std::string filled;
    filled.reserve(text.size() + ROOM_FOR_ARGUMENTS);
    for (std::size_t next = 0; !text.empty();) {
        // Doubled braces are tried first, so "{{}}" gives "{}" and takes no argument. Numbers
        // count from 0 and don't move `next`: "{} {0} {}" with "a" and "b" gives "a a b".
        if (skip(text, "{{"))
            filled += '{';
        else if (skip(text, "}}"))
            filled += '}';
        else if (skip(text, "{}"))
            filled += argument_at(arguments, next++);
        else if (const auto number = take_numbered_placeholder(text))
            filled += argument_at(arguments, *number);
        else
            filled += take_byte(text);
    }
    return filled;
}

std::string fill_percent_with(std::string_view text, FillArguments arguments) {
    std::string filled;
    filled.reserve(text.size() + ROOM_FOR_ARGUMENTS);
    for (std::size_t next = 0; !text.empty();) {
        if (skip(text, "%@") || skip(text, "%d"))
            filled += argument_at(arguments, next++);
        else
            filled += take_byte(text);
    }
    return filled;
}

char decimal_separator(std::string_view language_code) {
    // Only the first piece counts: "en-GB" gives "en" and a point. A language that isn't listed
    // gets a comma.
    const std::string language = to_ascii_lower(language_code.substr(0, language_code.find_first_of("-_")));
    return std::ranges::contains(LANGUAGES_WITH_POINT, language) ? '.' : ',';
}

std::string format_decimal(double value, unsigned decimals, std::string_view language_code) {
    if (decimals > MAX_DECIMALS)
        panic("too many decimals");
    std::string text = std::format("{:.{}f}", value, decimals);
    // `std::format` writes a point here whatever the global locale, so 3.14159 with 2 decimals
    // becomes "3,14" for "uk".
    std::ranges::replace(text, '.', decimal_separator(language_code));
    return text;
}

} // namespace stillreel
