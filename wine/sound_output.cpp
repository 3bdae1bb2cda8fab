/*
 * Plays interleaved float samples on the default device through a shared WASAPI stream. A write
 * opens the stream if need be, copies the samples into the device's buffer and then starts the
 * device. The caller paces itself by asking how much is still queued. `client_` tells whether the
 * stream is open, and `started_` whether it has been set going.
 */
#include "sound_output.h"

#include <cstring>

#include <mmdeviceapi.h>

namespace stillreel::wine {
namespace {

constexpr double BUFFER_SECONDS = 0.25;

WAVEFORMATEXTENSIBLE wave_format(SoundFormat format) {
    constexpr WORD BITS = 8 * sizeof(float);
    // Stereo at 48000 frames a second gives 2 * 4 = 8 bytes a frame and 384000 bytes a second.
    const WORD frame_bytes = format.channels * sizeof(float);
    return {.Format = {.wFormatTag = WAVE_FORMAT_EXTENSIBLE,
                       .nChannels = static_cast<WORD>(format.channels),
                       .nSamplesPerSec = format.frames_per_second,
                       .nAvgBytesPerSec = format.frames_per_second * frame_bytes,
                       .nBlockAlign = frame_bytes,
                       .wBitsPerSample = BITS,
                       .cbSize = sizeof(WAVEFORMATEXTENSIBLE) - sizeof(WAVEFORMATEX)},
            .Samples = {.wValidBitsPerSample = BITS},
            .dwChannelMask = format.channel_mask,
            .SubFormat = MFAudioFormat_Float};
}

} // namespace

HRESULT SoundOutput::open() {
    ComPtr<IMMDeviceEnumerator> devices;
    ComPtr<IMMDevice> device;
    RETURN_IF_FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&devices)));
    RETURN_IF_FAILED(devices->GetDefaultAudioEndpoint(eRender, eMultimedia, &device));
    RETURN_IF_FAILED(device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, IID_PPV_ARGS_Helper(&client_)));
    const WAVEFORMATEXTENSIBLE wave = wave_format(format_);
    // AUTOCONVERTPCM has Windows' audio engine convert the samples, so the format need not match
    // the device's mix.
    RETURN_IF_FAILED(client_->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_AUTOCONVERTPCM,
                                         to_ticks(BUFFER_SECONDS), 0, &wave.Format, nullptr));
    return client_->GetService(IID_PPV_ARGS(&renderer_));
}

// A closed stream has nothing queued and reports zero seconds.
HRESULT SoundOutput::queued(double& seconds) const {
    UINT32 frames = 0;
    if (is_open())
        RETURN_IF_FAILED(client_->GetCurrentPadding(&frames));
    seconds = static_cast<double>(frames) / format_.frames_per_second;
    return S_OK;
}

HRESULT SoundOutput::write(std::span<const float> samples) {
    if (samples.empty())
        return S_OK;
    if (!is_open())
        RETURN_IF_FAILED(open());
    const UINT32 frames = samples.size() / format_.channels;
    BYTE* room = nullptr;
    // This fails when the frames do not fit in what is free of the buffer, hence the limit on what
    // may be queued.
    RETURN_IF_FAILED(renderer_->GetBuffer(frames, &room));
    std::memcpy(room, samples.data(), samples.size_bytes());
    RETURN_IF_FAILED(renderer_->ReleaseBuffer(frames, 0));
    return std::exchange(started_, true) ? S_OK : client_->Start();
}

// Stopping does not discard what is queued; it is heard after the next start.
void SoundOutput::stop() {
    if (std::exchange(started_, false))
        client_->Stop();
}

} // namespace stillreel::wine
