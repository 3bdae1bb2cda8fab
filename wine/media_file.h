#pragma once

#include "sound_track.h"
#include "video_frame.h"

#include <optional>
#include <string>
#include <variant>

namespace stillreel::wine {

struct MediaInfo {
    /// Infinite when the file does not say.
    double duration = 0;
    std::optional<FrameSize> video;
    std::optional<SoundFormat> sound;
};

enum class Stream { Video, Sound };

struct EndOfStream {
    Stream stream;
};

using Decoded = std::variant<VideoFrame, SoundChunk, EndOfStream>;

/// The first video and the first audio stream of a file, decoded by Wine's Source Reader.
/// For one thread, which any call may block.
class MediaFile {
public:
    HRESULT open(const std::wstring& url, bool audio_only);
    const MediaInfo& info() const { return info_; }
    HRESULT seek(double time);
    HRESULT read(Stream stream, Decoded& decoded);

private:
    struct Track {
        DWORD index;
        /// What the stream's stamps show at the start of the file.
        double origin = 0;
        /// Read when the file was opened, and not handed out yet.
        ComPtr<IMFSample> first;
    };

    void read_duration();
    HRESULT open_video();
    HRESULT open_sound();
    HRESULT read_sample(Track& track, ComPtr<IMFSample>& sample);
    HRESULT read_first_sample(Track& track);
    void align_origins();

    ComPtr<IMFSourceReader> reader_;
    MediaInfo info_;
    Track video_{static_cast<DWORD>(MF_SOURCE_READER_FIRST_VIDEO_STREAM)};
    Track sound_{static_cast<DWORD>(MF_SOURCE_READER_FIRST_AUDIO_STREAM)};
};

} // namespace stillreel::wine
