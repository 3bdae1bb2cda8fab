/*
 * Copies a decoded frame to a Direct3D texture by way of the processor. transfer checks its
 * arguments, has the staging texture made ready, lets paint fill it while it is mapped, and then
 * copies it to the target on the device. paint converts straight into the staging texture when the
 * sizes agree, and otherwise converts into unscaled_ and scales from there. Both buffers are kept
 * for the next call and nothing here locks them, so calls on one object must not overlap.
 */
#include "frame_transfer.h"

#include <algorithm>
#include <bit>

namespace stillreel::wine {
namespace {

constexpr MFVideoNormalizedRect WHOLE_FRAME{0, 0, 1, 1};
// Shares are counted in 256ths, so that mix can divide by taking the upper byte.
constexpr std::uint32_t FULL_WEIGHT = 256;

/// The two neighbours between which a scaled pixel lies, and the second one's share.
struct Tap {
    std::size_t first;
    std::size_t second;
    // From 0 to 255: the fraction is below 1 and is cut off, so the second neighbour never gets
    // the full weight.
    std::uint32_t weight;
};

/// `count` pixels spread over the stretch `from` to `to` (0 to 1) of a side of `length` pixels.
std::vector<Tap> make_taps(double from, double to, UINT32 length, std::size_t count) {
    std::vector<Tap> taps(count);
    for (std::size_t index = 0; index < count; ++index) {
        // Measures between pixel centres, hence the two halves. For 4 pixels shrunk to 2, index 0
        // gives 0.25 × 4 - 0.5 = 0.5, an even mix of pixels 0 and 1. The clamp holds the outer
        // pixels at the edge when a picture is enlarged.
        const double at = std::clamp(std::lerp(from, to, (index + 0.5) / count) * length - 0.5, 0.0, length - 1.0);
        const auto first = static_cast<std::size_t>(at);
        // The last pixel has no right neighbour and is paired with itself.
        taps[index] = {first, std::min<std::size_t>(first + 1, length - 1),
                       static_cast<std::uint32_t>((at - first) * FULL_WEIGHT)};
    }
    return taps;
}

/// Mixes two channels with each multiplication.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    constexpr std::uint32_t EVEN = 0x00FF00FF;
    // Each channel has 8 free bits above it, and the weights add up to 256, so a sum is at most
    // 255 × 256 and cannot spill into the next channel. With 200, 100 and a weight of 64 it is 200
    // × 192 + 100 × 64 = 44800, which is 175 after the shift.
    const std::uint32_t even = (a & EVEN) * (FULL_WEIGHT - weight) + (b & EVEN) * weight;
    const std::uint32_t odd = (a >> 8 & EVEN) * (FULL_WEIGHT - weight) + (b >> 8 & EVEN) * weight;
    // The odd channels were shifted down by 8 before they were multiplied, so their results
    // already lie in the right place.
    return (even >> 8 & EVEN) | (odd & ~EVEN);
}

/// Scales `part` of a picture into the middle of `canvas`, as large as it fits with its proportions.
void draw_fitted(Canvas picture, MFVideoNormalizedRect part, Canvas canvas) {
    const double part_width = (part.right - part.left) * picture.size.width;
    const double part_height = (part.bottom - part.top) * picture.size.height;
    // The smaller ratio lets both sides fit. For 640 by 360 in 160 by 160 it is 0.25, which gives
    // 160 by 90 and a first row of 35.
    const double scale = std::min(canvas.size.width / part_width, canvas.size.height / part_height);
    const auto columns = make_taps(part.left, part.right, picture.size.width, std::lround(part_width * scale));
    const auto rows = make_taps(part.top, part.bottom, picture.size.height, std::lround(part_height * scale));

    std::vector<std::uint32_t> line(picture.size.width);
    const std::size_t left = (canvas.size.width - columns.size()) / 2;
    std::size_t y = (canvas.size.height - rows.size()) / 2;
    for (const Tap row : rows) {
        // Mixes the two rows at the full width of the picture first, then picks the columns from
        // that one line.
        std::ranges::transform(picture.row(row.first), picture.row(row.second), line.begin(),
                               [&](std::uint32_t above, std::uint32_t below) { return mix(above, below, row.weight); });
        std::ranges::transform(columns, canvas.row(y++).begin() + left,
                               [&](Tap column) { return mix(line[column.first], line[column.second], column.weight); });
    }
}

// Refuses an empty part, by whose size draw_fitted would divide, and also NaN, for which each
// comparison is false.
bool is_part_of_frame(MFVideoNormalizedRect part) {
    return 0 <= part.left && part.left < part.right && part.right <= 1 && 0 <= part.top && part.top < part.bottom &&
           part.bottom <= 1;
}

// The lower bounds are tested first, so the casts to UINT never see a negative number.
bool can_render_into(ID3D11Texture2D& texture, const RECT& target) {
    D3D11_TEXTURE2D_DESC description;
    texture.GetDesc(&description);
    return description.Format == DXGI_FORMAT_B8G8R8A8_UNORM && (description.BindFlags & D3D11_BIND_RENDER_TARGET) &&
           0 <= target.left && target.left < target.right && UINT(target.right) <= description.Width &&
           0 <= target.top && target.top < target.bottom && UINT(target.bottom) <= description.Height;
}

/// COM promises the same pointer only for IUnknown. The toolchain's ComPtr has no ==, and would compare as booleans.
bool is_same_object(IUnknown& a, IUnknown& b) {
    ComPtr<IUnknown> first;
    ComPtr<IUnknown> second;
    return SUCCEEDED(a.QueryInterface(IID_PPV_ARGS(&first))) && SUCCEEDED(b.QueryInterface(IID_PPV_ARGS(&second))) &&
           first.Get() == second.Get();
}

} // namespace

