/*
 * Answers the game's input queries from the single State behind S(). Presses and releases are kept
 * as the number of the frame they happened in, so a "down" or "up" lapses by itself once the frame
 * number moves on. Apart from the text input switches and Reset, the functions here only read that
 * state.
 */
#include "engine/input/input.h"

#include <cctype>

#include "engine/input/input_script.h"
#include "engine/input/input_state.h"

namespace eng {

using namespace input_detail;

// Built on the first call, so it exists however early another static initialiser asks for it.
State& input_detail::S() {
    static State s;
    return s;
}

std::function<Vec2()> Input::screenSizeSource;

bool Input::GetKey(int code) { return IsKeyCode(code) && S().count[code] > 0; }
// Frame 0 is before any input frame; without the second test, a stamp of 0 would read as a press.
bool Input::GetKeyDown(int code) { return IsKeyCode(code) && S().downFrame[code] == S().frame && S().frame > 0; }
bool Input::GetKeyUp(int code) { return IsKeyCode(code) && S().upFrame[code] == S().frame && S().frame > 0; }

bool Input::anyKey() {
    for (int c : S().count)
        if (c > 0) return true;
    return false;
}

bool Input::anyKeyDown() {
    const State& s = S();
    if (s.frame == 0) return false;
    for (long f : s.downFrame)
        if (f == s.frame) return true;
    return false;
}

bool Input::anyKeyboardKeyDown() {
    const State& s = S();
    if (s.frame == 0) return false;
    // Relies on the order of KeyCode: keyboard keys lie below Mouse0, and code 0 is skipped.
    for (int c = 1; c < static_cast<int>(KeyCode::Mouse0); ++c)
        if (s.downFrame[c] == s.frame) return true;
    return false;
}

bool Input::fullScreenKeyDown() { return S().frame > 0 && S().fullScreenKeyFrame == S().frame; }

bool Input::GetMouseButton(int button) { return GetKey(MouseButtonCode(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonCode(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonCode(button)); }
Vec2 Input::mousePosition() { return S().mouse; }
Vec2 Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return static_cast<int>(S().fingers.size()); }

Touch Input::GetTouch(int index) {
    const State& s = S();
    if (index < 0 || index >= touchCount()) return {};
    const Finger& f = s.fingers[index];
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // A finger that has just landed has no earlier position to measure from. Otherwise, going from
    // (100, 50) to (104, 50) gives (4, 0) and the phase Moved.
    t.deltaPosition = f.downFrame == s.frame ? Vec2{} : f.position - f.frameStart;
    // Tested first, so a finger that lands and lifts within one frame reports Ended, not Began.
    if (!f.down) t.phase = TouchPhase::Ended;
    else if (f.downFrame == s.frame) t.phase = TouchPhase::Began;
    else if (!(f.position == f.frameStart)) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    return t;
}

std::vector<std::string> Input::GetJoystickNames() {
    std::vector<std::string> names;
    const auto& pads = S().pads;
    int last = -1;
    for (int i = 0; i < kMaxPads; ++i)
        if (pads[i].connected) last = i;
    // Runs to the last connected pad only: with pads 1 and 3 plugged in, the list has three
    // entries and the middle one is empty.
    for (int i = 0; i <= last; ++i) names.push_back(pads[i].connected ? pads[i].name : "");
    return names;
}

PadFamily Input::PadFamilyOfName(std::string_view name) {
    std::string n(name);
    // The cast matters because tolower is undefined for negative values, which bytes of a UTF-8
    // name can be where char is signed.
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto has = [&](const char* part) { return n.find(part) != std::string::npos; };
    // The first match wins, so a name that fits several families gets the one tested earliest.
    if (has("xbox") || has("x360") || has("xinput")) return PadFamily::Xbox;
    if (has("ps3") || has("ps4") || has("ps5") || has("playstation") || has("dualshock") || has("dualsense"))
        return PadFamily::PlayStation;
    if (has("nintendo") || has("switch") || has("joy-con")) return PadFamily::Nintendo;
    return PadFamily::Unknown;
}

PadFamily Input::GetPadFamily(int pad) {
    if (pad < 1 || pad > kMaxPads || !S().pads[pad - 1].connected) return PadFamily::Unknown;
    return PadFamilyOfName(S().pads[pad - 1].name);
}

void Input::StartTextInput(bool privateText) {
    S().textInput = true;
    S().textPrivate = privateText;
    DeviceTextInput(true);
}

void Input::StopTextInput() {
    State& s = S();
    s.textInput = false;
    s.textPrivate = false;
    // Only the unfinished composition is dropped; text already typed this frame can still be read.
    s.composition.clear();
    DeviceTextInput(false);
}

bool Input::textInputActive() { return S().textInput; }
bool Input::textInputPrivate() { return S().textInput && S().textPrivate; }
const std::string& Input::inputString() { return S().typed; }
const std::string& Input::compositionString() { return S().composition; }

Vec2 Input::screenSize() {
    if (screenSizeSource) return screenSizeSource();
    Vec2 size;
    if (DeviceScreenSize(size)) return size;
    return {1280, 720};
}

void Input::Reset() {
    InputScriptPlayer::Stop();
    InputRecorder::Stop();
    // Assigned in place, so a reference handed out earlier by inputString stays valid and sees the
    // fresh state. screenSizeSource is not part of State and is not cleared here.
    S() = State{};
    ResetAxes();
    ResetFeedWarnings();
    UseDefaultSettings();
}

}  // namespace eng
