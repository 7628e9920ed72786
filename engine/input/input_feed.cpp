/*
 * Queues input events and, once a frame, turns them into the shared input state returned by S().
 * Push and its shorthands just append; BeginFrame advances the frame number, lets the script
 * player add its due lines, clears the per-frame values, then runs each event through Apply and
 * shows it to the observers. Axes and the pointer are worked out last, from the finished state.
 * Keys, mouse buttons, touches and pad buttons all end in Press and Release, which keep a hold
 * count per code and stamp the frame of the first press and last release.
 */
#include "engine/input/input_feed.h"

#include <algorithm>
#include <utility>

#include "engine/app/app.h"
#include "engine/input/input_script.h"
#include "engine/input/input_state.h"
#include "engine/input/pointer.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace eng {

using namespace input_detail;

namespace {

// Indexed by PadButton, so the order must follow the enum. The static_asserts below notice a
// missing name but not two swapped ones.
const char* const kButtonNames[] = {"south",    "east",     "west",      "north",      "leftshoulder", "rightshoulder",
                                    "back",     "start",    "leftstick", "rightstick", "guide",        "dpadup",
                                    "dpaddown", "dpadleft", "dpadright", "misc"};
const char* const kAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
static_assert(std::size(kButtonNames) == static_cast<size_t>(PadButton::Count));
static_assert(std::size(kAxisNames) == static_cast<size_t>(PadAxis::Count));

struct Observer {
    int id;
    std::function<void(const InputEvent&, long)> fn;
};
std::vector<Observer>& Observers() {
    static std::vector<Observer> o;
    return o;
}
// Ids start at 1, which leaves 0 free to mean "no observer", as InputRecorder uses it.
int gNextObserver = 1;
// Limits the missing-camera warning to one until ResetFeedWarnings.
bool gWarnedNoCamera = false;

// Counts holders, because several sources can hold one code. If two pads hold the same button, the
// any-pad code stands at 2 and just the first press stamps downFrame.
void Press(int code) {
    State& s = S();
    if (!IsKeyCode(code)) return;
    if (s.count[code]++ == 0) s.downFrame[code] = s.frame;
}

// Stamps upFrame when the last holder lets go: from 2 to 1 the code is still held. A release with
// nothing held is dropped, so the count can't go below 0.
void Release(int code) {
    State& s = S();
    if (!IsKeyCode(code) || s.count[code] == 0) return;
    if (--s.count[code] == 0) s.upFrame[code] = s.frame;
}

// Each engine button bound to pad control `b` follows it, for that pad and
// for "any pad".
void PadControl(int pad, int b, bool down) {
    PadState& p = S().pads[pad - 1];
    // A repeated state must stop here; a second "down" would raise the counts twice while a single
    // "up" lowers them once.
    if (p.buttons[b] == down) return;
    p.buttons[b] = down;
    const auto& map = PadButtonMap();
    for (int n = 0; n < static_cast<int>(map.size()); ++n) {
        if (map[n] != b) continue;
        if (down) {
            Press(PadButtonCode(pad, n));
            Press(AnyPadButtonCode(n));
        } else {
            Release(PadButtonCode(pad, n));
            Release(AnyPadButtonCode(n));
        }
    }
}

// The buttons are let go through PadControl before the state is wiped. Wiping first would lose
// track of what was down and leave the hold counts stuck above 0.
void Disconnect(int pad) {
    PadState& p = S().pads[pad - 1];
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) PadControl(pad, b, false);
    p = PadState{};
}

// F11, and Enter while Alt is held, are the window's (fullscreen on and
// off): the game never sees them go down, so Alt+Enter presses no button.
// Their release finds nothing held and is dropped as well.
bool WindowKey(int code) {
    const State& s = S();
    auto held = [&](KeyCode k) { return s.count[static_cast<int>(k)] > 0; };
    if (code == static_cast<int>(KeyCode::F11)) return true;
    bool enter = code == static_cast<int>(KeyCode::Return) || code == static_cast<int>(KeyCode::KeypadEnter);
    return enter && (held(KeyCode::LeftAlt) || held(KeyCode::RightAlt));
}

// Looks at fingers still down. A lifted finger stays in the list until the next frame, and its id
// may already be in use again.
Finger* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.id == id && f.down) return &f;
    return nullptr;
}

