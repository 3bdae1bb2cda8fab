#include "app/conductor/clip_slot.h"

namespace stillreel {

Deck* ClipSlot::playable() const {
    return state_ && std::holds_alternative<Playable>(*state_) ? deck_.get() : nullptr;
}

const Unreadable* ClipSlot::unreadable() const {
    return state_ ? std::get_if<Unreadable>(&*state_) : nullptr;
}

Deck* ClipSlot::poll() {
    if (!state_ || !std::holds_alternative<Loading>(*state_))
        return nullptr;
    state_ = deck_->poll();
    if (unreadable())
        deck_.reset();
    return playable();
}

} // namespace stillreel
