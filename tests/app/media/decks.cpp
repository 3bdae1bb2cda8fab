/*
 * Opens real clips and finds out what their decks show, by waiting for a state or by reading
 * pixels back. For pixels, the engine copies its frame into a texture, the texture is copied to
 * memory that the processor can read, and colours or the length of a bar are taken from the
 * result. The bar turns a picture into a time, so a test can compare what is seen with the
 * position that the deck reports.
 */
#include "decks.h"

#include "app/media/media_device.h"
#include "app/media/mf.h"
#include "support/eventually.h"

#include <algorithm>
#include <stdexcept>

namespace stillreel {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

RgbaImage read_back(ID3D11Texture2D& texture) {
    ComPtr<ID3D11Device> device;
    ComPtr<ID3D11DeviceContext> context;
    texture.GetDevice(&device);
    device->GetImmediateContext(&context);
    D3D11_TEXTURE2D_DESC description;
    texture.GetDesc(&description);
    // The processor cannot map an ordinary render target, so the pixels go through a staging copy.
    // Such a texture must have no bind flags, while size and format stay the same, as CopyResource
    // demands.
    description.Usage = D3D11_USAGE_STAGING;
    description.BindFlags = 0;
    description.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    ComPtr<ID3D11Texture2D> staging;
    device->CreateTexture2D(&description, nullptr, &staging);
    context->CopyResource(staging.Get(), &texture);
    D3D11_MAPPED_SUBRESOURCE mapped;
    // Mapping for reading waits until the graphics device has finished the copy.
    context->Map(staging.Get(), 0, D3D11_MAP_READ, 0, &mapped);
    RgbaImage image{description.Width, description.Height};
    for (std::size_t y = 0; y < image.height; ++y) {
        // Rows are found by RowPitch, which can be larger than width × 4 because the driver may
        // pad them.
        const auto* bgra = static_cast<const std::uint8_t*>(mapped.pData) + y * mapped.RowPitch;
        // The texture stores blue first, so the first and third bytes change places to give RGBA.
        for (std::size_t x = 0; x < image.width; ++x, bgra += BYTES_PER_PIXEL)
            image.pixels.insert(image.pixels.end(), {bgra[2], bgra[1], bgra[0], bgra[3]});
    }
    context->Unmap(staging.Get(), 0);
    return image;
}

} // namespace

std::filesystem::path clip(std::string_view name) {
    return (std::filesystem::path(FIXTURES_FOLDER) / name).make_preferred();
}

LoadState load(Deck& deck) {
    // A timeout is not reported here: the deck is then still Loading, and the caller sees that in
    // the returned state.
    std::ignore = eventually([&] { return !std::holds_alternative<Loading>(deck.poll()); });
    return deck.poll();
}

std::unique_ptr<Deck> open_playable(const std::filesystem::path& path) {
    std::unique_ptr<Deck> deck = open_mf_deck(path);
    // The exception tells the two failures apart: "loading" for a deck that never finished,
    // otherwise the deck's own text.
    if (const LoadState state = load(*deck); !std::holds_alternative<Playable>(state))
        throw std::runtime_error(std::holds_alternative<Loading>(state) ? "loading" : std::get<Unreadable>(state).text);
    return deck;
}

bool plays_past(Deck& deck, double time) {
    return eventually([&] { return deck.position() > time; });
}

EngineFrame first_frame(Deck& deck) {
    if (!eventually([&] { return deck.picture().picture != nullptr; }))
        throw std::runtime_error("no picture");
    return std::get<EngineFrame>(*deck.picture().picture);
}

RgbaImage transferred(IMFMediaEngine& engine, VideoSize texture_size, RECT target, const MFVideoNormalizedRect* source,
                      ID3D11Device* device) {
    const D3D11_TEXTURE2D_DESC description{.Width = texture_size.width,
                                           .Height = texture_size.height,
                                           .MipLevels = 1,
                                           .ArraySize = 1,
                                           .Format = DXGI_FORMAT_B8G8R8A8_UNORM,
                                           .SampleDesc = {.Count = 1},
                                           .BindFlags = D3D11_BIND_RENDER_TARGET | D3D11_BIND_SHADER_RESOURCE};
    // Opaque green marks whatever the engine does not write, so untouched pixels differ from both
    // the frame and its black borders.
    const std::vector<std::uint32_t> green(texture_size.width * texture_size.height, 0xFF00FF00);
    const D3D11_SUBRESOURCE_DATA data{green.data(), UINT(texture_size.width * BYTES_PER_PIXEL)};
    ComPtr<ID3D11Texture2D> texture;
    (device ? device : shared_device_manager()->device.Get())->CreateTexture2D(&description, &data, &texture);
    // The colours left out are zero; only the alpha has to be set for an opaque border.
    const MFARGB black{.rgbAlpha = 255};
    if (FAILED(engine.TransferVideoFrame(texture.Get(), source, &target, &black)))
        return {};
    return read_back(*texture.Get());
}

bool has_colour(const RgbaImage& image, double x, double y, Rgb colour) {
    constexpr int TOLERANCE = 5;
    if (image.pixels.empty())
        return false;
    // Fractions are cut to whole pixels. In an image of 4 × 2, the point (0.5, 0.5) is row 1,
    // column 2, so index 6, whose bytes start at 24.
    const std::size_t index = std::size_t(y * image.height) * image.width + std::size_t(x * image.width);
    const auto pixel = std::span(image.pixels).subspan(index * BYTES_PER_PIXEL, BYTES_PER_PIXEL);
    // Alpha must match exactly, while each colour may be off by 5: a red of 224 accepts 219 to
    // 229.
    return pixel[3] == 255 &&
           std::ranges::equal(pixel.first(3), colour, [](int a, int b) { return std::abs(a - b) <= TOLERANCE; });
}

double bar_length(const RgbaImage& image) {
    // Green is what tells white from the backgrounds.
    constexpr std::uint8_t BRIGHT = 200;
    // The division comes before the multiplication by the width, so that the result is the start
    // of a row: with a height of 360, that of row 126.
    const std::size_t row = image.height * 35 / 100 * image.width;
    std::size_t length = 0;
    // Counts from the left edge up to the first pixel that is not bright. 160 such pixels in a
    // width of 640 give 0.25.
    while (length < image.width && image.pixels[(row + length) * BYTES_PER_PIXEL + 1] > BRIGHT)
        ++length;
    return double(length) / image.width;
}

std::optional<double> shown_time(Deck& deck) {
    const SharedPicture picture = deck.picture().picture;
    if (!picture)
        return std::nullopt;
    const auto& frame = std::get<EngineFrame>(*picture);
    // The frame is drawn at its own size, so neither scaling nor borders change the bar's share of
    // the width. A quarter of it in a clip of 8 seconds means second 2.
    const RECT whole{0, 0, LONG(frame.width), LONG(frame.height)};
    return bar_length(transferred(*frame.engine, {frame.width, frame.height}, whole)) * deck.duration();
}

} // namespace stillreel
