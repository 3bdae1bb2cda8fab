/*
 * Turns the site's answer about its newest release into an offer of an update, or into the reason
 * why there is none. read_manifest_response judges the HTTP status, has parse_manifest read the
 * body, and compares the offered version with the running one. parse_manifest checks the whole
 * JSON value before it builds a Manifest, because the member reads that follow would throw on an
 * absent member or a wrong type.
 */
#include "kit/releases/manifest.h"

#include "kit/base/http_status.h"
#include "kit/base/text.h"
#include "kit/releases/release_version.h"
#include "kit/releases/site_json.h"

#include <format>

namespace stillreel {
namespace {

using nlohmann::json;
using Problems = std::vector<std::string>;

constexpr std::uint32_t SCHEMA = 1;
constexpr std::size_t SHA256_DIGITS = 64;

/// 0 unless the member is a whole number without sign, fraction or exponent that fits in 64 bits.
std::uint64_t count_member(const json& object, std::string_view key) {
    // The callers refuse 0, so an absent member, a malformed one and a literal 0 need no telling
    // apart.
    const auto member = object.find(key);
    return member != object.end() && member->is_number_unsigned() ? member->get<std::uint64_t>() : 0;
}

/// In any folder and with any extension, Windows opens a device for these names: a serial port, say.
bool is_device_name(std::string_view name) {
    // The text before the first dot decides, so "nul.tar.gz" is refused just as "NUL" is.
    const std::string stem = to_ascii_lower(split_once(name, ".").before);
    // These count only with exactly one digit after them: "com1.exe" is a device, "command.exe" is
    // not.
    if (stem.starts_with("com") || stem.starts_with("lpt"))
        return stem.size() == 4 && is_ascii_digit(stem.back());
    return stem == "con" || stem == "prn" || stem == "aux" || stem == "nul";
}

bool is_plain_file_name(std::string_view name) {
    // The allowed characters include no slash, backslash or colon, so the name cannot point into
    // another folder or drive. The stricter rule for the first character refuses names such as
    // ".setup" and "-setup".
    return !name.empty() && is_alphanumeric_or(name.substr(0, 1), "") && is_alphanumeric_or(name, "._-") &&
           !name.contains("..") && !is_device_name(name);
}

bool is_sha256_text(std::string_view text) {
    return text.size() == SHA256_DIGITS && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// Collects the broken rules instead of stopping at the first; an empty result means that the value
// passed. Only a value that is no object returns early, since none of its members could be read.
Problems validate_manifest(const json& value, std::string_view platform, std::string_view target) {
    if (!value.is_object())
        return {"not a JSON object"};
    Problems problems;
    const auto require = [&](bool met, std::string problem) {
        if (!met)
            problems.push_back(std::move(problem));
    };
    // An absent member or one of another type becomes an empty text, which the checks of version,
    // file and sha256 each refuse.
    const auto text = [&](std::string_view key) { return text_member(value, key).value_or(""); };
    require(count_member(value, "schema") == SCHEMA, "schema is not 1");
    // The optional itself is compared, so an absent member differs even from an empty `platform`.
    require(text_member(value, "platform") == platform, std::format("platform is not {}", platform));
    require(text_member(value, "target") == target, std::format("built for another target than {}", target));
    require(parse_release_version(text("version")).has_value(), "version does not parse");
    require(is_plain_file_name(text("file")), "file is not a plain file name");
    require(count_member(value, "size") > 0, "size is not a positive integer");
    require(is_sha256_text(text("sha256")), "sha256 is not 64 lowercase hex digits");
    if (const auto notes = read_notes(value); !notes)
        problems.append_range(notes.error());
    return problems;
}

// Lines of nothing but white space vanish: {" Faster ", "  "} becomes {"Faster"}.
std::vector<std::string> trim_note_lines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (const std::string_view trimmed = trim(line); !trimmed.empty())
            kept.emplace_back(trimmed);
    return kept;
}

} // namespace

std::expected<Manifest, Problems> parse_manifest(std::string_view body, std::string_view platform,
                                                 std::string_view target) {
    const std::optional<json> value = parse_site_json(body);
    if (!value)
        return std::unexpected(Problems{"not JSON"});
    if (Problems problems = validate_manifest(*value, platform, target); !problems.empty())
        return std::unexpected(std::move(problems));
    const std::optional<std::string> released = read_released(*value);
    if (!released)
        return std::unexpected(Problems{"released is not a string"});
    // Needs no check of its own, because validate_manifest has already read the same notes without
    // a problem.
    const Notes notes = *read_notes(*value);
    // at() throws for an absent member, and the conversions throw for a wrong type; validation has
    // ruled out both.
    return Manifest{
        .schema = SCHEMA,
        .platform = std::string(platform),
        .target = std::string(target),
        .version = value->at("version"),
        .file = value->at("file"),
        .size = value->at("size"),
        .sha256 = value->at("sha256"),
        .released = *released,
        .notes = {.en = trim_note_lines(notes.en), .uk = trim_note_lines(notes.uk)},
    };
}

std::expected<std::optional<Manifest>, UpdateError> read_manifest_response(const std::optional<SiteAnswer>& answer,
                                                                           std::string_view platform,
                                                                           std::string_view target,
                                                                           std::string_view running_version) {
    if (!answer)
        return std::unexpected(UpdateError::SiteUnavailable);
    // A missing manifest counts as "no update" and not as a failure.
    if (answer->status == HTTP_NOT_FOUND)
        return std::nullopt;
    if (answer->status != HTTP_OK)
        return std::unexpected(UpdateError::BadAnswer);
    const auto manifest = parse_manifest(answer->body, platform, target);
    const std::optional<ReleaseVersion> running = parse_release_version(running_version);
    // A running version that does not parse ends here too, since nothing could be compared with
    // it.
    if (!manifest || !running)
        return std::unexpected(UpdateError::BadAnswer);
    // Tags do not count against each other: with 1.2.0-beta.1 running, 1.2.0-beta.2 is no update,
    // but 1.2.0 is one.
    if (parse_release_version(manifest->version) <= running)
        return std::nullopt;
    return *manifest;
}

std::string trim_base_url(std::string_view base_url) {
    // White space has to go first, or a blank after the last slash would keep that slash: "base/ "
    // becomes "base".
    return std::string(trim_end_matches(trim(base_url), "/"));
}

} // namespace stillreel
