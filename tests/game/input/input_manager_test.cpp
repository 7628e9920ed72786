/*
 * Checks the static InputManager facade over its three controllers: desktop, PS4 and Xbox.
 * Simulated pad, key and mouse events go into the engine's feed, a frame makes them current, and
 * the facade is then asked for axes, keys and named buttons. Since the device state belongs to the
 * engine and not to the controller, a test can swap controllers within one frame and compare how
 * each reads the same input. The facade and the configuration are global, so the fixture resets
 * them around each test. The last test stands apart and checks the shipped axis settings by
 * themselves.
 */
#include "game/input/input_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "engine/input/input_feed.h"
#include "engine/platform/files.h"
#include "game/core/config.h"
#include "support/engine_fixture.h"

namespace {

using eng::InputFeed;
using eng::PadAxis;
using eng::PadButton;
using testing_support::EngineTest;
using testing_support::LogCapture;

// The shipped axes and buttons (assets/settings/input.yaml) with almost no
// engine dead zone, so the facade's own dead zones are what the tests see.
std::string PadOnlySettings() {
    // Every dead value in the text is replaced, whatever it was. The new one has to stay below
    // 0.02, the smallest push a test sends, or the engine would swallow that push before a
    // controller sees it. An unreadable file gives an empty string.
    auto text = eng::Files::ReadAll(PAWPRINTS_ASSETS "/settings/input.yaml");
    return text ? std::regex_replace(*text, std::regex(R"(dead: [0-9.]+)"), "dead: 0.01") : std::string();
}

enum class Family { Pc, PS4, XBX };
const Family kAll[] = {Family::Pc, Family::PS4, Family::XBX};
const char* Name(Family f) { return f == Family::Pc ? "pc" : f == Family::PS4 ? "ps4" : "xbx"; }

class InputManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputManager::Internal_Reset();
        ASSERT_TRUE(eng::Input::LoadSettingsText(PadOnlySettings(), "the shipped settings, dead zones 0.01"));
        InputFeed::PadConnect(1, "Test Pad");
        // Takes in the connection, so that tests begin with a pad already present.
        Frames(1);
    }
    void TearDown() override {
        InputManager::Internal_Reset();
        // The confirm and cancel test ends with the swap switched on; without this it would carry
        // over into later tests.
        Config::PS4Opposite = false;
        EngineTest::TearDown();
    }
    // Initialises the controller before handing it to the facade, which replaces the current one.
    // No frame runs here, so buttons held and edges raised in the current frame are still there
    // for the new controller.
    static void Install(Family f) {
        std::shared_ptr<BaseInputController> c;
        if (f == Family::Pc) c = std::make_shared<PcInputController>();
        if (f == Family::PS4) c = std::make_shared<PS4InputController>();
        if (f == Family::XBX) c = std::make_shared<XBXInputController>();
        c->Init();
        InputManager::SetBaseInputController(c);
    }
    // Axis and Press only queue an event; queries see it after the next Frames call.
    void Axis(PadAxis a, float v) { InputFeed::PadAxisEvent(1, a, v); }
    void Press(PadButton b, bool down = true) { InputFeed::PadButtonEvent(1, b, down); }
};

TEST_F(InputManagerTest, FirstQueryInstallsTheDesktopController) {
    // Nothing has been installed since the reset, so the query itself must create the controller
    // and initialise it.
    EXPECT_NE(dynamic_cast<PcInputController*>(&InputManager::baseInputController()), nullptr);
    EXPECT_TRUE(InputManager::baseInputController().isInit);
}

