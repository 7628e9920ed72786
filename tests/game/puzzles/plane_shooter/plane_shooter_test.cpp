// The air patrol: the plane's moves by keys, buttons, stick and drag, the
// rate of fire, the stream of enemies and their altitude rule, hits and
// lives, the boss and its bar, the win, and the reload after the last life.
#include <cmath>
#include <string>

#include "engine/input/input_feed.h"
#include "engine/objects/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/text/text_mesh.h"
#include "game/components/components_fixture.h"
#include "game/puzzles/plane_shooter/plane_shooter.h"
#include "game/puzzles/plane_shooter/shooter_field.h"
#include "game/puzzles/puzzle_input.h"

using components_test::ComponentTest;
using eng::Vec2;
using eng::Vec3;
using shooter_test::FieldOptions;
using shooter_test::FieldText;

namespace {

// Each test loads its own scene through Field, with options that remove what would disturb it: 99
// lives keep stray hits from reloading the scene, and no spawner leaves the sky empty.
class ShooterTest : public ComponentTest {
public:
    void SetUp() override {
        ComponentTest::SetUp();
        puzzle_test::PadInHand();
        Manager();
    }
    // The text is registered as a named scene rather than just opened, so that the reload after
    // the last life has something to load again. The one frame run here is enough for the spawner
    // to send its first enemy.
    void Field(const FieldOptions& o = {}) {
        AddScene("34", FieldText(o));
        ASSERT_TRUE(eng::Scenes::LoadNow("34"));
        Frames(1);
    }
    Vec3 PlaneAt() { return Obj("field/plane")->transform().position(); }
    planeGameManager_011* Ref() { return Comp<planeGameManager_011>("planeGameManager"); }
    // Live copies of a template (named like it) under the field.
    static int Copies(const std::string& name) {
        // Templates sit under the same parent with the same name but inactive, so the activeSelf
        // test leaves them out. The destroyed test leaves out objects already given up but still
        // listed as children.
        int n = 0;
        eng::GameObject* field = Obj("field");
        for (int i = 0; i < field->childCount(); ++i) {
            eng::GameObject* c = field->GetChild(i);
            n += c->name == name && c->activeSelf() && !c->destroyed();
        }
        return n;
    }
    // Same filter as Copies. The pointers hold only while the objects live, so a test that runs
    // frames in which one may die has to ask again.
    static std::vector<eng::GameObject*> Live(const std::string& name) {
        std::vector<eng::GameObject*> out;
        eng::GameObject* field = Obj("field");
        for (int i = 0; i < field->childCount(); ++i) {
            eng::GameObject* c = field->GetChild(i);
            if (c->name == name && c->activeSelf() && !c->destroyed()) out.push_back(c);
        }
        return out;
    }
};

// Measures the speed per physics step for one input at a time. Keys and stick give 0.05 and the
// on-screen buttons 0.07; the stick gives 0.05 at half tilt as well as at full, so its speed is
// not in proportion to the tilt.
TEST_F(ShooterTest, KeysButtonsAndStickEachMoveThePlaneAndAddUp) {
    struct Case {
        const char* what;
        std::function<void(bool)> hold;
        Vec2 perStep;
    };
    auto key = [](int code) { return [code](bool on) { eng::InputFeed::Key(code, on); }; };
    auto stick = [](eng::PadAxis a, float v) {
        return [a, v](bool on) { eng::InputFeed::PadAxisEvent(1, a, on ? v : 0); };
    };
    auto button = [](const char* path) { return [path](bool on) { Comp<button_011>(path)->_mouseDown = on; }; };
    const Case cases[] = {
        {"A", key(97), {-0.05f, 0}},
        {"D", key(100), {0.05f, 0}},
        {"W", key(119), {0, 0.05f}},
        {"S", key(115), {0, -0.05f}},
        {"left button", button("buttons/left"), {-0.07f, 0}},
        {"right button", button("buttons/right"), {0.07f, 0}},
        {"stick half right", stick(eng::PadAxis::LeftX, 0.5f), {0.05f, 0}},
        {"stick up", stick(eng::PadAxis::LeftY, 1), {0, 0.05f}},
        {"right arrow", key(275), {0.05f, 0}},
    };
    for (const Case& c : cases) {
        // A fresh scene puts the plane back at its start, far enough from the edges that the
        // field's limits do not cut a measurement short.
        Field();
        const Vec3 from = PlaneAt();
        c.hold(true);
        Frames(1);
        const Vec3 a = PlaneAt();
        // The frame count may fall one physics step off. For a button that is 0.07 / 20 = 0.0035,
        // within the tolerance of 0.004; two steps off would fail.
        Frames(24);  // 20 physics steps
        const Vec3 b = PlaneAt();
        c.hold(false);
        Frames(2);
        EXPECT_NEAR((b.x - a.x) / 20, c.perStep.x, 0.004f) << c.what;
        EXPECT_NEAR((b.y - a.y) / 20, c.perStep.y, 0.004f) << c.what;
        EXPECT_EQ(PlaneAt().z, 0) << c.what;
        (void)from;
    }
    // D and the stick pushed the same way move twice as far.
    Field();
    eng::InputFeed::Key(100, true);
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 1);
    Frames(1);
    const float x0 = PlaneAt().x;
    Frames(24);  // 20 steps
    EXPECT_NEAR(PlaneAt().x - x0, 20 * 0.1f, 0.15f);
}

