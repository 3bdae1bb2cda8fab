#include "file_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace stillreel::wine {
namespace {

constexpr std::int64_t RATION_BYTES = 2 << 20;
/// A call that has taken this long lacks data. Well below what the engine decodes ahead.
constexpr Seconds HELD_UP{0.025};

/// The start of each of the boxes that an MP4 file is made of.
struct BoxHeader {
    std::uint32_t big_endian_size;
    std::array<char, 4> type;

    bool is(std::string_view name) const { return std::ranges::equal(type, name); }
};

} // namespace

HRESULT FileStream::open(const wchar_t* path) {
    const HANDLE handle = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return HRESULT_FROM_WIN32(GetLastError());
    file_.reset(handle);
    LARGE_INTEGER size{};
    GetFileSizeEx(handle, &size);
    length_ = stated_length(size.QuadPart);
    ration_ = RATION_BYTES;
    return S_OK;
}

HRESULT FileStream::GetCapabilities(DWORD* capabilities) {
    *capabilities = MFBYTESTREAM_IS_READABLE | MFBYTESTREAM_IS_SEEKABLE;
    return S_OK;
}

HRESULT FileStream::GetLength(QWORD* length) {
    *length = length_;
    return S_OK;
}

HRESULT FileStream::GetCurrentPosition(QWORD* position) {
    *position = position_;
    return S_OK;
}

HRESULT FileStream::SetCurrentPosition(QWORD position) {
    position_ = std::min(position, length_);
    return S_OK;
}

HRESULT FileStream::IsEndOfStream(BOOL* at_end) {
    *at_end = position_ == length_;
    return S_OK;
}

HRESULT FileStream::Read(BYTE* bytes, ULONG wanted, ULONG* count) {
    *count = std::min<QWORD>(wanted, length_ - position_);
    take_from_ration(*count);
    return read_at(std::exchange(position_, position_ + *count), {bytes, *count});
}

HRESULT FileStream::read_at(QWORD offset, std::span<BYTE> bytes) const {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = offset >> 32;
    DWORD count = 0;
    if (!ReadFile(file_.get(), bytes.data(), bytes.size(), &count, &place) && GetLastError() != ERROR_HANDLE_EOF)
        return HRESULT_FROM_WIN32(GetLastError());
    std::ranges::fill(bytes.subspan(count), 0);
    return S_OK;
}

QWORD FileStream::stated_length(QWORD real_length) const {
    for (QWORD offset = 0; offset < real_length;) {
        BoxHeader box{};
        read_at(offset, {reinterpret_cast<BYTE*>(&box), sizeof(box)});
        const std::uint32_t size = std::byteswap(box.big_endian_size);
        if ((offset == 0 && !box.is("ftyp")) || size < sizeof(box))
            break;
        offset += size;
        if (box.is("mdat"))
            return std::max(offset, real_length);
    }
    return real_length;
}

void FileStream::set_demand(std::optional<Instant> since) {
    const std::lock_guard lock(mutex_);
    demand_since_ = since;
    demand_changed_.notify_all();
}

void FileStream::take_from_ration(ULONG count) {
    std::unique_lock lock(mutex_);
    while (ration_ <= 0) {
        if (!demand_since_) {
            demand_changed_.wait(lock);
        } else if (const Seconds left = *demand_since_ + HELD_UP - monotonic_now(); left > Seconds(0)) {
            demand_changed_.wait_for(lock, left);
        } else {
            ration_ = RATION_BYTES;
            demand_since_ = monotonic_now();
        }
    }
    ration_ -= count;
}

} // namespace stillreel::wine
