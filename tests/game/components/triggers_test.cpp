// Click and zone triggers driven by real pointer frames and a player body
// walking through trigger zones.
#include "components_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/render/texture.h"
#include "game/components/triggers.h"

using namespace eng;
using components_test::ComponentTest;
using components_test::PlayerText;

namespace {

using TriggerTest = ComponentTest;

// A clickable box at the origin carrying `component`, beside `extra` objects.
std::string ButtonRoom(const std::string& component, const std::string& extra = "") {
    // The box is 1 by 1 under a scale of 2, so it covers -1 to 1 on both axes. The text is pasted
    // in as it stands: a second component can follow in `component` after a line break and six
    // spaces, and `extra` holds further root objects indented by two. The indentation must fit,
    // since it decides where the pasted text belongs.
    return "objects:\n  - name: button\n    scale: [2, 2, 1]\n    components:\n      - BoxCollider2D: { size: [1, 1] "
           "}\n"
           "      - " +
           component + "\n" + extra;
}

// _i1 is the table index, _i1Num the amount and _greatEqualLess the mode. The sign of the mode
// picks between adding, setting and subtracting.
TEST_F(TriggerTest, PressesWriteTheTableByMode) {
    struct Case {
        int mode, num, presses, start, expected;
    };
    // Mode 7 with amount 2 takes 1 to 3 and then to 5, so the size of the mode plays no part. Mode
    // -1 goes 0, -1, -2, -3. Mode 0 turns 9 into 4 on the first press and leaves it there.
    const Case cases[] = {
        {1, 1, 3, 0, 3},  // a positive mode counts presses
        {7, 2, 2, 1, 5},
        {-1, 1, 3, 0, -3},  // nothing clamps
        {0, 4, 3, 9, 4},    // set: repeats leave the value
    };
    Manager();
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " num " << c.num);
        // The manager and its table outlive each Open, so the start value has to be written anew
        // for every case. Otherwise the second case would begin with the 3 left by the first.
        Entry(20) = c.start;
        Open(ButtonRoom("click_changeGM: { _i1: 20, _i1Num: " + std::to_string(c.num) +
                        ", _greatEqualLess: " + std::to_string(c.mode) + " }"));
        for (int i = 0; i < c.presses; ++i) Click({0, 0});
        EXPECT_EQ(Entry(20), c.expected);
    }
    Click({3, 3});  // a press elsewhere does nothing
    EXPECT_EQ(Entry(20), 4);
}

TEST_F(TriggerTest, TableValuePicksTheObjectToShow) {
    std::string picks = "  - name: picks\n    children:\n";
    for (int i = 0; i < 10; ++i) picks += "      - { name: p" + std::to_string(i) + ", active: false }\n";
    std::string fields = "clickGMShowObject: { _i: 30";
    // Slot 5 is left unset on purpose, to have a value inside the range with no object behind it.
    for (int i = 0; i < 10; ++i)
        if (i != 5) fields += ", _gameObject" + std::to_string(i) + ": picks/p" + std::to_string(i);
    fields += " }";
    Manager();
    Open(ButtonRoom(fields, picks));
    struct Case {
        int value;
        const char* shows;  // nullptr: nothing new
    };
    // 0 and 9 are the two ends of the range, 10 and -1 lie just outside it, and 5 meets the empty
    // slot. The last three must change nothing. The room stays open throughout, so objects shown
    // by one case are still shown in the next.
    const Case cases[] = {{0, "picks/p0"}, {9, "picks/p9"}, {10, nullptr}, {-1, nullptr}, {5, nullptr}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.value);
        int before = 0;
        for (auto& ch : Obj("picks")->children()) before += ch->activeSelf();
        Entry(30) = c.value;
        Click({0, 0});
        int after = 0;
        for (auto& ch : Obj("picks")->children()) after += ch->activeSelf();
        // Comparing counts also catches a wrong or additional object being shown. The count goes
        // from 0 to 1 for value 0, from 1 to 2 for value 9, and then stays at 2.
        EXPECT_EQ(after, before + (c.shows ? 1 : 0));
        if (c.shows) {
            EXPECT_TRUE(Shown(c.shows));
        }
    }
    EXPECT_TRUE(Shown("picks/p0"));  // earlier picks stay
}

