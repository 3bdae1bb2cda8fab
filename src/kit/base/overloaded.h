#pragma once

namespace stillreel {

/// One lambda for each alternative, for `std::visit`.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

} // namespace stillreel
