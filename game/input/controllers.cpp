// The three pad families' mappings from logical buttons and axes onto the
// engine's. Logical codes 350..365 name joystick 1's buttons 0..15 in game
// code; the engine's "any pad" code of button N is 330 + N.
#include <cmath>
#include <optional>

#include "engine/input/input.h"
#include "game/core/config.h"
#include "game/input/input_manager.h"

namespace {

bool Button(int n, bool down) { return down ? eng::Input::GetKeyDown(330 + n) : eng::Input::GetKey(330 + n); }
bool EngineKey(int code, bool down) { return down ? eng::Input::GetKeyDown(code) : eng::Input::GetKey(code); }
float Engine(const char* axis) { return eng::Input::GetAxis(axis); }

// The one of two engine axes pushed further; the second on a tie.
float Further(const char* a, const char* b) {
    float x = Engine(a), y = Engine(b);
    return std::fabs(x) > std::fabs(y) ? x : y;
}

// Sticks and direction pad read alike on every family.
std::optional<float> StickAxis(const std::string& name) {
    if (name == "Horizontal1") return Further("Horizontal", "4th Axis");
    if (name == "Vertical1") return Further("Vertical", "5th Axis");
    if (name == "Horizontal2") return Engine("6th Axis");
    if (name == "Vertical2") return Engine("7th Axis");
    return std::nullopt;
}

// Direction buttons come from the axis level, so "down" holds on every
// frame the pad is pushed, not only the first.
std::optional<bool> Direction(BaseInputController& c, int code) {
    switch (code) {
        case 362: return c.GetAxis("Vertical2") < 0;
        case 363: return c.GetAxis("Horizontal2") > 0;
        case 364: return c.GetAxis("Horizontal2") < 0;
        case 365: return c.GetAxis("Vertical2") > 0;
        default: return std::nullopt;
    }
}

float ConsoleAxis(const std::string& name) {
    float v = 0;
    if (auto stick = StickAxis(name)) v = *stick;
    else if (name == "LT") v = Engine("9th Axis");
    else if (name == "RT") v = Engine("3rd Axis");
    if (InputManager::Lock || std::fabs(v) < BaseInputController::Throshould) return 0;
    return v;
}

// Console pads confirm with button 1 unless the swap is set. The PS4 pad's
// face-button press edges of 352/353 are crossed; their held states are not.
bool ConsoleKey(BaseInputController& c, int code, bool down, bool crossedFaceDown) {
    if (InputManager::Lock) return false;
    if (auto d = Direction(c, code)) return *d;
    const float dead = BaseInputController::Throshould;
    switch (code) {
        case 350: return Button(Config::PS4Opposite ? 0 : 1, down);
        case 351: return Button(Config::PS4Opposite ? 1 : 0, down);
        case 352: return Button(crossedFaceDown && down ? 3 : 2, down);
        case 353: return Button(crossedFaceDown && down ? 2 : 3, down);
        case 354: return Button(4, down);
        case 355: return Button(5, down);
        case 356:
        case 357: return Button(7, down);
        case 360: return down ? std::fabs(Engine("9th Axis")) > dead : Engine("LT") != 0;
        case 361: return down ? std::fabs(Engine("3rd Axis")) > dead : Engine("RT") != 0;
        default: return EngineKey(code, down);
    }
}

bool PcKey(BaseInputController& c, int code, bool down) {
    if (auto d = Direction(c, code)) return *d;
    if (code >= 350 && code <= 357) return Button(code - 350, down);
    if (code == 360) return c.GetAxis("3rd Axis") > 0;
    if (code == 361) return c.GetAxis("3rd Axis") < 0;
    return EngineKey(code, down);
}

}  // namespace

bool PcInputController::GetKeyDown(int keyCode) { return PcKey(*this, keyCode, true); }
bool PcInputController::GetKey(int keyCode) { return PcKey(*this, keyCode, false); }

float PcInputController::GetAxisHandle(const std::string& axisName) {
    if (auto stick = StickAxis(axisName)) return *stick;
    if (axisName == "3rd Axis") return Engine("3rd Axis");
    return 0;
}

bool PS4InputController::GetKeyDown(int keyCode) { return ConsoleKey(*this, keyCode, true, true); }
bool PS4InputController::GetKey(int keyCode) { return ConsoleKey(*this, keyCode, false, true); }
float PS4InputController::GetAxisHandle(const std::string& axisName) { return ConsoleAxis(axisName); }

bool XBXInputController::GetKeyDown(int keyCode) { return ConsoleKey(*this, keyCode, true, false); }
bool XBXInputController::GetKey(int keyCode) { return ConsoleKey(*this, keyCode, false, false); }
float XBXInputController::GetAxisHandle(const std::string& axisName) { return ConsoleAxis(axisName); }
