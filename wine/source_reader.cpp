// A layer over Wine's Source Reader. It adds the RGB32 output that MF_SOURCE_READER_ENABLE_VIDEO_PROCESSING stands
// for, and keeps the reader's memory in bounds.
#include "file_stream.h"
#include "quiet_exit.h"
#include "video_frame.h"

#include "kit/base/thread.h"

#include <future>
#include <optional>

namespace stillreel::wine {
namespace {

constexpr UINT32 BYTES_PER_PIXEL = 4;

/// Synchronous reads only. One stream can be RGB32, and must always be named by the same index.
class SourceReader final : public ComObject<IMFSourceReader> {
public:
    SourceReader(ComPtr<IMFSourceReader> reader, ComPtr<FileStream> file, bool video_processing)
        : reader_(std::move(reader)), file_(std::move(file)), video_processing_(video_processing) {}

    // Draining and closing both happen under one Demand. The reader is released by hand because
    // members are destroyed only after this body, when the Demand is gone.
    ~SourceReader() override {
        const FileStream::Demand demand(*file_.Get());
        drain();
        reader_.Reset();
    }

    STDMETHODIMP SetCurrentMediaType(DWORD stream, DWORD* reserved, IMFMediaType* type) override {
        GUID subtype;
        // Without video processing, an RGB32 request goes on to Wine's reader like any other type.
        if (video_processing_ && type && SUCCEEDED(type->GetGUID(MF_MT_SUBTYPE, &subtype)) &&
            subtype == MFVideoFormat_RGB32) {
            RETURN_IF_FAILED(choose_subtype(*reader_.Get(), stream, MFVideoFormat_I420));
            // Set only once I420 has been accepted, so a refusal leaves the earlier choice
            // standing.
            rgb_stream_ = stream;
            return S_OK;
        }
        RETURN_IF_FAILED(reader_->SetCurrentMediaType(stream, reserved, type));
        if (stream == rgb_stream_)
            rgb_stream_.reset();
        return S_OK;
    }

    STDMETHODIMP GetCurrentMediaType(DWORD stream, IMFMediaType** type) override {
        // While no stream is RGB32 the optional is empty and differs from any index, so Wine's
        // reader answers.
        if (stream != rgb_stream_)
            return reader_->GetCurrentMediaType(stream, type);
        FrameSize size;
        ComPtr<IMFMediaType> rgb;
        RETURN_IF_FAILED(read_frame_size(*reader_.Get(), stream, size));
        RETURN_IF_FAILED(MFCreateMediaType(&rgb));
        RETURN_IF_FAILED(rgb->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Video));
        RETURN_IF_FAILED(rgb->SetGUID(MF_MT_SUBTYPE, MFVideoFormat_RGB32));
        RETURN_IF_FAILED(MFSetAttributeSize(rgb.Get(), MF_MT_FRAME_SIZE, size.width, size.height));
        // Positive, so the top row comes first; 1280 pixels make 5120 bytes a row.
        RETURN_IF_FAILED(rgb->SetUINT32(MF_MT_DEFAULT_STRIDE, size.width * BYTES_PER_PIXEL));
        return rgb.CopyTo(type);
    }