TEST_F(ShooterTest, ThePlaneKeepsToTheField) {
    Field();
    eng::InputFeed::Key(97, true);
    eng::InputFeed::Key(115, true);
    Seconds(6);
    EXPECT_NEAR(PlaneAt().x, 3.5f, 1e-4);
    EXPECT_NEAR(PlaneAt().y, -5.5f, 1e-4);
}

// The pointer goes down at (8, 0), away from the plane at (8.7, -4), and the plane must keep that
// distance: moving the pointer by 1.5 both ways moves the plane by 1.5, not to the pointer.
TEST_F(ShooterTest, ADragSteersByAsMuchAsItMovesAndFires) {
    Field({.enemies = 0, .spawner = false});
    // The fixture maps a pixel to 0.01 world units.
    PointerAt({8, 0}, true, false);
    const Vec3 start = PlaneAt();
    PointerAt({9, 1}, false, false);
    PointerAt({9.5f, 1.5f}, false, false);
    EXPECT_NEAR(PlaneAt().x - start.x, 1.5f, 1e-3);
    EXPECT_NEAR(PlaneAt().y - start.y, 1.5f, 1e-3);
    EXPECT_TRUE(Comp<PlaneControl_011>("controls")->FireHeld());
    Seconds(0.3f);
    EXPECT_GE(Copies("bullet"), 2);
    PointerAt({9.5f, 1.5f}, false, true);
    EXPECT_FALSE(Comp<PlaneControl_011>("controls")->FireHeld());
}

TEST_F(ShooterTest, HoldingFireGivesAPairEveryQuarterSecondHoweverManyAreHeld) {
    for (bool both : {false, true}) {
        Field({.enemies = 0, .spawner = false});
        // Count the pairs fired in 2 s, from their shot sounds' count of copies made.
        int made = 0;
        eng::InputFeed::Key(32, true);
        if (both) Comp<button_011>("buttons/A")->_mouseDown = true;
        for (int f = 0; f < 120; ++f) {
            const int before = Copies("bullet");
            Frames(1);
            // Bullets that vanish make the count fall, and max keeps such a frame from taking away
            // shots already counted. A pair every 0.25 s gives 16 bullets in 2 s, and the bounds
            // allow one pair more or less.
            made += std::max(0, Copies("bullet") - before);
        }
        eng::InputFeed::Key(32, false);
        EXPECT_GE(made, 14) << both;
        EXPECT_LE(made, 18) << both;  // 8 pairs in 2 s
        // Two bullets side by side, rising at 8 per second.
        auto bullets = Live("bullet");
        ASSERT_GE(bullets.size(), 2u);
        EXPECT_NEAR(bullets[0]->GetComponent<eng::Rigidbody2D>()->velocity().y, 8, 1e-3);
    }
}

// _enemyNum counts enemies still to be sent, so it reads 3 of 4 right after loading and 0 after
// three more intervals of 3 s. The last 4 s are longer than an interval and would show a fifth
// enemy.
TEST_F(ShooterTest, EnemiesComeFromThreeSlotsEveryThreeSecondsUntilTheStreamEnds) {
    Field({.enemies = 4, .lives = 99});
    EXPECT_EQ(Ref()->_enemyNum, 3);  // the first at once
    Seconds(0.2f);
    EXPECT_EQ(Comp<eng::TextMesh>("counter")->text.value(), "3");
    Seconds(3);
    Seconds(3);
    Seconds(3);
    EXPECT_EQ(Ref()->_enemyNum, 0);
    EXPECT_EQ(Copies("enemy"), 4);
    Seconds(4);
    EXPECT_EQ(Copies("enemy"), 4);
    // The counter shows what is still to come, not what is alive.
    EXPECT_EQ(Comp<eng::TextMesh>("counter")->text.value(), "0");
    EXPECT_TRUE(Shown("counter"));
}

