#include "app/conductor/view.h"

#include <utility>

namespace stillreel {

ConductorView SharedView::load() const {
    const std::lock_guard lock(mutex_);
    return view_;
}

void SharedView::store(ConductorView view) {
    // The old view may hold the last reference to an engine. The swap releases that after the lock.
    const std::lock_guard lock(mutex_);
    std::swap(view_, view);
}

} // namespace stillreel
