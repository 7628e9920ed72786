/*
 * Checks the input state the game reads against the events that devices feed in. The tests push
 * events through InputFeed, run frames so that they take effect, and read keys, axes, touches,
 * text or the pointer back through Input and Pointer. A frame stands for 1/60 s, which the axis
 * ramps depend on. Keys, mouse buttons and pad buttons share one range of codes, and settings
 * decide how they map to buttons and named axes. The last group covers the keys that belong to the
 * window, where a fullscreen toggle must not leak into the game.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/clipboard.h"
#include "engine/input/input_script.h"
#include "engine/input/input_state.h"
#include "engine/input/input_feed.h"
#include "engine/input/pointer.h"
#include "support/engine_fixture.h"

namespace {

using namespace eng;
using testing_support::EngineTest;
using testing_support::LogCapture;

// The engine fixture starts every test with clean input and pointer state.
class InputTest : public EngineTest {};

// The event fed and the code read are separate because one press can show under several codes:
// South on pad 1 is both 350, that pad's button 0, and 330, button 0 of any pad.
struct EdgeCase {
    const char* name;
    std::function<void(bool down)> feed;
    int code;
};

// One press held over two frames, then a release: down once, held, up once.
TEST_F(InputTest, PressAndReleaseEdgesLastExactlyOneFrame) {
    // Pad 2's codes begin 20 after pad 1's 350, so its Start, button 7, reads at 350 + 20 + 7 =
    // 377, while DpadUp on pad 1, button 15, reads at 365.
    const EdgeCase cases[] = {
        {"escape key", [](bool d) { InputFeed::Key(27, d); }, 27},
        {"letter key", [](bool d) { InputFeed::Key(static_cast<int>(KeyCode::A), d); }, 97},
        {"pad 1 south as button 0", [](bool d) { InputFeed::PadButtonEvent(1, PadButton::South, d); }, 350},
        {"pad 1 south as any pad", [](bool d) { InputFeed::PadButtonEvent(1, PadButton::South, d); }, 330},
        {"pad 2 start as button 7", [](bool d) { InputFeed::PadButtonEvent(2, PadButton::Start, d); }, 350 + 20 + 7},
        {"pad dpad up as button 15", [](bool d) { InputFeed::PadButtonEvent(1, PadButton::DpadUp, d); }, 365},
        {"left mouse button",
         [](bool d) {
             InputFeed::MouseButton(0, d, {5, 5});
         },
         323},
    };
    struct Step {
        int feed;  // 1 press, -1 release, 0 nothing
        bool held, down, up;
    };
    // down and up are true only in the step that feeds their event, while held stays true through
    // steps 1 to 3 and is already false in step 4, the release.
    const Step steps[] = {{0, false, false, false}, {1, true, true, false},   {0, true, false, false},
                          {0, true, false, false},  {-1, false, false, true}, {0, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        for (size_t i = 0; i < std::size(steps); ++i) {
            if (steps[i].feed) c.feed(steps[i].feed > 0);
            Frames(1);
            EXPECT_EQ(Input::GetKey(c.code), steps[i].held) << "frame " << i;
            EXPECT_EQ(Input::GetKeyDown(c.code), steps[i].down) << "frame " << i;
            EXPECT_EQ(Input::GetKeyUp(c.code), steps[i].up) << "frame " << i;
            EXPECT_EQ(Input::anyKeyDown(), steps[i].down) << "frame " << i;
        }
    }
}

// Edges are kept apart from the held state: a press and release that both arrive before the frame
// must still be seen, or a quick tap at a low frame rate would be lost. Held reads false because
// the key is up again by the end of the frame.
TEST_F(InputTest, TapWithinOneFrameIsBothDownAndUp) {
    InputFeed::Key(32, true);
    InputFeed::Key(32, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(32));
    EXPECT_TRUE(Input::GetKeyUp(32));
    EXPECT_FALSE(Input::GetKey(32));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(32));
    EXPECT_FALSE(Input::GetKeyUp(32));
}

// East is button 1, so it reads as 351 on pad 1, 371 on pad 2 and 331 for any pad. The shared code
// may only go up when the last pad holding it lets go; pad 1's release shows at 351 alone.
TEST_F(InputTest, AnyPadCodeStaysHeldWhileEitherPadHoldsIt) {
    InputFeed::PadButtonEvent(1, PadButton::East, true);
    InputFeed::PadButtonEvent(2, PadButton::East, true);
    Frames(1);
    InputFeed::PadButtonEvent(1, PadButton::East, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKey(331));
    EXPECT_FALSE(Input::GetKeyUp(331));
    EXPECT_TRUE(Input::GetKeyUp(351));
    EXPECT_TRUE(Input::GetKey(371));
}

TEST_F(InputTest, KeysRampBySensitivityAndFallByGravity) {
    InputFeed::Key(static_cast<int>(KeyCode::RightArrow), true);
    Frames(1);
    // A sensitivity of 3 per second adds 3/60 = 0.05 a frame, while the raw value jumps to 1 at
    // once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60, 1e-5);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // 30 frames at 0.05 would make 1.5, so this also checks that the ramp stops at 1.
    Frames(29);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Snap: the other side jumps through zero.
    InputFeed::Key(static_cast<int>(KeyCode::RightArrow), false);
    InputFeed::Key(static_cast<int>(KeyCode::LeftArrow), true);
    Frames(1);
    // Without the snap the axis would still be on its way down from 1 here.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60, 1e-5);
    InputFeed::Key(static_cast<int>(KeyCode::LeftArrow), false);
    Frames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-5);
    // Up is positive on the keyboard too.
    InputFeed::Key(static_cast<int>(KeyCode::UpArrow), true);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
}

TEST_F(InputTest, PadAxesMapToNamedAxesWithDeadZone) {
    struct Case {
        PadAxis axis;
        float value;
        const char* name;
        float expect;
    };
    // 0.1 lies in the dead zone and reads 0, while 0.25 comes through as it is, not rescaled from
    // the edge of the zone. The 3rd Axis joins both triggers, left as positive and right as
    // negative; LT, RT and the 9th Axis each read a single trigger.
    const Case cases[] = {
        {PadAxis::LeftX, 0.1f, "Horizontal", 0},        {PadAxis::LeftX, 0.25f, "Horizontal", 0.25f},
        {PadAxis::LeftX, -0.8f, "Horizontal", -0.8f},   {PadAxis::LeftY, 0.5f, "Vertical", 0.5f},
        {PadAxis::RightX, 0.6f, "4th Axis", 0.6f},      {PadAxis::RightY, -0.7f, "5th Axis", -0.7f},
        {PadAxis::LeftTrigger, 1, "3rd Axis", 1},       {PadAxis::RightTrigger, 1, "3rd Axis", -1},
        {PadAxis::LeftTrigger, 0.5f, "9th Axis", 0.5f}, {PadAxis::LeftTrigger, 0.5f, "LT", 0.5f},
        {PadAxis::RightTrigger, 0.75f, "RT", 0.75f},    {PadAxis::RightTrigger, 0.75f, "LT", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + PadAxisName(c.axis) + " " + std::to_string(c.value));
        Input::Reset();
        InputFeed::PadAxisEvent(1, c.axis, c.value);
        Frames(1);
        EXPECT_FLOAT_EQ(Input::GetAxis(c.name), c.expect);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.name), c.expect);
    }
}

TEST_F(InputTest, DirectionPadFeedsSixthAndSeventhAxes) {
    InputFeed::PadButtonEvent(1, PadButton::DpadDown, true);
    InputFeed::PadButtonEvent(1, PadButton::DpadLeft, true);
    Frames(1);
    EXPECT_EQ(Input::GetAxis("6th Axis"), -1.0f);
    EXPECT_EQ(Input::GetAxis("7th Axis"), -1.0f);
}

// The stronger source is the one with the larger magnitude, whatever its sign, and the two are not
// added: a sum would give -0.55 in the first frame. Once the keys have ramped to 1 they beat the
// stick's 0.6.
TEST_F(InputTest, StrongerOfKeysAndStickWins) {
    InputFeed::PadAxisEvent(1, PadAxis::LeftX, -0.6f);
    InputFeed::Key(static_cast<int>(KeyCode::RightArrow), true);
    Frames(1);  // keys at 0.05, stick at -0.6
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);
    Frames(59);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

// The pad's part of an axis alone: the arrow keys that share it count not.
TEST_F(InputTest, PadAxisLeavesTheKeysOut) {
    InputFeed::Key(static_cast<int>(KeyCode::RightArrow), true);
    Frames(30);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.9f);
    EXPECT_EQ(Input::GetPadAxis("Horizontal"), 0.0f);
    InputFeed::PadAxisEvent(1, PadAxis::LeftX, -0.6f);
    InputFeed::PadAxisEvent(1, PadAxis::LeftY, 0.1f);  // inside the dead zone
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetPadAxis("Horizontal"), -0.6f);
    EXPECT_EQ(Input::GetPadAxis("Vertical"), 0.0f);
}

// anyKeyboardKeyDown must tell the keyboard from the other devices although they all share one
// code range; the keypad counts as keyboard. It is an edge, so a held key no longer counts in the
// second frame.
TEST_F(InputTest, KeyboardKeyDownIsNotAMouseOrPadButton) {
    struct Case {
        const char* what;
        std::function<void(bool)> feed;
        bool keyboard;
    };
    const Case cases[] = {
        {"letter", [](bool d) { InputFeed::Key(static_cast<int>(KeyCode::A), d); }, true},
        {"arrow", [](bool d) { InputFeed::Key(static_cast<int>(KeyCode::LeftArrow), d); }, true},
        {"keypad digit", [](bool d) { InputFeed::Key(static_cast<int>(KeyCode::Keypad3), d); }, true},
        {"mouse button",
         [](bool d) {
             InputFeed::MouseButton(0, d, {5, 5});
         },
         false},
        {"pad button", [](bool d) { InputFeed::PadButtonEvent(1, PadButton::South, d); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Input::Reset();
        c.feed(true);
        Frames(1);
        EXPECT_EQ(Input::anyKeyboardKeyDown(), c.keyboard);
        Frames(1);  // still held: no longer down
        EXPECT_FALSE(Input::anyKeyboardKeyDown());
        c.feed(false);
    }
}

// Two reads through two methods leave a single error, so a game that asks for a missing axis every
// frame does not flood the log.
TEST_F(InputTest, UnknownAxisLogsOnceAndReadsZero) {
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
    int errors = 0;
    for (auto& e : log.entries) errors += e.type == LogType::Error && e.message.find("'Jump'") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(InputTest, SettingsErrorsNameTheLineAndKeepTheOldSettings) {
    LogCapture log;
    EXPECT_FALSE(Input::LoadSettingsText(
        "axes:\n  - { name: Jump, positive: space }\n  - { name: Fire, positive: nokey }\n", "input.yaml"));
    EXPECT_TRUE(log.Contains("input.yaml:3: unknown key 'nokey'"));
    EXPECT_FALSE(Input::HasAxis("Jump"));
    EXPECT_TRUE(Input::HasAxis("Horizontal"));
}

TEST_F(InputTest, ShippedSettingsDefineEveryAxisTheGameReads) {
    LogCapture log;
    ASSERT_TRUE(Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
    for (const char* name : {"Horizontal", "Vertical", "3rd Axis", "4th Axis", "5th Axis", "6th Axis", "7th Axis",
                             "8th Axis", "9th Axis", "LT", "RT"})
        EXPECT_TRUE(Input::HasAxis(name)) << name;
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(InputTest, SettingsRemapPadButtons) {
    // The position in the list is the button number, so East moves to button 0 and reads at 350
    // instead of its usual 351.
    ASSERT_TRUE(Input::LoadSettingsText("buttons: [east, south]\n", "test"));
    InputFeed::PadButtonEvent(1, PadButton::East, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(350));
    EXPECT_FALSE(Input::GetKey(351));
}

TEST_F(InputTest, PadsHotPlugAndKeepTheirNumbers) {
    InputFeed::PadConnect(1, "PS4 Controller");
    InputFeed::PadConnect(2, "Xbox One Controller");
    InputFeed::PadButtonEvent(1, PadButton::North, true);
    Frames(1);
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"PS4 Controller", "Xbox One Controller"}));
    EXPECT_EQ(Input::GetPadFamily(1), PadFamily::PlayStation);
    EXPECT_EQ(Input::GetPadFamily(2), PadFamily::Xbox);
    InputFeed::PadDisconnect(1);
    Frames(1);
    // The empty name keeps pad 1's place, so pad 2 stays at index 1 and keeps its number.
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"", "Xbox One Controller"}));
    EXPECT_EQ(Input::GetPadFamily(1), PadFamily::Unknown);
    // Unplugging releases what the pad held.
    EXPECT_TRUE(Input::GetKeyUp(353));
    EXPECT_FALSE(Input::GetKey(333));
}

// While the first finger is down it takes the place of the mouse: its position is mousePosition,
// its press is mouse button 0, and Pointer follows it. Mouse moves during that time do not show.
TEST_F(InputTest, FingerOverridesMouseAsPrimaryPointer) {
    InputFeed::MouseMove({100, 100});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 100));

    InputFeed::TouchDown(0, {400, 300});
    InputFeed::MouseMove({120, 100});  // the mouse keeps moving under the finger
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(400, 300));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Pointer::Current().pressed);
    EXPECT_EQ(Pointer::Current().position, Vec2(400, 300));

    InputFeed::TouchDown(1, {10, 10});  // a second finger is not the pointer
    InputFeed::TouchMove(0, {410, 290});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(410, 290));
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, -10));
    EXPECT_EQ(Pointer::Current().delta, Vec2(10, -10));

    InputFeed::TouchUp(0, {410, 290});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Pointer::Current().released);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch stays in the list for its last frame and is gone in the next, so index 0 now
    // means finger 1. That finger does not inherit the pointer, and button 0 stays up.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButton(0));

    InputFeed::MouseMove({130, 100});  // the mouse takes over again
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(130, 100));
}

TEST_F(InputTest, WorldPositionsGoThroughTheCamera) {
    Pointer::worldToScreen = [](Vec3 w) { return Vec2(640 + w.x * 100, 360 + w.y * 100); };
    // The event is built by hand to set worldPosition, which makes position a world point: 640 +
    // 150 = 790 and 360 - 200 = 160.
    InputEvent e;
    e.kind = InputEvent::Kind::MouseDown;
    e.worldPosition = true;
    e.position = {1.5f, -2};
    InputFeed::Push(e);
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(790, 160));
}

// Text fed while text input is off is dropped, and pieces that arrive in one frame are joined in
// order.
TEST_F(InputTest, TypedTextLastsOneFrameWhileTextInputIsOn) {
    InputFeed::TextTyped("x");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
    Input::StartTextInput();
    InputFeed::TextTyped("ni");
    InputFeed::TextTyped("hao");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "nihao");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
    Input::StopTextInput();
    EXPECT_FALSE(Input::textInputActive());
}

TEST_F(InputTest, ScreenSizeDefaultsHeadlessAndFollowsTheWindowHook) {
    EXPECT_EQ(Input::screenSize(), Vec2(1280, 720));
    // The hook is static and outlives the test, so it is saved here and put back for the tests
    // that follow.
    auto windowHook = Input::screenSizeSource;  // the video service's drawable size
    Input::screenSizeSource = [] { return Vec2(800, 600); };
    EXPECT_EQ(Input::screenSize(), Vec2(800, 600));
    Input::screenSizeSource = windowHook;
}

// No engine fixture is needed, as the family comes from the name alone. A name that fits no known
// family gives Unknown.
TEST(PadFamilies, ToldFromSdlNames) {
    const std::pair<const char*, PadFamily> cases[] = {
        {"PS4 Controller", PadFamily::PlayStation},
        {"PS5 Controller", PadFamily::PlayStation},
        {"Xbox 360 Controller", PadFamily::Xbox},
        {"Xbox Series X Controller", PadFamily::Xbox},
        {"Nintendo Switch Pro Controller", PadFamily::Nintendo},
        {"Scripted pad", PadFamily::Unknown},
    };
    for (auto& [name, family] : cases) EXPECT_EQ(Input::PadFamilyOfName(name), family) << name;
}

TEST(KeyCodes, NamesAndNumbers) {
    // Case does not matter, a plain number stands for its own code, and both an unknown name and a
    // number out of range give 0.
    const std::pair<const char*, int> cases[] = {
        {"escape", 27},
        {"Space", 32},
        {"a", 97},
        {"z", 122},
        {"0", 48},
        {"return", 13},
        {"up", 273},
        {"left", 276},
        {"f1", 282},
        {"leftshift", 304},
        {"joystickbutton3", 333},
        {"joystick1button0", 350},
        {"joystick2button1", 371},
        {"27", 27},
        {"nokey", 0},
        {"9999", 0},
    };
    for (auto& [name, code] : cases) EXPECT_EQ(KeyCodeFromName(name), code) << name;
    EXPECT_EQ(KeyCodeName(27), "escape");
    EXPECT_EQ(KeyCodeName(48), "0");
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(365)), 365);
}

TEST(ClipboardTest, KeepsTextWithoutVideo) {
    Clipboard::SetText("喵 meow");
    EXPECT_EQ(Clipboard::GetText(), "喵 meow");
}

}  // namespace

namespace window_keys {

using namespace eng;
using testing_support::EngineTest;

// Tap presses a chord's keys in order and leaves them down until Lift releases them, so a test can
// look at the frame in between.
class WindowKeys : public EngineTest {
protected:
    void TearDown() override {
        // Three toggling cases flip the window an odd number of times, so a test can end in
        // fullscreen; the window is put back before the base fixture tears down.
        Screen::SetFullScreen(false);
        EngineTest::TearDown();
    }
    static void Tap(std::initializer_list<KeyCode> chord) {
        for (KeyCode k : chord) InputFeed::Key(static_cast<int>(k), true);
    }
    static void Lift(std::initializer_list<KeyCode> chord) {
        for (KeyCode k : chord) InputFeed::Key(static_cast<int>(k), false);
    }
};

// F11 and Alt+Enter are the window's: they toggle fullscreen, also when a
// script sends them, and the game never sees the Enter go down or up.
TEST_F(WindowKeys, FullScreenKeysToggleTheWindowAndNeverReachTheGame) {
    const int enter = static_cast<int>(KeyCode::Return);
    struct Case {
        const char* name;
        std::initializer_list<KeyCode> chord;
        bool toggles;
    } cases[] = {
        {"F11", {KeyCode::F11}, true},
        {"left Alt+Enter", {KeyCode::LeftAlt, KeyCode::Return}, true},
        {"right Alt+keypad Enter", {KeyCode::RightAlt, KeyCode::KeypadEnter}, true},
        {"Enter alone", {KeyCode::Return}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool before = Screen::fullScreen();
        Tap(c.chord);
        Frames(1);
        EXPECT_EQ(Input::fullScreenKeyDown(), c.toggles);
        // The state carries over from case to case, so each one is judged against what it was
        // before its own press.
        EXPECT_EQ(Screen::fullScreen(), c.toggles ? !before : before);
        if (c.toggles) {
            EXPECT_FALSE(Input::GetKeyDown(enter));
            EXPECT_FALSE(Input::GetKey(static_cast<int>(KeyCode::KeypadEnter)));
            EXPECT_FALSE(Input::GetKey(static_cast<int>(KeyCode::F11)));
        } else {
            EXPECT_TRUE(Input::GetKeyDown(enter));
        }
        Lift(c.chord);
        Frames(1);
        // Enter's release may be seen only for Enter alone; after a chord it must stay hidden, or
        // the game would get an up with no down.
        EXPECT_FALSE(Input::GetKeyUp(enter) && c.toggles);
        EXPECT_FALSE(Input::fullScreenKeyDown());
    }
}

// A script sends them too: F11, and Alt+Enter as a chord.
TEST_F(WindowKeys, AScriptTogglesFullScreenWithTheWindowsKeys) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("1 key down alt+return\n2 key up alt+return\n4 key down f11\n5 key up f11\n"
                     "7 key down back\n",
                     "keys", error))
        << error;
    // Two events for each of the two Alt+Enter lines make four, and F11 down, F11 up and back make
    // seven.
    ASSERT_EQ(script.lines().size(), 7u);  // a chord is one key after the other, in one frame
    EXPECT_EQ(script.lines()[0].event.code, static_cast<int>(KeyCode::LeftAlt));
    EXPECT_EQ(script.lines()[3].event.code, static_cast<int>(KeyCode::LeftAlt));  // up in reverse
    InputScriptPlayer::Start(std::move(script));
    bool enterSeen = false;
    std::vector<bool> states;
    for (int f = 0; f < 8; ++f) {
        Frames(1);
        enterSeen = enterSeen || Input::GetKey(static_cast<int>(KeyCode::Return));
        states.push_back(Screen::fullScreen());
    }
    // Entry 0 is frame 1: the chord turns fullscreen on there, F11 in frame 4 turns it off, and
    // the releases in frames 2 and 5 change nothing.
    EXPECT_EQ(states, (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_FALSE(enterSeen);
    EXPECT_TRUE(Input::GetKey(27));  // the back key, held
}

// A phone's back key is Escape, from the device and by its script name.
TEST_F(WindowKeys, APhonesBackKeyIsEscape) {
    EXPECT_EQ(input_detail::KeyCodeOfSdlKey(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), 27);
    EXPECT_EQ(KeyCodeFromName("back"), 27);
    EXPECT_EQ(KeyCodeName(27), "escape");  // recordings keep writing Escape
    EXPECT_EQ(input_detail::KeyCodeOfSdlKey('a', SDL_SCANCODE_A), 97);
}

}  // namespace window_keys
