// The showing and hiding components in small rooms: cached and plain show
// and hide, children and lookups, game-state conditions and polls, delays,
// fades, random children and object polls.
#include <cmath>
#include <set>
#include <sstream>

#include "components_fixture.h"
#include "engine/routines/time.h"
#include "game/components/component_helpers.h"

using namespace eng;
using components_test::ComponentTest;

namespace {

using VisibilityTest = ComponentTest;

// "carrier" holds the component and starts inactive; "target" is what it
// acts on, under "parent".
std::string CarrierRoom(const std::string& component, bool targetShown, bool parentShown = true) {
    // The component text is pasted after "- " in the carrier's list, so it must be a one-line
    // entry such as "OnEn_showObject: { ... }". Because the carrier starts inactive, nothing acts
    // while the room loads; the first SetShown on the carrier is its first enabling.
    return std::string("objects:\n  - name: parent\n    active: ") + (parentShown ? "true" : "false") +
           "\n    children:\n      - name: target\n        active: " + (targetShown ? "true" : "false") +
           "\n  - name: carrier\n    active: false\n    components:\n      - " + component + "\n";
}

TEST_F(VisibilityTest, ShowAndHideOnEnableAndDisable) {
    struct Case {
        const char* component;
        bool targetShown, afterEnable, afterDisable;
    };
    // The last two columns are the target's state after each half of one on/off cycle.
    // OnDis_hideObject, for instance, starts with the target shown, must leave it alone on enable
    // and hide it on disable: true, true, false. Rows without the _OnDis option check that
    // disabling does not undo the enable step.
    const Case cases[] = {
        {"OnEn_showObject: { _gameObject: parent/target }", false, true, true},
        {"OnEn_showObject: { _gameObject: parent/target, _OnDisHide: true }", false, true, false},
        {"OnEn_hideObject: { _gameObject: parent/target }", true, false, false},
        {"OnEn_hideObject: { _gameObject: parent/target, _OnDisShowBack: true }", true, false, true},
        {"OnEn_hideObject2: { _gameObject: parent/target, _OnDisShowBack: true }", true, false, true},
        {"OnDis_hideObject: { _gameObject: parent/target }", true, true, false},
        {"OnDis_ShowObject: { _gameObject1: parent/target }", false, false, true},
        {"OnEn_showObject: {}", false, false, false},  // no target: nothing, no fault
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        // Each row gets a newly opened room, so the state a previous component left on the target
        // cannot leak into the next row.
        Open(CarrierRoom(c.component, c.targetShown));
        SetShown("carrier", true);
        EXPECT_EQ(Shown("parent/target"), c.afterEnable);
        SetShown("carrier", false);
        EXPECT_EQ(Shown("parent/target"), c.afterDisable);
    }
}

// The cache follows the target whoever changes it; a target whose parent
// was hidden counts as hidden, so a cached hide leaves it switched on where
// a plain hide switches it off.
TEST_F(VisibilityTest, CachedShowAndHideFollowTheTargetsRealState) {
    Open(CarrierRoom("OnEn_showObject: { _gameObject: parent/target, _OnDisHide: true }", true));
    // The target is shown already, so this enabling changes nothing visible; it matters because
    // the component is now active when the next line changes the target behind its back.
    SetShown("carrier", true);
    SetShown("parent/target", false);  // hidden by someone else
    SetShown("carrier", false);        // cached hide of a hidden target: nothing
    SetShown("carrier", true);         // the cache saw it hidden: shown again
    EXPECT_TRUE(Shown("parent/target"));

    for (const char* kind : {"OnEn_hideObject", "OnEn_hideObject2"}) {
        SCOPED_TRACE(kind);
        Open(CarrierRoom(std::string(kind) + ": { _gameObject: parent/target }", true));
        SetShown("carrier", true);
        // Enabling has just hidden the target, so it is switched on again by hand. The disable
        // that follows has no _OnDisShowBack and leaves it on; it is there only so that the later
        // SetShown counts as a new enabling.
        SetShown("parent/target", true);
        SetShown("carrier", false);
        SetShown("parent", false);  // the target counts as hidden now
        SetShown("carrier", true);
        // Shown has to report the object's own switch here, not its visibility under the hidden
        // parent. OnEn_hideObject is the cached kind: it takes the target for hidden and leaves
        // the switch on. OnEn_hideObject2 switches it off regardless, so the expected value
        // differs by kind.
        EXPECT_EQ(Shown("parent/target"), std::string(kind) == "OnEn_hideObject");
    }
}

TEST_F(VisibilityTest, ChildrenAndLookups) {
    // Hiding all children reaches direct children only: box/a goes off while the switch of box/a/g
    // stays on. Showing by path touches the last object of the path alone, so "x/y" turns y on and
    // leaves x off. Rows that give no _ObjectName are looked up under the object called
    // FindObject.
    struct Case {
        const char* component;
        const char* shownAfter;   // objects expected shown, space separated
        const char* hiddenAfter;  // and hidden
        bool disableToo;
    };
    // box has children a (with grandchild g), b (hidden) and c; "FindObject"
    // has a hidden child x with a hidden grandchild y.
    const Case cases[] = {
        {"OnEn_hideAllObject: { _gameObject: box }", "box box/a/g", "box/a box/c", false},
        {"OnEn_hideAllObject: {}", "carrier/own", "carrier/own2", false},
        {"OnDis_hideAllObject: { _gameObject: box }", "box/a box/c", "", false},
        {"OnDis_hideAllObject: { _gameObject: box }", "box box/a/g", "box/a box/c", true},
        {"OnEn_FindObjectHide: { _objectName: box }", "", "box", false},
        {"OnEn_FindObjectHide: { _objectName: nowhere }", "box", "", false},
        {"OnEn_FindObjectShowChild: { _ChildName: x }", "FindObject/x", "FindObject/x/y", false},
        {"OnEn_FindObjectShowChild: { _ChildName: x/y }", "FindObject/x/y", "FindObject/x", false},
        {"OnEn_FindObjectShowChild: { _ObjectName: box, _ChildName: b }", "box/b", "", false},
        {"OnEn_FindObjectShowChild: { _ChildName: nothing }", "", "FindObject/x", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        // The raw text stops right after the last "- ", so the component of the row becomes the
        // carrier's only component. All the objects exist in every row, which lets a row also
        // check what its component must leave untouched.
        Open(std::string(R"(
objects:
  - name: box
    children:
      - { name: a, children: [ { name: g } ] }
      - { name: b, active: false }
      - { name: c }
  - name: FindObject
    children:
      - { name: x, active: false, children: [ { name: y, active: false } ] }
  - name: carrier
    active: false
    children: [ { name: own }, { name: own2, children: [ { name: deep } ] } ]
    components:
      - )") + c.component +
             "\n");
        SetShown("carrier", true);
        // the "own" cases: own children hidden, looked at from outside
        if (std::string(c.component) == "OnEn_hideAllObject: {}") {
            // With no _gameObject the carrier's own children are the ones hidden. "deep" keeps its
            // own switch because it is a grandchild. These three checks alone judge the row: the
            // continue skips the reading of its path lists.
            EXPECT_FALSE(Shown("carrier/own"));
            EXPECT_FALSE(Shown("carrier/own2"));
            EXPECT_TRUE(Shown("carrier/own2/deep"));
            continue;
        }
        // Rows with disableToo false stop after the enabling. That is how the first
        // OnDis_hideAllObject row proves that enabling alone hides nothing, while the second one
        // goes on to the disable and expects a and c off.
        if (c.disableToo) SetShown("carrier", false);
        // Extraction splits each list at spaces and fails at its end, so each loop runs once per
        // path. The path is streamed into the message because the trace names only the component.
        std::istringstream shown(c.shownAfter), hidden(c.hiddenAfter);
        for (std::string p; shown >> p;) EXPECT_TRUE(Shown(p)) << p;
        for (std::string p; hidden >> p;) EXPECT_FALSE(Shown(p)) << p;
    }
}

TEST_F(VisibilityTest, FoundObjectIsKeptInTheField) {
    Open(
        "objects:\n  - name: door\n  - name: carrier\n    components:\n      - OnEn_FindObjectHide: { _objectName: "
        "door }\n");
    // The room text sets only _objectName, so a filled _gameObject can come only from the
    // component's own lookup. The carrier is active from the start, so the enable step has already
    // run inside Open.
    EXPECT_EQ(Comp<OnEn_FindObjectHide>("carrier")->_gameObject.get(), Obj("door"));
    EXPECT_FALSE(Shown("door"));
}

TEST_F(VisibilityTest, SceneShowObjectComparesTheActiveScenesName) {
    for (const char* name : {"room", "other"}) {
        // The target appears for _sceneName "room" and stays hidden for "other", so the test
        // depends on Open giving the active scene the name "room". The one frame between the two
        // checks is what lets the start step run.
        Open(std::string("objects:\n  - { name: t, active: false }\n  - name: c\n    components:\n"
                         "      - sceneShowObject: { _gameObject: t, _sceneName: ") +
             name + " }\n");
        EXPECT_FALSE(Shown("t"));  // it waits for the start
        Frames(1);
        EXPECT_EQ(Shown("t"), std::string(name) == "room") << name;
    }
}

// ---- game-state conditions --------------------------------------------------

std::string ConditionRoom(const std::string& component, bool targetShown) {
    // Unlike CarrierRoom, the target sits at the root, so its path is just "target". The inactive
    // carrier gives a test time to fill the game-state entries before the condition is first
    // evaluated.
    return std::string("objects:\n  - name: target\n    active: ") + (targetShown ? "true" : "false") +
           "\n  - name: carrier\n    active: false\n    components:\n      - " + component + "\n";
}

TEST_F(VisibilityTest, EnableTimeConditionsByModeEntryAndFlag) {
    struct Case {
        const char* fields;  // of OnEn_GMShowObject, after the target
        int entry;
        bool targetShown, expected;
    };
    // Only the sign of _greatEqualLess counts: left out it means equal, 1 and 5 both mean greater,
    // -1 and -2 both mean less. With 5, entry 3 against _iNum 3 fails since 3 > 3 is false. With
    // -1, entry -6 against -5 holds. Index 250 is still accepted and 251 is not. An index outside
    // the table is not a failed condition: the -1 row has _hide set and the target still stays
    // shown.
    const Case cases[] = {
        {"_i: 7, _iNum: 3", 3, false, true},
        {"_i: 7, _iNum: 3", 4, false, false},
        {"_i: 7, _iNum: 3", 4, true, true},  // a failing condition without _hide does nothing
        {"_i: 7, _iNum: 3, _hide: true", 4, true, false},
        {"_i: 7, _iNum: 3, _greatEqualLess: 1", 4, false, true},
        {"_i: 7, _iNum: 3, _greatEqualLess: 5", 3, false, false},  // strictly greater
        {"_i: 7, _iNum: 3, _greatEqualLess: -1", 2, false, true},
        {"_i: 7, _iNum: 3, _greatEqualLess: -2, _hide: true", 3, true, false},
        {"_i: 250, _iNum: -5, _greatEqualLess: -1", -6, false, true},
        {"_i: 251, _iNum: 0", 0, false, false},  // outside the table: abandoned
        {"_i: -1, _iNum: 0, _hide: true", 0, true, true},
    };
    // One call serves all rows, so the cases rely on the manager and its table still being there
    // after each Open.
    Manager();
    for (auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // Both valid indices used by the rows get the value, so a row needs no column saying which
        // entry it reads. It is written before the enabling because these components test the
        // table at that moment.
        Entry(7) = Entry(250) = c.entry;
        Open(ConditionRoom(std::string("OnEn_GMShowObject: { _gameObject: target, ") + c.fields + " }", c.targetShown));
        SetShown("carrier", true);
        EXPECT_EQ(Shown("target"), c.expected);
    }
    // The log is not cleared between rows, so both messages can be looked for after the loop.
    EXPECT_TRUE(log.Contains("游戏状态下标越界: 251"));
    EXPECT_TRUE(log.Contains("游戏状态下标越界: -1"));
}

TEST_F(VisibilityTest, LookedUpConditionsHideOnEnableAndShowOnDisable) {
    Manager();
    Entry(9) = 2;
    Open(ConditionRoom("OnEn_GMhideObject: { _gameObject: target, _i: 9, _iNum: 2 }", true));
    SetShown("carrier", true);
    EXPECT_FALSE(Shown("target"));
    // The room text names no manager. The component must have found the object called gameManager
    // by itself and kept it in its field.
    EXPECT_EQ(Comp<OnEn_GMhideObject>("carrier")->_gameManager.get(), GameObject::Find("gameManager"));

    // Shows on disable while the entry is above, never hides.
    Open(ConditionRoom("OnDis_GMShowObject: { _gameObject: target, _i: 9, _iNum: 1, _greatEqualLess: 1 }", false));
    // The condition already holds here, 2 > 1, yet enabling must leave the target hidden; only the
    // disable below may show it.
    SetShown("carrier", true);
    EXPECT_FALSE(Shown("target"));
    SetShown("carrier", false);
    EXPECT_TRUE(Shown("target"));
    // Now 0 > 1 fails. The target is still shown from the previous round, so a component that
    // treated a failed condition as an order to hide would be caught by the last check.
    Entry(9) = 0;
    SetShown("carrier", true);
    SetShown("carrier", false);
    EXPECT_TRUE(Shown("target"));
}

TEST_F(VisibilityTest, WithoutAManagerTheGameStateComponentsDoNothing) {
    const char* components[] = {
        "OnEn_GMShowObject: { _gameObject: target, _hide: true }",
        "OnEn_GMhideObject: { _gameObject: target }",
        "Update_GMShowObject: { _gameObject: target, _greatEqualLess: 1 }",
        "Update_GMHideObject: { _gameObject: target }",
        "Update_GmShowHide: { _gameObject: target, _showOrHide: false }",
    };
    // No manager is created in this test. The target starts shown, so a component that read a
    // missing table as a failed or met condition and hid the target would be noticed.
    for (const char* c : components) {
        SCOPED_TRACE(c);
        Open(ConditionRoom(c, true));
        SetShown("carrier", true);
        // The enable-time kinds are finished by now; the extra time is for the Update_ kinds,
        // which could also act in a later poll.
        Wait(0.3f);
        EXPECT_TRUE(Shown("target"));
    }
    // Other log lines are accepted. Only an index message would fail, since it would mean that a
    // component got as far as checking its index without a manager.
    EXPECT_TRUE(log.entries.empty() || !log.Contains("越界"));
}

// In a non-zero mode an equal entry shows the target on enable and the
// first poll hides it in the same frame: its enable-time components run once.
TEST_F(VisibilityTest, UpdateShowObjectShowsAndHidesInOneFrameInANonZeroMode) {
    Manager();
    Entry(4) = 3;
    Open(R"(
objects:
  - name: target
    active: false
    components:
      - OnEn_changeGM: { _i1: 5, _i1Num: 1, _greatEqualLess: 1 }
  - name: carrier
    active: false
    components:
      - Update_GMShowObject: { _gameObject: target, _i: 4, _iNum: 3, _greatEqualLess: 1, _time: 0.1 }
)");
    SetShown("carrier", true);
    // The target's OnEn_changeGM is the witness. Entry 5 can become 1 only if the target was
    // really enabled, and the next line finds it hidden again without a frame having been run by
    // the test, so both changes happened inside SetShown.
    EXPECT_EQ(Entry(5), 1);
    EXPECT_FALSE(Shown("target"));

    // The poll follows the table.
    Entry(4) = 4;
    // The interval is 0.1, so 0.15 covers the next poll. In mode 1 the poll is strict: 4 > 3 shows
    // the target, and the return to 3 hides it, although the same equal value showed it at enable
    // time.
    Wait(0.15f);
    EXPECT_TRUE(Shown("target"));
    Entry(4) = 3;
    Wait(0.15f);
    EXPECT_FALSE(Shown("target"));
}

TEST_F(VisibilityTest, PollsEndOnAnIndexOutsideTheTableWithOneLogLine) {
    Manager();
    for (const char* c : {"Update_GMShowObject: { _gameObject: target, _i: 300 }",
                          "Update_GMHideObject: { _gameObject: target, _i: 300, _showAgain: true }",
                          "Update_GmShowHide: { _gameObject: target, _gm1: 1, _gm2: 300, _showHideAgain: true }"}) {
        SCOPED_TRACE(c);
        // The log gathers lines across rows, so without this the second row would count the
        // message of the first as well.
        log.entries.clear();
        Open(ConditionRoom(c, true));
        SetShown("carrier", true);
        // One second leaves room for many polls. A loop that logged and carried on would add a
        // line each time, and the count below would exceed 1.
        Wait(1);
        int lines = 0;
        // The comparison yields a bool that is added as 0 or 1, so this counts log entries
        // containing the message. In the Update_GmShowHide row only _gm2 is out of range, which
        // shows that the second index is checked too.
        for (auto& e : log.entries) lines += e.message.find("游戏状态下标越界: 300") != std::string::npos;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(Shown("target"));
    }
}

TEST_F(VisibilityTest, UpdateHideObjectPollsAndShowsAgain) {
    Manager();
    Open(ConditionRoom("Update_GMHideObject: { _gameObject: target, _i: 3, _iNum: 1, _time: 0.1, _showAgain: true }",
                       true));
    SetShown("carrier", true);
    EXPECT_TRUE(Shown("target"));
    Entry(3) = 1;
    // Each wait is longer than the 0.1 interval, so at least one poll sees the new entry. Entry 1
    // equals _iNum and hides; entry 0 does not, and _showAgain turns the target back on.
    Wait(0.15f);
    EXPECT_FALSE(Shown("target"));
    Entry(3) = 0;
    Wait(0.15f);
    EXPECT_TRUE(Shown("target"));

    // Empty target: its own object, whose hiding ends the poll.
    Entry(3) = 1;
    Open(ConditionRoom("Update_GMHideObject: { _i: 3, _iNum: 1, _showAgain: true }", true));
    SetShown("carrier", true);
    // No time has passed since the enabling, so the first poll must run within SetShown itself and
    // not after an interval.
    EXPECT_FALSE(Shown("carrier"));
    Entry(3) = 0;
    // In the first room the same change of the entry brought the target back. Here the poll
    // stopped together with its carrier, so nothing is left to act on _showAgain.
    Wait(0.3f);
    EXPECT_FALSE(Shown("carrier"));
}

TEST_F(VisibilityTest, TwoConditionsWithEntryZeroAsTheSecondReactToTheFirstAlone) {
    struct Case {
        int gm2, entry0, entry1, entry2;
        bool expected;
    };
    // Condition: entry 1 == 5 and (entry gm2 == 7, or gm2 is 0); show when
    // both hold, hide again otherwise.
    const Case cases[] = {
        {0, 0, 5, 0, true}, {0, 99, 5, 0, true}, {0, 7, 4, 7, false},
        {2, 0, 5, 7, true}, {2, 0, 5, 6, false}, {2, 0, 4, 7, false},
    };
    Manager();
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "gm2 " << c.gm2 << " entries " << c.entry0 << " " << c.entry1 << " " << c.entry2);
        Entry(0) = c.entry0;
        Entry(1) = c.entry1;
        Entry(2) = c.entry2;
        // The target starts in the opposite of the expected state, so every row needs a real
        // change: three rows must show it and three must hide it.
        Open(ConditionRoom("Update_GmShowHide: { _gameObject: target, _showOrHide: true, _gm1: 1, _gmNum1: 5, _gm2: " +
                               std::to_string(c.gm2) + ", _gmNum2: 7, _time: 0.1, _showHideAgain: true }",
                           !c.expected));
        SetShown("carrier", true);
        EXPECT_EQ(Shown("target"), !c.expected);  // the first test comes after one wait
        Wait(0.15f);
        EXPECT_EQ(Shown("target"), c.expected);
        auto* comp = Comp<Update_GmShowHide>("carrier");
        // _bool1 and _bool2 keep the results of the two conditions. When gm2 is 0 the second must
        // be stored as met, otherwise the first two rows would fail here even with the target
        // shown.
        EXPECT_EQ(comp->_bool1 && comp->_bool2, c.expected);
    }
}

