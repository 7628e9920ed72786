#pragma once
// A bare SDL window loop moving one picture on a fixed beat (bare_loop.cpp).

namespace bare_loop {

// Runs for `seconds` in a width x height window on $DISPLAY, noting each
// present in `record` as "<ns> <frame> present bare"; 0 when it ran.
int Run(int width, int height, double seconds, const char* record);

}  // namespace bare_loop