TEST_F(TriggerTest, PressAndRelease) {
    struct Case {
        const char* component;
        const char* watched;
        bool afterPress, afterRelease;
    };
    const std::string extra =
        "  - { name: lamp, active: false }\n  - name: box\n    children: [ { name: a }, { name: b } ]\n";
    // _hide and _showAgain make the release undo the press; without them the press is final. When
    // no _gameObject is given, clickHideObject hides the button itself, and a hidden button
    // doesn't get the release that would bring it back, while clickHideAllObject leaves the button
    // alone. mouseUp_hideGameObject acts on the release only. OnMouseDownHideObject leaves the box
    // shown at both moments, whatever its name suggests.
    const Case cases[] = {
        {"clickShowObject: { _gameObject: lamp }", "lamp", true, true},
        {"clickShowObject: { _gameObject: lamp, _hide: true }", "lamp", true, false},
        {"clickHideObject: { _gameObject: box, _showAgain: true }", "box", false, true},
        {"clickHideObject: { _showAgain: true }", "button", false, false},  // the release never arrives
        {"clickHideAllObject: { _gameObject: box }", "box/b", false, false},
        {"clickHideAllObject: {}", "button", true, true},
        {"clickSetActiveFalse: {}", "button", false, false},
        {"mouseUp_hideGameObject: { _gameObject: box }", "box", true, false},
        {"OnMouseDownHideObject: { _gameObject: box }", "box", true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        // The room is opened afresh for each case, so the lamp starts hidden and the box shown
        // regardless of what the last case did.
        Open(ButtonRoom(c.component, extra));
        Frames(1);
        Press({0, 0});
        EXPECT_EQ(Shown(c.watched), c.afterPress);
        Release({0, 0});
        EXPECT_EQ(Shown(c.watched), c.afterRelease);
    }
}

// Holding multiplies all three axes by 1.2, so (2, 2, 1) becomes (2.4, 2.4, 1.2). The scale to go
// back to is the one the object started with and not the one it had at the press: after being set
// to (3, 3, 1) from outside, a click still ends at (2, 2, 1).
TEST_F(TriggerTest, ZoomEnlargesWhileHeldAndRestoresTheStartScale) {
    Open(ButtonRoom("click_Zoom: {}"));
    Frames(1);
    Press({0, 0});
    EXPECT_EQ(Obj("button")->transform().localScale(), (Vec3{2.4f, 2.4f, 1.2f}));
    Release({0, 0});
    EXPECT_EQ(Obj("button")->transform().localScale(), (Vec3{2, 2, 1}));
    Obj("button")->transform().SetLocalScale({3, 3, 1});  // changed by someone else
    Click({0, 0});
    EXPECT_EQ(Obj("button")->transform().localScale(), (Vec3{2, 2, 1}));
}

// Gives the manager its cursor images, using one texture for the normal cursor and one for all
// three hand frames. Since the frames are the same texture, a test can compare against `hand` at
// any time, whichever frame of the animation is up.
class HoverTest : public TriggerTest {
public:
    void SetUp() override {
        // The base set-up comes first and Manager() next, because gm() is dereferenced right
        // after.
        TriggerTest::SetUp();
        Manager();
        gm()->_mouseImage1 = normal;
        gm()->_mouseImage_point_1 = hand;
        gm()->_mouseImage_point_2 = gm()->_mouseImage_point_3 = hand;
        gm()->_mouseImage = normal;
    }
    // Two blank textures are enough: shared pointers compare by address, so the tests only ask
    // which of the two is in use.
    std::shared_ptr<Texture> normal = std::make_shared<Texture>(), hand = std::make_shared<Texture>();
};

TEST_F(HoverTest, HoverShowsTheHandAndEnlargesUntilThePointerLeaves) {
    Open(ButtonRoom("clickChangeMouse: {}"));
    Frames(1);
    PointerAt({0, 0}, false, false);
    EXPECT_EQ(gm()->_mouseImage, hand);
    EXPECT_EQ(Obj("button")->transform().localScale(), (Vec3{2.4f, 2.4f, 1.2f}));
    Wait(0.5f);
    EXPECT_EQ(gm()->_mouseImage, hand);  // the hand animates while over
    PointerAt({5, 5}, false, false);
    EXPECT_EQ(gm()->_mouseImage, normal);
    EXPECT_EQ(Obj("button")->transform().localScale(), (Vec3{2, 2, 1}));

    // Hidden while hovered: cursor and scale come back.
    PointerAt({0, 0}, false, false);
    // The pointer is still over the button here, so the cursor and scale come back because of the
    // hiding and not because the pointer left. isEnter has to be cleared as well, or the component
    // would go on believing it is hovered.
    SetShown("button", false);
    EXPECT_EQ(gm()->_mouseImage, normal);
    EXPECT_EQ(Obj("button")->transform().localScale(), (Vec3{2, 2, 1}));
    EXPECT_FALSE(Comp<clickChangeMouse>("button")->isEnter);
}

// Both components would enlarge the same object, so after the first frame the hover one is found
// switched off. Hovering then changes neither cursor nor scale. The second component is passed
// inside the same string, with its own line break and indentation.
TEST_F(HoverTest, HoverGivesWayToTheZoomOfTheSameObject) {
    Open(ButtonRoom("clickChangeMouse: {}\n      - click_Zoom: {}"));
    Frames(1);
    EXPECT_FALSE(Comp<clickChangeMouse>("button")->enabled());
    PointerAt({0, 0}, false, false);
    EXPECT_EQ(gm()->_mouseImage, normal);
    EXPECT_EQ(Obj("button")->transform().localScale(), (Vec3{2, 2, 1}));
}

TEST_F(TriggerTest, DraggedObjectFollowsThePointerAndSpringsBack) {
    // ButtonRoom ends with a line break and nothing after the button, so a line indented by four
    // spaces still belongs to the button and sets its position.
    Open(ButtonRoom("clickFollowMouse: {}") + "    position: [1, 1, 4]\n");
    Frames(1);
    // The press lands on the button's centre. From there the object takes x and y from the pointer
    // and keeps its own z of 4, and the release puts it back where it started.
    Press({1, 1});
    for (Vec2 at : {Vec2{2, 1}, Vec2{4, -2}, Vec2{-3, 3}}) {
        PointerAt(at, false, false);
        EXPECT_EQ(Obj("button")->transform().position(), (Vec3{at.x, at.y, 4}));
    }
    Release({-3, 3});
    EXPECT_EQ(Obj("button")->transform().position(), (Vec3{1, 1, 4}));
}

// ---- zones ------------------------------------------------------------------

std::string ZoneRoom(const std::string& component, const std::string& walkers = PlayerText()) {
    // The zone is a 2 by 2 trigger at the origin, reaching from -1 to 1, and the lamp is a hidden
    // root object of its own. The walkers' text is appended as it stands, so it must be root
    // objects too.
    return "objects:\n  - { name: lamp, active: false }\n  - name: zone\n    components:\n"
           "      - BoxCollider2D: { size: [2, 2], isTrigger: true }\n      - " +
           component + "\n" + walkers;
}

// Each walker goes to the origin, inside the zone, and then to x = -10, well past its edge at -1.
// The lamp is checked after each move.
TEST_F(TriggerTest, ZonesShowAndHideForTheMatchingWalker) {
    struct Case {
        const char* component;
        const char* walker;  // name/tag of who walks in and out
        bool inside, after;
    };
    const Case cases[] = {
        {"collTagShowObject: { _tag: Player, _gameObject: lamp }", "cat2/Player", true, false},
        {"collTagShowObject: { _tag: Player, _gameObject: lamp }", "dog/Untagged", false, false},
        {"collNameHideObject: { _colliderName: cat2, _gameObject: lamp }", "cat2/Player", false, false},
        {"collNameHideObject: { _colliderName: cat2, _gameObject: lamp, _showAgain: true }", "cat2/Player", false,
         true},
        {"collNameHideObject: { _colliderName: cat2, _gameObject: lamp }", "Cat2/Player", true, true},  // exact name
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " by " + c.walker);
        std::string w = c.walker;
        // Splits at the slash: "cat2/Player" gives the name cat2 and the tag Player.
        std::string name = w.substr(0, w.find('/')), tag = w.substr(w.find('/') + 1);
        Open(ZoneRoom(c.component, PlayerText(name, tag)));
        // The room authors the lamp hidden, which would make the hiding cases pass without any
        // effect, so it is shown first. The search is case-sensitive and finds the capital H in
        // collNameHideObject.
        if (std::string(c.component).find("Hide") != std::string::npos) SetShown("lamp", true);
        MoveTo(name, {0, 0});
        EXPECT_EQ(Shown("lamp"), c.inside);
        MoveTo(name, {-10, 0});
        EXPECT_EQ(Shown("lamp"), c.after);
    }
}

