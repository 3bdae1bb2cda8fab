/*
 * Decodes a PNG through the Windows Imaging Component into premultiplied RGBA pixels, then shrinks
 * the picture by halves. The bytes pass through a chain of stream, decoder, first frame and format
 * converter, and read_pixels copies the result from its end. A failure at any step gives none.
 */
#include "kit/about/about_icon.h"

#include "kit/base/win32.h"

#include <wincodec.h>

namespace stillreel {
namespace {

constexpr std::uint32_t BYTES_PER_PIXEL = 4;
/// Far beyond any icon, and small enough for the sizes below not to overflow.
constexpr std::uint32_t LARGEST_DECODED_SIDE = 4096;

/// Null on a failure. It reads `png` for as long as it lives.
ComPtr<IWICBitmapSource> open_png(std::span<const std::uint8_t> png) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    // Each step needs an object made before it; the chain stops at the first failure, so no null
    // pointer is used.
    const bool opened =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()))) &&
        SUCCEEDED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, &decoder)) &&
        SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPRGBA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom));
    return opened ? converter : nullptr;
}

std::optional<RgbaImage> read_pixels(IWICBitmapSource& source) {
    RgbaImage image;
    // The size is checked before the buffer is allocated: at 4096 by 4096 the stride is 16384 and
    // the buffer 67108864 bytes, which fits 32 bits.
    if (FAILED(source.GetSize(&image.width, &image.height)) ||
        std::max(image.width, image.height) > LARGEST_DECODED_SIDE)
        return std::nullopt;
    const UINT stride = image.width * BYTES_PER_PIXEL, size = stride * image.height;
    image.pixels.resize(size);
    if (FAILED(source.CopyPixels(nullptr, stride, size, image.pixels.data())))
        return std::nullopt;
    return image;
}

/// Each pixel is the mean of four.
RgbaImage halved(const RgbaImage& image) {
    // Integer division drops the last row or column of an odd side: 5 by 5 becomes 2 by 2.
    RgbaImage half{image.width / 2, image.height / 2};
    const std::size_t stride = image.width * BYTES_PER_PIXEL;
    for (std::size_t y = 0; y < half.height; ++y) {
        for (std::size_t x = 0; x < half.width; ++x) {
            // Doubling the offset gives row 2y and column 2x of the full image, the upper left of
            // the four pixels.
            const std::uint8_t* above = &image.pixels[2 * (y * stride + x * BYTES_PER_PIXEL)];
            const std::uint8_t* below = above + stride;
            // The added 2 rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
            for (std::size_t left = 0, right = BYTES_PER_PIXEL; left < BYTES_PER_PIXEL; ++left, ++right)
                half.pixels.push_back((above[left] + above[right] + below[left] + below[right] + 2) / 4);
        }
    }
    return half;
}

} // namespace

std::optional<RgbaImage> decode_about_icon(std::span<const std::uint8_t> png, std::uint32_t largest_side) {
    const ComPtr<IWICBitmapSource> source = open_png(png);
    std::optional<RgbaImage> image = source ? read_pixels(*source.Get()) : std::nullopt;
    // A side of 1 would halve to 0, so a 300 by 1 picture stays as it is; 256 by 256 with a limit
    // of 128 is halved once.
    while (image && std::max(image->width, image->height) > largest_side && std::min(image->width, image->height) > 1)
        image = halved(*image);
    return image;
}

} // namespace stillreel
