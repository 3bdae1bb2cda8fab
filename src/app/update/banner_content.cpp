/*
 * Decides what the update banner says in each update state. The state is visited, and each one
 * that has a banner passes its data to a builder of its own, which fills in the title, the text
 * and the buttons; an available update adds notes and a running download adds its progress. Each
 * button carries the action that a click on it stands for. Nothing is stored here, so a new state
 * or byte count shows only when the content is built again.
 */
#include "app/update/banner_content.h"

#include "kit/base/overloaded.h"
#include "kit/i18n/translate.h"

#include <algorithm>
#include <utility>

namespace stillreel {
namespace {

using namespace update_state;

// Without a default case a compiler can warn about an enumerator that has no text. A value that
// matches no case would reach std::unreachable, which is undefined behaviour, so a new error needs
// its text here as well.
std::string_view update_error_text(UpdateError error) {
    switch (error) {
    case UpdateError::SiteUnavailable: return translate("The Stillreel site is unavailable.");
    case UpdateError::BadAnswer:
        return translate("The site answered in a way that could not be understood: try again later.");
    case UpdateError::FileMissing: return translate("The file of the new version is not on the site: try again later.");
    case UpdateError::DownloadInterrupted: return translate("The download was interrupted: try again.");
    case UpdateError::FileMismatch:
        return translate("The downloaded file does not match the one on the site: try again.");
    case UpdateError::WriteFailed: return translate("Could not write the update to the disk.");
    }
    std::unreachable();
}

/// Notes in the other language are better than none.
std::vector<NoteGroup> notes_for_language(const std::vector<Release>& releases, bool ukrainian) {
    std::vector<NoteGroup> groups;
    for (const Release& release : releases) {
        // The choice is made for each release on its own, so one banner can mix languages: a
        // release with notes in the wanted language keeps them, and its neighbour without them
        // falls back.
        const auto& wanted = ukrainian ? release.notes.uk : release.notes.en;
        const auto& other = ukrainian ? release.notes.en : release.notes.uk;
        // A release without notes in either language gets no group, which avoids a version heading
        // with nothing under it.
        if (const auto& lines = wanted.empty() ? other : wanted; !lines.empty())
            groups.push_back({release.version, lines});
    }
    return groups;
}

// The label is copied into the button, so the content does not depend on the storage behind the
// view.
BannerButton normal_button(std::string_view label, BannerAction action) {
    return {.label = std::string(label), .primary = false, .action = action};
}

BannerButton primary_button(std::string_view label, BannerAction action) {
    return {.label = std::string(label), .primary = true, .action = action};
}

// The buttons are listed from left to right, so the primary one comes last and ends up at the
// banner's right edge.
BannerContent available_content(const UpdateOffer& offer, std::string_view running_version, bool ukrainian) {
    return {.title = std::string(translate("A New Version Is Available")),
            .text = translate_fill("Stillreel {} is ready to download. You have version {}.", offer.manifest.version,
                                   running_version),
            .notes = notes_for_language(offer.releases, ukrainian),
            .buttons = {normal_button(translate("Later"), BannerAction::Later),
                        primary_button(translate("Download"), BannerAction::Download)}};
}

// The count is capped to keep DownloadProgress's rule that `received` stays within `total`: 1200
// bytes of a 1000 byte file are shown as 1000 of 1000.
BannerContent downloading_content(const Manifest& manifest, std::uint64_t received_bytes) {
    return {.title = std::string(translate("Downloading the Update")),
            .text = translate_fill("Stillreel {} is downloading.", manifest.version),
            .progress = DownloadProgress{std::min(received_bytes, manifest.size), manifest.size},
            .buttons = {normal_button(translate("Cancel"), BannerAction::Cancel)}};
}

// Try Again carries the same action as the Download button of the first offer, so a retry is
// simply another request to download.
BannerContent failed_content(UpdateError error) {
    return {.title = std::string(translate("Could Not Update Stillreel")),
            .text = std::string(update_error_text(error)),
            .buttons = {normal_button(translate("Later"), BannerAction::Later),
                        primary_button(translate("Try Again"), BannerAction::Download)}};
}

BannerContent ready_content(const Manifest& manifest) {
    return {.title = std::string(translate("The Update Is Ready")),
            .text = translate_fill("Version {} will be installed when you quit Stillreel.", manifest.version),
            .buttons = {normal_button(translate("OK"), BannerAction::OK),
                        primary_button(translate("Restart Now"), BannerAction::RestartNow)}};
}

} // namespace

// `received_bytes` is used only while Downloading, `running_version` and `language_code` only
// while Available. The language code picks the notes alone; the other texts go through the
// translation calls.
std::optional<BannerContent> banner_content(const UpdateState& state, std::string_view running_version,
                                            std::uint64_t received_bytes, std::string_view language_code) {
    using Content = std::optional<BannerContent>;
    // An exact comparison: any other code, even a longer one such as "uk-UA", prefers the English
    // notes.
    const bool ukrainian = language_code == "uk";
    // Each state has a lambda of its own and there is no catch-all, so a state added to the
    // variant does not compile until it is handled here. The return type is spelled out because
    // std::visit needs the same one from all of them.
    return std::visit(
        Overloaded{
            [](Idle) -> Content { return std::nullopt; },
            [](Checking) -> Content { return std::nullopt; },
            [&](const Available& now) -> Content { return available_content(now.offer, running_version, ukrainian); },
            [&](const Downloading& now) -> Content { return downloading_content(now.offer.manifest, received_bytes); },
            [](const Failed& now) -> Content { return failed_content(now.error); },
            [](const Ready& now) -> Content { return ready_content(now.offer.manifest); },
        },
        state);
}

} // namespace stillreel