TEST_F(InputManagerTest, FrameHooksWithoutAControllerReportIt) {
    LogCapture log;
    // Unlike a query, the frame hook does not install a controller by itself; it logs an error
    // until Init has run.
    InputManager::OnUpdate();
    EXPECT_TRUE(log.Contains("InputController未实现！"));
    InputManager::Init();
    // Drops the message expected above, so the empty check covers only the two hooks that follow.
    log.entries.clear();
    InputManager::OnUpdate();
    InputManager::OnLateUpdate();
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(InputManagerTest, LogicalAxesApplyDeadZonesAndPickTheFurtherStick) {
    struct Case {
        const char* what;
        Family family;
        PadAxis first;
        float firstValue;
        PadAxis second;
        float secondValue;
        const char* axis;
        float expected;
    };
    const Case cases[] = {
        {"left stick inside the dead zone", Family::Pc, PadAxis::LeftX, 0.15f, PadAxis::RightX, 0, "Horizontal1", 0},
        {"left stick past the dead zone", Family::Pc, PadAxis::LeftX, 0.25f, PadAxis::RightX, 0, "Horizontal1", 0.25f},
        {"left stick further than right", Family::Pc, PadAxis::LeftX, 1, PadAxis::RightX, 0.5f, "Horizontal1", 1},
        {"right stick further than left", Family::Pc, PadAxis::LeftX, 0.3f, PadAxis::RightX, -0.6f, "Horizontal1",
         -0.6f},
        {"a tie takes the 4th axis", Family::Pc, PadAxis::LeftX, 0.5f, PadAxis::RightX, -0.5f, "Horizontal1", -0.5f},
        {"vertical tie takes the 5th axis", Family::PS4, PadAxis::LeftY, -0.7f, PadAxis::RightY, 0.7f, "Vertical1",
         0.7f},
        {"console dead zone on the stick", Family::XBX, PadAxis::LeftX, 0.25f, PadAxis::RightX, 0, "Horizontal1",
         0.25f},
        {"desktop reads the shared trigger axis", Family::Pc, PadAxis::LeftTrigger, 0.8f, PadAxis::RightTrigger, 0,
         "3rd Axis", 0.8f},
        {"console has no shared trigger axis", Family::PS4, PadAxis::LeftTrigger, 0.8f, PadAxis::RightTrigger, 0,
         "3rd Axis", 0},
        {"console LT is the left trigger", Family::PS4, PadAxis::LeftTrigger, 0.8f, PadAxis::RightTrigger, 0, "LT",
         0.8f},
        {"desktop has no LT", Family::Pc, PadAxis::LeftTrigger, 0.8f, PadAxis::RightTrigger, 0, "LT", 0},
        {"unknown names read 0", Family::Pc, PadAxis::LeftX, 1, PadAxis::RightX, 1, "Jump", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Install(c.family);
        // The pad keeps its axis values between cases, so all of them go back to 0 before the two
        // under test are set.
        for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) Axis(static_cast<PadAxis>(a), 0);
        Axis(c.first, c.firstValue);
        Axis(c.second, c.secondValue);
        Frames(1);
        EXPECT_FLOAT_EQ(InputManager::GetAxis(c.axis), c.expected);
    }
}

TEST_F(InputManagerTest, ConsoleAxesIgnoreTheSmallestPushesBeforeTheDeadZone) {
    Install(Family::PS4);
    Axis(PadAxis::LeftX, 0.02f);
    Frames(1);
    EXPECT_EQ(InputManager::baseInputController().GetAxisHandle("Horizontal1"), 0);
    Install(Family::Pc);
    EXPECT_FLOAT_EQ(InputManager::baseInputController().GetAxisHandle("Horizontal1"), 0.02f);
}

// Despite their names, the direction queries report a level: they stay true for as long as the
// d-pad is held. Code 362 is the key form of the same direction.
TEST_F(InputManagerTest, AxisButtonsAreDownOnEveryHeldFrame) {
    for (Family f : kAll) {
        SCOPED_TRACE(Name(f));
        Install(f);
        Press(PadButton::DpadDown);
        for (int frame = 0; frame < 3; ++frame) {
            Frames(1);
            EXPECT_TRUE(InputManager::IsDownKeyDown()) << "frame " << frame;
            EXPECT_TRUE(InputManager::GetKey(362)) << "frame " << frame;
            EXPECT_FALSE(InputManager::IsUpKeyDown());
        }
        // Released with a frame of its own, so the next controller starts from an idle d-pad.
        Press(PadButton::DpadDown, false);
        Frames(1);
        EXPECT_FALSE(InputManager::IsDownKeyDown());
    }
}

// One half-pulled left trigger is read by two families. On the desktop both triggers share an axis
// and the sign tells them apart, so 0.5 counts as left and not as right. The consoles have a
// separate axis for it, and there code 360 and the down trigger query answer to the same pull.
TEST_F(InputManagerTest, TriggersReadAsButtonsPerFamily) {
    Axis(PadAxis::LeftTrigger, 0.5f);
    Frames(1);
    Install(Family::Pc);
    EXPECT_TRUE(InputManager::IsLTDown());  // shared trigger axis above 0
    EXPECT_FALSE(InputManager::IsRTDown());
    Frames(1);
    EXPECT_TRUE(InputManager::IsLTDown());  // a level, not an edge
    Install(Family::PS4);
    EXPECT_TRUE(InputManager::IsLTDown());
    EXPECT_TRUE(InputManager::GetKey(360));
    EXPECT_TRUE(InputManager::IsDownTriggerDown());
}

TEST_F(InputManagerTest, EscapeIsAPressEdgeOnEveryController) {
    for (Family f : kAll) {
        SCOPED_TRACE(Name(f));
        Install(f);
        InputFeed::Key(27, true);
        Frames(1);
        EXPECT_TRUE(InputManager::GetKeyDown(27));
        // The key is still held in this second frame: the edge is over while the held state goes
        // on.
        Frames(1);
        EXPECT_FALSE(InputManager::GetKeyDown(27));
        EXPECT_TRUE(InputManager::GetKey(27));
        // The release needs its own frame, otherwise the next controller would find the key
        // already held and see no new press.
        InputFeed::Key(27, false);
        Frames(1);
    }
}

// Everything is pressed ahead of a single frame, and no other frame runs afterwards. The press
// edges therefore stay current through all three controllers, and the desktop checks at the end
// can still see Escape and confirm going down.
TEST_F(InputManagerTest, LockSilencesConsolePadsButNotThePointerOrTheDesktop) {
    Press(PadButton::South);
    Press(PadButton::East);
    Press(PadButton::DpadUp);
    Axis(PadAxis::LeftX, 0.9f);
    Axis(PadAxis::LeftTrigger, 0.9f);
    InputFeed::Key(27, true);
    InputFeed::MouseButton(0, true, {10, 10});
    Frames(1);
    // Set only after the frame has taken in the input, so the lock has to silence the queries
    // themselves and not merely the arrival of events.
    InputManager::Lock = true;
    for (Family f : {Family::PS4, Family::XBX}) {
        SCOPED_TRACE(Name(f));
        Install(f);
        for (int code : {27, 350, 351, 352, 356, 360, 361, 362, 363, 364, 365}) {
            EXPECT_FALSE(InputManager::GetKeyDown(code)) << code;
            EXPECT_FALSE(InputManager::GetKey(code)) << code;
        }
        for (const char* axis : {"Horizontal1", "Vertical2", "LT", "RT"})
            EXPECT_EQ(InputManager::GetAxis(axis), 0) << axis;
        EXPECT_TRUE(InputManager::GetMouseButtonDown(0));
        EXPECT_TRUE(InputManager::GetMouseButton(0));
    }
    Install(Family::Pc);
    EXPECT_TRUE(InputManager::IsConfirmDown());
    EXPECT_TRUE(InputManager::GetKeyDown(27));
    EXPECT_FLOAT_EQ(InputManager::Horizontal1(), 0.9f);
}

// For edges on the PS4 pad, code 352 tests button 3 and 353 tests button 2; for held states it is
// the other way round. So pressing button 3 makes GetKeyDown(352) true while GetKey(352) is false
// and GetKey(353) is true.
TEST_F(InputManagerTest, PS4FaceButtonEdgesAreCrossedButHeldStatesAreNot) {
    Install(Family::PS4);
    Press(PadButton::North);  // button 3
    Frames(1);
    EXPECT_TRUE(InputManager::GetKeyDown(352));
    EXPECT_FALSE(InputManager::GetKey(352));
    EXPECT_TRUE(InputManager::GetKey(353));
    Press(PadButton::North, false);
    Press(PadButton::West);  // button 2
    Frames(1);
    EXPECT_FALSE(InputManager::GetKeyDown(352));
    EXPECT_TRUE(InputManager::GetKey(352));
    EXPECT_TRUE(InputManager::IsBtn2Down());  // 353 down tests button 2
    // No frame has passed since button 2 went down, so its edge is still there for the Xbox
    // controller to read.
    Install(Family::XBX);
    EXPECT_TRUE(InputManager::IsBtn1Down());  // the Xbox pad is not crossed
}

TEST_F(InputManagerTest, ConfirmAndCancelSwapOnConsolePadsOnly) {
    struct Case {
        Family family;
        bool opposite;
        PadButton confirm, cancel;
    };
    // The desktop confirms with South whatever the setting says. The consoles confirm with East by
    // default and with South once PS4Opposite is set, and cancel takes the other button of the
    // pair.
    const Case cases[] = {
        {Family::Pc, false, PadButton::South, PadButton::East},  {Family::Pc, true, PadButton::South, PadButton::East},
        {Family::PS4, false, PadButton::East, PadButton::South}, {Family::PS4, true, PadButton::South, PadButton::East},
        {Family::XBX, false, PadButton::East, PadButton::South}, {Family::XBX, true, PadButton::South, PadButton::East},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.family)) + (c.opposite ? " swapped" : ""));
        Config::PS4Opposite = c.opposite;
        Install(c.family);
        Press(c.confirm);
        Frames(1);
        EXPECT_TRUE(InputManager::IsConfirmDown());
        EXPECT_FALSE(InputManager::IsCancelDown());
        // Release and new press fall into the same frame, so confirm has to go quiet in the very
        // frame in which cancel fires.
        Press(c.confirm, false);
        Press(c.cancel);
        Frames(1);
        EXPECT_FALSE(InputManager::IsConfirmDown());
        EXPECT_TRUE(InputManager::IsCancelDown());
        Press(c.cancel, false);
        Frames(1);
    }
}