// Takes the event by reference because it rewrites a world position to pixels in place; observers,
// and so recordings, then get the converted position.
void Apply(InputEvent& e) {
    using K = InputEvent::Kind;
    State& s = S();
    if (e.worldPosition) {
        if (Pointer::worldToScreen) {
            e.position = Pointer::worldToScreen(Vec3(e.position.x, e.position.y, 0));
        } else if (!gWarnedNoCamera) {
            gWarnedNoCamera = true;
            Log::Warning("input: a world position was given but no camera converts it; used as pixels");
        }
        // Cleared without a camera as well, as the numbers are then used as pixels.
        e.worldPosition = false;
    }
    bool padEvent = e.kind == K::PadConnect || e.kind == K::PadDisconnect || e.kind == K::PadButtonDown ||
                    e.kind == K::PadButtonUp || e.kind == K::PadAxisMove;
    if (padEvent) {
        // Pad numbers count from 1; the check has to come before the indexing below.
        if (e.code < 1 || e.code > kMaxPads) return;
        PadState& p = s.pads[e.code - 1];
        if (e.kind == K::PadConnect) {
            // A second connect starts the pad afresh, letting go of the buttons it held.
            if (p.connected) Disconnect(e.code);
            p.connected = true;
            p.name = e.text;
            return;
        }
        if (e.kind == K::PadDisconnect) {
            if (p.connected) Disconnect(e.code);
            return;
        }
        // A button or axis event from a pad that was never announced connects it, so a script may
        // leave out the connect line.
        if (!p.connected) {
            p.connected = true;
            p.name = "Scripted pad";
        }
    }
    switch (e.kind) {
        case K::KeyDown:
            if (WindowKey(e.code)) s.fullScreenKeyFrame = s.frame;
            else Press(e.code);
            break;
        case K::KeyUp: Release(e.code); break;
        case K::MouseDown:
        case K::MouseUp:
        case K::MouseMove:
            // While a finger leads, the mouse doesn't move the pointer, though its buttons still
            // count below.
            if (s.primaryFinger < 0) {
                s.mouseIsPointer = true;
                s.mouse = e.position;
            }
            if (e.kind == K::MouseDown) Press(MouseButtonCode(e.code));
            if (e.kind == K::MouseUp) Release(MouseButtonCode(e.code));
            break;
        // Adds up, so several wheel events in one frame are not lost.
        case K::MouseWheel: s.scroll = s.scroll + e.position; break;
        case K::TouchDown:
            // A second "down" for a finger already down just moves it, so there is one list entry
            // per finger.
            if (Finger* f = FindFinger(e.code)) {
                f->position = e.position;
            } else {
                s.fingers.push_back(Finger{e.code, e.position, e.position, s.frame, 0, true});
                // The first finger acts as the mouse and holds button 0; further fingers appear in
                // the list alone.
                if (s.primaryFinger < 0) {
                    s.primaryFinger = e.code;
                    s.mouseIsPointer = false;
                    Press(MouseButtonCode(0));
                }
            }
            if (s.primaryFinger == e.code) s.mouse = e.position;
            break;
        case K::TouchMove:
        case K::TouchUp:
            if (Finger* f = FindFinger(e.code)) {
                f->position = e.position;
                if (s.primaryFinger == e.code) s.mouse = e.position;
                if (e.kind == K::TouchUp) {
                    f->down = false;
                    f->upFrame = s.frame;
                    // Fingers still down don't take over the lead. The next finger to touch down
                    // does.
                    if (s.primaryFinger == e.code) {
                        s.primaryFinger = -1;
                        s.primaryUpFrame = s.frame;
                        Release(MouseButtonCode(0));
                    }
                }
            }
            break;
        case K::PadButtonDown:
        case K::PadButtonUp:
            if (e.index >= 0 && e.index < static_cast<int>(PadButton::Count))
                PadControl(e.code, e.index, e.kind == K::PadButtonDown);
            break;
        case K::PadAxisMove:
            if (e.index >= 0 && e.index < static_cast<int>(PadAxis::Count))
                s.pads[e.code - 1].axes[e.index] = std::clamp(e.value, -1.0f, 1.0f);
            break;
        // Typing reaches the game only while an input field asked for it.
        case K::Text:
            if (s.textInput) s.typed += e.text;
            break;
        case K::Composition:
            // Replaces the earlier composition, where typed text is appended.
            if (s.textInput) s.composition = e.text;
            break;
        case K::Quit: App::Quit(); break;
        default: break;
    }
}

}  // namespace

