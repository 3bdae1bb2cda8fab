/*
 * Hands a file to the media source as a byte stream that can hold its reader back. open() must
 * come first: it sets the length, grants the first ration and walks the boxes of an MP4 file. Each
 * Read then passes through take_from_ration, which blocks while the ration is used up and no
 * Demand has lasted long enough. The mutex covers the ration, the demand and the time of the last
 * read, but not the position or the length.
 */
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
    // Fields of 4, 4 and 8 bytes leave no padding, so 16 bytes of the file can be read straight
    // into the struct.
    std::uint32_t big_endian_size;
    std::array<char, 4> type;
    /// Only there when the size reads 1.
    std::uint64_t big_endian_large_size;

    std::uint64_t size() const {
        const std::uint32_t small = std::byteswap(big_endian_size);
        return small == 1 ? std::byteswap(big_endian_large_size) : small;
    }

    bool is(std::string_view name) const { return std::ranges::equal(type, name); }
};

} // namespace

HRESULT FileStream::open(const wchar_t* path) {
    const HANDLE handle = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return HRESULT_FROM_WIN32(GetLastError());
    file_.reset(handle);
    // length_ may grow in make_up_for_cut, while size_at_open_ keeps the real size for has_shrunk.
    length_ = size_at_open_ = size_on_disk();
    ration_ = RATION_BYTES;
    return make_up_for_cut();
}

Seconds FileStream::idle_time() {
    const std::lock_guard lock(mutex_);
    return last_read_ ? monotonic_now() - *last_read_ : Seconds(0);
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
    // Keeps the position within the length, without which the subtraction in Read would wrap
    // around.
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

QWORD FileStream::size_on_disk() const {
    LARGE_INTEGER size{};
    GetFileSizeEx(file_.get(), &size);
    return size.QuadPart;
}

HRESULT FileStream::read_at(QWORD offset, std::span<BYTE> bytes) const {
    // Gives the offset with the call, so the file pointer of the handle plays no part.
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = offset >> 32;
    DWORD count = 0;
    if (!ReadFile(file_.get(), bytes.data(), bytes.size(), &count, &place) && GetLastError() != ERROR_HANDLE_EOF)
        return HRESULT_FROM_WIN32(GetLastError());
    // With 100 bytes on disk, a read of 16 at offset 96 gets 4 bytes and 12 zeros.
    std::ranges::fill(bytes.subspan(count), 0);
    return S_OK;
}

HRESULT FileStream::make_up_for_cut() {
    constexpr QWORD SMALLEST_BOX = 8;
    // More than any first sample, and little enough to be read through at once.
    constexpr QWORD MOST_ZEROS = 16 << 20;
    bool has_index = false;
    bool has_samples = false;
    for (QWORD offset = 0; offset < length_;) {
        BoxHeader box{};
        RETURN_IF_FAILED(read_at(offset, {reinterpret_cast<BYTE*>(&box), sizeof(box)}));
        if (offset == 0 && !box.is("ftyp"))
            return S_OK;
        const QWORD left = length_ - offset;
        // An index counts only when it is complete.
        has_index |= box.is("moov") && box.size() <= left;
        has_samples |= box.is("mdat");
        // If 100 MiB are stated and 40 are left, the length grows by 16 MiB. `left` keeps its old
        // value, so the walk ends below.
        if (box.is("mdat") && box.size() > left)
            length_ += std::min(box.size() - left, MOST_ZEROS);
        if (box.size() < SMALLEST_BOX || box.size() > left)
            break;
        offset += box.size();
    }
    return has_index && has_samples ? S_OK : MF_E_INVALID_FILE_FORMAT;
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
            // Replaces what is left instead of adding to it, so an overdraft is forgiven. The
            // clock starts anew, and the next ration takes another 25 ms of waiting.
            ration_ = RATION_BYTES;
            demand_since_ = monotonic_now();
        }
    }
    // May go below zero, since a read that finds any ration left is let through whole.
    ration_ -= count;
    last_read_ = monotonic_now();
}

} // namespace stillreel::wine
