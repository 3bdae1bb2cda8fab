#pragma once

#include "app/media/frame_timing.h"
#include "kit/base/time.h"

#include <cstdint>
#include <optional>

namespace stillreel {

/// Decides when the main window's next frame is due. There is none unless something asked for it.
class FramePacer {
public:
    explicit FramePacer(Instant now) : last_frame_end_(now) {}

    /// For a frame as soon as the pacing allows.
    void request_redraw() { redraw_pending_ = true; }
    /// Of several, the earliest holds.
    void request_redraw_after(Seconds delay, Instant now);

    /// Forgets every request so far.
    void begin_frame();
    /// `main_stamp` is that of the main video's picture in the frame, in units of 100 ns.
    void end_frame(Instant now, std::optional<std::int64_t> main_stamp);

    /// `software_cap` keeps a software device from drawing more often than the video brings pictures.
    std::optional<Instant> next_frame(bool software_cap, bool popup_open) const;

private:
    Seconds min_interval(bool software_cap, bool popup_open) const;

    bool redraw_pending_ = false;
    std::optional<Instant> repaint_deadline_;
    Instant last_frame_end_;
    FrameTiming main_video_;
};

} // namespace stillreel
