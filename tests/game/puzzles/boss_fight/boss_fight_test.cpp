/*
 * Runs the fight room frame by frame and checks how the Magpie, its firing patterns, the machine
 * and the on-screen buttons behave. A test puts the room into a state by writing lives or
 * positions, or by feeding keys, pad buttons and touches, then lets frames or seconds pass and
 * reads back shown objects, velocities and copies at the scene root. Much of the fight reacts on
 * timed cycles, so a wait has to be long enough for the cycle under test yet end before the next
 * event that would disturb the count. PatternTest and ButtonTest build on the same room, one with
 * the hit-point cycle stopped, the other with four buttons added.
 */
#include <string>
#include <vector>

#include "boss_fight_fixture.h"
#include "engine/objects/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"

namespace boss_fight_test {

// Looks at root objects only, so the hidden originals under "templates" are not found, nor is a
// copy parented to something else. rfind with position 0 can match only at the start of the name,
// which makes it a prefix test. Returns null when nothing matches, so check the result before
// using it.
eng::GameObject* FightTest::FirstCopy(const std::string& prefix) {
    for (eng::Scene* s : eng::Scenes::LoadedScenes())
        for (eng::GameObject* r : s->GetRootGameObjects())
            if (!r->destroyed() && r->activeSelf() && r->name.rfind(prefix, 0) == 0) return r;
    return nullptr;
}

// Uses the same filter as FirstCopy, so a count above zero means FirstCopy finds an object. Keep
// the two conditions alike.
int FightTest::Copies(const std::string& prefix) {
    int n = 0;
    for (eng::Scene* s : eng::Scenes::LoadedScenes())
        for (eng::GameObject* r : s->GetRootGameObjects())
            if (!r->destroyed() && r->activeSelf() && r->name.rfind(prefix, 0) == 0) ++n;
    return n;
}

namespace {

// These equal the ASCII codes of the lower-case letters and the space.
constexpr int kA = 97, kD = 100, kSpace = 32, kF = 102;

// ---- the Magpie's hit points ------------------------------------------------------

struct BossRow {
    int life;
    // Also the number of lives in these rows: at 3, children 0 to 2 show and 3 and 4 are hidden.
    int displayShown;  // children 0 .. n-1 of the life display
    // The one child of "patterns" that shows; the other two must be hidden.
    const char* pattern;
    // Indices of the children of magpie/fire that are lit, including those lit by earlier rows.
    std::vector<int> fireShown;
    // Expected boss_move speed, in units a frame.
    float rise;
};

TEST_F(FightTest, EachHitPointCountSetsDisplayPatternFireAndRise) {
    // Counted down one hit at a time, as in play: fire once lit stays lit.
    const BossRow rows[] = {
        {5, 5, "one", {}, 0.01f},        {4, 4, "two", {0}, 0.01f},          {3, 3, "three", {0}, 0.011f},
        {2, 2, "three", {0, 1}, 0.012f}, {1, 1, "three", {0, 1, 2}, 0.013f},
    };
    // The rows share one room and depend on their order: a lower count tried first would leave
    // fires lit that a later row expects to be dark.
    for (const BossRow& r : rows) {
        Boss()->_life = r.life;
        Wait(0.25f);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Shown("bossLife/" + std::to_string(i)), i < r.displayShown) << r.life << " lives, display " << i;
        for (const char* p : {"one", "two", "three"})
            EXPECT_EQ(Shown(std::string("patterns/") + p), std::string(p) == r.pattern) << r.life << " lives, " << p;
        for (int i = 0; i < 3; ++i) {
            bool lit = std::find(r.fireShown.begin(), r.fireShown.end(), i) != r.fireShown.end();
            EXPECT_EQ(Shown("magpie/fire/" + std::to_string(i)), lit) << r.life << " lives, fire " << i;
        }
        EXPECT_FLOAT_EQ(Comp<boss_move>("magpie")->_speed, r.rise) << r.life << " lives";
    }
    EXPECT_FALSE(Shown("beaten"));
}

TEST_F(FightTest, BeatenMagpieShowsItsObjectAndKeepsFiring) {
    // Stopping at 3 lives first brings patterns/three into use, so the last check can tell that
    // dropping to 0 left it running.
    Boss()->_life = 3;
    Wait(0.25f);
    Boss()->_life = 0;
    Wait(0.25f);
    EXPECT_TRUE(Shown("beaten"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown("bossLife/" + std::to_string(i)));
    EXPECT_TRUE(Shown("patterns/three")) << "the pattern in use runs on until the room changes";
}

TEST_F(FightTest, SecondHitSwitchesToTheFanAtTheNextCycleOnly) {
    Boss()->_life = 4;
    Wait(0.25f);
    ASSERT_TRUE(Shown("patterns/two"));
    // No frame runs between the hit and the next check, so the old pattern must still show. The
    // wait after it lets the cycle see the lower count.
    Boss()->Hit();
    EXPECT_TRUE(Shown("patterns/two")) << "nothing changes before the cycle";
    Wait(0.25f);
    EXPECT_FALSE(Shown("patterns/two"));
    EXPECT_TRUE(Shown("patterns/three"));
}

TEST_F(FightTest, HighMagpieFleesFastAndAnEscapeRestartsTheFight) {
    // Two heights tell the two stages apart: at 96 the Magpie has the flee speed but has not
    // escaped, at 111 it has.
    Obj("magpie")->transform().SetPosition({0, 96, 0});
    Wait(0.25f);
    EXPECT_FLOAT_EQ(Comp<boss_move>("magpie")->_speed, boss_control::kFleeRise);
    EXPECT_FALSE(Shown("escaped"));
    Obj("magpie")->transform().SetPosition({0, 111, 0});
    Wait(0.25f);
    EXPECT_TRUE(Shown("escaped"));
}

TEST_F(FightTest, MagpieRisesItsSpeedEveryFrame) {
    float y = Obj("magpie")->transform().position().y;
    Frames(60);
    // At full life the rise is 0.01 a frame, so 60 frames give 0.6. The tolerance allows two
    // frames more or less.
    EXPECT_NEAR(Obj("magpie")->transform().position().y - y, 0.6f, 0.02f);
}

// Only a thrown can hurts the Magpie: a can lying about, a shot or the
// machine itself do not.
TEST_F(FightTest, OnlyThrownCansHitTheMagpie) {
    struct Row {
        const char* name;
        const char* tag;
        int livesAfter;
    };
    // The first name is what a copied can is called. The last is a beginning of that same name, so
    // matching on too short a prefix would fail here.
    const Row rows[] = {{"065_OilcanBullet(Clone)", "Untagged", 4},
                        {"065_oilcan3", "Untagged", 5},
                        {"shot", "monster", 5},
                        {"065_Oilcan", "Untagged", 5}};
    for (const Row& r : rows) {
        // Lives are reset for each row, so 4 afterwards means exactly one hit, whatever the row
        // before did.
        Boss()->_life = 5;
        eng::GameObject* thing = eng::GameObject::Create(r.name);
        thing->tag = r.tag;
        // The object gets its body and collider well above the Magpie, which hovers near y 8.
        // Moving it down later makes a fresh contact, and without gravity it stays where it is
        // put.
        thing->transform().SetPosition({0, 20, 0});
        thing->AddComponent<eng::Rigidbody2D>()->gravityScale = 0;
        thing->AddComponent<eng::BoxCollider2D>()->isTrigger = true;
        Frames(3);
        thing->transform().SetPosition(Obj("magpie")->transform().position());
        Frames(3);
        EXPECT_EQ(Boss()->_life, r.livesAfter) << r.name;
        eng::Destroy(thing);
        Frames(1);
    }
}

// ---- firing patterns --------------------------------------------------------------

// The patterns alone: the hit-point cycle is stopped, and the shots float
// (no gravity) so that each one fired can be counted and placed.
class PatternTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        SetShown("boss", false);
        SetShown("patterns/one", false);
        // Changed on the template, so shots copied from it afterwards float too.
        Comp<eng::Rigidbody2D>("templates/shot")->gravityScale = 0;
        // With the machine at x 4 the two guns give different aims: 1.5 across from x 1 and 2.5
        // from x -1.
        Obj("065_machine")->transform().SetPosition({4, 0.5, 0});
        Frames(1);
    }
    // The shots in the air, oldest first.
    static std::vector<eng::GameObject*> Shots() {
        // Searches the active scene alone. Oldest first relies on the root objects being listed in
        // the order they were created, and the tests index the result on that basis.
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* r : eng::Scenes::ActiveScene()->GetRootGameObjects())
            if (!r->destroyed() && r->activeSelf() && r->name.rfind("shot", 0) == 0) out.push_back(r);
        return out;
    }
};

