#pragma once
// The game's own input axes and buttons, with a pad in hand, for the puzzles'
// tests; and short presses of the pad.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/platform/files.h"

namespace puzzle_test {

inline void PadInHand(const std::string& name = "Test Pad") {
    auto text = eng::Files::ReadAll(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml");
    ASSERT_TRUE(text && eng::Input::LoadSettingsText(*text, "input.yaml"));
    eng::InputFeed::PadConnect(1, name);
}
// Pushes a stick for two frames, then lets it go for a quarter second.
inline void Stick(eng::PadAxis axis, float v) {
    eng::InputFeed::PadAxisEvent(1, axis, v);
    eng::App::RunFrames(2);
    eng::InputFeed::PadAxisEvent(1, axis, 0);
    eng::App::RunFrames(15);
}
inline void PadPress(eng::PadButton b) {
    eng::InputFeed::PadButtonEvent(1, b, true);
    eng::App::RunFrames(1);
    eng::InputFeed::PadButtonEvent(1, b, false);
    eng::App::RunFrames(1);
}

}  // namespace puzzle_test
