#pragma once

#include <cstdint>
#include <string_view>

namespace stillreel::gui {

/// Names a widget, a popup or a piece of memory from one pass to the next. Ids are global to a window.
class Id {
public:
    constexpr explicit Id(std::string_view name) { add(name); }

    constexpr Id with(std::string_view name) const {
        Id id = *this;
        id.add(name);
        return id;
    }

    constexpr Id with(std::size_t index) const {
        Id id = *this;
        for (int shift = 0; shift < 32; shift += 8)
            id.add(static_cast<std::uint8_t>(index >> shift));
        return id;
    }

    /// Never 0, which the library takes for "no widget".
    constexpr std::uint32_t value() const { return hash_ == 0 ? 1 : hash_; }

    friend constexpr bool operator==(Id, Id) = default;

private:
    // FNV-1a
    constexpr void add(std::uint8_t byte) { hash_ = (hash_ ^ byte) * 16777619u; }
    constexpr void add(std::string_view name) {
        for (const char c : name)
            add(static_cast<std::uint8_t>(c));
        add(std::uint8_t{0xFF});
    }

    std::uint32_t hash_ = 2166136261u;
};

} // namespace stillreel::gui
