// The SDL side of input: opens events and game controllers and pumps SDL's
// queue once per frame into the input feed. Headless runs open no devices
// and drop device events, so only scripts and tests drive them. Pads:
// sdl_pads.cpp; --input-script and --record-input: script_session.cpp.
#include <SDL.h>

#include <map>

#include "engine/app/app.h"
#include "engine/input/input_state.h"
#include "engine/input/script_session.h"
#include "engine/input/sdl_pads.h"
#include "engine/objects/world.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"

namespace eng {

using namespace input_detail;

namespace {

// State shared by Open, the frame hook, Translate and Close. It starts headless, so device events
// are dropped until Open says otherwise. `subsystems` holds just what Open started: 0 means SDL
// did not start, so there is nothing to pump or quit. A `hook` of 0 means none is registered.
struct Device {
    bool open = false;
    bool headless = true;
    Uint32 subsystems = 0;
    int hook = 0;
};
Device& D() {
    static Device d;
    return d;
}

// Maps a key by its place on the keyboard; 0 means the engine has no code for it, and Translate
// drops such keys. The ranges work by offset, so both enums must number those keys in the same
// unbroken order: F5 is 4 past SDL's F1 and becomes KeyCode::F1 + 4. F13 needs a range of its own
// because SDL's numbers for F12 and F13 are not adjacent.
int FromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F15)
        return static_cast<int>(KeyCode::F13) + (sc - SDL_SCANCODE_F13);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return static_cast<int>(KeyCode::Keypad1) + (sc - SDL_SCANCODE_KP_1);
    // Keypad 0 is listed here because SDL numbers it after keypad 9, not before keypad 1.
    switch (sc) {
        case SDL_SCANCODE_KP_0: return static_cast<int>(KeyCode::Keypad0);
        case SDL_SCANCODE_KP_PERIOD: return static_cast<int>(KeyCode::KeypadPeriod);
        case SDL_SCANCODE_KP_DIVIDE: return static_cast<int>(KeyCode::KeypadDivide);
        case SDL_SCANCODE_KP_MULTIPLY: return static_cast<int>(KeyCode::KeypadMultiply);
        case SDL_SCANCODE_KP_MINUS: return static_cast<int>(KeyCode::KeypadMinus);
        case SDL_SCANCODE_KP_PLUS: return static_cast<int>(KeyCode::KeypadPlus);
        case SDL_SCANCODE_KP_ENTER: return static_cast<int>(KeyCode::KeypadEnter);
        case SDL_SCANCODE_KP_EQUALS: return static_cast<int>(KeyCode::KeypadEquals);
        case SDL_SCANCODE_UP: return static_cast<int>(KeyCode::UpArrow);
        case SDL_SCANCODE_DOWN: return static_cast<int>(KeyCode::DownArrow);
        case SDL_SCANCODE_RIGHT: return static_cast<int>(KeyCode::RightArrow);
        case SDL_SCANCODE_LEFT: return static_cast<int>(KeyCode::LeftArrow);
        case SDL_SCANCODE_INSERT: return static_cast<int>(KeyCode::Insert);
        case SDL_SCANCODE_HOME: return static_cast<int>(KeyCode::Home);
        case SDL_SCANCODE_END: return static_cast<int>(KeyCode::End);
        case SDL_SCANCODE_PAGEUP: return static_cast<int>(KeyCode::PageUp);
        case SDL_SCANCODE_PAGEDOWN: return static_cast<int>(KeyCode::PageDown);
        case SDL_SCANCODE_NUMLOCKCLEAR: return static_cast<int>(KeyCode::Numlock);
        case SDL_SCANCODE_CAPSLOCK: return static_cast<int>(KeyCode::CapsLock);
        case SDL_SCANCODE_SCROLLLOCK: return static_cast<int>(KeyCode::ScrollLock);
        case SDL_SCANCODE_RSHIFT: return static_cast<int>(KeyCode::RightShift);
        case SDL_SCANCODE_LSHIFT: return static_cast<int>(KeyCode::LeftShift);
        case SDL_SCANCODE_RCTRL: return static_cast<int>(KeyCode::RightControl);
        case SDL_SCANCODE_LCTRL: return static_cast<int>(KeyCode::LeftControl);
        case SDL_SCANCODE_RALT: return static_cast<int>(KeyCode::RightAlt);
        case SDL_SCANCODE_LALT: return static_cast<int>(KeyCode::LeftAlt);
        case SDL_SCANCODE_RGUI: return static_cast<int>(KeyCode::RightCommand);
        case SDL_SCANCODE_LGUI: return static_cast<int>(KeyCode::LeftCommand);
        case SDL_SCANCODE_HELP: return static_cast<int>(KeyCode::Help);
        case SDL_SCANCODE_PRINTSCREEN: return static_cast<int>(KeyCode::Print);
        case SDL_SCANCODE_SYSREQ: return static_cast<int>(KeyCode::SysReq);
        case SDL_SCANCODE_PAUSE: return static_cast<int>(KeyCode::Pause);
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_APPLICATION: return static_cast<int>(KeyCode::Menu);
        case SDL_SCANCODE_CLEAR: return static_cast<int>(KeyCode::Clear);
        // A phone's back key is the way back: Escape, wherever Escape works.
        case SDL_SCANCODE_AC_BACK: return static_cast<int>(KeyCode::Escape);
        default: return 0;
    }
}

