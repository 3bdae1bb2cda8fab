#pragma once

#include "kit/base/result.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <mfmediaengine.h>

namespace stillreel {

/// What an engine has reported, from its own threads.
class EngineEvents {
public:
    void record(DWORD event, DWORD_PTR param1, DWORD param2);
    /// Clears `ended`. An end that was reported before the seek, and is still on its way, is ignored.
    void expect_seek() { progress_ = Progress::SeekExpected; }
    void set_error(std::string text);

    bool can_play() const { return can_play_; }
    bool ended() const { return progress_ == Progress::Ended; }
    /// The last one.
    std::optional<std::string> error() const;

private:
    enum class Progress { Underway, SeekExpected, Ended };

    void advance(Progress from, Progress to) { progress_.compare_exchange_strong(from, to); }

    std::atomic<bool> can_play_ = false;
    std::atomic<Progress> progress_ = Progress::Underway;
    mutable std::mutex mutex_;
    std::optional<std::string> error_;
};

/// An engine on the shared device that has begun to load `path` and waits for a play.
/// `flags` are MF_MEDIA_ENGINE_CREATEFLAGS. Whoever is done with it calls Shutdown.
Result<std::shared_ptr<IMFMediaEngine>> create_media_engine(const std::filesystem::path& path,
                                                            std::shared_ptr<EngineEvents> events, DWORD flags);

} // namespace stillreel
