/*
 * Gives textures their ids and queues uploads and frees in a shared list for the renderer.
 */
#include "kit/gui/texture.h"

namespace stillreel::gui {

TextureId next_texture_id() {
    static TextureId last = 0;
    // The first id is 1.
    return ++last;
}

Texture::Texture(std::shared_ptr<TextureChanges> changes, std::shared_ptr<const RgbaImage> image)
    : changes_(std::move(changes)) {
    set(std::move(image));
}

// `other` leaves with the old id, and its destructor queues that for freeing.
Texture& Texture::operator=(Texture other) {
    std::swap(changes_, other.changes_);
    std::swap(id_, other.id_);
    size_ = other.size_;
    return *this;
}

Texture::~Texture() {
    // A moved-from handle has no list and frees nothing.
    if (changes_)
        changes_->free.push_back(id_);
}

void Texture::set(std::shared_ptr<const RgbaImage> image) {
    size_ = {static_cast<float>(image->width), static_cast<float>(image->height)};
    changes_->set.push_back({id_, std::nullopt, std::move(image)});
}

} // namespace stillreel::gui