TEST_F(PatternTest, AimedShotsAlternateGunsAndArcTowardTheMachine) {
    SetShown("patterns/one", true);
    // 1.9 s falls just short of the first shot and 0.15 s more passes it. Two further seconds end
    // at 4.05, just after the second.
    Wait(1.9f);
    EXPECT_TRUE(Shots().empty()) << "one shot every 2 s";
    Wait(0.15f);
    ASSERT_EQ(Shots().size(), 1u);
    // From gun 2 at x 1: (4 - 1) * 0.5 across and 3 up.
    auto v = Shots()[0]->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 1.5f, 0.01f);
    EXPECT_NEAR(v.y, 3, 0.01f);
    EXPECT_TRUE(Shown("magpie/gun2"));
    Wait(2);
    ASSERT_EQ(Shots().size(), 2u);
    // (4 - -1) * 0.5 = 2.5.
    EXPECT_NEAR(Shots()[1]->GetComponent<eng::Rigidbody2D>()->velocity().x, 2.5f, 0.01f) << "gun 1 at x -1";
    EXPECT_TRUE(Shown("magpie/gun1"));
}

TEST_F(PatternTest, FasterAimedShotsStartWithGunOne) {
    SetShown("patterns/two", true);
    // This pattern fires once a second, so the checks fall at 1.05 s and 2.05 s, just after a
    // shot.
    Wait(1.05f);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_NEAR(Shots()[0]->GetComponent<eng::Rigidbody2D>()->velocity().x, 2.5f, 0.01f);
    Wait(1);
    EXPECT_EQ(Shots().size(), 2u);
}

