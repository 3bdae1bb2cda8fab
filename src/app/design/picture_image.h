#pragma once

#include "core/picture.h"

namespace stillreel {

/// The pixels of a picture, shared with it; one black pixel for a picture that has none to give.
std::shared_ptr<const RgbaImage> placeholder_picture(const SharedPicture& picture);

} // namespace stillreel