// The entry is compared on the way in and again on the way out, so a change while the walker is
// inside decides whether leaving has any effect.
TEST_F(TriggerTest, GameStateZoneActsOnlyWhileTheEntryMatches) {
    Manager();
    Entry(40) = 1;
    Open(ZoneRoom("collGMShowObject: { _i: 40, _iNum: 1, _gameObject: lamp }"));
    SetShown("lamp", true);
    Frames(1);
    EXPECT_FALSE(Shown("lamp"));  // hidden at the start, whatever the table says
    MoveTo("cat2", {0, 0});
    EXPECT_TRUE(Shown("lamp"));
    Entry(40) = 2;  // changed meanwhile: walking out leaves it shown
    MoveTo("cat2", {-10, 0});
    EXPECT_TRUE(Shown("lamp"));
    // Walking in with the entry at 2 does nothing, and the lamp is still shown from before. With
    // the entry back at 1, walking out hides it.
    MoveTo("cat2", {0, 0});
    Entry(40) = 1;
    MoveTo("cat2", {-10, 0});
    EXPECT_FALSE(Shown("lamp"));
    Entry(40) = 0;
    MoveTo("cat2", {0, 0});
    EXPECT_FALSE(Shown("lamp"));
}

TEST_F(TriggerTest, DelayedZoneShowsOnlyWhenTheWalkerStays) {
    struct Case {
        const char* component;
        float stay;  // seconds inside before walking out
        bool shownInside, shownAfter;
    };
    // Leaving early must cancel the wait, not just postpone it. With a delay of 0.5 the cat stays
    // 0.3 and the test waits 0.6 more, 0.9 in all, so a wait that had kept running would have
    // shown the lamp by then. With no delay given, 0.05 seconds is too short and 0.2 is enough.
    // _hide hides the lamp again when the walker leaves.
    const Case cases[] = {
        {"collNameShowObject: { _colliderName: cat2, _gameObject: lamp }", 0.05f, false, false},
        {"collNameShowObject: { _colliderName: cat2, _gameObject: lamp }", 0.2f, true, true},
        {"collNameShowObject: { _colliderName: cat2, _gameObject: lamp, _hide: true }", 0.2f, true, false},
        {"collNameShowObject: { _colliderName: cat2, _gameObject: lamp, _watingTime: 0.5 }", 0.3f, false, false},
        {"collNameWaitingShowObject: { _colliderName: cat2, _gameObject: lamp, _waitingTime: 0.3 }", 0.2f, false,
         false},
        {"collNameWaitingShowObject: { _colliderName: cat2, _gameObject: lamp, _waitingTime: 0.3 }", 0.5f, true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.component << " stay " << c.stay);
        Open(ZoneRoom(c.component));
        MoveTo("cat2", {0, 0});
        Wait(c.stay);
        EXPECT_EQ(Shown("lamp"), c.shownInside);
        MoveTo("cat2", {-10, 0});
        Wait(0.6f);
        EXPECT_EQ(Shown("lamp"), c.shownAfter);
    }
}

