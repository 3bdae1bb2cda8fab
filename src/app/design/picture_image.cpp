/*
 * Gives a picture's RGBA image, or one opaque black pixel if it holds something else.
 */
#include "app/design/picture_image.h"

namespace stillreel {

std::shared_ptr<const RgbaImage> placeholder_picture(const SharedPicture& picture) {
    // The result shares ownership with `picture`, so no pixels are copied. A null picture also
    // falls through.
    if (const auto* image = std::get_if<RgbaImage>(picture.get()))
        return {picture, image};
    return std::make_shared<const RgbaImage>(RgbaImage{1, 1, {0, 0, 0, 255}});
}

} // namespace stillreel
