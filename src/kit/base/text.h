#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Nothing here throws: what is not valid Unicode becomes U+FFFD.
namespace stillreel {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Removes the first character of a non-empty text and gives it.
char32_t take_character(std::string_view& text);
void append_character(std::string& text, char32_t character);
bool is_valid_utf8(std::string_view text);
/// The text with every invalid sequence replaced.
std::string to_valid_utf8(std::string_view bytes);
/// At most `count` characters from the start.
std::string_view first_characters(std::string_view text, std::size_t count);

/// The Unicode property White_Space.
bool is_white_space(char32_t character);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
std::string_view trim(std::string_view text);
/// The same for any of the given ASCII characters.
std::string_view trim_start_matches(std::string_view text, std::string_view characters);
std::string_view trim_end_matches(std::string_view text, std::string_view characters);
std::string_view trim_matches(std::string_view text, std::string_view characters);

constexpr bool is_ascii_digit(char32_t c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
/// Nothing but ASCII letters, digits and `others`; true of the empty text.
bool is_alphanumeric_or(std::string_view text, std::string_view others);
std::string to_ascii_lower(std::string_view text);
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

/// The pieces between any of the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);
/// The pieces between white space and any of the separators, empty ones left out.
std::vector<std::string_view> split_words(std::string_view text, std::string_view separators);

struct SplitText {
    std::string_view before;
    /// None when the separator does not occur; `before` is then the whole text.
    std::optional<std::string_view> after;
};
/// The two sides of the first occurrence of `separator`.
SplitText split_once(std::string_view text, std::string_view separator);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// One or more decimal digits and nothing else.
std::optional<std::uint64_t> parse_digits(std::string_view text);
/// The same, after at most one "+".
std::optional<std::uint64_t> parse_unsigned(std::string_view text);

#ifdef _WIN32
std::wstring to_utf16(std::string_view text);
std::string to_utf8(std::wstring_view text);
#endif

std::string path_text(const std::filesystem::path& path);
/// None when the path is not valid Unicode.
std::optional<std::string> exact_path_text(const std::filesystem::path& path);
std::filesystem::path path_from_text(std::string_view text);

} // namespace stillreel
