#include "frame_transfer.h"

#include <algorithm>
#include <bit>

#include <d3d11.h>

namespace stillreel::wine {
namespace {

constexpr MFVideoNormalizedRect WHOLE_FRAME{0, 0, 1, 1};
constexpr std::uint32_t FULL_WEIGHT = 256;

/// The two neighbours between which a scaled pixel lies, and the second one's share.
struct Tap {
    std::size_t first;
    std::size_t second;
    std::uint32_t weight;
};

/// `count` pixels spread over the stretch `from` to `to` (0 to 1) of a side of `length` pixels.
std::vector<Tap> make_taps(double from, double to, UINT32 length, std::size_t count) {
    std::vector<Tap> taps(count);
    for (std::size_t index = 0; index < count; ++index) {
        const double at = std::clamp(std::lerp(from, to, (index + 0.5) / count) * length - 0.5, 0.0, length - 1.0);
        const auto first = static_cast<std::size_t>(at);
        taps[index] = {first, std::min<std::size_t>(first + 1, length - 1),
                       static_cast<std::uint32_t>((at - first) * FULL_WEIGHT)};
    }
    return taps;
}

/// Mixes two channels with each multiplication.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    constexpr std::uint32_t EVEN = 0x00FF00FF;
    const std::uint32_t even = (a & EVEN) * (FULL_WEIGHT - weight) + (b & EVEN) * weight;
    const std::uint32_t odd = (a >> 8 & EVEN) * (FULL_WEIGHT - weight) + (b >> 8 & EVEN) * weight;
    return (even >> 8 & EVEN) | (odd & ~EVEN);
}

/// Scales `part` of a picture into the middle of `canvas`, as large as it fits with its proportions.
void draw_fitted(std::span<const std::uint32_t> picture, FrameSize size, MFVideoNormalizedRect part,
                 std::span<std::uint32_t> canvas, FrameSize room) {
    const double part_width = (part.right - part.left) * size.width;
    const double part_height = (part.bottom - part.top) * size.height;
    const double scale = std::min(room.width / part_width, room.height / part_height);
    const auto columns = make_taps(part.left, part.right, size.width, std::lround(part_width * scale));
    const auto rows = make_taps(part.top, part.bottom, size.height, std::lround(part_height * scale));

    std::vector<std::uint32_t> line(size.width);
    std::size_t start = (room.height - rows.size()) / 2 * room.width + (room.width - columns.size()) / 2;
    for (const Tap row : rows) {
        std::ranges::transform(picture.subspan(row.first * size.width, size.width),
                               picture.subspan(row.second * size.width, size.width), line.begin(),
                               [&](std::uint32_t above, std::uint32_t below) { return mix(above, below, row.weight); });
        std::ranges::transform(columns, &canvas[start],
                               [&](Tap column) { return mix(line[column.first], line[column.second], column.weight); });
        start += room.width;
    }
}

bool is_part_of_frame(MFVideoNormalizedRect part) {
    return 0 <= part.left && part.left < part.right && part.right <= 1 && 0 <= part.top && part.top < part.bottom &&
           part.bottom <= 1;
}

bool can_render_into(ID3D11Texture2D& texture, const RECT& target) {
    D3D11_TEXTURE2D_DESC description;
    texture.GetDesc(&description);
    return description.Format == DXGI_FORMAT_B8G8R8A8_UNORM && (description.BindFlags & D3D11_BIND_RENDER_TARGET) &&
           0 <= target.left && target.left < target.right && UINT(target.right) <= description.Width &&
           0 <= target.top && target.top < target.bottom && UINT(target.bottom) <= description.Height;
}

void upload(ID3D11Texture2D& texture, const RECT& target, const std::vector<std::uint32_t>& pixels) {
    ComPtr<ID3D11Device> device;
    ComPtr<ID3D11DeviceContext> context;
    texture.GetDevice(&device);
    device->GetImmediateContext(&context);
    const D3D11_BOX box{UINT(target.left), UINT(target.top), 0, UINT(target.right), UINT(target.bottom), 1};
    context->UpdateSubresource(&texture, 0, &box, pixels.data(), (box.right - box.left) * sizeof(pixels[0]), 0);
}

} // namespace

HRESULT FrameTransfer::transfer(const VideoFrame& frame, IUnknown& surface, const MFVideoNormalizedRect* source,
                                const RECT& target, MFARGB border) {
    ComPtr<ID3D11Texture2D> texture;
    RETURN_IF_FAILED(surface.QueryInterface(IID_PPV_ARGS(&texture)));
    if (!can_render_into(*texture.Get(), target) || (source && !is_part_of_frame(*source)))
        return E_INVALIDARG;

    converted_.resize(frame.size.pixels());
    RETURN_IF_FAILED(convert_to_bgra(frame, converted_));
    const FrameSize room{UINT32(target.right - target.left), UINT32(target.bottom - target.top)};
    if (!source && room == frame.size) {
        upload(*texture.Get(), target, converted_);
        return S_OK;
    }
    fitted_.assign(room.pixels(), std::bit_cast<std::uint32_t>(border));
    draw_fitted(converted_, frame.size, source ? *source : WHOLE_FRAME, fitted_, room);
    upload(*texture.Get(), target, fitted_);
    return S_OK;
}

} // namespace stillreel::wine
