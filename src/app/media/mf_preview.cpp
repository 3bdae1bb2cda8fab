/*
 * Reads one frame of a video with a source reader and shrinks it to a thumbnail. The reader is set
 * to deliver RGB32 and moved to the middle, and samples are pulled until one arrives; if none
 * does, the same reader tries again from the start. COM and Media Foundation have to be started
 * before the reader is made. Failure shows only as a null picture, without a reason.
 */
#include "app/media/mf_preview.h"

#include "app/media/media_device.h"
#include "app/media/media_url.h"
#include "app/media/thumbnail_scale.h"
#include "kit/base/text.h"

#include <algorithm>

#include <mfapi.h>
#include <mfidl.h>
#include <mfreadwrite.h>
#include <propvarutil.h>

namespace stillreel {
namespace {

constexpr DWORD VIDEO_STREAM = MF_SOURCE_READER_FIRST_VIDEO_STREAM;
/// A thirtieth of a second, in units of 100 ns.
constexpr std::int64_t ONE_FRAME = 333'333;
// Limits the reads for one position, because ReadSample can succeed without delivering a sample.
constexpr int MOST_READS = 240;
constexpr UINT32 BYTES_PER_PIXEL = 4;

// Null when a step up to the choice of output type fails. Video processing is enabled so that the
// reader can convert a decoder's YUV frames to RGB32.
ComPtr<IMFSourceReader> open_rgb_reader(const std::filesystem::path& path) {
    ComPtr<IMFAttributes> attributes;
    ComPtr<IMFSourceReader> reader;
    ComPtr<IMFMediaType> type;
    if (FAILED(MFCreateAttributes(&attributes, 2)) ||
        FAILED(attributes->SetUINT32(MF_SOURCE_READER_ENABLE_VIDEO_PROCESSING, TRUE)) ||
        FAILED(MFCreateSourceReaderFromURL(to_utf16(media_url_from_path(path)).c_str(), attributes.Get(), &reader)) ||
        FAILED(MFCreateMediaType(&type)) || FAILED(type->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Video)) ||
        FAILED(type->SetGUID(MF_MT_SUBTYPE, MFVideoFormat_RGB32)) ||
        FAILED(reader->SetCurrentMediaType(VIDEO_STREAM, nullptr, type.Get())))
        return nullptr;
    reader->SetStreamSelection(VIDEO_STREAM, TRUE);
    return reader;
}

/// Also clears the variant.
std::optional<std::int64_t> prop_variant_to_i64(PROPVARIANT& variant) {
    LONGLONG value = 0;
    const HRESULT code = PropVariantToInt64(variant, &value);
    PropVariantClear(&variant);
    return SUCCEEDED(code) ? std::optional(value) : std::nullopt;
}

/// 0 when the duration is unknown or too short to seek in.
std::int64_t middle_position(IMFSourceReader& reader) {
    PROPVARIANT variant{};
    if (FAILED(reader.GetPresentationAttribute(MF_SOURCE_READER_MEDIASOURCE, MF_PD_DURATION, &variant)))
        return 0;
    const std::int64_t duration = prop_variant_to_i64(variant).value_or(0);
    // A duration of 10,000,000 gives 5,000,000, the half. One of 500,000 gives 166,667, because
    // the half, 250,000, would lie within the last frame's time.
    return duration > ONE_FRAME ? std::min(duration - ONE_FRAME, duration / 2) : 0;
}

// GUID_NULL says that the position is in units of 100 ns, which must be passed as a VT_I8. A
// failed seek is ignored, and reading goes on from where the reader is.
void seek(IMFSourceReader& reader, std::int64_t position) {
    PROPVARIANT variant{};
    variant.vt = VT_I8;
    variant.hVal.QuadPart = position;
    reader.SetCurrentPosition(GUID_NULL, variant);
}

ComPtr<IMFSample> next_sample(IMFSourceReader& reader) {
    ComPtr<IMFSample> sample;
    for (int reads = 0; reads < MOST_READS && !sample; ++reads) {
        DWORD flags = 0;
        if (FAILED(reader.ReadSample(VIDEO_STREAM, 0, nullptr, &flags, nullptr, &sample)) ||
            (flags & MF_SOURCE_READERF_ENDOFSTREAM))
            return nullptr;
    }
    return sample;
}

// Asks for the type after the sample has been read, since the format can change while a stream is
// decoded.
SharedPicture thumbnail_of(IMFSourceReader& reader, IMFSample& sample) {
    ComPtr<IMFMediaType> type;
    VideoSize size;
    ComPtr<IMFMediaBuffer> buffer;
    BYTE* bytes = nullptr;
    DWORD length = 0;
    if (FAILED(reader.GetCurrentMediaType(VIDEO_STREAM, &type)) ||
        FAILED(MFGetAttributeSize(type.Get(), MF_MT_FRAME_SIZE, &size.width, &size.height)) ||
        FAILED(sample.ConvertToContiguousBuffer(&buffer)) || FAILED(buffer->Lock(&bytes, nullptr, &length)))
        return nullptr;
    // The attribute is stored unsigned but means a signed number: 4294962176 becomes -5120 in the
    // cast below, for rows stored from the bottom. Without the attribute, rows are taken to be
    // packed and to start at the top.
    const UINT32 stride = MFGetAttributeUINT32(type.Get(), MF_MT_DEFAULT_STRIDE, size.width * BYTES_PER_PIXEL);
    // Must come before Unlock, since `bytes` is valid only while the buffer is locked.
    SharedPicture picture = scale_thumbnail({bytes, length}, size, static_cast<std::int32_t>(stride));
    buffer->Unlock();
    return picture;
}

} // namespace

SharedPicture read_thumbnail(const std::filesystem::path& path) {
    join_com_apartment();
    const ComPtr<IMFSourceReader> reader = start_media_foundation() ? open_rgb_reader(path) : nullptr;
    if (!reader)
        return nullptr;
    const std::int64_t middle = middle_position(*reader.Get());
    // When the middle is 0 neither pass seeks, and the second goes on reading where the first
    // stopped.
    for (const std::int64_t position : {middle, std::int64_t{0}}) {
        if (middle > 0)
            seek(*reader.Get(), position);
        if (const ComPtr<IMFSample> sample = next_sample(*reader.Get()))
            return thumbnail_of(*reader.Get(), *sample.Get());
    }
    return nullptr;
}

} // namespace stillreel
