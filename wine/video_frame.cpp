#include "video_frame.h"

#include <algorithm>
#include <vector>

namespace stillreel::wine {
namespace {

// Colours are computed in 16 bits, which the compiler does eight at a time.
constexpr int FRACTION_BITS = 6;
constexpr int LUMA_BLACK = 16;
constexpr int CHROMA_ZERO = 128;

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

/// What the chroma of one row adds to each of its pixels.
struct ChromaRow {
    std::vector<std::int16_t> red, green, blue;

    explicit ChromaRow(std::size_t width) : red(round_up(width, 2)), green(red), blue(red) {}

    void fill(const std::uint8_t* __restrict u_row, const std::uint8_t* __restrict v_row, ColourMatrix matrix) {
        for (std::size_t x = 0, count = red.size() / 2; x < count; ++x) {
            const int u = u_row[x] - CHROMA_ZERO;
            const int v = v_row[x] - CHROMA_ZERO;
            red[2 * x] = red[2 * x + 1] = matrix.red_v * v;
            green[2 * x] = green[2 * x + 1] = -matrix.green_u * u - matrix.green_v * v;
            blue[2 * x] = blue[2 * x + 1] = matrix.blue_u * u;
        }
    }
};

std::uint16_t channel(std::int16_t luma, std::int16_t chroma) {
    const std::int16_t sum = __builtin_elementwise_add_sat(luma, chroma) >> FRACTION_BITS;
    return std::clamp<std::int16_t>(sum, 0, 255);
}

void convert_row(const std::uint8_t* __restrict luma_row, const ChromaRow& chroma, std::span<std::uint32_t> pixels) {
    // 255 / 219, with one more bit than the other factors.
    constexpr int LUMA_GAIN = fixed(2 * 1.164);
    constexpr int LUMA_OFFSET = fixed(0.5) - LUMA_BLACK * LUMA_GAIN / 2;
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        const std::int16_t luma = static_cast<std::uint16_t>(luma_row[x] * LUMA_GAIN) / 2 + LUMA_OFFSET;
        const std::uint16_t green_blue = channel(luma, chroma.green[x]) << 8 | channel(luma, chroma.blue[x]);
        const std::uint16_t alpha_red = 0xFF00 | channel(luma, chroma.red[x]);
        pixels[x] = std::uint32_t{alpha_red} << 16 | green_blue;
    }
}

} // namespace

HRESULT read_frame_size(IMFSourceReader& reader, DWORD stream, FrameSize& size) {
    ComPtr<IMFMediaType> type;
    RETURN_IF_FAILED(reader.GetCurrentMediaType(stream, &type));
    return MFGetAttributeSize(type.Get(), MF_MT_FRAME_SIZE, &size.width, &size.height);
}

HRESULT convert_to_bgra(const VideoFrame& frame, std::span<std::uint32_t> pixels) {
    // The planes are laid out by GStreamer, which pads rows to four bytes and the height to two rows.
    const auto [width, height] = frame.size;
    const std::size_t luma_stride = round_up(width, 4);
    const std::size_t chroma_stride = round_up((width + 1) / 2, 4);
    const std::size_t u_plane = luma_stride * round_up(height, 2);
    const std::size_t chroma_bytes = chroma_stride * round_up(height, 2) / 2;

    const LockedBuffer locked(*frame.buffer.Get());
    const auto bytes = locked.as<const std::uint8_t>();
    if (bytes.size() < u_plane + 2 * chroma_bytes || pixels.size() < frame.size.pixels())
        return MF_E_BUFFERTOOSMALL;

    ChromaRow chroma(width);
    for (std::size_t y = 0; y < height; ++y) {
        if (y % 2 == 0) {
            const std::uint8_t* u_row = &bytes[u_plane + y / 2 * chroma_stride];
            chroma.fill(u_row, u_row + chroma_bytes, matrix_for(frame.size));
        }
        convert_row(&bytes[y * luma_stride], chroma, pixels.subspan(y * width, width));
    }
    return S_OK;
}

} // namespace stillreel::wine
