#pragma once

#include "common.h"

#include "kit/base/com_object.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace stillreel::wine {

/// A file for Wine's media source to read, which guards against two of its habits:
/// - It reads the whole file into memory as fast as it can. So reading is rationed.
/// - It can wait for ever on an MP4 file that was cut short. So one that stops in or just after its index is
///   refused, and one that stops later is made up to its stated length with zeros, which the decoder refuses.
class FileStream final : public ComObject<IMFByteStream> {
public:
    /// Marks a call that may be waiting for data. Another ration is given only while such a call is held up.
    class Demand {
    public:
        explicit Demand(FileStream& file) : file_(file) { file_.set_demand(monotonic_now()); }
        ~Demand() { file_.set_demand(std::nullopt); }
        Demand(const Demand&) = delete;
        Demand& operator=(const Demand&) = delete;

    private:
        FileStream& file_;
    };

    HRESULT open(const wchar_t* path);
    /// The time since the last read; 0 before the first. Any thread may ask.
    Seconds idle_time();
    /// Whether the file has become shorter since it was opened. Any thread may ask.
    bool has_shrunk() const { return size_on_disk() < size_at_open_; }

    STDMETHODIMP GetCapabilities(DWORD* capabilities) override;
    STDMETHODIMP GetLength(QWORD* length) override;
    STDMETHODIMP GetCurrentPosition(QWORD* position) override;
    STDMETHODIMP SetCurrentPosition(QWORD position) override;
    STDMETHODIMP IsEndOfStream(BOOL* at_end) override;
    STDMETHODIMP Read(BYTE* bytes, ULONG wanted, ULONG* count) override;
    STDMETHODIMP Close() override { return S_OK; }

    STDMETHODIMP Seek(MFBYTESTREAM_SEEK_ORIGIN, LONGLONG, DWORD, QWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP BeginRead(BYTE*, ULONG, IMFAsyncCallback*, IUnknown*) override { return E_NOTIMPL; }
    STDMETHODIMP EndRead(IMFAsyncResult*, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP SetLength(QWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Write(const BYTE*, ULONG, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP BeginWrite(const BYTE*, ULONG, IMFAsyncCallback*, IUnknown*) override { return E_NOTIMPL; }
    STDMETHODIMP EndWrite(IMFAsyncResult*, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Flush() override { return E_NOTIMPL; }

private:
    QWORD size_on_disk() const;
    /// What lies beyond the end of the file reads as zeros.
    HRESULT read_at(QWORD offset, std::span<BYTE> bytes) const;
    HRESULT make_up_for_cut();
    void set_demand(std::optional<Instant> since);
    void take_from_ration(ULONG count);

    UniqueHandle file_;
    QWORD size_at_open_ = 0;
    QWORD length_ = 0;
    /// The source reads on one thread at a time.
    QWORD position_ = 0;

    std::mutex mutex_;
    std::condition_variable demand_changed_;
    std::optional<Instant> demand_since_;
    std::optional<Instant> last_read_;
    std::int64_t ration_ = 0;
};

} // namespace stillreel::wine
