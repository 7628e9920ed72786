/*
 * Keeps the table of open controllers, from SDL's instance id to handle and pad number, and
 * translates SDL's ids and button codes for the event pump. A controller enters the table when it
 * is added, provided SDL has a mapping for it and a number is free, and later events find its
 * number there until it is removed. The table owns the handles: one that is opened is either
 * stored or closed again at once. SdlClosePads has to run while SDL's controller subsystem is
 * still up.
 */
#include "engine/input/sdl_pads.h"

#include <map>
#include <string>

#include "engine/input/input_feed.h"
#include "engine/input/key_codes.h"
#include "engine/platform/log.h"

namespace eng {

namespace {

// instance -> (handle, pad number)
std::map<SDL_JoystickID, std::pair<SDL_GameController*, int>>& Pads() {
    // Keyed by instance id, which stays with a controller while it is connected; device indices
    // shift as others come and go.
    static std::map<SDL_JoystickID, std::pair<SDL_GameController*, int>> pads;
    return pads;
}

// Gives the lowest unused number, or 0 when all are taken. If pads 1 and 2 are connected and 1
// leaves, the next arrival becomes 1 and pad 2 keeps its number.
int FreePadNumber() {
    for (int n = 1; n <= kMaxPads; ++n) {
        bool used = false;
        for (auto& [id, p] : Pads()) used |= p.second == n;
        if (!used) return n;
    }
    return 0;
}

}  // namespace

int input_detail::SdlPadOf(SDL_JoystickID id) {
    auto it = Pads().find(id);
    return it == Pads().end() ? 0 : it->second.second;
}

// The face buttons are named by position, so SDL's A, the lowest, is South. `out` is left unset
// when this returns false.
bool input_detail::SdlPadButton(Uint8 b, PadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: out = PadButton::South; return true;
        case SDL_CONTROLLER_BUTTON_B: out = PadButton::East; return true;
        case SDL_CONTROLLER_BUTTON_X: out = PadButton::West; return true;
        case SDL_CONTROLLER_BUTTON_Y: out = PadButton::North; return true;
        case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_GUIDE: out = PadButton::Guide; return true;
        case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = PadButton::LeftStick; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = PadButton::RightStick; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = PadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = PadButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::DpadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::DpadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::DpadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::DpadRight; return true;
        case SDL_CONTROLLER_BUTTON_MISC1: out = PadButton::Misc; return true;
        default: return false;
    }
}

void input_detail::SdlPadAdded(int deviceIndex) {
    // Plain joysticks for which SDL has no controller mapping are ignored.
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        Log::Warning(std::string("input: a pad could not be opened: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    if (Pads().count(id)) {  // already open (start-up lists pads twice)
        // SDL counts opens of the same controller, so this drops only the extra one; the stored
        // handle stays valid.
        SDL_GameControllerClose(gc);
        return;
    }
    int number = FreePadNumber();
    // With every number taken the controller is let go, and it is not tried again when a number
    // frees up; it has to be added anew.
    if (!number) {
        SDL_GameControllerClose(gc);
        return;
    }
    Pads()[id] = {gc, number};
    const char* name = SDL_GameControllerName(gc);
    InputFeed::PadConnect(number, name ? name : "Game controller");
}

void input_detail::SdlPadRemoved(SDL_JoystickID id) {
    auto it = Pads().find(id);
    // Normal for a controller that was turned away in SdlPadAdded.
    if (it == Pads().end()) return;
    // The number and handle are read from the entry, so the erase comes last; it also frees the
    // number.
    InputFeed::PadDisconnect(it->second.second);
    SDL_GameControllerClose(it->second.first);
    Pads().erase(it);
}

// Closes the handles without reporting disconnects to the feed.
void input_detail::SdlClosePads() {
    for (auto& [id, p] : Pads()) SDL_GameControllerClose(p.first);
    Pads().clear();
}

}  // namespace eng