// The enemy starts at y 10 with its collider off and sinks under weak gravity. The checks at 0.3 s
// and 2.8 s lie on either side of the moment when the collider and _Hmove come on.
TEST_F(ShooterTest, AnEnemyBecomesHittableOnlyBelowTheLineThenHoversDriftsAndFires) {
    Field({.enemies = 1, .lives = 99});
    eng::GameObject* enemy = Live("enemy").at(0);
    auto* box = enemy->GetComponent<eng::BoxCollider2D>();
    EXPECT_FALSE(box->enabled());
    EXPECT_NEAR(enemy->transform().position().x, 8.7f, 1e-3);
    // Hit above the line: the bullet passes through.
    Seconds(0.3f);
    EXPECT_GT(enemy->transform().position().y, 8);
    EXPECT_FALSE(enemy->GetComponent<EnemyPlane_011>()->_Hmove);
    Seconds(2.5f);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(enemy->GetComponent<EnemyPlane_011>()->_Hmove);
    // Hovering about the line, drifting sideways.
    float minY = 99, maxY = -99, minX = 99, maxX = -99;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        Vec3 p = enemy->transform().position();
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y), minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    EXPECT_GT(minY, 4);
    EXPECT_LT(maxY, 11);
    EXPECT_GT(maxX - minX, 0.9f);
    // A bullet falling at 2 per second needs several seconds to reach the bottom wall, so one
    // fired during the 5 s watched above is still there to be found.
    EXPECT_GE(Copies("enemyBullet"), 1);
    EXPECT_NEAR(Live("enemyBullet")[0]->GetComponent<eng::Rigidbody2D>()->velocity().y, -2, 1e-3);
}

// _enemyNum2 counts enemies still to be shot down and must go from 1 to 0, not to -1: below 0 is
// where the boss's death takes it, so a kill counted twice would look like a win.
TEST_F(ShooterTest, TwoHitsInOneTickOnTheLastHitPointCountOnce) {
    Field({.enemies = 1, .lives = 99});
    Seconds(3);
    auto* enemy = Live("enemy").at(0)->GetComponent<EnemyPlane_011>();
    enemy->_HP = 1;
    enemy->Hit();
    enemy->Hit();
    Seconds(0.3f);
    EXPECT_EQ(Copies("enemy"), 0);
    EXPECT_EQ(Ref()->_enemyNum2, 0);
}

TEST_F(ShooterTest, PlayerBulletsWearAnEnemyDownAndVanish) {
    Field({.enemies = 1, .lives = 99});
    Seconds(3);
    eng::GameObject* enemy = Live("enemy").at(0);
    Vec3 p = enemy->transform().position();
    // Park the plane under it and hold fire until it is gone.
    Obj("field/plane")->transform().SetPosition({p.x, 4, 0});
    eng::InputFeed::Key(32, true);
    // The enemy drifts sideways, so the plane is put back under it each frame. The limit of 240
    // frames, 4 s, ends the loop if the enemy never falls.
    for (int i = 0; i < 240 && Copies("enemy") > 0; ++i) {
        Vec3 q = Live("enemy").empty() ? p : Live("enemy")[0]->transform().position();
        Obj("field/plane")->transform().SetPosition({q.x, 4, 0});
        Frames(1);
    }
    eng::InputFeed::Key(32, false);
    EXPECT_EQ(Copies("enemy"), 0);
    EXPECT_EQ(Ref()->_enemyNum2, 0);
    Seconds(2);
    EXPECT_EQ(Copies("bullet"), 0);  // the top wall takes the misses
}

