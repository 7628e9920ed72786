#pragma once
// What the player is doing this frame: keys, mouse, touches, pads, named
// axes and typed text. Read anywhere on the main thread; the state changes
// only at the start of a frame (the BeginFrame hook), so every component
// of one frame sees the same thing. "Down" and "Up" are true for exactly
// the frame in which the press or release happened.
//
// Devices, the input script and tests all feed the same event queue
// (engine/input/input_feed.h), so the game cannot tell them apart.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_codes.h"
#include "engine/objects/math.h"

namespace eng {

enum class PadFamily { Unknown, Xbox, PlayStation, Nintendo };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom left, y up
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Keys and pad buttons by code (see key_codes.h).
    static bool GetKey(int code);      // held
    static bool GetKeyDown(int code);  // pressed this frame
    static bool GetKeyUp(int code);    // released this frame
    static bool GetKey(KeyCode c) { return GetKey(static_cast<int>(c)); }
    static bool GetKeyDown(KeyCode c) { return GetKeyDown(static_cast<int>(c)); }
    static bool GetKeyUp(KeyCode c) { return GetKeyUp(static_cast<int>(c)); }
    static bool anyKey();      // any key, mouse or pad button held
    static bool anyKeyDown();  // any of them pressed this frame
    // A keyboard key (not a mouse or pad button) pressed this frame.
    static bool anyKeyboardKeyDown();
    // The window's own key went down this frame: F11, or Enter with Alt
    // held (fullscreen on and off). Those keys never reach the game.
    static bool fullScreenKeyDown();

    // Mouse buttons 0 left, 1 right, 2 middle. A finger on the screen is
    // button 0 and moves mousePosition (it overrides the real mouse).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();  // screen pixels, origin bottom left, y up
    static Vec2 mouseScrollDelta();

    // Fingers down this frame, plus those that lifted this frame (Ended).
    static int touchCount();
    static Touch GetTouch(int index);  // a default Touch when out of range

    // Named axes from assets/settings/input.yaml. GetAxis smooths keys
    // (they ramp by sensitivity and fall back by gravity); stick values are
    // raw past their dead zone. GetAxisRaw gives -1, 0, 1 for keys. An
    // unknown name logs an error once and reads 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // Only the pad controls of a named axis, raw past their dead zone: tells
    // a pushed stick from the keys that drive the same axis.
    static float GetPadAxis(std::string_view name);
    static bool HasAxis(std::string_view name);

    // Names of the connected pads by pad number (index 0 is pad 1); an
    // unplugged pad leaves "" so numbers stay put.
    static std::vector<std::string> GetJoystickNames();
    // The maker's family of pad `pad` (1-based), told from its name.
    static PadFamily GetPadFamily(int pad);
    static PadFamily PadFamilyOfName(std::string_view name);

    // Text typed this frame (UTF-8) and the input method's composition
    // string, while text input is on.
    // `privateText`: what is typed is personal (a name, an ID number), and
    // input recordings keep it masked.
    static void StartTextInput(bool privateText = false);
    static void StopTextInput();
    static bool textInputActive();
    static bool textInputPrivate();
    static const std::string& inputString();
    static const std::string& compositionString();

    // Screen size in pixels for the y flip. Set by the window module;
    // empty: the focused window, else 1280 x 720.
    static std::function<Vec2()> screenSizeSource;
    static Vec2 screenSize();

    // Reads the axis settings (a file path). False, with the error logged
    // naming file and line, when the file is bad; the old settings stay.
    static bool LoadSettings(const std::string& path);
    // Reads them from text (tests); `origin` names it in errors.
    static bool LoadSettingsText(std::string_view yaml, const std::string& origin);
    // The default mapping, as if no settings file existed.
    static void UseDefaultSettings();

    // Forgets all state and queued events and restores the default axes
    // (between tests).
    static void Reset();
};

}  // namespace eng
