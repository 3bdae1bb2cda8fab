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
    std::atomic<bool> can_play = false;
    std::atomic<bool> ended = false;

    /// The last one.
    std::optional<std::string> error() const;
    void set_error(std::string text);

private:
    mutable std::mutex mutex_;
    std::optional<std::string> error_;
};

/// An engine on the shared device that has begun to load `path` and waits for a play.
/// `flags` are MF_MEDIA_ENGINE_CREATEFLAGS. Whoever is done with it calls Shutdown.
Result<std::shared_ptr<IMFMediaEngine>> create_media_engine(const std::filesystem::path& path,
                                                            std::shared_ptr<EngineEvents> events, DWORD flags);

} // namespace stillreel
