#pragma once

#include "core/deck.h"

#include <memory>
#include <optional>
#include <string>

namespace stillreel {

/// The clip of an insert: empty, loading, playable or unreadable.
class ClipSlot {
public:
    ClipSlot() = default;
    explicit ClipSlot(std::unique_ptr<Deck> loading) : deck_(std::move(loading)), state_(Loading{}) {}
    explicit ClipSlot(Unreadable failure) : state_(std::move(failure)) {}

    bool empty() const { return !state_; }
    /// Null unless the clip is playable.
    Deck* playable() const;
    /// Null unless the clip is unreadable.
    const Unreadable* unreadable() const;

    /// Polls a clip that is loading. Gives its deck when it has just become playable.
    Deck* poll();

private:
    std::unique_ptr<Deck> deck_;
    std::optional<LoadState> state_;
};

} // namespace stillreel