// ---- delays -----------------------------------------------------------------

TEST_F(VisibilityTest, DelaysActAfterTheirTimeAndHideTheirOwnObject) {
    struct Case {
        const char* component;
        const char* watched;  // what changes after 0.5 s
        bool watchedAfter, ownAfter;
    };
    // Left out, _hideSelf switches the carrier off after the delay. In the fourth row it is false
    // and the carrier still goes off, because with no _gameObject the carrier is itself the object
    // to hide. Equal _a and _b leave the random delay no room, so it is 0.5 exactly.
    const Case cases[] = {
        {"OnEn_watingShowObject: { _gameObject: target, _watingTime: 0.5 }", "target", true, false},
        {"OnEn_watingShowObject: { _gameObject: target, _watingTime: 0.5, _hideSelf: false }", "target", true, true},
        {"OnEn_watingHideObject: { _gameObject: other, _watingTime: 0.5 }", "other", false, false},
        {"OnEn_watingHideObject: { _watingTime: 0.5, _hideSelf: false }", "carrier", false, false},
        {"OnEn_watingActiveFalse: { _watingTime: 0.5 }", "carrier", false, false},
        {"up_randomTimeShowObject: { _gameObject: target, _a: 0.5, _b: 0.5, _hideSelf: true }", "target", true, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        Open(std::string("objects:\n  - { name: target, active: false }\n  - { name: other }\n"
                         "  - name: carrier\n    components:\n      - ") +
             c.component + "\n");
        // The carrier is active in the room text, so its delay began inside Open. The two waits
        // bracket the end of the delay: nothing may have changed at 0.45 s, and everything must
        // have by 0.55 s.
        const bool before = Shown(c.watched);
        Wait(0.45f);
        EXPECT_EQ(Shown(c.watched), before);
        Wait(0.1f);
        EXPECT_EQ(Shown(c.watched), c.watchedAfter);
        EXPECT_EQ(Shown("carrier"), c.ownAfter);
    }
}

TEST_F(VisibilityTest, DeactivationEndsTheWaitAndTheNextEnablingStartsAfresh) {
    Open(
        "objects:\n  - { name: target, active: false }\n  - name: carrier\n    components:\n"
        "      - OnEn_watingShowObject: { _gameObject: target, _watingTime: 0.5, _hideSelf: false }\n");
    // 0.4 s of the 0.5 s delay pass before the carrier goes off. Had the wait gone on while it was
    // inactive, it would end 0.1 s into the next pause and the target would show.
    Wait(0.4f);
    SetShown("carrier", false);
    Wait(0.4f);
    EXPECT_FALSE(Shown("target"));
    SetShown("carrier", true);
    Wait(0.4f);
    EXPECT_FALSE(Shown("target"));  // 0.8 s since the first enabling, 0.4 since this one
    Wait(0.2f);
    EXPECT_TRUE(Shown("target"));
}

TEST_F(VisibilityTest, WaitsStandStillWhileTheTimeScaleIsZero) {
    Open("objects:\n  - name: carrier\n    components:\n      - OnEn_watingActiveFalse: { _watingTime: 0.2 }\n");
    // Wait(1) is five times the delay, so a wait measured in unscaled time would end here and hide
    // the carrier. The scale is global, so it has to be set back to 1 for the delay to run out.
    eng::Time::timeScale = 0;
    Wait(1);
    EXPECT_TRUE(Shown("carrier"));
    eng::Time::timeScale = 1;
    Wait(0.3f);
    EXPECT_FALSE(Shown("carrier"));
}

TEST_F(VisibilityTest, ChildrenAppearOneByOneTheFirstAfterOneInterval) {
    Open(R"(
objects:
  - name: row
    components:
      - OnEn_watingShowAllChild: { _watingTime: 0.2 }
    children:
      - { name: "0", active: false }
      - { name: "1", active: false }
      - { name: "2", active: false }
  - name: empty
    components:
      - OnEn_watingShowAllChild: { _watingTime: 0.2 }
)");
    // Shown gives a bool, so each child adds 0 or 1. Only the number is compared, not which
    // children are on.
    auto shownCount = [] {
        int n = 0;
        for (const char* c : {"row/0", "row/1", "row/2"}) n += Shown(c);
        return n;
    };
    EXPECT_EQ(shownCount(), 0);
    // One interval per round brings one more child. The extra frame leaves room for a wait that
    // falls due just at the end of the interval.
    for (int expected = 1; expected <= 3; ++expected) {
        Wait(0.2f);
        Frames(1);
        EXPECT_EQ(shownCount(), expected);
    }
    EXPECT_EQ(Comp<OnEn_watingShowAllChild>("row")->_count, 3);
    // A parent without children has to get through the same routine and end with a count of 0.
    EXPECT_EQ(Comp<OnEn_watingShowAllChild>("empty")->_count, 0);
}

TEST_F(VisibilityTest, StartWaitingActiveFalseHidesOnlyOnce) {
    Open("objects:\n  - name: carrier\n    components:\n      - Start_watingActiveFalse: { _watingTime: 0.1 }\n");
    Wait(0.2f);
    EXPECT_FALSE(Shown("carrier"));
    // The wait belongs to the start step, which runs once in a component's life. Enabling the
    // object again therefore begins no new wait, and it is still shown after five times the delay.
    SetShown("carrier", true);
    Wait(0.5f);
    EXPECT_TRUE(Shown("carrier"));
}

// ---- fades ------------------------------------------------------------------

// Alphas seen frame by frame on one renderer until they stop changing.
std::vector<float> Alphas(ComponentTest& t, const std::string& path, int frames = 40) {
    // The alpha is sampled before the frame is run, so the first entry is the value set by the
    // enabling itself. All the frames are run in any case; once the alpha settles within 1e-4 it
    // adds no further entries.
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
        float a = ComponentTest::Comp<SpriteRenderer>(path)->color->a;
        if (seen.empty() || std::fabs(seen.back() - a) > 1e-4f) seen.push_back(a);
        eng::App::RunFrames(1);
    }
    return seen;
}

