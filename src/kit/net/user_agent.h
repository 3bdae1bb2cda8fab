#pragma once

#include <string>
#include <string_view>

namespace stillreel {

/// "Name/1.2.3 (Windows 10.0.22631; x86_64)", where `system` is what `windows_version_text` gives.
std::string build_user_agent(std::string_view product_name, std::string_view version, std::string_view system);

} // namespace stillreel