TEST_F(PatternTest, FanFiresEightShotsOneASecondThenRepeats) {
    SetShown("patterns/three", true);
    // Nine shots in nine seconds: the eight of the fan and the first again, which is why the list
    // ends with the -2 it began with.
    Wait(9.05f);
    auto shots = Shots();
    ASSERT_EQ(shots.size(), 9u);
    const float across[] = {-2, -1.5f, -1, -0.5f, 2, 1.5f, 1, 0.5f, -2};
    for (size_t i = 0; i < shots.size(); ++i) {
        auto v = shots[i]->GetComponent<eng::Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.x, across[i], 0.01f) << "shot " << i;
        EXPECT_NEAR(v.y, 4, 0.01f) << "shot " << i;
    }
}

TEST_F(PatternTest, SwitchingAPatternOffStopsIt) {
    SetShown("patterns/three", true);
    Wait(1.05f);
    SetShown("patterns/three", false);
    // Left running, the pattern would have fired three more by now. The first shot floats, so it
    // is still there to be counted.
    Wait(3);
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(FightTest, ShotsFallThroughTheFloorAndBurstOnTheWall) {
    Wait(2.05f);  // the first aimed shot
    ASSERT_EQ(Copies("shot"), 1);
    // 3.85 s in all, short of the second shot at 4 s, so a count of zero means the first is gone
    // and no other has taken its place.
    Wait(1.8f);  // before the next one
    EXPECT_EQ(Copies("shot"), 0);
    EXPECT_GE(Copies("bomb"), 1);
}

// ---- the machine ------------------------------------------------------------------

TEST_F(FightTest, WalksOnTheGroundAndSteersInTheAir) {
    Key(kD, true);
    Frames(3);
    EXPECT_FLOAT_EQ(Body()->velocity().x, sc65_MachineControl::kWalkSpeed);
    Key(kSpace, true);
    Key(kSpace, false);
    // As the tests here use it, state 0 is on the ground, 1 in the air after a jump and 2 landing.
    EXPECT_EQ(Machine()->_MachineState, 1);
    Frames(3);
    EXPECT_FLOAT_EQ(Body()->velocity().x, sc65_MachineControl::kAirSpeed);
    Key(kD, false);
    Key(kA, true);
    EXPECT_FLOAT_EQ(Body()->velocity().x, -sc65_MachineControl::kAirSpeed);
    Key(kA, false);
    Frames(3);
    EXPECT_FLOAT_EQ(Body()->velocity().x, -sc65_MachineControl::kAirSpeed)
        << "in the air without a key, it keeps going";
}

TEST_F(FightTest, AJumpStartsAgainOnlyAfterLandingHasCompleted) {
    Obj("065_machine")->transform().SetPosition({-6, 0.5, 0});  // clear of the platform
    Tap(kSpace);
    ASSERT_EQ(Machine()->_MachineState, 1);
    // The limit ends the loop if the machine never lands; the check after it then fails instead of
    // the test hanging.
    for (int i = 0; i < 240 && Machine()->_MachineState == 1; ++i) {
        if (i % 10 == 0) Tap(kSpace);  // pressed over and over in the air: no second jump
        else Frames(1);
    }
    ASSERT_EQ(Machine()->_MachineState, 2) << "landed";
    Tap(kSpace);
    EXPECT_EQ(Machine()->_MachineState, 2) << "landing is not over";
    // The press made during landing must be dropped, not saved up: once landing ends the state is
    // 0, and it takes a new press to jump.
    Wait(0.3f);
    EXPECT_EQ(Machine()->_MachineState, 0);
    Tap(kSpace);
    EXPECT_EQ(Machine()->_MachineState, 1);
}

TEST_F(FightTest, ThePadJumpsAndThrows) {
    eng::InputFeed::PadConnect(1, "Generic USB Gamepad");
    Frames(1);
    // Press and release get a frame each, so the game sees both changes.
    auto tap = [](eng::PadButton b) {
        eng::InputFeed::PadButtonEvent(1, b, true);
        eng::App::RunFrames(1);
        eng::InputFeed::PadButtonEvent(1, b, false);
        eng::App::RunFrames(1);
    };
    tap(eng::PadButton::South);
    EXPECT_EQ(Machine()->_MachineState, 1);
    Machine()->_holdOilcan = true;
    tap(eng::PadButton::East);
    EXPECT_FALSE(Machine()->_holdOilcan);
    EXPECT_EQ(Copies("065_OilcanBullet"), 1);
}

TEST_F(FightTest, PlatformIsSolidOnlyOnceTheMachineIsAbove) {
    auto* box = Comp<eng::BoxCollider2D>("platforms/one/box");
    Wait(0.45f);
    EXPECT_FALSE(box->enabled()) << "below: the machine jumps through";
    // The platform's top is at y 3 (box centre 2.75, height 0.5) and the machine is 1 high, so it
    // stands at 3.5. It starts 0.1 above that.
    Obj("065_machine")->transform().SetPosition({0, 3.6f, 0});
    Body()->SetVelocity({0, 0});
    Wait(0.41f);
    EXPECT_TRUE(box->enabled());
    Wait(1);
    EXPECT_NEAR(MachineAt().y, 3.5f, 0.1f) << "stands on the platform";
}

TEST_F(FightTest, OneCanAtATimeAndTheThrowIsAtTheMachine) {
    // The machine covers x 5.6 to 6.6, and the cans cover 5.8 to 6.2 and 6.0 to 6.4.
    Obj("065_machine")->transform().SetPosition({6.1f, 0.5, 0});  // on both cans
    Frames(3);
    EXPECT_TRUE(Machine()->_holdOilcan);
    EXPECT_NE(Shown("065_oilcan1"), Shown("065_oilcan2")) << "the second can stays where it lies";
    Key(kF, true);
    EXPECT_EQ(Copies("065_OilcanBullet"), 1);
    ASSERT_TRUE(FirstCopy("065_OilcanBullet"));
    EXPECT_NEAR(FirstCopy("065_OilcanBullet")->transform().position().x, MachineAt().x, 0.05f)
        << "thrown from the machine";
    Key(kF, false);
    Frames(2);
    EXPECT_TRUE(Machine()->_holdOilcan) << "still on the other can, it takes that one";
    EXPECT_FALSE(Shown("065_oilcan1") || Shown("065_oilcan2"));
    Tap(kF);
    // The first tap throws the second can. This one finds none held, so the count stays at 2.
    Tap(kF);
    EXPECT_EQ(Copies("065_OilcanBullet"), 2) << "a throw needs a can";
}

TEST_F(FightTest, ShotsCostALifeAndTheHeartsFollow) {
    for (int lives : {2, 1}) {
        // The copy is placed on the machine itself, and without gravity it stays there until the
        // hitbox reacts.
        BossFightBurst(Obj("templates/shot"), MachineAt())->GetComponent<eng::Rigidbody2D>()->gravityScale = 0;
        Frames(3);
        EXPECT_EQ(Machine()->_life, lives);
        EXPECT_EQ(Comp<eng::SpriteRenderer>("065_machine/hitbox/arm")->color->g, 0.f) << "flashes red";
        Wait(0.25f);
        EXPECT_EQ(Comp<eng::SpriteRenderer>("065_machine/hitbox/arm")->color->g, 1.f);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown("hearts/" + std::to_string(i)), i < lives);
    }
    // Well under 2 s have passed, so the Magpie has not fired a shot of its own that would be
    // counted here.
    EXPECT_EQ(Copies("shot"), 0) << "the shot is gone";
}