// A value out of range, Count included, gives an empty string.
const char* PadButtonName(PadButton b) {
    int i = static_cast<int>(b);
    return i >= 0 && i < static_cast<int>(PadButton::Count) ? kButtonNames[i] : "";
}
const char* PadAxisName(PadAxis a) {
    int i = static_cast<int>(a);
    return i >= 0 && i < static_cast<int>(PadAxis::Count) ? kAxisNames[i] : "";
}
// `out` is left untouched when the name is unknown.
bool PadButtonFromName(std::string_view name, PadButton& out) {
    for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
        if (name == kButtonNames[i]) {
            out = static_cast<PadButton>(i);
            return true;
        }
    return false;
}
bool PadAxisFromName(std::string_view name, PadAxis& out) {
    for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i)
        if (name == kAxisNames[i]) {
            out = static_cast<PadAxis>(i);
            return true;
        }
    return false;
}

void InputFeed::Push(InputEvent e) { S().queue.push_back(std::move(e)); }

// Each shorthand sets only the fields its kind uses.
using EK = InputEvent::Kind;

void InputFeed::Key(int code, bool down) { Push({.kind = down ? EK::KeyDown : EK::KeyUp, .code = code}); }

void InputFeed::MouseButton(int button, bool down, Vec2 at) {
    Push({.kind = down ? EK::MouseDown : EK::MouseUp, .code = button, .position = at});
}

void InputFeed::MouseMove(Vec2 at) { Push({.kind = EK::MouseMove, .position = at}); }

void InputFeed::TouchDown(int finger, Vec2 at) { Push({.kind = EK::TouchDown, .code = finger, .position = at}); }
void InputFeed::TouchMove(int finger, Vec2 at) { Push({.kind = EK::TouchMove, .code = finger, .position = at}); }
void InputFeed::TouchUp(int finger, Vec2 at) { Push({.kind = EK::TouchUp, .code = finger, .position = at}); }

void InputFeed::PadConnect(int pad, std::string name) {
    Push({.kind = EK::PadConnect, .code = pad, .text = std::move(name)});
}

void InputFeed::PadDisconnect(int pad) { Push({.kind = EK::PadDisconnect, .code = pad}); }

void InputFeed::PadButtonEvent(int pad, PadButton b, bool down) {
    Push({.kind = down ? EK::PadButtonDown : EK::PadButtonUp, .code = pad, .index = static_cast<int>(b)});
}

void InputFeed::PadAxisEvent(int pad, PadAxis a, float value) {
    Push({.kind = EK::PadAxisMove, .code = pad, .index = static_cast<int>(a), .value = value});
}

void InputFeed::TextTyped(std::string utf8) { Push({.kind = EK::Text, .text = std::move(utf8)}); }

// Returns the id that RemoveObserver needs.
int InputFeed::AddObserver(std::function<void(const InputEvent&, long)> fn) {
    Observers().push_back({gNextObserver, std::move(fn)});
    return gNextObserver++;
}

void InputFeed::RemoveObserver(int id) {
    std::erase_if(Observers(), [id](const Observer& o) { return o.id == id; });
}

long InputFeed::frame() { return S().frame; }

// The order of steps matters: clearing comes before applying, and everything derived comes after
// it.
void InputFeed::BeginFrame() {
    State& s = S();
    // Raised first, so that presses and releases below carry the new frame number.
    ++s.frame;
    // Must run before the queue is taken, so that script lines due now are applied in this frame
    // and not the next.
    InputScriptPlayer::Step();
    // Fingers lifted last frame go now, which gave the game one frame to see the lift.
    std::erase_if(s.fingers, [](const Finger& f) { return !f.down; });
    for (auto& f : s.fingers) f.frameStart = f.position;
    s.mouseAtFrameStart = s.mouse;
    s.scroll = {};
    s.typed.clear();
    // Events pushed while applying (none today) wait for the next frame.
    s.applying.swap(s.queue);
    // A copy, because an observer may add or remove observers while the loop runs.
    const auto observers = Observers();
    for (auto& e : s.applying) {
        Apply(e);
        // Called after Apply, with the event as Apply left it.
        for (auto& o : observers) o.fn(e, s.frame);
    }
    s.applying.clear();
    UpdateAxes(Time::unscaledDeltaTime);

    PointerFrame p;
    p.position = s.mouse;
    p.delta = s.mouse - s.mouseAtFrameStart;
    // The frame a finger lifts still has the pointer where it was, so the
    // release lands on what the finger was over; after that a finger leaves
    // no pointer behind (no hover) until the mouse moves again.
    p.present = s.mouseIsPointer || s.primaryFinger >= 0 || s.primaryUpFrame == s.frame;
    // Read once the events are in, so a touch shows up here as mouse button 0.
    p.held = Input::GetMouseButton(0);
    p.pressed = Input::GetMouseButtonDown(0);
    p.released = Input::GetMouseButtonUp(0);
    Pointer::Set(p);
}

void input_detail::ResetFeedWarnings() { gWarnedNoCamera = false; }

}  // namespace eng
