// A finger is the pointer on a phone: it must press, release, click and
// slide off interface elements and scene objects exactly as the left mouse
// button does, a second finger must not disturb it, and a lifted finger
// leaves no hover behind.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/input_script.h"
#include "engine/ui/selectable.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

struct TouchWorldProbe : Component {
    std::vector<std::string> log;
    void OnMouseDown() override { log.push_back("down"); }
    void OnMouseUp() override { log.push_back("up"); }
    void OnMouseEnter() override { log.push_back("enter"); }
    void OnMouseExit() override { log.push_back("exit"); }
};
ENG_COMPONENT(TouchWorldProbe)

struct ClickCounter : Component {
    int clicks = 0;
    void Clicked() { ++clicks; }
    template <class B> static void Describe(B& b) { b.method("Clicked", &ClickCounter::Clicked); }
};
ENG_COMPONENT(ClickCounter)

// Camera size 5 at 1280 x 720 (72 pixels a unit): the 4 x 4 crate spans
// 496..784 x 216..504. The button, left of it, spans 140..340 x 320..400.
const std::string kScene = testing_support::CrateUnderCanvas("TouchWorldProbe", R"(  - name: counter
    components: [ ClickCounter: {} ]
)",
                                                             R"(      - name: ok
        components:
          - RectTransform: { anchoredPosition: [-400, 0], sizeDelta: [200, 80] }
          - Image: {}
          - Button: { onClick: [ { target: counter, method: Clicked } ] }
)");

// One frame: its input events (script events, ';' between them) and the
// clicks counted once it has run.
struct Step {
    const char* events;
    int clicks;
};
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> world;  // what the crate heard, in order
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class FingerPointer : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load(kScene);
    }
    // Queues one frame's events, written as input script events.
    static void Queue(const std::string& events) {
        std::stringstream in(events);
        std::string one;
        while (std::getline(in, one, ';')) {
            if (one.find_first_not_of(' ') == std::string::npos) continue;
            InputScript script;
            std::string error;
            ASSERT_TRUE(script.Parse("1 " + one, "case", error)) << error;
            InputFeed::Push(script.lines().front().event);
        }
    }
};

class TouchPointer : public FingerPointer, public ::testing::WithParamInterface<Case> {};

TEST_P(TouchPointer, Case) {
    const Case& c = GetParam();
    auto* counter = Get<ClickCounter>("counter");
    int frame = 0;
    for (const Step& step : c.steps) {
        Queue(step.events);
        Frames(1);
        ++frame;
        EXPECT_EQ(counter->clicks, step.clicks) << "after frame " << frame << " (" << step.events << ")";
    }
    EXPECT_EQ(Get<TouchWorldProbe>("crate")->log, c.world);
    // Every case ends with no finger down and the mouse, if any, off the
    // button: nothing stays hovered.
    EXPECT_FALSE(Get<Button>("Canvas/ok")->isHovered());
    EXPECT_EQ(UiEvents::hovered(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Fingers, TouchPointer,
    ::testing::Values(
        Case{"tap on the button",
             {{"touch down 0 240 360", 0}, {"touch move 0 245 362", 0}, {"touch up 0 245 362", 1}, {"", 1}},
             {}},
        Case{"slide off the button cancels",
             {{"touch down 0 240 360", 0}, {"touch move 0 240 600", 0}, {"touch up 0 240 600", 0}, {"", 0}},
             {}},
        Case{"slide off and back on still clicks",
             {{"touch down 0 240 360", 0},
              {"touch move 0 240 600", 0},
              {"touch move 0 250 350", 0},
              {"touch up 0 250 350", 1},
              {"", 1}},
             {}},
        Case{"down and up within one frame", {{"touch down 0 240 360; touch up 0 240 360", 1}, {"", 1}}, {}},
        Case{"a second finger neither moves nor releases the first",
             {{"touch down 0 240 360", 0},
              {"touch down 1 640 360", 0},
              {"touch move 1 900 100", 0},
              {"touch up 1 900 100", 0},
              {"touch up 0 240 360", 1},
              {"", 1}},
             {}},
        Case{"lifting the first finger while the second stays makes no new press",
             {{"touch down 0 640 360", 0},
              {"touch down 1 240 360", 0},
              {"touch up 0 640 360", 0},
              {"touch move 1 245 360", 0},
              {"touch up 1 245 360", 0},
              {"", 0}},
             {"enter", "down", "up", "exit"}},
        Case{"tap on a scene object",
             {{"touch down 0 640 360", 0}, {"touch up 0 640 360", 0}, {"", 0}},
             {"enter", "down", "up", "exit"}},
        Case{"tap within one frame on a scene object",
             {{"touch down 0 640 360; touch up 0 640 360", 0}, {"", 0}},
             {"enter", "down", "up", "exit"}},
        Case{"mouse then finger",
             {{"mouse move 240 360", 0},
              {"mouse down 240 360", 0},
              {"mouse up 240 360", 1},
              {"touch down 0 640 360", 1},
              {"touch up 0 640 360", 1},
              {"", 1}},
             {"enter", "down", "up", "exit"}},
        Case{"finger then mouse",
             {{"touch down 0 240 360", 0},
              {"touch up 0 240 360", 1},
              {"", 1},
              {"mouse move 640 360", 1},
              {"mouse down 640 360", 1},
              {"mouse up 640 360", 1}},
             {"enter", "down", "up"}}),
    [](const auto& info) {
        std::string n;
        for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

// The pointer a finger leaves: at the finger for the frame it lifts, then
// gone, until the mouse moves again.
TEST_F(FingerPointer, PointerStaysForTheLiftFrameOnly) {
    InputFeed::MouseMove({100, 100});
    Frames(1);
    EXPECT_TRUE(Pointer::Current().present);
    InputFeed::TouchDown(0, {300, 200});
    Frames(1);
    EXPECT_EQ(Pointer::Current().position, Vec2(300, 200));
    InputFeed::MouseMove({110, 100});  // the mouse does not take over from a finger
    Frames(1);
    EXPECT_EQ(Pointer::Current().position, Vec2(300, 200));
    InputFeed::TouchUp(0, {310, 200});
    Frames(1);
    EXPECT_TRUE(Pointer::Current().present);
    EXPECT_TRUE(Pointer::Current().released);
    EXPECT_EQ(Pointer::Current().position, Vec2(310, 200));
    Frames(1);
    EXPECT_FALSE(Pointer::Current().present);
    InputFeed::MouseMove({120, 100});
    Frames(1);
    EXPECT_TRUE(Pointer::Current().present);
    EXPECT_EQ(Pointer::Current().position, Vec2(120, 100));
}

}  // namespace