TEST_F(FightTest, LosingEveryLifeShowsTheWreckAndThreeSecondsLaterGoesOn) {
    Machine()->_holdOilcan = true;
    // One touch of the zone takes all three lives, unlike a shot, which takes one.
    Obj("065_machine")->transform().SetPosition({-12, 0.5, 0});  // into the kill zone
    Frames(3);
    EXPECT_EQ(Machine()->_life, 0);
    Wait(0.25f);
    EXPECT_TRUE(Shown("dead"));
    EXPECT_FALSE(Machine()->_holdOilcan) << "the wreck lets its can go";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown("hearts/" + std::to_string(i)));
    Tap(kSpace);
    EXPECT_EQ(Machine()->_MachineState, 0) << "no control while broken";
    // Moved out of the zone before it revives, so that it does not come back to life inside it.
    Obj("065_machine")->transform().SetPosition({-6, 0.5, 0});
    // About 2.9 s since the loss, just before the three seconds are up; the next half second
    // passes them.
    Wait(2.6f);
    EXPECT_LE(Machine()->_life, 0);
    Wait(0.5f);
    EXPECT_EQ(Machine()->_life, 3);
    EXPECT_FALSE(Machine()->_InDead);
    // The hearts follow on their own cycle, a little after the lives return.
    Wait(0.25f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown("hearts/" + std::to_string(i)));
}

