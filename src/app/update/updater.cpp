/*
 * Runs the update as a state machine on the main thread, from the check to the installer. Worker
 * threads get copies and shared objects, never the Updater itself, and answer through messages_,
 * which tick drains. Each start and each abandonment raises generation_, and an answer with an
 * older number is dropped, so only the latest thread can change state_.
 */
#include "app/update/updater.h"

#include "app/update/install.h"
#include "kit/base/file.h"
#include "kit/base/log.h"
#include "kit/base/thread.h"
#include "kit/i18n/translate.h"

#include <utility>

namespace stillreel {
namespace {

using namespace update_state;

constexpr std::string_view LOG_TARGET = "stillreel::update";
constexpr Seconds BUSY_REPAINT_DELAY{0.1};

} // namespace

void Updater::tick(bool check_updates) {
    // While check_updates is false, the exchange is not reached and the flag stays down. Once it
    // is up, no later frame starts a check, even if the thread could not be started.
    if (check_updates && !std::exchange(check_started_, true))
        start_update_check();
    drain_update_messages();
}

std::optional<Seconds> Updater::repaint_delay() const {
    if (std::holds_alternative<Checking>(state_) || std::holds_alternative<Downloading>(state_))
        return BUSY_REPAINT_DELAY;
    return std::nullopt;
}

std::optional<BannerContent> Updater::banner(bool insert_is_near) const {
    if (insert_is_near || ready_banner_hidden_)
        return std::nullopt;
    return banner_content(state_, setup_.running_version, download_->progress, current_language_code());
}

Updater::AfterAction Updater::apply_banner_action(BannerAction action) {
    const bool ready = std::holds_alternative<Ready>(state_);
    switch (action) {
    case BannerAction::Download:
        // The offer is passed by value. It must be a copy, because spawn_update_download
        // overwrites the state_ that this pointer leads into.
        if (const UpdateOffer* offer = open_offer())
            spawn_update_download(*offer);
        break;
    case BannerAction::Later:
        if (open_offer())
            abandon_download(Idle{});
        break;
    case BannerAction::Cancel:
        // The offer moves into a new Available before abandon_download assigns state_, so it
        // survives the change.
        if (auto* downloading = std::get_if<Downloading>(&state_))
            abandon_download(Available{std::move(downloading->offer)});
        break;
    case BannerAction::OK: ready_banner_hidden_ = ready; break;
    case BannerAction::RestartNow: return ready ? AfterAction::Quit : AfterAction::Continue;
    }
    return AfterAction::Continue;
}

void Updater::install_update_on_quit(bool insert_is_near, const Sender<ConductorCommand>& conductor) {
    // Copied first, because abandon_download overwrites the state that holds the ready installer's
    // path and digest.
    const UpdateState last = state_;
    abandon_download(Idle{});
    const auto* ready = std::get_if<Ready>(&last);
    if (!ready || insert_is_near)
        remove_tree(setup_.update_folder);
    else if (const Result<> started = install_update(*ready, setup_.update_folder); !started)
        log_error(LOG_TARGET, "update: {}", started.error());
    conductor.send(command::Quit{});
}

/// Runs `work` on a copy of the setup, and has its outcome sent back.
template <class Work>
Result<> Updater::start_thread(Work work) {
    // The number is raised before the thread exists and travels with it, so the answer can be
    // matched to this start.
    return spawn_thread("", [work, setup = setup_, sender = messages_.sender(), generation = ++generation_] {
        sender.send({generation, work(setup)});
    });
}

void Updater::start_update_check() {
    if (start_thread(check_for_update))
        state_ = Checking{};
}

void Updater::drain_update_messages() {
    // If a download started as number 2 and Cancel raised the count to 3, its late answer still
    // says 2 and is ignored.
    while (std::optional<UpdateMessage> message = messages_.try_receive())
        if (message->generation == generation_)
            std::visit([&](auto& outcome) { finish(std::move(outcome)); }, message->outcome);
}

// A failed check is nothing to trouble the user with.
void Updater::finish(CheckOutcome outcome) {
    if (outcome && *outcome)
        state_ = Available{std::move(**outcome)};
    else
        state_ = Idle{};
}

void Updater::finish(DownloadOutcome outcome) {
    // std::get would throw in another state. It cannot here: leaving Downloading goes through
    // abandon_download, which makes the answer's number old.
    UpdateOffer offer = std::move(std::get<Downloading>(state_).offer);
    if (outcome)
        state_ = Ready{std::move(offer), std::move(*outcome)};
    else
        state_ = Failed{std::move(offer), outcome.error()};
}

/// The offer while the user has yet to take or decline it.
const UpdateOffer* Updater::open_offer() const {
    if (const auto* available = std::get_if<Available>(&state_))
        return &available->offer;
    if (const auto* failed = std::get_if<Failed>(&state_))
        return &failed->offer;
    return nullptr;
}

void Updater::spawn_update_download(UpdateOffer offer) {
    // Each download gets a new control. An abandoned thread keeps the old one with its flag
    // raised, and cannot write into the new progress.
    download_ = std::make_shared<DownloadControl>();
    const Result<> started = start_thread(
        [manifest = offer.manifest, control = download_, folder_mutex = folder_mutex_](const UpdateSetup& setup) {
            return download_update(setup, manifest, *control, *folder_mutex);
        });
    if (started)
        state_ = Downloading{std::move(offer)};
    else
        state_ = Failed{std::move(offer), UpdateError::DownloadInterrupted};
}

void Updater::abandon_download(UpdateState next) {
    // Without a running download this flag has no effect, since the next download brings its own
    // control.
    download_->cancel_flag = true;
    ++generation_;
    state_ = std::move(next);
}

} // namespace stillreel