// The zone object stays active and the cat stays inside, so switching off the component alone has
// to end the wait. Half a second is well past its 0.3.
TEST_F(TriggerTest, SwitchingTheWaitingZoneOffEndsItsWait) {
    Open(ZoneRoom("collNameWaitingShowObject: { _colliderName: cat2, _gameObject: lamp, _waitingTime: 0.3 }"));
    MoveTo("cat2", {0, 0});
    Comp<collNameWaitingShowObject>("zone")->SetEnabled(false);
    Wait(0.5f);
    EXPECT_FALSE(Shown("lamp"));
}

TEST_F(TriggerTest, NamedZoneWritesTheTableAndMovesTheWalker) {
    Manager();
    Open(
        ZoneRoom("collNameChangeGM: { _colliderName: cat2, _i1: 50, _i1Num: 6 }\n"
                 "      - collNameChangePosition: { _colliderName: cat2, _position: [7, 8, 1] }"));
    MoveTo("cat2", {0, 0});
    EXPECT_EQ(Entry(50), 6);
    // The entry is checked straight after the walk, the position only after three more frames.
    // Only x and y are compared, leaving the authored z of 1 out of it.
    Frames(3);
    EXPECT_EQ(Obj("cat2")->transform().position().xy(), (Vec2{7, 8}));

    // Reset because the table still holds the 6 from the first room. With _collider set, walking
    // into this trigger must leave the entry at 0.
    Entry(50) = 0;
    Open(ZoneRoom("collNameChangeGM: { _colliderName: cat2, _i1: 50, _i1Num: 6, _collider: true }"));
    MoveTo("cat2", {0, 0});
    EXPECT_EQ(Entry(50), 0);
}