TEST_F(FightTest, CameraClosesATenthOfTheWayEachFrame) {
    auto* cam = Obj("Main Camera");
    // With the machine resting at y 0.5 the camera moves from -10 to -10 + 10.5 / 10 = -8.95. Its
    // x of 2 differs from the machine's 0, so following sideways would show.
    cam->transform().SetPosition({2, -10, -10});
    Body()->SetVelocity({0, 0});
    float machineY = MachineAt().y;
    Frames(1);
    EXPECT_NEAR(cam->transform().position().y, -10 + (machineY + 10) / 10, 0.05f);
    EXPECT_FLOAT_EQ(cam->transform().position().x, 2);
    EXPECT_FLOAT_EQ(cam->transform().position().z, -10);
}

TEST_F(FightTest, APointerShowsWhereTheMagpieIsOnceOutOfSight) {
    eng::GameObject* marker = eng::GameObject::Create("marker");
    eng::GameObject::Create("pointer", marker)->SetActive(false);
    auto* above = marker->AddComponent<sc65_aboveMarker>();
    above->_target = Obj("magpie")->handle();
    above->_camera = Obj("Main Camera")->handle();
    struct Row {
        float magpieY;
        bool shown;
    };
    // The camera sees 5 units up and down from y 0, so 3 and 4 are in sight and 30 is not. The
    // last row checks that the pointer hides again.
    for (Row r : {Row{3, false}, Row{30, true}, Row{4, false}}) {
        // Put back for each row because the room's own camera script moves it toward the machine.
        Obj("Main Camera")->transform().SetPosition({0, 0, -10});
        Obj("magpie")->transform().SetPosition({1.5f, r.magpieY, 0});
        // Stops the Magpie's rise, so it stays at the height being tested.
        Comp<boss_move>("magpie")->SetEnabled(false);
        Frames(1);
        EXPECT_EQ(marker->GetChild(0)->activeSelf(), r.shown) << "the Magpie at " << r.magpieY;
        if (r.shown) {
            EXPECT_NEAR(marker->transform().position().x, 1.5f, 0.01f);
        }
    }
}

