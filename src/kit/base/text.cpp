#include "kit/base/text.h"

#include <algorithm>
#include <charconv>

namespace stillreel {
namespace {

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Takes one character, or the longest start of one that is not valid.
std::optional<char32_t> take_valid_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return std::nullopt;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        const unsigned byte = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (byte < lowest || byte > highest)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
        text.remove_prefix(1);
        lowest = 0x80;
        highest = 0xBF;
    }
    return character;
}

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

char32_t take_character(std::string_view& text) {
    return take_valid_character(text).value_or(REPLACEMENT_CHARACTER);
}

void append_character(std::string& text, char32_t character) {
    if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF)
        character = REPLACEMENT_CHARACTER;
    constexpr unsigned LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(LEADS[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

bool is_valid_utf8(std::string_view text) {
    while (!text.empty())
        if (!take_valid_character(text))
            return false;
    return true;
}

std::string to_valid_utf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty())
        append_character(text, take_character(bytes));
    return text;
}

std::string_view first_characters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        take_character(rest);
    return text.substr(0, text.size() - rest.size());
}

bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim_start(std::string_view text) {
    for (std::string_view rest = text; !rest.empty() && is_white_space(take_character(rest));)
        text = rest;
    return text;
}

std::string_view trim_end(std::string_view text) {
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && is_continuation(text[start]))
            --start;
        std::string_view last = text.substr(start);
        if (!is_white_space(take_character(last)) || !last.empty())
            break;
        text = text.substr(0, start);
    }
    return text;
}

std::string_view trim(std::string_view text) {
    return trim_end(trim_start(text));
}

std::string_view trim_start_matches(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trim_end_matches(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view trim_matches(std::string_view text, std::string_view characters) {
    return trim_end_matches(trim_start_matches(text, characters), characters);
}

bool is_alphanumeric_or(std::string_view text, std::string_view others) {
    return std::ranges::all_of(text,
                               [&](char c) { return is_ascii_letter(c) || is_ascii_digit(c) || others.contains(c); });
}

std::string to_ascii_lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), ascii_lower);
    return lower;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ascii_lower, ascii_lower);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> split_words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::string_view piece : split(text, separators)) {
        while (!(piece = trim_start(piece)).empty()) {
            std::string_view rest = piece;
            for (std::string_view ahead = rest; !ahead.empty() && !is_white_space(take_character(ahead));)
                rest = ahead;
            words.push_back(piece.substr(0, piece.size() - rest.size()));
            piece = rest;
        }
    }
    return words;
}

SplitText split_once(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos)
        return {text, std::nullopt};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::optional<std::uint64_t> parse_digits(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
    return parse_digits(text.starts_with('+') ? text.substr(1) : text);
}

#ifdef _WIN32

std::wstring to_utf16(std::string_view text) {
    std::wstring wide;
    while (!text.empty()) {
        const char32_t character = take_character(text);
        if (character < 0x10000) {
            wide += static_cast<wchar_t>(character);
        } else {
            wide += static_cast<wchar_t>(0xD800 + ((character - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return wide;
}

std::string to_utf8(std::wstring_view wide) {
    std::string text;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t character = wide[i];
        if ((character & 0xFC00) == 0xD800 && i + 1 < wide.size() && (wide[i + 1] & 0xFC00) == 0xDC00)
            character = 0x10000 + ((character & 0x3FF) << 10 | (wide[++i] & 0x3FF));
        append_character(text, character);
    }
    return text;
}

std::string path_text(const std::filesystem::path& path) {
    return to_utf8(path.native());
}

std::filesystem::path path_from_text(std::string_view text) {
    return to_utf16(text);
}

#else

std::string path_text(const std::filesystem::path& path) {
    return to_valid_utf8(path.native());
}

std::filesystem::path path_from_text(std::string_view text) {
    return to_valid_utf8(text);
}

#endif

std::optional<std::string> exact_path_text(const std::filesystem::path& path) {
    std::string text = path_text(path);
    if (path_from_text(text).native() != path.native())
        return std::nullopt;
    return text;
}

} // namespace stillreel