    STDMETHODIMP ReadSample(DWORD stream, DWORD control, DWORD* actual_stream, DWORD* flags, LONGLONG* stamp,
                            IMFSample** sample) override {
        // Declared first so that it outlasts the read and the conversion.
        const FileStream::Demand demand(*file_.Get());
        // `flags` is required here because the check for a shrunken file reads it after the call.
        if (!flags || !sample)
            return E_POINTER;
        *sample = nullptr;
        // Keeps the sample out of the caller's hands until nothing more can fail; on an early
        // return it is released and `*sample` stays null.
        ComPtr<IMFSample> read;
        RETURN_IF_FAILED(reader_->ReadSample(stream, control, actual_stream, flags, stamp, &read));
        // Wine takes data that has gone missing for the end of the video.
        if ((*flags & MF_SOURCE_READERF_ENDOFSTREAM) && file_->has_shrunk())
            return HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
        // There may be no sample even on success, as at the end of a stream.
        if (read && stream == rgb_stream_)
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
    STDMETHODIMP SetCurrentPosition(REFGUID format, REFPROPVARIANT position) override {
        const FileStream::Demand demand(*file_.Get());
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
    // Exchanges the I420 data for RGB32 within the same sample, which keeps its time stamp and
    // duration. `rgb_stream_` must be set, and ReadSample makes sure of that.
    HRESULT convert(IMFSample& sample) {
        VideoFrame frame;
        RETURN_IF_FAILED(read_frame_size(*reader_.Get(), *rgb_stream_, frame.size));
        RETURN_IF_FAILED(sample.ConvertToContiguousBuffer(&frame.buffer));
        const DWORD length = frame.size.pixels() * BYTES_PER_PIXEL;
        ComPtr<IMFMediaBuffer> rgb;
        RETURN_IF_FAILED(MFCreateMemoryBuffer(length, &rgb));
        RETURN_IF_FAILED(rgb->SetCurrentLength(length));
        // The lock is a temporary that lasts until the conversion has returned, so the pointer
        // taken from it holds for that long.
        RETURN_IF_FAILED(convert_to_bgra(frame, {LockedBuffer(*rgb.Get()).as<std::uint32_t>().data(), frame.size}));
        RETURN_IF_FAILED(sample.RemoveAllBuffers());
        return sample.AddBuffer(rgb.Get());
    }

    /// Wine never frees the sample that waits in each stream when a reader is closed, nor the decoder's buffers that
    /// it holds on to. At the end of the file none waits.
    void drain() {
        // Bounds the loop below for a stream that never reports its end or whose reads keep
        // failing.
        constexpr int MOST_READS = 30;
        PROPVARIANT end{};
        // Without a duration there is no end to seek to, so nothing is drained.
        if (FAILED(reader_->GetPresentationAttribute(MF_SOURCE_READER_MEDIASOURCE, MF_PD_DURATION, &end)))
            return;
        // The duration comes as an unsigned 64-bit value, but a position must be tagged as signed.
        // Both lie in the same place in the union, so changing the tag is enough.
        end.vt = VT_I8;
        // A read from a deselected stream fails, so streams that the caller had turned off are
        // turned on for this.
        reader_->SetStreamSelection(MF_SOURCE_READER_ALL_STREAMS, TRUE);
        if (FAILED(reader_->SetCurrentPosition(GUID{}, end)))
            return;
        BOOL selected = FALSE;
        // Asking about an index past the last stream fails, which ends the loop. The value of
        // `selected` is not used.
        for (DWORD stream = 0; SUCCEEDED(reader_->GetStreamSelection(stream, &selected)); ++stream) {
            DWORD flags = 0;
            ComPtr<IMFSample> sample;
            for (int reads = 0; reads < MOST_READS && !(flags & MF_SOURCE_READERF_ENDOFSTREAM); ++reads)
                reader_->ReadSample(stream, 0, nullptr, &flags, nullptr, &sample);
        }
    }

    ComPtr<IMFSourceReader> reader_;
    const ComPtr<FileStream> file_;
    const bool video_processing_;
    std::optional<DWORD> rgb_stream_;
};

/// Null when the file is not understood.
ComPtr<IMFMediaSource> resolve_source(FileStream& file) {
    // Wine picks a handler by the name's extension. This one is GStreamer's, which goes by the contents.
    constexpr wchar_t ANY_VIDEO[] = L"video.mp4";
    ComPtr<IMFSourceResolver> resolver;
    MF_OBJECT_TYPE type;
    ComPtr<IUnknown> object;
    ComPtr<IMFMediaSource> source;
    // If any step fails, `source` simply stays null.
    if (SUCCEEDED(MFCreateSourceResolver(&resolver)) &&
        SUCCEEDED(
            resolver->CreateObjectFromByteStream(&file, ANY_VIDEO, MF_RESOLUTION_MEDIASOURCE, nullptr, &type, &object)))
        object.As(&source);
    return source;
}

/// Should Wine get stuck on a damaged file after all, that costs its threads, but the caller has an answer.
ComPtr<IMFMediaSource> resolve_source_or_give_up(const ComPtr<FileStream>& file) {
    // Measured against the file's idle time, not the time since the start, so a large file that is
    // still being read may take longer.
    constexpr Seconds STUCK{10};
    // Shared with the thread, which may outlive this call. It also holds the file, so a late
    // result still has somewhere to go and is released along with the promise.
    const auto promise = std::make_shared<std::promise<ComPtr<IMFMediaSource>>>();
    auto source = promise->get_future();
    if (!spawn_thread("source resolver", [promise, file] { promise->set_value(resolve_source(*file.Get())); }))
        return nullptr;
    // Returns as soon as the result is there, and looks at the idle time about once a second until
    // then. The future comes from a promise, so dropping it does not wait for the thread.
    while (source.wait_for(Seconds(1)) != std::future_status::ready) {
        if (file->idle_time() > STUCK)
            return nullptr;
    }
    return source.get();
}

HRESULT create_wines_reader(IMFMediaSource& source, ComPtr<IMFSourceReader>& reader) {
    // ./dev keeps Wine's own library under this name.
    constexpr wchar_t LIBRARY[] = L"wine_mfreadwrite.dll";
    // Tried once for the process; a failure is remembered as well.
    static const HMODULE loaded = LoadLibraryW(LIBRARY);
    if (!loaded)
        return HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
    // No attributes are passed on: the RGB32 output is made by the wrapper, not by Wine's reader.
    return find_system_function<decltype(MFCreateSourceReaderFromMediaSource)>(
        LIBRARY, "MFCreateSourceReaderFromMediaSource")(&source, nullptr, &reader);
}

HRESULT create_reader(const wchar_t* path, bool video_processing, IMFSourceReader** reader) {
    // Comes before any media source exists, as it is the threads of an open source that the signal
    // would crash.
    make_exit_quiet();
    const auto file = make_com<FileStream>();
    RETURN_IF_FAILED(file->open(path));
    // Covers both resolving the source and building the reader on it.
    const FileStream::Demand demand(*file.Get());
    const ComPtr<IMFMediaSource> source = resolve_source_or_give_up(file);
    // A file that is not understood, a thread that did not start and a resolver that got stuck all
    // end in this one error.
    if (!source)
        return MF_E_UNSUPPORTED_BYTESTREAM_TYPE;
    ComPtr<IMFSourceReader> wines;
    RETURN_IF_FAILED(create_wines_reader(*source.Get(), wines));
    *reader = make_com<SourceReader>(std::move(wines), file, video_processing).Detach();
    return S_OK;
}

} // namespace
} // namespace stillreel::wine

STDAPI MFCreateSourceReaderFromURL(const wchar_t* url, IMFAttributes* attributes, IMFSourceReader** reader) {
    // Of the attributes only this one is looked at. Null attributes or a missing value mean no
    // video processing.
    const bool video_processing =
        attributes && MFGetAttributeUINT32(attributes, MF_SOURCE_READER_ENABLE_VIDEO_PROCESSING, FALSE);
    return url && reader ? stillreel::wine::create_reader(url, video_processing, reader) : E_POINTER;
}
