#pragma once
// Shared by the fuzz targets: each reads one kind of outside input and must
// end in a value or a clean error, never a crash, a hang or a sanitizer
// report. A broken promise of the reader itself (a save that does not read
// back what it wrote) aborts, so the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/platform/log.h"

namespace fuzz {

// Reader errors are expected by the thousand; the log stays quiet.
inline bool Quiet() {
    eng::Log::SetConsoleEcho(false);
    return true;
}

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
