#pragma once

#include "core/deck.h"

#include <array>

#include <d3d11.h>
#include <mfmediaengine.h>

// What the tests of real decks share.
namespace stillreel {

/// A clip of tests/fixtures.
std::filesystem::path clip(std::string_view name);

/// Polls until the deck has stopped loading.
LoadState load(Deck& deck);

/// A deck that has become playable. Throws otherwise, which fails the test.
std::unique_ptr<Deck> open_playable(const std::filesystem::path& path);

/// Waits until the position is beyond `time`.
[[nodiscard]] bool plays_past(Deck& deck, double time);

/// Waits for the deck's first picture.
EngineFrame first_frame(Deck& deck);

/// A green texture of `device` (null for the shared one) after the engine has copied its frame into it, with black
/// borders. Empty when that fails.
RgbaImage transferred(IMFMediaEngine& engine, VideoSize texture_size, RECT target,
                      const MFVideoNormalizedRect* source = nullptr, ID3D11Device* device = nullptr);

using Rgb = std::array<int, 3>;
inline constexpr Rgb BLUE{0x20, 0x40, 0xC0};
inline constexpr Rgb ORANGE{0xE0, 0x70, 0x20};
inline constexpr Rgb WHITE{255, 255, 255};
inline constexpr Rgb BLACK{0, 0, 0};
inline constexpr Rgb GREEN{0, 255, 0};

/// Whether the pixel is opaque and has the colour, but for what encoding loses. `x` and `y` go from 0 to 1.
bool has_colour(const RgbaImage& image, double x, double y, Rgb colour);

/// How far the bar of a clip has grown, from 0 to 1.
double bar_length(const RgbaImage& image);

/// The time that the deck's latest picture shows; none before the first.
std::optional<double> shown_time(Deck& deck);

} // namespace stillreel
