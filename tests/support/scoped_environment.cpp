/*
 * Swaps one environment variable of the process for the length of a scope: the constructor keeps
 * the old value before it writes the new one, and the destructor writes the old one back.
 */
#include "support/scoped_environment.h"

#include "kit/base/environment.h"
#include "kit/base/text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace stillreel {
namespace {

void set_variable(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // A null value deletes the variable. The temporary UTF-16 strings live until the call has
    // returned.
    SetEnvironmentVariableW(to_utf16(name).c_str(), value ? to_utf16(*value).c_str() : nullptr);
#else
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
#endif
}

} // namespace

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), previous_(environment_text(name_)) {
    set_variable(name_, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    set_variable(name_, previous_);
}

} // namespace stillreel