// ---- collider switches ------------------------------------------------------

TEST_F(TriggerTest, ColliderSwitchesActOnTheFirstOfEachKind) {
    // The switch objects start inactive, so showing or hiding them later is what fires their
    // components. The thing carries two boxes to show that only the first of a kind is touched,
    // and the bare object has no colliders at all, so the component aimed at it must cope with
    // finding none.
    Open(R"(
objects:
  - name: thing
    components:
      - BoxCollider2D: {}
      - BoxCollider2D: {}
      - PolygonCollider2D: {}
      - CircleCollider2D: {}
      - EdgeCollider2D: {}
  - name: bare
  - name: off
    active: false
    components:
      - OnEn_hideCollider: { _player: thing }
      - OnEn_hideCollider: { _player: bare }
  - name: on
    active: false
    components:
      - OnDis_showCollider: { _player: thing }
  - name: shift
    active: false
    components:
      - OnEn_ChangeCollPosition: { _object: thing, _EnOffset: [1, 2], _DisOffset: [-1, 0] }
  - name: shiftOnEnableOnly
    active: false
    components:
      - OnEn_ChangeCollPosition: { _object: thing, _EnOffset: [3, 3], _OnDis: false }
)");
    auto colliders = Obj("thing")->GetComponents<Collider2D>();
    // The checks below index this list in authored order: two boxes, then polygon, circle and
    // edge. A wrong size has to stop the test before that.
    ASSERT_EQ(colliders.size(), 5u);
    SetShown("off", true);
    std::vector<bool> on;
    for (auto* c : colliders) on.push_back(c->enabled());
    EXPECT_EQ(on, (std::vector<bool>{false, true, false, false, false}));  // the second box is not the first

    SetShown("on", true);
    // Showing this object changes nothing, because its component acts when it is hidden. Index 1
    // is missing from the loop below as the second box was never switched off.
    EXPECT_FALSE(colliders[0]->enabled());
    SetShown("on", false);
    for (auto* c : {colliders[0], colliders[2], colliders[3], colliders[4]}) EXPECT_TRUE(c->enabled());

    SetShown("shift", true);
    EXPECT_EQ(colliders[0]->offset, (Vec2{1, 2}));
    EXPECT_EQ(colliders[4]->offset, (Vec2{1, 2}));
    EXPECT_EQ(colliders[1]->offset, (Vec2{0, 0}));
    SetShown("shift", false);
    EXPECT_EQ(colliders[3]->offset, (Vec2{-1, 0}));
    SetShown("shiftOnEnableOnly", true);
    SetShown("shiftOnEnableOnly", false);
    // With _OnDis false, hiding leaves the offset from enabling in place, so (3, 3) survives.
    EXPECT_EQ(colliders[2]->offset, (Vec2{3, 3}));
}

// The mode adds 1 for each press, so a second press that still got through would leave 2 instead
// of 1.
TEST_F(TriggerTest, ClicksStopWhenTheCollidersAreSwitchedOff) {
    Manager();
    Open(ButtonRoom(
        "click_changeGM: { _i1: 60, _i1Num: 1, _greatEqualLess: 1 }",
        "  - name: lock\n    active: false\n    components: [ { OnEn_hideCollider: { _player: button } } ]\n"));
    Click({0, 0});
    SetShown("lock", true);
    Click({0, 0});
    EXPECT_EQ(Entry(60), 1);
}

// The first click has no expectation of its own: getting past it without a fault is the check. The
// second has a manager but an index outside the table, and must be answered with a log message
// naming that index.
TEST_F(TriggerTest, PressesWithoutAManagerOrOutsideTheTableDoNothing) {
    Open(ButtonRoom("click_changeGM: { _i1: 1, _i1Num: 1 }"));
    Click({0, 0});  // no manager: nothing, no fault
    Manager();
    Open(ButtonRoom("click_changeGM: { _i1: 251, _i1Num: 1 }"));
    Click({0, 0});
    EXPECT_TRUE(log.Contains("游戏状态下标越界: 251"));
}

}  // namespace
