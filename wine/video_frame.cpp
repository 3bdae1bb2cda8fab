/*
 * Turns planar I420 frames into packed 32-bit BGRA pixels on the CPU, and reads a stream's current
 * frame size. The conversion works out where the three planes start, checks that the buffer holds
 * them all, then goes row by row, eight pixels at a time. Each block widens its bytes to 16 bits,
 * applies a fixed-point matrix chosen by frame height, clamps and interleaves the channels.
 */
#include "video_frame.h"

#include <cstring>

namespace stillreel::wine {
namespace {

// Colours are computed in 16 bits, eight pixels at a time.
constexpr std::size_t LANES = 8;
// The vector's byte size follows T, so the lane count stays at eight, as __builtin_convertvector
// needs when it widens bytes to 16 bits.
template <class T>
using Lanes [[gnu::vector_size(LANES * sizeof(T))]] = T;
using Values = Lanes<std::int16_t>;

constexpr int FRACTION_BITS = 6;
constexpr std::int16_t LUMA_BLACK = 16;
constexpr std::int16_t CHROMA_ZERO = 128;
constexpr std::int16_t FULL = 255;

// Adding 0.5 before the cast rounds to nearest only for factors that are not negative: 1.596 * 64
// = 102.1 gives 102. The matrix therefore holds magnitudes, and convert_pixels subtracts the green
// terms.
constexpr std::int16_t fixed(double factor) {
    return static_cast<std::int16_t>(factor * (1 << FRACTION_BITS) + 0.5);
}

struct ColourMatrix {
    std::int16_t red_v, green_u, green_v, blue_u;
};
constexpr ColourMatrix BT601{fixed(1.596), fixed(0.392), fixed(0.813), fixed(2.017)};
constexpr ColourMatrix BT709{fixed(1.793), fixed(0.213), fixed(0.533), fixed(2.112)};

/// Wine does not pass on what the file says, so this goes by the custom for untagged video.
ColourMatrix matrix_for(FrameSize size) {
    constexpr UINT32 TALLEST_STANDARD_DEFINITION = 576;
    return size.height > TALLEST_STANDARD_DEFINITION ? BT709 : BT601;
}

constexpr std::size_t round_up(std::size_t value, std::size_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

struct Row {
    const std::uint8_t *luma, *u, *v;
    std::uint32_t* pixels;
};

/// The first `count` lanes; the others are 0.
[[gnu::always_inline]] inline Values load(const std::uint8_t* bytes, std::size_t count) {
    Lanes<std::uint8_t> narrow{};
    std::memcpy(&narrow, bytes, count);
    return __builtin_convertvector(narrow, Values);
}

[[gnu::always_inline]] inline Values load_chroma(const std::uint8_t* bytes, std::size_t pixel_count) {
    // An odd count rounds up, since the last pixel still has a chroma sample: 5 pixels read 3
    // bytes.
    const Values values = load(bytes, (pixel_count + 1) / 2) - CHROMA_ZERO;
    return __builtin_shufflevector(values, values, 0, 0, 1, 1, 2, 2, 3, 3);
}

Values channel(Values luma, Values chroma) {
    // Bright luma plus strong blue can pass 32767, for example 17837 + 17145. Saturation holds it
    // there, so it shifts to 511 and clamps to 255 instead of wrapping to a negative number and
    // turning black.
    const Values sum = __builtin_elementwise_add_sat(luma, chroma) >> FRACTION_BITS;
    return __builtin_elementwise_min(__builtin_elementwise_max(sum, Values{}), Values{} + FULL);
}

/// Inlined, so that the copies become single moves where `count` is known.
[[gnu::always_inline]] inline void convert_pixels(Row row, std::size_t x, std::size_t count, ColourMatrix matrix) {
    const Values level = load(row.luma + x, count) - LUMA_BLACK;
    // 1.164 lies halfway between two fixed-point numbers.
    const Values luma = level * fixed(1.156) + (level >> 1) + fixed(0.5);
    const Values u = load_chroma(row.u + x / 2, count);
    const Values v = load_chroma(row.v + x / 2, count);
    const Values green_blue =
        channel(luma, -u * matrix.green_u - v * matrix.green_v) << 8 | channel(luma, u * matrix.blue_u);
    const Values alpha_red = (Values{} + FULL) << 8 | channel(luma, v * matrix.red_v);
    // Taking lanes in turn puts green_blue in the low half of each pixel and alpha_red in the high
    // half, which is B, G, R, A in little-endian memory.
    const auto pixels =
        __builtin_shufflevector(green_blue, alpha_red, 0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15);
    std::memcpy(row.pixels + x, &pixels, count * sizeof(*row.pixels));
}

void convert_row(Row row, std::size_t width, ColourMatrix matrix) {
    std::size_t x = 0;
    for (; x + LANES <= width; x += LANES)
        convert_pixels(row, x, LANES, matrix);
    // The remaining 0 to 7 pixels; the count limits both reads and writes, so nothing past the
    // row's end is touched.
    convert_pixels(row, x, width - x, matrix);
}

} // namespace

HRESULT read_frame_size(IMFSourceReader& reader, DWORD stream, FrameSize& size) {
    ComPtr<IMFMediaType> type;
    RETURN_IF_FAILED(reader.GetCurrentMediaType(stream, &type));
    return MFGetAttributeSize(type.Get(), MF_MT_FRAME_SIZE, &size.width, &size.height);
}

HRESULT convert_to_bgra(const VideoFrame& frame, Canvas canvas) {
    // The planes are laid out by GStreamer, which pads rows to four bytes and the height to two rows.
    const auto [width, height] = frame.size;
    const std::size_t luma_stride = round_up(width, 4);
    const std::size_t chroma_stride = round_up((width + 1) / 2, 4);
    const std::size_t u_plane = luma_stride * round_up(height, 2);
    // A 5x3 frame has strides 8 and 4, U at byte 32 and 8 bytes per chroma plane, 48 in all.
    const std::size_t chroma_bytes = chroma_stride * round_up(height, 2) / 2;

    const LockedBuffer locked(*frame.buffer.Get());
    const auto bytes = locked.as<const std::uint8_t>();
    if (bytes.size() < u_plane + 2 * chroma_bytes)
        return MF_E_BUFFERTOOSMALL;

    for (std::size_t y = 0; y < height; ++y) {
        // Dividing first makes two successive rows share one chroma row.
        const std::uint8_t* u = &bytes[u_plane + y / 2 * chroma_stride];
        convert_row({&bytes[y * luma_stride], u, u + chroma_bytes, canvas.row(y).data()}, width,
                    matrix_for(frame.size));
    }
    return S_OK;
}

} // namespace stillreel::wine