void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
    // The size check has to come first and has to be an ASSERT: it leaves this function before the
    // loop could index got past its end.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "step " << i;
}

TEST_F(VisibilityTest, FadeInStepsByTheIncrementUntilOneOrMore) {
    struct Case {
        const char* num;
        std::vector<float> alphas;
    };
    // The fade adds _num until the alpha is at least 1 and does not clamp. With 0.3 it is 0.9
    // after three steps, still below 1, so a fourth step ends at 1.2. With 0.1 the tenth step has
    // to count as reaching 1, since an eleventh entry would fail the size check.
    const Case cases[] = {
        {"0.3", {0.3f, 0.6f, 0.9f, 1.2f}},
        {"0.1", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}},
        {"1", {1}},
        {"0", {1}},  // never reaching 1 would fade forever: ends at once
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.num);
        Open(std::string(R"(
objects:
  - name: fader
    active: false
    components:
      - SpriteRenderer: { color: [1, 0, 0, 0] }
      - OnEn_alphaShowObject: { _num: )") +
             c.num + R"( }
    children:
      - name: hidden
        active: false
        components: [ { SpriteRenderer: { color: [0, 1, 0, 0] } } ]
)");
        SetShown("fader", true);
        // The first expected alpha is one full step, not the 0 from the room text, so the first
        // step must already be applied when SetShown returns.
        std::vector<float> seen = Alphas(*this, "fader");
        ExpectNear(seen, c.alphas);
        EXPECT_NEAR(Sprite("fader/hidden")->color->a, c.alphas.back(), 1e-4f);  // inactive ones fade too
        EXPECT_EQ(Sprite("fader")->color->r, 1);                                // colour kept
        EXPECT_EQ(Sprite("fader")->color->g, 0);
    }
}