HRESULT FrameTransfer::transfer(const VideoFrame& frame, IUnknown& surface, ID3D11Device* only_device,
                                const MFVideoNormalizedRect* source, const RECT& target, MFARGB border) {
    ComPtr<ID3D11Texture2D> texture;
    // A surface that is not a Direct3D 11 texture fails here with the code of QueryInterface.
    RETURN_IF_FAILED(surface.QueryInterface(IID_PPV_ARGS(&texture)));
    ComPtr<ID3D11Device> device;
    texture->GetDevice(&device);
    if (!can_render_into(*texture.Get(), target) || (source && !is_part_of_frame(*source)) ||
        (only_device && !is_same_object(*device.Get(), *only_device)))
        return E_INVALIDARG;

    ComPtr<ID3D11DeviceContext> context;
    device->GetImmediateContext(&context);
    const FrameSize size{UINT32(target.right - target.left), UINT32(target.bottom - target.top)};
    RETURN_IF_FAILED(prepare_staging(*device.Get(), size));

    D3D11_MAPPED_SUBRESOURCE mapped;
    RETURN_IF_FAILED(context->Map(staging_.Get(), 0, D3D11_MAP_WRITE, 0, &mapped));
    // The pitch is in bytes and may be more than a row of pixels takes, so rows must be stepped by
    // it and not by the width.
    const Canvas canvas{static_cast<std::uint32_t*>(mapped.pData), size, mapped.RowPitch / sizeof(std::uint32_t)};
    // The result is held back until after Unmap, because the texture must not stay mapped when
    // painting fails.
    const HRESULT painted = paint(frame, source, border, canvas);
    context->Unmap(staging_.Get(), 0);
    RETURN_IF_FAILED(painted);
    context->CopySubresourceRegion(texture.Get(), 0, target.left, target.top, 0, staging_.Get(), 0, nullptr);
    return S_OK;
}

HRESULT FrameTransfer::prepare_staging(ID3D11Device& device, FrameSize size) {
    // Mapping for writing needs no fresh texture, so one is made only for another size or device.
    if (staging_ && size == staging_size_ && staging_device_.Get() == &device)
        return S_OK;
    staging_size_ = size;
    staging_device_ = &device;
    const D3D11_TEXTURE2D_DESC description{.Width = size.width,
                                           .Height = size.height,
                                           .MipLevels = 1,
                                           .ArraySize = 1,
                                           .Format = DXGI_FORMAT_B8G8R8A8_UNORM,
                                           .SampleDesc = {.Count = 1},
                                           .Usage = D3D11_USAGE_STAGING,
                                           .CPUAccessFlags = D3D11_CPU_ACCESS_WRITE};
    // Lets go of the old texture first. If the creation fails, staging_ is null and the next call
    // tries again.
    return device.CreateTexture2D(&description, nullptr, staging_.ReleaseAndGetAddressOf());
}

HRESULT FrameTransfer::paint(const VideoFrame& frame, const MFVideoNormalizedRect* source, MFARGB border,
                             Canvas canvas) {
    if (!source && canvas.size == frame.size)
        return convert_to_bgra(frame, canvas);
    unscaled_.resize(frame.size.pixels());
    const Canvas picture{unscaled_.data(), frame.size};
    RETURN_IF_FAILED(convert_to_bgra(frame, picture));
    // draw_fitted writes only the picture itself, so the border goes over the whole canvas
    // beforehand. MFARGB has its bytes in the order blue, green, red, alpha, the same as the
    // texture.
    for (std::size_t y = 0; y < canvas.size.height; ++y)
        std::ranges::fill(canvas.row(y), std::bit_cast<std::uint32_t>(border));
    draw_fitted(picture, source ? *source : WHOLE_FRAME, canvas);
    return S_OK;
}

} // namespace stillreel::wine