// ---- on-screen buttons ------------------------------------------------------------

class ButtonTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        const char* names[] = {"left", "right", "jump", "fire"};
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* b = eng::GameObject::Create(names[i]);
            // The buttons stand at x -3, -1, 1 and 3. The presses in the tests below aim at these
            // places, and _num is the index in the list of names.
            b->transform().SetPosition({-3.f + 2 * i, -4, 0});
            b->AddComponent<eng::BoxCollider2D>()->isTrigger = true;
            auto* button = b->AddComponent<sc65_button>();
            button->_object = Obj("fight")->handle();
            button->_num = i;
        }
        Frames(2);
    }
};

TEST_F(ButtonTest, APressHoldsItsButtonUntilRelease) {
    Press({-1, -4});  // right
    Frames(3);
    EXPECT_TRUE(Machine()->_right);
    EXPECT_FLOAT_EQ(Body()->velocity().x, sc65_MachineControl::kWalkSpeed);
    Release({-1, -4});
    Frames(3);
    EXPECT_FALSE(Machine()->_right);
    EXPECT_FLOAT_EQ(Body()->velocity().x, 0);
}

TEST_F(ButtonTest, TwoFingersWalkAndJumpAtOnce) {
    // Maps 100 screen units to one world unit, so the touch at (-100, -400) lands on the right
    // button at (-1, -4) and the one at (100, -400) on jump at (1, -4).
    eng::Pointer::screenToWorld = [](eng::Vec2 s) { return eng::Vec3(s.x / 100, s.y / 100, 0); };
    eng::InputFeed::TouchDown(0, {-100, -400});  // right
    Frames(3);
    eng::InputFeed::TouchDown(1, {100, -400});  // jump
    Frames(3);
    EXPECT_TRUE(Machine()->_right);
    EXPECT_TRUE(Machine()->_jump);
    EXPECT_EQ(Machine()->_MachineState, 1);
    EXPECT_GT(Body()->velocity().x, 0);
    // Each finger is lifted under the number it went down with, so both buttons are let go.
    eng::InputFeed::TouchUp(1, {100, -400});
    eng::InputFeed::TouchUp(0, {-100, -400});
    Frames(3);
    EXPECT_FALSE(Machine()->_right || Machine()->_jump);
}

}  // namespace
}  // namespace boss_fight_test
