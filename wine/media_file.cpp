/*
 * Reads one file through a Source Reader and hands out I420 frames and float sound, with times
 * counted from each track's origin. Opening chooses the formats and then reads one sample per
 * track to learn its origin. That sample is kept in the track and handed out by the first read, so
 * that nothing is lost. A seek drops the kept samples but leaves the origins as they are.
 */
#include "media_file.h"

#include <algorithm>

namespace stillreel::wine {
namespace {

double time_of(IMFSample& sample) {
    LONGLONG stamp = 0;
    sample.GetSampleTime(&stamp);
    return to_seconds(stamp);
}

} // namespace

HRESULT MediaFile::open(const std::wstring& url, bool audio_only) {
    RETURN_IF_FAILED(MFCreateSourceReaderFromURL(url.c_str(), nullptr, &reader_));
    // Wine races through the whole of a stream that is not selected. One that is selected and never read just waits.
    RETURN_IF_FAILED(reader_->SetStreamSelection(MF_SOURCE_READER_ALL_STREAMS, TRUE));
    read_duration();

    BOOL selected = FALSE;
    // The call fails for a stream that the file does not have, so its success is the test, and the
    // value of `selected` does not matter. In audio mode the video info stays empty, and the steps
    // below skip the video.
    if (!audio_only && SUCCEEDED(reader_->GetStreamSelection(video_.index, &selected)))
        RETURN_IF_FAILED(open_video());
    if (SUCCEEDED(reader_->GetStreamSelection(sound_.index, &selected)))
        RETURN_IF_FAILED(open_sound());
    if (!info_.video && !info_.sound)
        return MF_E_UNSUPPORTED_FORMAT;

    if (info_.video)
        RETURN_IF_FAILED(read_first_sample(video_));
    if (info_.sound)
        RETURN_IF_FAILED(read_first_sample(sound_));
    align_origins();
    return S_OK;
}

HRESULT MediaFile::seek(double time) {
    // A seek to the very end finds no frame to show.
    constexpr double END_MARGIN_SECONDS = 0.25;
    video_.first.Reset();
    sound_.first.Reset();
    PROPVARIANT position{};
    position.vt = VT_I8;
    // In a file of 10 seconds, a seek to 10 goes to 9.75 and one to 4 stays at 4. The outer max
    // keeps files shorter than the margin at 0, and an infinite duration limits nothing.
    position.hVal.QuadPart = to_ticks(std::max(std::min(time, info_.duration - END_MARGIN_SECONDS), 0.0));
    return reader_->SetCurrentPosition(GUID{}, position);
}

HRESULT MediaFile::read(Stream stream, Decoded& decoded) {
    Track& track = stream == Stream::Video ? video_ : sound_;
    ComPtr<IMFSample> sample = std::exchange(track.first, nullptr);
    if (!sample)
        RETURN_IF_FAILED(read_sample(track, sample));
    // The end is a successful result of its own kind, not an error code.
    if (!sample) {
        decoded = EndOfStream{stream};
        return S_OK;
    }
    // With an origin of 0.02, a stamp of 1.02 seconds becomes 1.0.
    const double time = time_of(*sample.Get()) - track.origin;
    ComPtr<IMFMediaBuffer> buffer;
    RETURN_IF_FAILED(sample->ConvertToContiguousBuffer(&buffer));
    // A frame keeps the buffer itself, while sound is copied out before the temporary lock ends
    // with its statement.
    if (stream == Stream::Video)
        decoded = VideoFrame{buffer, *info_.video, time};
    else
        decoded = SoundChunk{time, {std::from_range, LockedBuffer(*buffer.Get()).as<const float>()}};
    return S_OK;
}

void MediaFile::read_duration() {
    PROPVARIANT value{};
    reader_->GetPresentationAttribute(MF_SOURCE_READER_MEDIASOURCE, MF_PD_DURATION, &value);
    // A missing duration fails the type check, since the value starts out as VT_EMPTY. Infinity
    // then needs no special case where times are limited by std::min.
    info_.duration = value.vt == VT_UI8 && value.hVal.QuadPart > 0 ? to_seconds(value.hVal.QuadPart) : INFINITY;
}

HRESULT MediaFile::open_video() {
    RETURN_IF_FAILED(choose_subtype(*reader_.Get(), video_.index, MFVideoFormat_I420));
    return read_frame_size(*reader_.Get(), video_.index, info_.video.emplace());
}

HRESULT MediaFile::open_sound() {
    ComPtr<IMFMediaType> type;
    RETURN_IF_FAILED(choose_subtype(*reader_.Get(), sound_.index, MFAudioFormat_Float));
    RETURN_IF_FAILED(reader_->GetCurrentMediaType(sound_.index, &type));
    info_.sound = {.frames_per_second = MFGetAttributeUINT32(type.Get(), MF_MT_AUDIO_SAMPLES_PER_SECOND, 0),
                   .channels = MFGetAttributeUINT32(type.Get(), MF_MT_AUDIO_NUM_CHANNELS, 0),
                   .channel_mask = MFGetAttributeUINT32(type.Get(), MF_MT_AUDIO_CHANNEL_MASK, 0)};
    // Missing attributes read as 0. Without a rate or a channel count the sound cannot be used,
    // but a mask of 0 is let through.
    return info_.sound->frames_per_second && info_.sound->channels ? S_OK : MF_E_INVALIDMEDIATYPE;
}

/// No sample is the end of the stream.
HRESULT MediaFile::read_sample(Track& track, ComPtr<IMFSample>& sample) {
    DWORD flags = 0;
    // ReadSample may succeed without giving a sample, as at a gap in the stream, so only the flag
    // tells the end.
    while (!sample && !(flags & MF_SOURCE_READERF_ENDOFSTREAM))
        RETURN_IF_FAILED(reader_->ReadSample(track.index, 0, nullptr, &flags, nullptr, &sample));
    return S_OK;
}

HRESULT MediaFile::read_first_sample(Track& track) {
    RETURN_IF_FAILED(read_sample(track, track.first));
    if (!track.first)
        return MF_E_END_OF_STREAM;
    track.origin = time_of(*track.first.Get());
    return S_OK;
}

/// Wine's stamps still hold each encoder's delay, so every stream counts from its own first sample. A stream that
/// begins later than such a delay explains is meant to, and counts from the other one's.
void MediaFile::align_origins() {
    constexpr double LONGEST_ENCODER_DELAY_SECONDS = 0.25;
    if (!info_.video || !info_.sound)
        return;
    const double earliest = std::min(video_.origin, sound_.origin);
    // Origins of 0.02 and 0.05 both stay, and both tracks start at 0. With 0 and 1.5 the later
    // track takes origin 0, so its first sample comes at 1.5 seconds.
    for (Track* track : {&video_, &sound_}) {
        if (track->origin - earliest > LONGEST_ENCODER_DELAY_SECONDS)
            track->origin = earliest;
    }
}

} // namespace stillreel::wine
