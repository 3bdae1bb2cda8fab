#pragma once

#include <format>
#include <initializer_list>
#include <string>
#include <string_view>

// Placeholders and numbers in translated texts. An argument is anything that `std::format` can write, and a
// placeholder without an argument disappears.
namespace stillreel {

using FillArguments = std::initializer_list<std::string>;

std::string fill_braces_with(std::string_view text, FillArguments arguments);
std::string fill_percent_with(std::string_view text, FillArguments arguments);

/// "{}" takes the next argument and "{1}" the second; "{{" and "}}" are single braces. Other braces stay.
template <class... Arguments>
std::string fill_braces(std::string_view text, const Arguments&... arguments) {
    return fill_braces_with(text, {std::format("{}", arguments)...});
}

/// "%@" and "%d" both take the next argument.
template <class... Arguments>
std::string fill_percent(std::string_view text, const Arguments&... arguments) {
    return fill_percent_with(text, {std::format("{}", arguments)...});
}

char decimal_separator(std::string_view language_code);

/// Exactly `decimals` digits after the language's separator, and no grouping.
std::string format_decimal(double value, unsigned decimals, std::string_view language_code);

} // namespace stillreel
