#pragma once
// The one way input gets in: the SDL event pump, the input script and
// tests push events here; they take effect at the start of the next frame,
// in order. The recorder sees exactly what was applied.
#include <functional>
#include <string>

#include "engine/objects/math.h"

namespace eng {

// Physical pad controls, named after the positions on the pad.
enum class PadButton {
    South,
    East,
    West,
    North,  // A/Cross, B/Circle, X/Square, Y/Triangle
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    Guide,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc,
    Count
};
enum class PadAxis {
    LeftX,
    LeftY,
    RightX,
    RightY,  // -1..1, y up positive
    LeftTrigger,
    RightTrigger,  // 0..1
    Count
};

const char* PadButtonName(PadButton b);  // "south", "dpadup", ...
const char* PadAxisName(PadAxis a);      // "leftx", "lefttrigger", ...
bool PadButtonFromName(std::string_view name, PadButton& out);
bool PadAxisFromName(std::string_view name, PadAxis& out);

struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,  // code
        MouseDown,
        MouseUp,     // button, position
        MouseMove,   // position
        MouseWheel,  // position holds the scroll amount
        TouchDown,
        TouchMove,
        TouchUp,  // finger, position
        PadConnect,
        PadDisconnect,  // pad, text = name
        PadButtonDown,
        PadButtonUp,  // pad, index = PadButton
        PadAxisMove,  // pad, index = PadAxis, value
        Text,
        Composition,  // text
        Quit,
    };
    Kind kind = Kind::KeyDown;
    int code = 0;   // key code, mouse button, finger id or pad number (1-based)
    int index = 0;  // pad button or axis
    float value = 0;
    Vec2 position{};  // screen pixels, origin bottom left, y up
    // A position given in world units, converted through the camera when
    // the event is applied (script lines "at world").
    bool worldPosition = false;
    std::string text{};
};

class InputFeed {
public:
    static void Push(InputEvent e);

    // Shorthands for tests and tools.
    static void Key(int code, bool down);
    static void MouseButton(int button, bool down, Vec2 at);
    static void MouseMove(Vec2 at);
    static void TouchDown(int finger, Vec2 at);
    static void TouchMove(int finger, Vec2 at);
    static void TouchUp(int finger, Vec2 at);
    static void PadConnect(int pad, std::string name);
    static void PadDisconnect(int pad);
    static void PadButtonEvent(int pad, PadButton b, bool down);
    static void PadAxisEvent(int pad, PadAxis a, float value);
    static void TextTyped(std::string utf8);

    // Sees each event as it is applied, with the input frame it landed in
    // (frames count from 1, the first frame after start-up).
    static int AddObserver(std::function<void(const InputEvent&, long frame)> fn);
    static void RemoveObserver(int id);
    // The number of the frame being (or last) played.
    static long frame();

    // Applies queued events and updates the derived state; the input
    // service calls it once per frame (tests without a world may too).
    static void BeginFrame();
};

}  // namespace eng
