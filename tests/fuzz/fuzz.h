#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>
#include <string_view>

// Included by the one source file of each fuzzer.
namespace stillreel {

/// Defined by the fuzzer, and called with every input.
void fuzz(std::string_view input);

/// States what is true whatever the input.
inline void require(bool holds, std::source_location where = std::source_location::current()) {
    if (holds)
        return;
    std::fprintf(stderr, "%s:%u: the property does not hold\n", where.file_name(), where.line());
    std::abort();
}

} // namespace stillreel

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    stillreel::fuzz({data, size});
    return 0;
}
