#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace stillreel {

/// The SHA-256 digest of bytes that come piece by piece.
class Sha256 {
public:
    Sha256();

    void add(std::string_view bytes);

    /// 64 lower-case hexadecimal digits; none when the system failed at any step. Called once.
    std::optional<std::string> finish();

private:
    struct Closer {
        void operator()(void* hash) const;
    };
    /// Null after a failure.
    std::unique_ptr<void, Closer> hash_;
};

} // namespace stillreel
