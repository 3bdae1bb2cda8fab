#pragma once

#include "kit/base/win32.h"

#include <functional>
#include <vector>

#include <oleidl.h>

namespace stillreel {

struct DropHandlers {
    /// Files are held over the window, or no longer.
    std::function<void(bool)> hover;
    std::function<void(std::vector<std::filesystem::path>)> drop;
};

/// A target for `RegisterDragDrop` that takes files and refuses everything else.
ComPtr<IDropTarget> make_drop_target(DropHandlers handlers);

} // namespace stillreel