TEST_F(InputManagerTest, MenuIsTheBackButtonOnTheDesktopAndStartOnConsoles) {
    Press(PadButton::Back);  // button 6
    Frames(1);
    Install(Family::Pc);
    EXPECT_TRUE(InputManager::IsMenuDown());
    Install(Family::PS4);
    EXPECT_FALSE(InputManager::IsMenuDown());
    // Back is still held, but it gave no menu on this controller just above, so the answer below
    // comes from Start.
    Press(PadButton::Start);  // button 7
    Frames(1);
    EXPECT_TRUE(InputManager::IsMenuDown());
    EXPECT_TRUE(InputManager::IsSelectDown());
}

// Reads the shipped file as it is, without the fixture's changed dead zones. A plain TEST has no
// fixture to clean up, hence the resets at both ends, which keep loaded axes from leaking in or
// out.
TEST(InputSettings, ShippedSettingsDefineEveryAxisTheControllersRead) {
    eng::Input::Reset();
    ASSERT_TRUE(eng::Input::LoadSettings(PAWPRINTS_ASSETS "/settings/input.yaml"));
    for (const char* axis :
         {"Horizontal", "Vertical", "3rd Axis", "4th Axis", "5th Axis", "6th Axis", "7th Axis", "9th Axis", "LT", "RT"})
        EXPECT_TRUE(eng::Input::HasAxis(axis)) << axis;
    eng::Input::Reset();
}

}  // namespace
