// The laboratory's experiment: picks with the pointer and the pad, the rat's
// reaction to each mixture, the reward, the window closing after the fourth
// wrong mixture and opening afresh, and the shelf's pad selection.
#include <string>

#include "engine/anim/animator.h"
#include "engine/input/input_feed.h"
#include "game/components/components_fixture.h"
#include "game/components/motion.h"
#include "game/puzzles/poison_experiment/poison_experiment.h"
#include "game/puzzles/puzzle_input.h"

using components_test::ComponentTest;
using puzzle_test::PadInHand;
using puzzle_test::PadPress;
using puzzle_test::Stick;

namespace {

// The rat's reactions as states of a small controller.
constexpr const char* kRatAnim = R"(states:
  idle: { loop: true }
  injection: { loop: false }
  die: { loop: false }
  dieing: { loop: false }
  notDie: { loop: false }
  fury: { loop: false }
)";

// Bottles "1" to "6" in two rows of three, at x = 2 * (i % 3), y = -2 * (i / 3).
std::string WindowText() {
    // Depth in this text is given by its indentation alone, so each appended piece has to carry
    // the spaces of its own level; two spaces lost would hang a node on the wrong parent and break
    // the paths the tests look up.
    std::string s =
        "objects:\n  - name: window\n    active: false\n    components:\n      - sc30_experiment: {}\n"
        "    children:\n      - name: bottle\n        children:\n";
    // Taking i = 4: the name is "5", x = 2 * (4 % 3) = 2 and y = -2 * (4 / 3) = -2. The button
    // below it has no position of its own, so its 1 by 1 trigger is centred on the bottle, where
    // BottleAt aims.
    for (int i = 0; i < 6; ++i)
        s += "          - name: \"" + std::to_string(i + 1) + "\"\n            position: [" +
             std::to_string(2 * (i % 3)) + ", " + std::to_string(-2 * (i / 3)) +
             ", 0]\n            children:\n              - name: button\n                components:\n"
             "                  - BoxCollider2D: { size: [1, 1], isTrigger: true }\n"
             "                  - sc30_experimentBottleButton: { _manager: window }\n"
             "                children:\n                  - { name: frame, active: false }\n"
             "                  - { name: ok, active: false }\n";
    s += "      - name: syringe\n        children: [ { name: syringe, active: false } ]\n";
    s += "      - name: MoveSyringe\n        children:\n";
    // One child for each of the four rounds, named by the round's number; the rats below follow
    // the same numbering, which Rat(round) relies on.
    for (int n = 1; n <= 4; ++n) s += "          - { name: \"" + std::to_string(n) + "\", active: false }\n";
    s += "      - name: mouse\n        children:\n";
    for (int n = 1; n <= 4; ++n)
        s += "          - name: \"" + std::to_string(n) +
             "\"\n            children:\n              - name: 030_mouseBig\n                components:\n"
             "                  - Animator: { controller: anim/rat }\n";
    s += "      - name: getSyringe\n        children: [ { name: reward, active: false } ]\n";
    // The bottles' triggers end at x = 4.5, so a click at (9, 0) meets only this button.
    s += "      - name: close\n        position: [9, 0, 0]\n        components:\n"
         "          - BoxCollider2D: { size: [1, 1], isTrigger: true }\n          - sc30_experimentButtonX: { "
         "_manager: window }\n";
    return s;
}

// Must agree with the positions in WindowText. Numbers start at 1: bottle 5 gives (5 - 1) % 3 = 1,
// so x = 2, and (5 - 1) / 3 = 1, so y = -2.
eng::Vec2 BottleAt(int number) { return {2.f * ((number - 1) % 3), -2.f * ((number - 1) / 3)}; }

