// Wine's Source Reader, with the RGB32 output that MF_SOURCE_READER_ENABLE_VIDEO_PROCESSING stands for.
#include "common.h"
#include "video_frame.h"

#include "kit/base/com_object.h"

namespace stillreel::wine {
namespace {

constexpr UINT32 BYTES_PER_PIXEL = 4;

/// Converts the stream for which RGB32 was last asked, named by the same index. Synchronous reads only.
class RgbReader final : public ComObject<IMFSourceReader> {
public:
    explicit RgbReader(ComPtr<IMFSourceReader> reader) : reader_(std::move(reader)) {}

    // An RGB32 request never reaches Wine's reader. That reader is set to I420 instead, and the
    // index is noted so that ReadSample converts what comes out. The index is noted only after the
    // switch has succeeded, so a refused request leaves the earlier choice in force.
    STDMETHODIMP SetCurrentMediaType(DWORD stream, DWORD* reserved, IMFMediaType* type) override {
        if (GUID subtype; type && SUCCEEDED(type->GetGUID(MF_MT_SUBTYPE, &subtype)) && subtype == MFVideoFormat_RGB32) {
            RETURN_IF_FAILED(choose_subtype(*reader_.Get(), stream, MFVideoFormat_I420));
            rgb_stream_ = stream;
            return S_OK;
        }
        RETURN_IF_FAILED(reader_->SetCurrentMediaType(stream, reserved, type));
        // An empty optional equals no index. Another type therefore ends the conversion only for
        // the stream that had it.
        if (stream == rgb_stream_)
            rgb_stream_.reset();
        return S_OK;
    }

    // Wine's reader would answer I420 for the converted stream, so the type that the caller asked
    // for is built here from the inner frame size.
    STDMETHODIMP GetCurrentMediaType(DWORD stream, IMFMediaType** type) override {
        if (stream != rgb_stream_)
            return reader_->GetCurrentMediaType(stream, type);
        FrameSize size;
        ComPtr<IMFMediaType> rgb;
        RETURN_IF_FAILED(read_frame_size(*reader_.Get(), stream, size));
        RETURN_IF_FAILED(MFCreateMediaType(&rgb));
        RETURN_IF_FAILED(rgb->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Video));
        RETURN_IF_FAILED(rgb->SetGUID(MF_MT_SUBTYPE, MFVideoFormat_RGB32));
        RETURN_IF_FAILED(MFSetAttributeSize(rgb.Get(), MF_MT_FRAME_SIZE, size.width, size.height));
        // A positive stride means that the top row comes first. A picture 1920 pixels wide has
        // rows of 7680 bytes, without padding.
        RETURN_IF_FAILED(rgb->SetUINT32(MF_MT_DEFAULT_STRIDE, size.width * BYTES_PER_PIXEL));
        return rgb.CopyTo(type);
    }

    STDMETHODIMP ReadSample(DWORD stream, DWORD control, DWORD* actual_stream, DWORD* flags, LONGLONG* stamp,
                            IMFSample** sample) override {
        // Without a place for the sample there is nothing to convert, so Wine's reader judges such
        // a call itself.
        if (stream != rgb_stream_ || !sample)
            return reader_->ReadSample(stream, control, actual_stream, flags, stamp, sample);
        *sample = nullptr;
        // The sample stays in a local pointer until it is converted. If that fails, it is released
        // and the caller's pointer stays null.
        ComPtr<IMFSample> read;
        RETURN_IF_FAILED(reader_->ReadSample(stream, control, actual_stream, flags, stamp, &read));
        // A read can succeed without a sample, as at the end of the stream.
        if (read)
            RETURN_IF_FAILED(convert(*read.Get()));
        *sample = read.Detach();
        return S_OK;
    }

    STDMETHODIMP GetStreamSelection(DWORD stream, BOOL* selected) override {
        return reader_->GetStreamSelection(stream, selected);
    }
    STDMETHODIMP SetStreamSelection(DWORD stream, BOOL selected) override {
        return reader_->SetStreamSelection(stream, selected);
    }
    STDMETHODIMP GetNativeMediaType(DWORD stream, DWORD index, IMFMediaType** type) override {
        return reader_->GetNativeMediaType(stream, index, type);
    }
    // Conversion carries nothing over from one sample to the next, so a seek or a flush needs no
    // work of its own here.
    STDMETHODIMP SetCurrentPosition(REFGUID format, REFPROPVARIANT position) override {
        return reader_->SetCurrentPosition(format, position);
    }
    STDMETHODIMP Flush(DWORD stream) override { return reader_->Flush(stream); }
    STDMETHODIMP GetServiceForStream(DWORD stream, REFGUID service, REFIID id, void** object) override {
        return reader_->GetServiceForStream(stream, service, id, object);
    }
    STDMETHODIMP GetPresentationAttribute(DWORD stream, REFGUID attribute, PROPVARIANT* value) override {
        return reader_->GetPresentationAttribute(stream, attribute, value);
    }

private:
    // Swaps the buffers inside the sample rather than making a new sample, so its time stamp and
    // duration stay. Call it only while `rgb_stream_` is set, as ReadSample has checked.
    HRESULT convert(IMFSample& sample) {
        VideoFrame frame;
        RETURN_IF_FAILED(read_frame_size(*reader_.Get(), *rgb_stream_, frame.size));
        RETURN_IF_FAILED(sample.ConvertToContiguousBuffer(&frame.buffer));
        const DWORD length = frame.size.pixels() * BYTES_PER_PIXEL;
        ComPtr<IMFMediaBuffer> rgb;
        RETURN_IF_FAILED(MFCreateMemoryBuffer(length, &rgb));
        // A new memory buffer has a current length of zero, however large it is.
        RETURN_IF_FAILED(rgb->SetCurrentLength(length));
        RETURN_IF_FAILED(convert_to_bgra(frame, LockedBuffer(*rgb.Get()).as<std::uint32_t>()));
        // The I420 data goes only after the conversion has succeeded.
        RETURN_IF_FAILED(sample.RemoveAllBuffers());
        return sample.AddBuffer(rgb.Get());
    }

    ComPtr<IMFSourceReader> reader_;
    std::optional<DWORD> rgb_stream_;
};

HRESULT create_wines_reader(const wchar_t* url, IMFAttributes* attributes, IMFSourceReader** reader) {
    // ./dev keeps Wine's own library under this name.
    constexpr wchar_t LIBRARY[] = L"wine_mfreadwrite.dll";
    // Loaded once for the process. A failure is remembered too, so later calls do not try again.
    static const HMODULE loaded = LoadLibraryW(LIBRARY);
    if (!loaded)
        return HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
    return find_system_function<decltype(MFCreateSourceReaderFromURL)>(LIBRARY, "MFCreateSourceReaderFromURL")(
        url, attributes, reader);
}

} // namespace
} // namespace stillreel::wine

// Callers that do not ask for video processing get Wine's reader itself, with no wrapper around
// it.
STDAPI MFCreateSourceReaderFromURL(const wchar_t* url, IMFAttributes* attributes, IMFSourceReader** reader) {
    using namespace stillreel;
    if (!attributes || !MFGetAttributeUINT32(attributes, MF_SOURCE_READER_ENABLE_VIDEO_PROCESSING, FALSE))
        return wine::create_wines_reader(url, attributes, reader);
    // Held here first, so `*reader` is not touched when Wine's reader cannot be made.
    ComPtr<IMFSourceReader> inner;
    RETURN_IF_FAILED(wine::create_wines_reader(url, attributes, &inner));
    *reader = make_com<wine::RgbReader>(std::move(inner)).Detach();
    return S_OK;
}
