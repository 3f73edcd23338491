#pragma once
// For the fuzz targets that run frames over many objects: the runtime's dynamic_cast compares type names with strcmp,
// thousands of times a frame, and the fuzzer traces every strcmp for its comparison hints; that was most of each
// run. Type names are no input, so this program's strcmp goes untraced and unchecked. Include it in one file of a
// program only.
#include <cstring>

extern "C" __attribute__((no_sanitize("address", "coverage"))) int strcmp(const char* a, const char* b) noexcept {
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    while (*x != 0 && *x == *y) {
        ++x;
        ++y;
    }
    return *x - *y;
}