class PoisonTest : public ComponentTest {
public:
    // The controller is written before a scene is opened, since the rats' Animators name it in the
    // window's text. Control type 0 is the pointer; the pad test changes it to 1 after opening.
    void SetUp() override {
        ComponentTest::SetUp();
        assets.Write("anim/rat.yaml", kRatAnim);
        Manager();
        gm()->_ControlType = 0;
    }
    // Builds the room anew from text, so a test may call it repeatedly and start each time with
    // the first rat and no picks. The window is inactive in the text and is shown here, followed
    // by one frame.
    void OpenWindow() {
        Open(WindowText());
        SetShown("window", true);
        Frames(1);
    }
    sc30_experiment* W() { return Comp<sc30_experiment>("window"); }
    std::string Rat(int n) {
        return Comp<eng::Animator>("window/mouse/" + std::to_string(n) + "/030_mouseBig")->currentState();
    }
    // Clicks one bottle at a time in the given order. Four frames at 60 a second are about 0.067
    // s, so the recount has seen one click before the next arrives.
    void Pick(std::initializer_list<int> numbers) {
        for (int n : numbers) {
            Click(BottleAt(n));
            Frames(4);  // past the 0.05 s recount
        }
    }
    // From the third pick to the reaction: 2 + 2 + 5 s, then the 4 s it shows.
    void ToReaction() { Wait(9.1f); }
    // Follows ToReaction: 4 s of reaction and 0.1 s of margin. Together the two waits take 13.2 s
    // from the third pick.
    void ToNextRound() { Wait(4.1f); }
};

// The recipe is bottles 2, 4 and 6. {1, 3, 5} holds none of them and gives "die", {2, 3, 5} holds
// one, {4, 6, 1} two, and {6, 2, 4} all three in another order, which still gives "fury".
TEST_F(PoisonTest, EachMixtureShowsHowManyPicksBelongToTheRecipe) {
    struct Case {
        std::initializer_list<int> picks;
        const char* reaction;
    };
    const Case cases[] = {{{1, 3, 5}, "die"}, {{2, 3, 5}, "dieing"}, {{4, 6, 1}, "notDie"}, {{6, 2, 4}, "fury"}};
    for (const Case& c : cases) {
        OpenWindow();
        Pick(c.picks);
        EXPECT_FALSE(W()->_canCompose);
        EXPECT_TRUE(Shown("window/syringe/syringe"));
        // Walks through the stages one by one: at 2.1 s the moving syringe is out, at 4.1 s the
        // still one is gone and the rat is being injected, at 9.1 s the reaction shows. The extra
        // 0.1 s keeps each check behind its change.
        Wait(2.1f);
        EXPECT_TRUE(Shown("window/MoveSyringe/1"));
        Wait(2);
        EXPECT_FALSE(Shown("window/syringe/syringe"));
        EXPECT_EQ(Rat(1), "injection");
        Wait(5);
        // The first pick is printed to tell the cases apart; 1, 2, 4 and 6 differ.
        EXPECT_EQ(Rat(1), c.reaction) << *c.picks.begin();
    }
}

TEST_F(PoisonTest, TheRightMixtureShowsTheRewardAndPickingStaysClosed) {
    OpenWindow();
    Pick({2, 4, 6});
    // At 9.1 s the rat has only begun to react, so the reward must still be hidden; it appears
    // once the 4 s of reaction are over.
    ToReaction();
    EXPECT_FALSE(Shown("window/getSyringe/reward"));
    ToNextRound();
    EXPECT_TRUE(Shown("window/getSyringe/reward"));
    // Far longer than the 13.2 s of a whole round, so a picking phase that reopened late would be
    // caught here.
    Wait(25);
    EXPECT_FALSE(W()->_canCompose);
    EXPECT_TRUE(Shown("window"));
    Click({9, 0});  // the close button waits for picking, which never reopens
    EXPECT_TRUE(Shown("window"));
}

TEST_F(PoisonTest, PointerPicksUndoAndAFourthIsRefused) {
    OpenWindow();
    // The second click comes after a recount, so it acts as a separate press and takes the pick
    // back, together with the bottle's ok mark.
    Pick({1, 1});  // picked and undone
    EXPECT_EQ(W()->PickedNow(), 0);
    EXPECT_FALSE(Shown("window/bottle/1/button/ok"));
    Pick({1, 2});
    EXPECT_TRUE(Shown("window/bottle/2/button/ok"));
    // Two presses within one recount: only one becomes the third pick.
    Click(BottleAt(3));
    Click(BottleAt(4));
    Frames(4);
    // Bottles 1 and 2 were already picked, so two more would make four. The count stops at 3, and
    // the third pick starts the mixture by itself, which raises _injectionCount to 1.
    EXPECT_EQ(W()->PickedNow(), 3);
    EXPECT_EQ(W()->_injectionCount, 1);
    Pick({5});
    EXPECT_EQ(W()->PickedNow(), 3);
}

