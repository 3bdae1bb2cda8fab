#pragma once

#include "app/win_shell/native_window.h"

namespace stillreel {

/// For windows that no event loop serves.
struct IdleListener : WindowListener {
    void request_redraw() override {}
    void run_due_frame() override { ++frames_run; }
    bool in_frame() const override { return waits_for_dialog; }
    void end_session() override {}

    int frames_run = 0;
    bool waits_for_dialog = false;
};

} // namespace stillreel
