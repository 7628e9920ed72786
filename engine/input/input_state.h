#pragma once
// Input module internals shared by its source files; not for game code.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

namespace eng::input_detail {

struct PadState {
    bool connected = false;
    std::string name;
    std::array<bool, static_cast<int>(PadButton::Count)> buttons{};
    std::array<float, static_cast<int>(PadAxis::Count)> axes{};
};

struct Finger {
    int id = 0;
    Vec2 position, frameStart;  // frameStart: where it was when the frame began
    long downFrame = 0, upFrame = 0;
    bool down = true;
};

struct State {
    long frame = 0;
    // Per key code: how many sources hold it, and the frames of its last edges.
    std::array<int, kKeyCodeCount> count{};
    std::array<long, kKeyCodeCount> downFrame{}, upFrame{};
    Vec2 mouse, mouseAtFrameStart, scroll;
    // The mouse is the pointer: set by mouse events, cleared while a finger
    // is the pointer and after it lifts (a touch screen has no hover).
    bool mouseIsPointer = false;
    int primaryFinger = -1;   // the finger that acts as mouse button 0
    long primaryUpFrame = 0;  // the frame the last primary finger lifted
    std::vector<Finger> fingers;
    std::array<PadState, kMaxPads> pads;
    long fullScreenKeyFrame = 0;  // the frame the window's own key went down
    bool textInput = false;
    bool textPrivate = false;  // what is typed is personal: recordings mask it
    std::string typed, composition;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> applying;  // this frame's events; kept to reuse its storage
};

State& S();

// Axis settings and smoothing (input_axes.cpp).
void UpdateAxes(float dt);
void ResetAxes();

void ResetFeedWarnings();

// The SDL side (sdl_input.cpp): text input on or off when video is up, and
// the pixel size of the focused window.
// Our key code for an SDL key (its SDL_Keycode and SDL_Scancode); 0: none.
int KeyCodeOfSdlKey(int sym, int scancode);
void DeviceTextInput(bool on);
bool DeviceScreenSize(Vec2& out);

// The active pad button table: engine button number -> pad control (-1: none).
const std::array<int, 16>& PadButtonMap();

}  // namespace eng::input_detail
