#pragma once

#include "kit/base/image.h"
#include "kit/gui/geometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace stillreel::gui {

/// Unique in the process, so that one renderer serves every window.
using TextureId = std::uint64_t;

TextureId next_texture_id();

struct TextureUpload {
    struct Offset {
        std::uint32_t x;
        std::uint32_t y;
    };

    TextureId id;
    /// Where the image goes in the existing texture. Without it, the image is the whole texture.
    std::optional<Offset> offset;
    std::shared_ptr<const RgbaImage> image;
};

/// What the renderer has yet to do: `set` in order before it draws, `free` afterwards. All are filtered linearly.
struct TextureChanges {
    std::vector<TextureUpload> set;
    std::vector<TextureId> free;
};

/// An image that any window can paint, from `Context::load_texture`. It is freed with its handle. Main thread only.
class Texture {
public:
    Texture(std::shared_ptr<TextureChanges> changes, std::shared_ptr<const RgbaImage> image);
    Texture(Texture&&) = default;
    Texture& operator=(Texture other);
    ~Texture();

    /// Replaces the whole image and keeps the id.
    void set(std::shared_ptr<const RgbaImage> image);

    TextureId id() const { return id_; }
    /// In pixels.
    Vec2 size() const { return size_; }

private:
    std::shared_ptr<TextureChanges> changes_;
    TextureId id_ = next_texture_id();
    Vec2 size_;
};

} // namespace stillreel::gui
