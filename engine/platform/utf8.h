#pragma once
// Checks of UTF-8 text from files: what the game reads from outside must be
// well formed before it reaches the layout and the save files.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Length of the well-formed UTF-8 sequence starting at s[i] (1 for ASCII),
// 0 if none: overlong forms, surrogates and values past U+10FFFF are not.
size_t Utf8SequenceLength(std::string_view s, size_t i);
// True when the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);
// The text, or its first `max` bytes cut at a character boundary and
// followed by "...": long outside input quoted in a log line.
std::string ShortenUtf8(std::string_view s, size_t max);

}  // namespace eng