TEST_F(VisibilityTest, DisablingHalfwayRestoresThreeLevelsBelowOnly) {
    Open(R"(
objects:
  - name: fader
    components:
      - SpriteRenderer: { color: [0.5, 0.5, 0.5, 0] }
      - OnEn_alphaShowObject: { _num: 0.1 }
    children:
      - name: l1
        components: [ { SpriteRenderer: { color: [1, 0, 0, 0] } } ]
        children:
          - name: l2
            components: [ { SpriteRenderer: {} } ]
            children:
              - name: l3
                components: [ { SpriteRenderer: {} } ]
                children:
                  - name: l4
                    components: [ { SpriteRenderer: {} } ]
)");
    Wait(0.1f);
    const float partial = Sprite("fader")->color->a;
    // The checks below mean something only if the fade was caught halfway. These asserts stop the
    // test if the wait let it finish or never start.
    ASSERT_GT(partial, 0.05f);
    ASSERT_LT(partial, 0.9f);
    SetShown("fader", false);
    // Disabling sets these three levels to plain white at full alpha and does not bring back their
    // earlier colours: l1 began red and ends as 1, 1, 1, 1.
    for (const char* p : {"fader/l1", "fader/l1/l2", "fader/l1/l2/l3"})
        EXPECT_EQ(Sprite(p)->color, (Color{1, 1, 1, 1})) << p;
    // The fade itself reaches further than the reset. The object's own renderer and l4, four
    // levels down, keep the partial alpha they had when the fader was disabled.
    EXPECT_FLOAT_EQ(Sprite("fader")->color->a, partial);
    EXPECT_FLOAT_EQ(Sprite("fader/l1/l2/l3/l4")->color->a, partial);
    EXPECT_FLOAT_EQ(Sprite("fader")->color->r, 0.5f);

    // Enabled again: the fade starts afresh from the first step.
    SetShown("fader", true);
    // The object still held the partial alpha, so 0.1 shows that the fade counts from zero again
    // instead of adding a step to the colour it finds.
    EXPECT_NEAR(Sprite("fader")->color->a, 0.1f, 1e-4f);
}

