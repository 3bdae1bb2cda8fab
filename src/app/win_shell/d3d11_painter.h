#pragma once

#include "app/win_shell/d3d11_pipeline.h"
#include "app/win_shell/d3d11_surface.h"

namespace stillreel {

/// Paints the back buffer. What it applies is taken out of `changes`; after an error the rest waits there.
/// A video frame that cannot be copied is no error: its engine may have been shut down a moment ago.
Result<> draw_frame(WindowSurface& surface, PaintPipeline& pipeline, gui::TextureChanges& changes,
                    const gui::Drawing& drawing);

/// Brings the surface to the window's size, draws and presents.
Result<> paint_frame(WindowSurface& surface, PixelSize window_size, PaintPipeline& pipeline,
                     gui::TextureChanges& changes, const gui::Drawing& drawing);

} // namespace stillreel
