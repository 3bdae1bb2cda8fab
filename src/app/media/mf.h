#pragma once

#include "core/deck.h"

namespace stillreel {

/// A deck on Media Foundation's Media Engine. The calling thread joins COM's multithreaded apartment.
///
/// Its pictures are `EngineFrame`s. Destroying the deck shuts their engine down, and from then on
/// TransferVideoFrame fails with MF_E_SHUTDOWN.
std::unique_ptr<Deck> open_mf_deck(const std::filesystem::path& path);

class MfDeckFactory final : public DeckFactory {
public:
    std::unique_ptr<Deck> open(const std::filesystem::path& path) override { return open_mf_deck(path); }
};

} // namespace stillreel