TEST_F(VisibilityTest, FadeOutHidesTheTargetAtTheEnd) {
    Open(R"(
objects:
  - name: door
    active: false
    components: [ { SpriteRenderer: { color: [0, 0, 1, 1] } } ]
  - name: keep
    components: [ { SpriteRenderer: {} } ]
  - name: carrier
    active: false
    components:
      - OnEn_alphaHideObject: { _gameObject: door, _num: 0.25 }
      - OnEn_alphaHideObject: { _gameObject: keep, _num: 0.5, _hideGameObject: false }
)");
    SetShown("carrier", true);
    EXPECT_TRUE(Shown("door"));  // made active to fade out
    std::vector<float> seen;
    for (int i = 0; i < 20; ++i) {
        // The alpha is read only while the door is shown. The expected list ends with 0, so the
        // door must still be active for one sample after its alpha reached zero, and be hidden
        // later. The first sample is 0.75 because one step of 0.25 is taken on enable.
        if (Shown("door") && (seen.empty() || seen.back() != Sprite("door")->color->a))
            seen.push_back(Sprite("door")->color->a);
        Frames(1);
    }
    ExpectNear(seen, {0.75f, 0.5f, 0.25f, 0});
    EXPECT_FALSE(Shown("door"));
    EXPECT_TRUE(Shown("keep"));
    // The second component on the same carrier fades its own target independently. With
    // _hideGameObject false, "keep" ends fully transparent but still active.
    EXPECT_NEAR(Sprite("keep")->color->a, 0, 1e-4f);
    EXPECT_EQ(Sprite("door")->color->b, 1);
}