TEST_F(PoisonTest, FourWrongMixturesCloseTheWindowAndReopeningGivesFourMore) {
    OpenWindow();
    // The same wrong mixture is given each time, so only the round number changes. ASSERT stops
    // the test if picking is closed, because the picks that follow would then be ignored.
    for (int round = 1; round <= 4; ++round) {
        ASSERT_TRUE(W()->_canCompose) << round;
        // The close button does nothing while a mixture is on its way.
        Pick({1, 3, 5});
        Click({9, 0});
        EXPECT_TRUE(Shown("window"));
        ToReaction();
        // Each round has its own rat, so the result is read from the one with the round's number.
        EXPECT_EQ(Rat(round), "die");
        ToNextRound();
        // After rounds 1 to 3 the picks are cleared for the next mixture. After the fourth the
        // window is closed instead, so the count isn't checked there.
        if (round < 4) {
            EXPECT_EQ(W()->PickedNow(), 0);
        }
    }
    EXPECT_FALSE(Shown("window"));
    // Only the same window is shown again, with no new scene, so the cleared counter and the open
    // picking come from the window being shown.
    SetShown("window", true);
    Frames(2);
    EXPECT_TRUE(W()->_canCompose);
    EXPECT_EQ(W()->_injectionCount, 0);
    Pick({2, 4, 6});
    EXPECT_EQ(W()->_injectionCount, 1);
    Click({9, 0});
    EXPECT_TRUE(Shown("window"));
}

TEST_F(PoisonTest, TheCloseButtonClosesWhilePicking) {
    OpenWindow();
    // With one bottle picked no mixture is under way and picking is still open, which is the state
    // in which the close button works.
    Pick({1});
    Click({9, 0});
    EXPECT_FALSE(Shown("window"));
}

// The pad: the stick moves the frame over two rows of three, button 0 picks,
// button 1 closes.
TEST_F(PoisonTest, PadSelectionMovesOverTwoRowsPicksAndCloses) {
    PadInHand();
    OpenWindow();
    gm()->_ControlType = 1;
    using eng::PadAxis;
    struct Step {
        PadAxis axis;
        float v;
        int expect;
    };
    // The selection counts from 0, left to right and top to bottom. Up and down change it by 3 and
    // do nothing without a row there: 2 goes down to 5, and 5 stays. Left at 0 and right at 5 also
    // stay, but right from 2 runs on to 3, the start of the lower row.
    const Step steps[] = {{PadAxis::LeftX, -1, 0}, {PadAxis::LeftX, 1, 1},  {PadAxis::LeftX, 1, 2},
                          {PadAxis::LeftY, 1, 2},  {PadAxis::LeftY, -1, 5}, {PadAxis::LeftX, 1, 5},
                          {PadAxis::LeftY, -1, 5}, {PadAxis::LeftY, 1, 2},  {PadAxis::LeftX, 1, 3}};
    for (const Step& s : steps) {
        Stick(s.axis, s.v);
        gm()->_ControlType = 1;
        EXPECT_EQ(W()->_chooseNum, s.expect) << static_cast<int>(s.axis) << " " << s.v;
        EXPECT_TRUE(Shown("window/bottle/" + std::to_string(s.expect + 1) + "/button/frame"));
    }
    // The last step left the selection at index 3, which is bottle 4.
    PadPress(eng::PadButton::South);
    EXPECT_TRUE(W()->_bottleBool[3]);
    Wait(0.25f);
    PadPress(eng::PadButton::East);
    EXPECT_FALSE(Shown("window"));
}

// ---- the shelf ----------------------------------------------------------------

std::string ShelfText(float awayFrom = 99) {
    std::string s =
        "objects:\n  - name: examine\n    components:\n      - OnEn_MoveToPosition: {}\n"
        "      - OnEn_zoomObject: {}\n  - name: load\n    active: false\n"
        "  - name: back\n  - name: steered\n    components:\n      - sc30_syringe: {}\n"
        "  - name: shelf\n    active: false\n    components:\n      - sc30_handle:\n"
        "          _load: load\n          _Syringe: steered\n          _backButton: back\n          _bottle: [";
    for (int i = 0; i < 6; ++i) s += std::string(i ? ", " : "") + "b" + std::to_string(i + 1);
    s += "]\n";
    // Bottles stand at x = 0, 1.5, 3, 4.5, 6 and 7.5, and those at awayFrom or beyond move 10
    // further. With 6, bottles 5 and 6 go to 16 and 17.5; with -1 all six move; the default 99
    // moves none.
    for (int i = 0; i < 6; ++i) {
        float x = i * 1.5f;
        if (x >= awayFrom) x += 10;
        s += "  - name: b" + std::to_string(i + 1) + "\n    position: [" + std::to_string(x) +
             ", 0, 0]\n    components:\n      - sc30_clickChangeObject: { _gameObject: examine }\n"
             "    children: [ { name: light, active: false } ]\n";
    }
    return s;
}