// Window points (top-down) to pixels (bottom-up).
Vec2 ToScreen(Uint32 windowId, float x, float y) {
    // The id may name no living window; the window under the mouse then stands in. With neither,
    // the point is taken to be in pixels already and only y is flipped, against the input screen
    // size.
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) w = SDL_GetMouseFocus();
    if (!w) {
        Vec2 size = Input::screenSize();
        return {x, size.y - y};
    }
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(w, &pw, &ph);
    SDL_GetWindowSize(w, &ww, &wh);
    // Points and pixels differ on high-density displays. In a window of 800x600 points with
    // 1600x1200 pixels both scales are 2, so the point (100, 50) becomes (200, 1200 - 100) = (200,
    // 1100). A zero window size gives a scale of 1 instead of a division by zero.
    float sx = ww > 0 ? static_cast<float>(pw) / ww : 1, sy = wh > 0 ? static_cast<float>(ph) / wh : 1;
    return {x * sx, static_cast<float>(ph) - y * sy};
}

}  // namespace

// Printable keys by the character they type (so an AZERTY "a" is 97);
// the rest by position.
int input_detail::KeyCodeOfSdlKey(int sym, int scancode) {
    // SDL gives keys without a character, such as arrows and F-keys, symbols far above 127, so
    // they fall through to the scancode. Capitals are folded to lower case ('A', 65, becomes 97),
    // so a letter has one code whichever case is reported.
    if (sym > 0 && sym < 128) return sym >= 'A' && sym <= 'Z' ? sym + 32 : sym;
    return FromScancode(static_cast<SDL_Scancode>(scancode));
}

