/*
 * Parses language tags and finds which of the available ones suits a wanted tag. Matching goes
 * from strict to loose: the identical tag, then the same language in the same script, then the
 * bare language, and last an alias. Scripts matter because a reader of one may not read another,
 * so a tag without a script gets one implied by its language and region where the table has a row.
 * Results are indexes into the caller's list, whose empty entries are passed over.
 */
#include "kit/i18n/language_tag.h"

#include "kit/base/text.h"

#include <algorithm>

namespace stillreel {
namespace {

using Available = std::span<const std::optional<LanguageTag>>;

struct ImpliedScript {
    std::string_view language;
    /// Empty for any region.
    std::string_view region;
    std::string_view script;
};

// The first row that fits holds.
// clang-format off
constexpr ImpliedScript IMPLIED_SCRIPTS[] = {
    {"zh", "tw", "hant"}, {"zh", "hk", "hant"}, {"zh", "mo", "hant"}, {"zh", "", "hans"},
    {"sr", "me", "latn"}, {"sr", "", "cyrl"},
    {"pa", "pk", "arab"}, {"pa", "", "guru"},
    {"uz", "af", "arab"}, {"uz", "", "latn"},
    {"az", "ir", "arab"}, {"az", "", "latn"},
    {"bs", "", "latn"},
};
// clang-format on

bool is_script(std::string_view piece) {
    return piece.size() == 4 && std::ranges::all_of(piece, is_ascii_letter);
}

bool is_region(std::string_view piece) {
    return (piece.size() == 2 && std::ranges::all_of(piece, is_ascii_letter)) ||
           (piece.size() == 3 && std::ranges::all_of(piece, is_ascii_digit));
}

template <class Test>
std::optional<std::size_t> find_tag(Available available, Test passes) {
    for (std::size_t index = 0; index < available.size(); ++index)
        if (available[index] && passes(*available[index]))
            return index;
    return std::nullopt;
}

std::optional<std::size_t> find_exact(Available available, const std::optional<LanguageTag>& wanted) {
    return find_tag(available, [&](const LanguageTag& tag) { return tag == wanted; });
}

/// Among the tags of the wanted language that pass: that of the wanted region, else one of no region, else any.
template <class Test>
std::optional<std::size_t> find_nearest(Available available, const LanguageTag& wanted, Test passes) {
    const auto is_candidate = [&](const LanguageTag& tag) {
        return tag.language() == wanted.language() && passes(tag);
    };
    const auto in_region = [&](const std::optional<std::string>& region) {
        return find_tag(available, [&](const LanguageTag& tag) { return is_candidate(tag) && tag.region == region; });
    };
    if (const auto index = in_region(wanted.region))
        return index;
    if (const auto index = in_region(std::nullopt))
        return index;
    return find_tag(available, is_candidate);
}

std::optional<std::size_t> find_same_language(Available available, const LanguageTag& wanted) {
    // For "zh-HK" the script is "hant", so of "zh-CN" and "zh-TW" the second is chosen although
    // neither has the region. A language without a known script takes any tag of its own.
    const auto script = default_script(wanted);
    const auto is_readable = [&](const LanguageTag& tag) { return !script || default_script(tag) == script; };
    if (const auto index = find_nearest(available, wanted, is_readable))
        return index;
    // A bare tag is the last resort whatever its script: "sr" serves "sr-Latn" though it implies
    // "cyrl". A tag with more pieces in another script is refused, so "zh-CN" alone doesn't serve
    // "zh-TW".
    return find_nearest(available, wanted, [](const LanguageTag& tag) { return tag.subtags.size() == 1; });
}

} // namespace

std::optional<LanguageTag> parse_language_tag(std::string_view text) {
    // The encoding and modifier are cut off before the comparison, so "C.UTF-8" counts as "C".
    const std::string name = to_ascii_lower(trim(text.substr(0, text.find_first_of("@."))));
    if (name == "c" || name == "posix")
        return std::nullopt;
    LanguageTag tag;
    for (const std::string_view piece : split(name, "-_"))
        if (!piece.empty())
            tag.subtags.emplace_back(piece);
    if (tag.subtags.empty())
        return std::nullopt;
    // The script is recognised only right after the language, and the region only after the
    // language or script. Other pieces stay in `subtags` alone, where they still make two tags
    // unequal.
    auto next = tag.subtags.begin() + 1;
    if (next != tag.subtags.end() && is_script(*next))
        tag.script = *next++;
    if (next != tag.subtags.end() && is_region(*next))
        tag.region = *next;
    return tag;
}

bool same_language_tag(std::string_view a, std::string_view b) {
    const auto tag = parse_language_tag(a);
    // Without the first test, two texts that are no tags would compare equal.
    return tag && tag == parse_language_tag(b);
}

std::optional<std::string> default_script(const LanguageTag& tag) {
    if (tag.script)
        return tag.script;
    // Rows with a region stand before their language's general row, so "zh-TW" gives "hant" and
    // "zh-SG" falls through to "hans".
    for (const auto& [language, region, script] : IMPLIED_SCRIPTS)
        if (language == tag.language() && (region.empty() || region == tag.region))
            return std::string(script);
    return std::nullopt;
}

std::optional<std::size_t> match_language_tag(std::string_view text, Available available,
                                              std::span<const LanguageAlias> aliases) {
    const auto wanted = parse_language_tag(text);
    if (!wanted)
        return std::nullopt;
    if (const auto index = find_exact(available, wanted))
        return index;
    if (const auto index = find_same_language(available, *wanted))
        return index;
    // An alias is compared with the language piece alone, so it also covers regional variants. The
    // first alias that fits decides, even if its target isn't available.
    for (const auto& [alias, target] : aliases)
        if (equals_ignoring_ascii_case(alias, wanted->language()))
            return find_exact(available, parse_language_tag(target));
    return std::nullopt;
}

} // namespace stillreel
