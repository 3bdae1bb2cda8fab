#pragma once

#include "app/conductor/command.h"
#include "app/update/banner_content.h"
#include "app/update/check.h"
#include "app/update/download.h"
#include "kit/base/channel.h"

#include <memory>

namespace stillreel {

/// The one check of a run, the download that the user asks for and the installer at quit.
/// Main thread only. No call waits for the network. Every `insert_is_near` is the answer of `insert_near`.
class Updater {
public:
    enum class AfterAction { Continue, Quit };

    explicit Updater(UpdateSetup setup = default_update_setup()) : setup_(std::move(setup)) {}

    /// Once a frame. Starts the check in the first frame with `check_updates` set, and takes in what has finished.
    void tick(bool check_updates);

    /// While a check or a download runs: when to tick again, because its thread wakes nobody.
    std::optional<Seconds> repaint_delay() const;

    /// None while the banner is hidden.
    std::optional<BannerContent> banner(bool insert_is_near) const;

    /// Ignores an action that the banner does not offer now. On `Quit` the caller quits as for a close request.
    [[nodiscard]] AfterAction apply_banner_action(BannerAction action);

    /// Starts a ready installer unless an insert is near, or else throws the download away; then tells the conductor
    /// to quit. The caller ends the process.
    void install_update_on_quit(bool insert_is_near, const Sender<ConductorCommand>& conductor);

private:
    struct UpdateMessage {
        /// That of the thread's start. A thread that was abandoned since has an old one.
        std::uint64_t generation = 0;
        std::variant<CheckOutcome, DownloadOutcome> outcome;
    };

    template <class Work>
    Result<> start_thread(Work work);
    void start_update_check();
    void drain_update_messages();
    void finish(CheckOutcome outcome);
    void finish(DownloadOutcome outcome);
    const UpdateOffer* open_offer() const;
    void spawn_update_download(UpdateOffer offer);
    void abandon_download(UpdateState next);

    UpdateSetup setup_;
    UpdateState state_;
    bool check_started_ = false;
    bool ready_banner_hidden_ = false;
    std::uint64_t generation_ = 0;
    Receiver<UpdateMessage> messages_;
    std::shared_ptr<DownloadControl> download_ = std::make_shared<DownloadControl>();
    std::shared_ptr<std::mutex> folder_mutex_ = std::make_shared<std::mutex>();
};

} // namespace stillreel
