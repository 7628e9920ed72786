#pragma once
// The browser keeps its own stack traces (in its console): none here.
#include <stdlib.h>

static inline int backtrace(void** buffer, int size) {
    (void)buffer;
    (void)size;
    return 0;
}
static inline char** backtrace_symbols(void* const* buffer, int size) {
    (void)buffer;
    (void)size;
    return (char**)calloc(1, sizeof(char*));
}
