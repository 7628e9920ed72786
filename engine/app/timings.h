#pragma once
// The --timings record: when scenes were asked for, loaded, and began and
// finished their first frame, and what other modules note there (the video
// service notes every present), one "<ns> <frame> <what> <scene>" line each.
#include <string_view>

namespace eng {

class Timings {
public:
    // Notes `what` now, with the active scene; nothing without --timings.
    static void Note(std::string_view what);
};

}  // namespace eng
