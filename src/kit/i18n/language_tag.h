#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stillreel {

/// A tag such as "sr-Latn-RS" or "uk_UA.UTF-8", in lower case.
struct LanguageTag {
    /// All pieces in order; there is always a first, the language.
    std::vector<std::string> subtags;
    std::optional<std::string> script;
    std::optional<std::string> region;

    const std::string& language() const { return subtags.front(); }
    bool operator==(const LanguageTag&) const = default;
};

/// A system language that selects another language when it has no translation of its own.
struct LanguageAlias {
    std::string_view alias;
    std::string_view target;
};

/// None for a text that names no language: an empty one, "C" or "POSIX".
std::optional<LanguageTag> parse_language_tag(std::string_view text);

/// Whether both texts are tags, and the same one.
bool same_language_tag(std::string_view a, std::string_view b);

/// The tag's own script, else the one that its language and region imply.
std::optional<std::string> default_script(const LanguageTag& tag);

/// The index of the available tag that serves a speaker of `text` best; none when no tag does.
std::optional<std::size_t> match_language_tag(std::string_view text,
                                              std::span<const std::optional<LanguageTag>> available,
                                              std::span<const LanguageAlias> aliases = {});

} // namespace stillreel