namespace {

// Turns one SDL event into calls on the input feed, the pad table or the application's pause
// state. Event types without a case are ignored.
void Translate(const SDL_Event& e) {
    // Handled ahead of the headless test, so a run without devices can still be told to quit.
    if (e.type == SDL_QUIT) {
        InputFeed::Push({.kind = InputEvent::Kind::Quit});
        return;
    }
    if (D().headless) return;
    switch (e.type) {
        // A phone sending the game to the background, or a minimised
        // window, pauses the application; coming back resumes it.
        case SDL_APP_WILLENTERBACKGROUND: App::SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: App::SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) App::SetPaused(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) App::SetPaused(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's auto-repeat is dropped: a held key gives one press and, later, one
            // release.
            if (e.key.repeat) break;
            if (int code = KeyCodeOfSdlKey(e.key.keysym.sym, e.key.keysym.scancode))
                InputFeed::Key(code, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // SDL can report a finger a second time as a mouse. The finger events below already
            // carry it, so letting this through would count one touch twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            InputFeed::MouseMove(
                ToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL numbers left 1, middle 2, right 3; ours are 0 left, 1 right, 2 middle.
            static const int kButton[] = {-1, 0, 2, 1, 3, 4};
            // The table and the formula agree where they meet: SDL's 5 gives 4 from the table, and
            // 6 gives 5 from the formula. The bound must match the table's length. Button 0 maps
            // to -1 and is dropped.
            int b = e.button.button < 6 ? kButton[e.button.button] : e.button.button - 1;
            if (b < 0) break;
            InputFeed::MouseButton(
                b, e.type == SDL_MOUSEBUTTONDOWN,
                ToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // The scroll amount travels in the event's position field; it is not a screen point,
            // so it skips ToScreen. The precise values keep the fractions that smooth wheels and
            // trackpads send.
            InputFeed::Push({.kind = InputEvent::Kind::MouseWheel, .position = {e.wheel.preciseX, e.wheel.preciseY}});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 size = Input::screenSize();
            // SDL gives finger positions as fractions of the window with y down. On a 1600x1200
            // screen, (0.25, 0.25) becomes (400, 900).
            Vec2 at{e.tfinger.x * size.x, (1 - e.tfinger.y) * size.y};
            // Small finger numbers, reused once a finger lifts.
            static std::map<SDL_FingerID, int> ids;
            // A known finger keeps its number; a new one takes the lowest number not in use. With
            // fingers 0 and 1 down, lifting 0 leaves the other as 1, and the next finger gets 0. A
            // move or lift from a finger not seen before is given a number the same way.
            int id = 0;
            if (auto it = ids.find(e.tfinger.fingerId); it != ids.end()) {
                id = it->second;
            } else {
                auto taken = [&](int n) {
                    for (auto& [f, m] : ids)
                        if (m == n) return true;
                    return false;
                };
                while (taken(id)) ++id;
                ids[e.tfinger.fingerId] = id;
            }
            if (e.type == SDL_FINGERDOWN) InputFeed::TouchDown(id, at);
            else if (e.type == SDL_FINGERMOTION) InputFeed::TouchMove(id, at);
            else {
                InputFeed::TouchUp(id, at);
                // The number is freed only on the lift, so it stays the same from touch to
                // release.
                ids.erase(e.tfinger.fingerId);
            }
            break;
        }
        // SDL's `which` changes meaning here: a device index when a pad is added, an instance id
        // in the removal and in button and axis events. The two must not be swapped.
        case SDL_CONTROLLERDEVICEADDED: SdlPadAdded(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: SdlPadRemoved(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b;
            // `b` is set only when SdlPadButton returns true, so the test must come before its
            // use. Pad 0 means a controller that was not taken in, and its events are dropped.
            if (int pad = SdlPadOf(e.cbutton.which); pad && SdlPadButton(e.cbutton.button, b))
                InputFeed::PadButtonEvent(pad, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int pad = SdlPadOf(e.caxis.which);
            if (!pad) break;
            // SDL's axes run from -32768 to 32767, so the lowest value would give slightly less
            // than -1 without the clamp. Triggers rest at 0 and reach 1 when fully pulled.
            float v = std::max(-1.0f, e.caxis.value / 32767.0f);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: InputFeed::PadAxisEvent(pad, PadAxis::LeftX, v); break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    InputFeed::PadAxisEvent(pad, PadAxis::LeftY, -v);
                    break;  // SDL's y points down
                case SDL_CONTROLLER_AXIS_RIGHTX: InputFeed::PadAxisEvent(pad, PadAxis::RightX, v); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: InputFeed::PadAxisEvent(pad, PadAxis::RightY, -v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: InputFeed::PadAxisEvent(pad, PadAxis::LeftTrigger, v); break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: InputFeed::PadAxisEvent(pad, PadAxis::RightTrigger, v); break;
                default: break;
            }
            break;
        }
        case SDL_TEXTINPUT: InputFeed::TextTyped(e.text.text); break;
        // Text still being composed in an input method, sent as its own kind of event so that it
        // is not taken for the finished text of SDL_TEXTINPUT.
        case SDL_TEXTEDITING: InputFeed::Push({.kind = InputEvent::Kind::Composition, .text = e.edit.text}); break;
        default: break;
    }
}

// Empties the queue completely, so a frame sees what has arrived up to this point and nothing
// waits for the next one.
void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
}

// Sets the hints before SDL starts, then registers the frame hook, loads the settings and starts
// the script last, so the settings file is read before a script begins.
void Open(bool headless) {
    Device& d = D();
    d.headless = headless;
    // Headless runs still start SDL's event queue, which is how a quit reaches them, but no
    // controllers.
    d.subsystems = headless ? SDL_INIT_EVENTS : SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is already the primary pointer
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A phone's back key comes to us as a key (Escape), not as the end of the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(d.subsystems) != 0) {
        Log::Error(std::string("input: SDL could not start: ") + SDL_GetError());
        // A failed start does not stop the game: with 0 here the hook skips the pump and Close has
        // nothing to quit, while the feed's frames go on.
        d.subsystems = 0;
    }
    d.open = true;
    DeviceTextInput(false);  // SDL starts with typing on; input fields turn it on
    // The pump comes first, so this frame's device events are in the feed before its BeginFrame
    // runs.
    d.hook = World::Get().AddHook(FramePhase::BeginFrame, [] {
        if (D().subsystems) Pump();
        InputFeed::BeginFrame();
    });

    std::string settings = Paths::AssetsPath() + "/settings/input.yaml";
    if (Files::Exists(settings)) Input::LoadSettings(settings);
    StartScriptSession();
}

// Pads are closed before the subsystem is quit, because their handles belong to it. Clearing the
// fields makes a second Close skip the hook and the subsystem.
void Close() {
    Device& d = D();
    StopScriptSession();
    SdlClosePads();
    if (d.hook) World::Get().RemoveHook(d.hook);
    d.hook = 0;
    // SDL counts the users of each subsystem, so this gives back only the share Open took; another
    // user of SDL events keeps its own.
    if (d.subsystems) SDL_QuitSubSystem(d.subsystems);
    d.subsystems = 0;
    d.open = false;
}

}  // namespace

void input_detail::DeviceTextInput(bool on) {
    // Text input belongs to SDL's video part, so without video, as in a run with no window, the
    // call does nothing.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

// Size in pixels of the window under the mouse, or else of the one with keyboard focus. It returns
// false, with `out` untouched, when there is no video, no such window or an empty size.
bool input_detail::DeviceScreenSize(Vec2& out) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Window* w = SDL_GetMouseFocus();
    if (!w) w = SDL_GetKeyboardFocus();
    if (!w) return false;
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(w, &pw, &ph);
    if (pw <= 0 || ph <= 0) return false;
    out = {static_cast<float>(pw), static_cast<float>(ph)};
    return true;
}

ENG_SERVICE({"input", 20, Open, Close});

}  // namespace eng