class ShelfTest : public ComponentTest {
public:
    void SetUp() override {
        ComponentTest::SetUp();
        PadInHand();
        Manager();
        gm()->_ControlType = 1;
    }
    // One push and release of the stick, meant to move the selection by one bottle at most; the
    // sign of h gives the direction.
    void Step(float h) {
        Stick(eng::PadAxis::LeftX, h);
        gm()->_ControlType = 1;
    }
    int Count() { return Comp<sc30_handle>("shelf")->_count; }
};

TEST_F(ShelfTest, SelectionWrapsSkipsBottlesMovedAwayAndChoosesOne) {
    // Bottles 5 and 6 stand beyond x 8.5.
    Open(ShelfText(6));
    SetShown("shelf", true);
    Frames(2);
    // The syringe is active in the text, so it is the shelf that hides it on being shown.
    EXPECT_FALSE(Shown("steered"));
    // Indices count from 0. Left from 0 wraps past the absent 5 and 4 to 3; right from 3 skips
    // them again and lands on 0.
    const struct {
        float h;
        int expect;
    } steps[] = {{-1, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 0}};
    for (auto s : steps) {
        Step(s.h);
        EXPECT_EQ(Count(), s.expect);
        EXPECT_TRUE(Shown("b" + std::to_string(s.expect + 1) + "/light"));
    }
    EXPECT_FALSE(Shown("b1/light") && Shown("b4/light"));
    Step(1);  // on bottle 2
    PadPress(eng::PadButton::West);
    // The table gets the bottle's number, not its index: index 1 is stored as 2. The same press
    // hands b2 to both components of the examine object.
    EXPECT_EQ(Entry(122), 2);
    EXPECT_TRUE(Shown("load"));
    EXPECT_EQ(Comp<OnEn_MoveToPosition>("examine")->_player.get(), Obj("b2"));
    EXPECT_EQ(Comp<OnEn_zoomObject>("examine")->_gameObject.get(), Obj("b2"));
}

// The search for a bottle within reach has to end even when there is none: the index stays 0, no
// light goes on, and a press leaves entry 122 at 0.
TEST_F(ShelfTest, WithEveryBottleAwayTheSelectionStaysPut) {
    Open(ShelfText(-1));
    SetShown("shelf", true);
    Frames(2);
    Step(1);
    EXPECT_EQ(Count(), 0);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(Shown("b" + std::to_string(i) + "/light"));
    PadPress(eng::PadButton::West);
    EXPECT_EQ(Entry(122), 0);
}

TEST_F(ShelfTest, TheSteeredSyringeHoldsTheShelfUntilThreeSecondsAfterItHides) {
    Open(ShelfText());
    SetShown("shelf", true);
    Frames(2);
    SetShown("steered", true);
    // Sent as raw axis events because Stick lets go after two frames, while the syringe needs a
    // longer push. It starts at x = 0, and the tolerance accepts 0.89 to 1.11.
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 1);
    Frames(11);
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0);
    Frames(1);
    EXPECT_NEAR(Obj("steered")->transform().position().x, 1.0f, 0.11f);
    EXPECT_FALSE(Shown("back"));
    // The same push that moved the syringe must not have moved the shelf's selection.
    EXPECT_EQ(Count(), 0);
    SetShown("steered", false);
    // Step runs 17 frames, about 0.28 s, so its push falls between 1 and 1.3 s after hiding. The
    // next wait brings the total to about 3.5 s, past the 3 s hold, and the last one to 5.5 s,
    // past the further 2 s.
    Wait(1);
    Step(1);
    EXPECT_EQ(Count(), 0);  // still held
    Wait(2.2f);
    EXPECT_TRUE(Shown("back"));
    Wait(2);  // the 2 s lock after the syringe
    Step(1);
    EXPECT_EQ(Count(), 1);
}

}  // namespace
