#pragma once

#include "common.h"

#include <mfmediaengine.h>

namespace stillreel::wine {

/// An engine in frame-server or audio mode that plays one source. What the player never asks for is not implemented.
HRESULT create_engine(DWORD flags, IMFAttributes& attributes, IMFMediaEngine** engine);

} // namespace stillreel::wine
