#pragma once
// Puzzle rooms: the components' room fixture with the pad, the keyboard and
// the digit pictures the locks show.
#include <string>

#include "engine/input/input_feed.h"
#include "engine/input/key_codes.h"
#include "game/components/components_fixture.h"

namespace puzzles_test {

class PuzzleTest : public components_test::ComponentTest {
public:
    static std::string PictureList(int n) {
        std::string s = "[";
        for (int i = 0; i < n; ++i) s += (i ? ", pics/" : "pics/") + std::to_string(i) + ".svg";
        return s + "]";
    }

protected:
    // Pictures "pics/0.svg" .. "pics/<n-1>.svg".
    void WritePictures(int n) {
        for (int i = 0; i < n; ++i)
            assets.Write("pics/" + std::to_string(i) + ".svg",
                         "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='" +
                             std::to_string(i + 1) + "' height='10' fill='#000'/></svg>");
    }
    void PlugPad() {
        eng::InputFeed::PadConnect(1, "Wireless Controller");
        Frames(1);
    }
    // Holds a pad button for one frame, then lets go.
    void PadTap(eng::PadButton b) {
        eng::InputFeed::PadButtonEvent(1, b, true);
        Frames(1);
        eng::InputFeed::PadButtonEvent(1, b, false);
        Frames(1);
    }
    void KeyTap(eng::KeyCode k) {
        eng::InputFeed::Key(static_cast<int>(k), true);
        Frames(1);
        eng::InputFeed::Key(static_cast<int>(k), false);
        Frames(1);
    }
    // A press and a wait long enough for any puzzle's input lock.
    void PadStep(eng::PadButton b) {
        PadTap(b);
        Wait(0.35f);
    }
    // Arrow keys ramp their axis up: held a few frames, they pass the dead zone.
    void KeyStep(eng::KeyCode k) {
        eng::InputFeed::Key(static_cast<int>(k), true);
        Frames(8);
        eng::InputFeed::Key(static_cast<int>(k), false);
        Wait(0.35f);
    }
};

}  // namespace puzzles_test