// Follows the whole ending: both enemies out after 7 s, their deaths, the boss about a second
// later, its death, then youWin and, later still, backToScene. Setting _HP to 0 stands in for
// shooting, so the delays can be timed from a known moment.
TEST_F(ShooterTest, TheBossComesOnlyWhenEveryEnemyIsDownAndItsDeathWins) {
    Field({.enemies = 2, .lives = 99, .bossHP = 50});
    Seconds(7);
    EXPECT_FALSE(Shown("field/boss"));
    for (auto* e : Live("enemy")) e->GetComponent<EnemyPlane_011>()->_HP = 0;
    Seconds(0.3f);
    EXPECT_FALSE(Shown("field/boss"));  // after a second
    Seconds(1.3f);
    EXPECT_TRUE(Shown("field/boss"));
    EXPECT_TRUE(Shown("bossHP"));
    EXPECT_FALSE(Shown("counter"));
    // The bar's scale is hit points over 100, not over the boss's starting 50: 50 gives 0.5, and
    // 20 gives 0.2 where a share of 50 would give 0.4.
    EXPECT_NEAR(Obj("bossHP")->transform().localScale().x, 0.5f, 1e-4);
    Comp<EnemyPlane_011>("field/boss")->_HP = 20;
    Seconds(1.3f);
    EXPECT_NEAR(Obj("bossHP")->transform().localScale().x, 0.2f, 1e-4);
    // The boss's volleys: four bullets from one gun.
    Seconds(4);
    EXPECT_GE(Copies("enemyBullet"), 4);
    Comp<EnemyPlane_011>("field/boss")->_HP = 0;
    Seconds(0.3f);
    // The boss is the scene's own object, not a copy, so once destroyed its path finds nothing.
    EXPECT_FALSE(Obj("field/boss"));
    EXPECT_LT(Ref()->_enemyNum2, 0);
    Seconds(1.2f);
    EXPECT_TRUE(Shown("youWin"));
    EXPECT_FALSE(Shown("bossHP"));
    EXPECT_FALSE(Shown("backToScene"));
    Seconds(2.2f);
    EXPECT_TRUE(Shown("backToScene"));
}

// The stream is over after about 3 s, so 20 s leaves ample time for a boss that waited only for
// the last enemy to be sent.
TEST_F(ShooterTest, AnUnshotEnemyKeepsTheBossAway) {
    Field({.enemies = 2, .lives = 99});
    Seconds(20);
    EXPECT_EQ(Copies("enemy"), 2);
    EXPECT_FALSE(Shown("field/boss"));
}

// A bullet that hit flies on; the plane comes back right below it, and it
// must not cost a second life there.
TEST_F(ShooterTest, ABulletThatHitFliesOnButHitsOnlyOnce) {
    Field({.enemies = 0, .lives = 3, .spawner = false});
    Obj("field/plane")->transform().SetPosition({8.7f, -3, 0});
    Frames(2);
    // The copy comes from an inactive template, so it has to be switched on before it flies. From
    // y -2 at 2 per second it is at -6 after 2 s, past the plane's new place at -5 and still above
    // the bottom wall.
    eng::GameObject* b = eng::Instantiate(Obj("field/enemyBullet"), Vec3{8.7f, -2, 0}, eng::Quat{}, Obj("field"));
    b->SetActive(true);
    b->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, -2});
    Seconds(2);
    EXPECT_EQ(Comp<_011_plane>("field/plane")->_HP, 2);
    EXPECT_EQ(Copies("enemyBullet"), 1);  // still flying, or taken by the bottom wall later
}

TEST_F(ShooterTest, AHitCostsALifeAndMovesThePlaneTheLastOneReloadsTheScene) {
    Field({.enemies = 0, .lives = 2, .spawner = false});
    // Parked away from x 8.7 so that the jump after a hit can be seen, and so that the spent
    // bullet does not fall on the plane's new place.
    Obj("field/plane")->transform().SetPosition({6, -2, 0});
    Frames(2);
    auto shoot = [&] {
        eng::GameObject* b =
            eng::Instantiate(Obj("field/enemyBullet"), PlaneAt() + Vec3{0, 1, 0}, eng::Quat{}, Obj("field"));
        b->SetActive(true);
        b->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, -2});
        Seconds(1);
    };
    EXPECT_TRUE(Shown("lives/b"));
    EXPECT_FALSE(Shown("lives/c"));  // two lives, two shown
    shoot();
    EXPECT_EQ(Comp<_011_plane>("field/plane")->_HP, 1);
    EXPECT_TRUE(Shown("lives/a"));
    EXPECT_FALSE(Shown("lives/b"));
    EXPECT_NEAR(PlaneAt().x, 8.7f, 1e-4);
    EXPECT_NEAR(PlaneAt().y, -5, 1e-4);
    EXPECT_TRUE(Shown("field"));
    Obj("field/plane")->transform().SetPosition({6, -2, 0});
    Frames(2);
    shoot();
    EXPECT_EQ(Comp<_011_plane>("field/plane")->_HP, 0);
    Seconds(0.2f);
    EXPECT_FALSE(Shown("field"));
    Seconds(2);
    // The scene starts over from its file.
    ASSERT_TRUE(Obj("field"));
    EXPECT_TRUE(Shown("field"));
    EXPECT_EQ(Comp<_011_plane>("field/plane")->_HP, 2);
    EXPECT_NEAR(PlaneAt().x, 8.7f, 1e-4);
    // The height tells the two returns apart: a hit puts the plane at y -5, while the reloaded
    // scene has it at -4.
    EXPECT_NEAR(PlaneAt().y, -4, 1e-4);
}

}  // namespace