TEST_F(VisibilityTest, FadesOfActiveDescendantsAndSelfFadeBelowTheOwnObject) {
    Open(R"(
objects:
  - name: vrk
    components:
      - SpriteRenderer: { color: [1, 1, 1, 0] }
      - VRKOnEn_alphaShowObject: { speed: 0.5 }
    children:
      - { name: on, components: [ { SpriteRenderer: { color: [1, 1, 1, 0] } } ] }
      - { name: off, active: false, components: [ { SpriteRenderer: { color: [1, 1, 1, 0] } } ] }
  - name: self
    components:
      - SpriteRenderer: { color: [0.2, 0.2, 0.2, 1] }
      - OnEn_watingToAlphaSelf: { _watingTime: 0.1, _hideSelf: true }
    children:
      - { name: c, components: [ { SpriteRenderer: { color: [1, 0, 0, 1] } } ] }
)");
    Wait(0.1f);
    EXPECT_NEAR(Sprite("vrk")->color->a, 1, 1e-4f);
    EXPECT_NEAR(Sprite("vrk/on")->color->a, 1, 1e-4f);
    // VRKOnEn_alphaShowObject passes over inactive descendants, so "off" keeps alpha 0.
    // OnEn_alphaShowObject differs here, since it fades inactive children as well.
    EXPECT_EQ(Sprite("vrk/off")->color->a, 0);

    // The self fade waits, then forces white with falling alpha below itself.
    Frames(2);
    // The child began as pure red, so a green of 1 shows that the fade overwrites the colour with
    // white and does not merely lower the alpha.
    EXPECT_EQ(Sprite("self/c")->color->g, 1);
    EXPECT_LT(Sprite("self/c")->color->a, 1);
    Wait(0.4f);
    EXPECT_FALSE(Shown("self"));
    EXPECT_EQ(Sprite("self/c")->color, (Color{1, 1, 1, 1}));  // restored when disabled
    // The object's own renderer was never part of the fade: its grey is neither whitened during it
    // nor reset at the end.
    EXPECT_EQ(Sprite("self")->color, (Color{0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(VisibilityTest, ChangeColorReachesEveryDepth) {
    Open(R"(
objects:
  - name: tree
    components: [ { SpriteRenderer: {} } ]
    children:
      - name: a
        active: false
        children: [ { name: b, children: [ { name: c, children: [ { name: d, components: [ { SpriteRenderer: {} } ] } ] } ] } ]
  - name: carrier
    components:
      - OnEn_changeColor: { _gameObject: tree, _color: [0.5, 0.25, 0, 0.75] }
)");
    // The carrier is active, so the colour is applied during Open. On the way to d lie an inactive
    // object and three without a renderer, and none of them may stop the walk down.
    EXPECT_EQ(Sprite("tree")->color, (Color{0.5f, 0.25f, 0, 0.75f}));
    EXPECT_EQ(Sprite("tree/a/b/c/d")->color, (Color{0.5f, 0.25f, 0, 0.75f}));
}

// ---- random children --------------------------------------------------------

std::string ChildrenText(int n) {
    // The indentation makes "children:" a key of a root object in the list, so the text must
    // directly follow that object's other keys. The names are quoted so that they read as strings
    // and not as numbers.
    std::string s = "    children:\n";
    for (int i = 0; i < n; ++i) s += "      - { name: \"" + std::to_string(i) + "\" }\n";
    return s;
}

int ShownChild(const std::string& parent) {
    // The result is the index of the shown child, or -1 when none is shown. A second shown child
    // is reported as a failure, but the loop goes on and returns the last one found.
    int found = -1;
    GameObject* p = ComponentTest::Obj(parent);
    for (int i = 0; i < p->childCount(); ++i)
        if (p->GetChild(i)->activeSelf()) {
            EXPECT_EQ(found, -1) << "two children shown";
            found = i;
        }
    return found;
}

TEST_F(VisibilityTest, RandomChildFirstFormAvoidsRepeatsUntilAllAreUsed) {
    std::string yaml = "objects:\n";
    for (const char* n : {"p1", "p2", "p3", "p4"})
        yaml += std::string("  - name: ") + n + "\n    active: false\n    components: [ OnEn_randomShowChild ]\n" +
                ChildrenText(3);
    Open(yaml);
    // The parents share one static list of used indices, so with three children each, three
    // enablings must give three different ones. This holds only if the list is empty when the test
    // begins.
    std::set<int> seen;
    for (const char* n : {"p1", "p2", "p3"}) {
        SetShown(n, true);
        seen.insert(ShownChild(n));
        EXPECT_EQ(Comp<OnEn_randomShowChild>(n)->randomValue, ShownChild(n));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    SetShown("p4", true);  // every index used: a repeat after 101 draws
    EXPECT_GE(ShownChild("p4"), 0);
    // The repeated index of p4 is not entered a second time, so the list stays at the three
    // possible values.
    EXPECT_EQ(OnEn_randomShowChild::list.size(), 3u);

    // The list outlives the scene.
    Open(std::string("objects:\n  - name: p\n    components: [ OnEn_randomShowChild ]\n") + ChildrenText(3));
    EXPECT_EQ(OnEn_randomShowChild::list.size(), 3u);
    EXPECT_GE(ShownChild("p"), 0);
}

TEST_F(VisibilityTest, RandomChildSecondFormNeverChoosesTheLastChildAndFreesItsIndex) {
    Open(std::string("objects:\n  - name: one\n    active: false\n    components: [ NgRandomShowChild ]\n") +
         ChildrenText(1) + "  - name: three\n    active: false\n    components: [ NgRandomShowChild ]\n" +
         ChildrenText(3) + "  - name: other\n    active: false\n    components: [ NgRandomShowChild ]\n" +
         ChildrenText(3));
    // The last child is never a candidate, so a parent with a single child has nothing to choose
    // and shows none.
    SetShown("one", true);
    EXPECT_EQ(ShownChild("one"), -1);

    std::set<int> seen;
    // With three children the candidates are 0 and 1. Each round gives its index back on disable,
    // so the next can draw either again; forty rounds make it very unlikely that one of them never
    // comes up.
    for (int i = 0; i < 40; ++i) {
        SetShown("three", true);
        seen.insert(ShownChild("three"));
        SetShown("three", false);  // frees the index
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_TRUE(NgRandomShowChild::list.empty());

    // Two holders take both candidates; a third finds none and, disabled,
    // must not free another's index.
    SetShown("three", true);
    SetShown("other", true);
    EXPECT_NE(ShownChild("three"), ShownChild("other"));
    // "one" has been enabled since the start without holding an index. It is now disabled twice,
    // the second time after an enabling with both candidates taken, and the two entries held by
    // the others must survive.
    SetShown("one", false);
    SetShown("one", true);
    SetShown("one", false);
    EXPECT_EQ(NgRandomShowChild::list.size(), 2u);
}

TEST_F(VisibilityTest, PeriodicRandomChildLeavesAllHiddenOnARepeatedDraw) {
    // Equal times fix the interval at 0.2 s, and a single child fixes the draw at 0. Starting
    // _lastChose at -1 keeps the first draw from counting as a repeat.
    Open(std::string("objects:\n  - name: p\n    components:\n      - up_RandomShowChild: { _TimeA: 0.2, _TimeB: 0.2, "
                     "_lastChose: -1 }\n") +
         ChildrenText(1));
    EXPECT_TRUE(Shown("p/0"));  // the first wait comes before the first draw
    Wait(0.25f);
    EXPECT_EQ(ShownChild("p"), 0);
    // The draws fall at about 0.2 s and 0.4 s, and the checks at 0.25 s and 0.45 s. The second
    // draw equals the first, so the children are hidden and none is shown again, while _NowChoose
    // still holds 0.
    Wait(0.2f);
    EXPECT_EQ(ShownChild("p"), -1);  // drew 0 again
    EXPECT_EQ(Comp<up_RandomShowChild>("p")->_NowChoose, 0);
}

// ---- object polls -----------------------------------------------------------

TEST_F(VisibilityTest, CloseOnBothAxesShowsDepthIgnored) {
    struct Case {
        float x, y, z;
        bool hide, startShown, expected;
    };
    // Each axis is compared on its own by absolute value. The point 0.99, -0.99 counts as close
    // although its straight distance is about 1.4, and an offset of exactly 1 is already too far.
    // When the objects are not close, the sign is hidden only if _hide is set.
    const Case cases[] = {
        {0.5f, 0.5f, 9, false, false, true}, {0.99f, -0.99f, 0, false, false, true}, {1, 0, 0, false, false, false},
        {0.5f, 1.5f, 0, true, true, false},  {0.5f, 1.5f, 0, false, true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " hide " << c.hide);
        std::ostringstream yaml;
        yaml << "objects:\n  - name: a\n  - name: b\n    position: [" << c.x << ", " << c.y << ", " << c.z
             << "]\n  - { name: sign, active: " << (c.startShown ? "true" : "false")
             << " }\n  - name: carrier\n    components:\n      - Up_ifCloseShowObject: { _gameObject1: a, "
                "_gameObject2: b, _ShowObject: sign, _range: 1, _hide: "
             << (c.hide ? "true" : "false") << " }\n";
        Open(yaml.str());
        EXPECT_EQ(Shown("sign"), c.expected);  // the first test runs at once
    }
    // It keeps polling.
    Obj("b")->transform().SetPosition({5, 0, 0});
    // The room of the last row is still open, with _hide false and the sign shown. Moving b
    // further away must therefore leave the sign as it is through the following polls.
    Wait(0.2f);
    EXPECT_TRUE(Shown("sign"));
}

TEST_F(VisibilityTest, AllChildrenInOneStateShowTheTarget) {
    struct Case {
        const char* children;
        bool allShow, expected;
    };
    const Case cases[] = {
        {"[]", true, true},  // an empty folder shows
        {"[ { name: a }, { name: b } ]", true, true},
        {"[ { name: a }, { name: b, active: false } ]", true, false},
        {"[ { name: a, active: false }, { name: b, active: false } ]", false, true},
        {"[ { name: a }, { name: b, active: false } ]", false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.children);
        // The target starts opposite to the expected state, so each row has to change it, and the
        // check right after Open needs the first test to run without a wait. A mixed folder fails
        // in both modes.
        Open(std::string("objects:\n  - name: folder\n    children: ") + c.children +
             "\n  - { name: target, active: " + (c.expected ? "false" : "true") +
             " }\n  - name: carrier\n    components:\n      - Up_whenAllObjectShow: { _folder: folder, _gameObject: "
             "target, _AllShowOrAllHide: " +
             (c.allShow ? "true" : "false") + " }\n");
        EXPECT_EQ(Shown("target"), c.expected);
    }
    // This continues in the last row's room, where _AllShowOrAllHide is false and the target is
    // already hidden. With a and b both shown the folder is uniform but in the wrong state, so the
    // target must stay hidden.
    SetShown("folder/b", true);  // now all shown: the next poll hides the target
    Wait(0.1f);
    EXPECT_FALSE(Shown("target"));
}

}  // namespace
