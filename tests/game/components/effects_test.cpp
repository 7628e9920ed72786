// The sound, camera and effect components in small rooms: volume by
// position and by distance, the fade-in, the music switch, the camera
// shake, the object shake, smoke puffs from the game's own template, the
// dissolving cover, gravity switches, copies and self-destruction.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "components_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/components/effects.h"

using namespace eng;
using components_test::ComponentTest;

namespace {

using EffectsTest = ComponentTest;

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up later,
// in the test that uses the text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The object must exist and carry an AudioSource, as neither is checked.
float Volume(const std::string& path) { return ComponentTest::Comp<AudioSource>(path)->volume(); }

TEST_F(EffectsTest, VolumeByPositionBetweenTwoBorders) {
    struct Case {
        float x;
        const char* fields;
        float expected;
    };
    // The volume falls by 0.07 for each unit beyond a border. At 12 with the right border at 10
    // that is 1 - 0.14 = 0.86; at -12, 21 units left of 9, 0.5 - 1.47 is below zero and ends as 0.
    const Case cases[] = {
        {4, "{}", 0.65f},  // 5 left of 9: 1 - 0.35
        {9, "{}", 0.3f},   // on the border: unchanged
        {12, "{ _left: -2, _right: 10 }", 0.86f},
        {0, "{ _left: -2, _right: 10 }", 0.3f},  // between: unchanged
        {-12, "{ _volume: 0.5 }", 0},            // the source keeps to 0..1
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.x);
        // The source starts at 0.3, which no computed row gives, so an untouched volume can be
        // told from a calculated one.
        Open("objects:\n  - name: radio\n    position: [" + std::to_string(c.x) +
             ", 0, 0]\n    components:\n      - AudioSource: { volume: 0.3, playOnAwake: false }\n      - sound_3D: " +
             c.fields + "\n");
        Frames(1);
        EXPECT_NEAR(Volume("radio"), c.expected, 1e-5);
    }
}

TEST_F(EffectsTest, VolumeByDistanceToThePlayer) {
    struct Case {
        float x, y;
        float expected;
    };
    // The larger of the two axis distances counts, over a reach of 6: (3, 1) and (1, -3) both give
    // 1 - 3/6 = 0.5, and (1.5, 1.5) gives 0.75. From 6 units on the result is 0.
    const Case cases[] = {{3, 1, 0.5f}, {1, -3, 0.5f}, {0, 0, 1}, {6, 0, 0}, {-9, 2, 0}, {1.5f, 1.5f, 0.75f}};
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        Open("objects:\n  - name: catScale\n    position: [" + std::to_string(c.x) + ", " + std::to_string(c.y) +
             ", 0]\n  - name: radio\n    components:\n      - AudioSource: { volume: 0.3, playOnAwake: false }\n"
             "      - sound_3D2: {}\n");
        Frames(1);
        EXPECT_NEAR(Volume("radio"), c.expected, 1e-5);
    }
    // The player moves: the next look-up within 0.1 s follows it.
    Obj("catScale")->transform().SetPosition({3, 0, 0});
    // Slightly longer than the 0.1 s between look-ups, so one of them must have seen the new
    // position.
    Wait(0.12f);
    EXPECT_NEAR(Volume("radio"), 0.5f, 1e-5);
    // Without a "catScale" the volume stays.
    Obj("catScale")->SetActive(false);
    // 0.2 differs from the 0.5 of the last look-up, so a component that went on writing its old
    // result would be noticed.
    Comp<AudioSource>("radio")->SetVolume(0.2f);
    Wait(0.2f);
    EXPECT_NEAR(Volume("radio"), 0.2f, 1e-5);
}

TEST_F(EffectsTest, SoundFadesInToItsOwnVolume) {
    Open(R"(
objects:
  - name: rain
    active: false
    components:
      - AudioSource: { volume: 0.35, playOnAwake: false }
  - name: carrier
    components:
      - sound_show: { _object: rain }
)");
    Frames(1);
    EXPECT_TRUE(Shown("rain"));
    // The goal is the volume the source had before the fade lowered it, so it has to be read
    // before the first step is written.
    EXPECT_NEAR(Comp<sound_show>("carrier")->_volume, 0.35f, 1e-6);
    EXPECT_NEAR(Volume("rain"), 0.1f, 1e-5);  // the first step at once
    Wait(0.1f);
    EXPECT_NEAR(Volume("rain"), 0.2f, 1e-5);
    // Steps of 0.1 every 0.1 s lead to 0.3, which is still under 0.35, so one more is added and
    // the fade stops at 0.4.
    Wait(0.3f);
    EXPECT_NEAR(Volume("rain"), 0.4f, 1e-5);  // the last step may pass the goal
    Wait(0.3f);
    EXPECT_NEAR(Volume("rain"), 0.4f, 1e-5);
}

TEST_F(EffectsTest, MusicSwitch) {
    struct Case {
        bool show, hide, before, after;
    };
    // With both flags set the music ends up on, so showing wins over hiding; with neither the
    // earlier value stays, whichever it was.
    const Case cases[] = {{true, true, false, true},
                          {false, true, true, false},
                          {true, false, false, true},
                          {false, false, false, false},
                          {false, false, true, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.show << c.hide << c.before);
        // The flag is static and outlives the rooms, so it is set for each row. It must be set
        // before Open, because the carrier is active and acts while the room loads.
        gameManager::_bgmOn = c.before;
        Open(std::string("objects:\n  - name: carrier\n    components:\n      - OnEn_BgmOn: { _enShowBgm: ") +
             (c.show ? "true" : "false") + ", _enHideBgm: " + (c.hide ? "true" : "false") + " }\n");
        EXPECT_EQ(gameManager::_bgmOn, c.after);
    }
}

TEST_F(EffectsTest, CameraShakeOfTwelveMovesEndsWhereItBegan) {
    Open(R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [ { Camera: {} } ]
  - name: carrier
    active: false
    components:
      - OnEn_cameraShoke: { _hide: true }
)");
    GameObject* cam = Obj("Main Camera");
    SetShown("carrier", true);
    // The first of the twelve moves comes with the enabling itself, before any frame has run.
    EXPECT_NEAR(cam->transform().position().x, 0, 1e-5);
    EXPECT_NEAR(cam->transform().position().y, 0.15f, 1e-5);
    Wait(0.05f);
    EXPECT_NEAR(cam->transform().position().x, 0.15f, 1e-5);
    EXPECT_NEAR(cam->transform().position().y, 0, 1e-5);
    // Twelve moves of 0.05 s take 0.6 s. At 0.55 s the carrier must still be shown, and at 0.62 s
    // _hide has turned it off.
    Wait(0.5f);
    EXPECT_TRUE(Shown("carrier"));
    Wait(0.07f);
    EXPECT_FALSE(Shown("carrier"));
    EXPECT_NEAR(cam->transform().position().x, 0, 1e-5);
    EXPECT_NEAR(cam->transform().position().y, 0, 1e-5);
    // The moves are in the plane; a lost depth would put the camera level with what it looks at.
    EXPECT_EQ(cam->transform().position().z, -10);

    // The size: set once.
    Open(
        "objects:\n  - name: Main Camera\n    components: [ { Camera: {} } ]\n  - name: carrier\n"
        "    components: [ { OnEn_cameraSize: { _size: 3.5 } } ]\n");
    EXPECT_EQ(Comp<Camera>("Main Camera")->orthographicSize, 3.5f);
    // Without a camera: nothing, no fault.
    Open("objects:\n  - name: carrier\n    components: [ { OnEn_cameraShoke: {} }, { OnEn_cameraSize: {} } ]\n");
    // Longer than the 0.6 s of a full shake, so the later steps would run without a camera too,
    // not just the first.
    Wait(0.7f);
}

TEST_F(EffectsTest, CanvasKeepsFindingTheCamera) {
    Open("objects:\n  - name: hud\n    components: [ { Canvas: {} }, { Canvas_FindCamera: {} } ]\n");
    // The room has no camera when the canvas is enabled, so the reference is empty and the
    // component has to go on looking.
    EXPECT_FALSE(Comp<Canvas>("hud")->worldCamera);
    AddScene("cam", "objects:\n  - name: Main Camera\n    components: [ { Camera: {} } ]\n");
    // Additive loading keeps the hud room open; the usual loading would replace it together with
    // the canvas under test.
    ASSERT_TRUE(Scenes::LoadNow("cam", LoadMode::Additive));
    Wait(1.05f);
    EXPECT_EQ(Comp<Canvas>("hud")->worldCamera.get(), GameObject::Find("Main Camera")->GetComponent<Camera>());
}

TEST_F(EffectsTest, ShakeComesBackWhereItBeganWhenStopped) {
    // Stops the shake after different numbers of frames, so the way back has to hold from several
    // offsets and not just from the end of a cycle.
    for (int frames : {1, 4, 7, 12}) {
        SCOPED_TRACE(frames);
        Open(
            "objects:\n  - name: lamp\n    position: [2, 3, 1]\n  - name: carrier\n    active: false\n"
            "    components: [ { shock: { _gameObject: lamp } } ]\n");
        SetShown("carrier", true);
        EXPECT_NEAR(Obj("lamp")->transform().position().x, 2.1f, 1e-5);  // the first move at once
        Frames(frames);
        SetShown("carrier", false);
        EXPECT_EQ(Obj("lamp")->transform().position(), Vec3(2, 3, 1));
    }
}

TEST_F(EffectsTest, SmokePuffsFromTheGamesOwnTemplate) {
    // The template and its picture are copied into the test's own asset folder, so the test
    // follows the files that the game uses.
    for (const char* f : {"effect/carSmoke.yaml", "art/effect/smoke.svg"})
        assets.Write(f, ReadFile(std::string(PAWPRINTS_ASSETS) + "/" + f));
    Open("objects:\n  - name: car\n    position: [1, 1, 0]\n    components: [ { carSmoke: {} } ]\n");
    // Counts root objects by the template's name in the loaded scenes. A puff already marked as
    // destroyed may still be listed, so it is left out.
    auto puffs = [] {
        int n = 0;
        for (Scene* s : Scenes::LoadedScenes())
            for (GameObject* r : s->GetRootGameObjects())
                if (r->name == "carSmoke" && !r->destroyed()) ++n;
        return n;
    };
    Wait(0.05f);
    EXPECT_EQ(puffs(), 0);
    Wait(0.1f);
    EXPECT_EQ(puffs(), 1);
    GameObject* first = GameObject::Find("carSmoke");
    ASSERT_NE(first, nullptr);
    // The puff appears 0.3 to the left of the car, which stands at x = 1.
    EXPECT_NEAR(first->transform().position().x, 0.7f, 0.02f);
    Wait(0.35f);
    EXPECT_EQ(puffs(), 3);  // three puffs, then a pause
    Wait(0.5f);
    EXPECT_EQ(puffs(), 2);  // each puff fades and goes
    // A template with a missing picture or a bad field could still produce puffs, so the log is
    // searched for errors as well.
    for (auto& e : log.entries) EXPECT_NE(e.type, LogType::Error) << e.message;

    // Without the template: no puffs, no stop.
    Resources::ClearCache();
    // Removing the file works only together with the cleared cache, which could otherwise still
    // hand out the loaded template.
    std::filesystem::remove(assets.path() + "/effect/carSmoke.yaml");
    Open("objects:\n  - name: car\n    components: [ { carSmoke: {} } ]\n");
    Wait(2);
    EXPECT_EQ(puffs(), 0);
}

TEST_F(EffectsTest, BlackCoverDissolvesTwiceAsFastTheFirstTime) {
    const char* room = R"(
objects:
  - name: black
    active: false
    components:
      - SpriteRenderer: { color: [0, 0, 0, 1], enabled: false }
      - black_dissolve: {}
)";
    Open(room);
    SetShown("black", true);
    // The renderer is disabled in the room, so it is the enabling that makes the cover visible.
    EXPECT_TRUE(Comp<SpriteRenderer>("black")->enabled());
    // The first run ends after about 1 s, so the cover is checked just before, when it is nearly
    // clear, and just after.
    Wait(0.95f);
    EXPECT_TRUE(Shown("black"));
    EXPECT_LT(Comp<SpriteRenderer>("black")->color->a, 0.2f);
    Wait(0.1f);
    EXPECT_FALSE(Shown("black"));
    // Later: one routine, 0.5 s then twenty steps of 0.05 s.
    SetShown("black", true);
    // The first run left the colour almost transparent. It is put back to opaque white, not to the
    // black from the room, or the second cover would be invisible.
    EXPECT_EQ(Comp<SpriteRenderer>("black")->color, (Color{1, 1, 1, 1}));
    // 0.5 s and twenty steps of 0.05 s make 1.5 s, so 1.45 s falls just before the end and the
    // next wait just after it.
    Wait(1.45f);
    EXPECT_TRUE(Shown("black"));
    Wait(0.1f);
    EXPECT_FALSE(Shown("black"));
}

TEST_F(EffectsTest, GravityAndKinematicSwitches) {
    Open(R"(
objects:
  - name: crate
    components: [ { Rigidbody2D: { gravityScale: 1 } } ]
  - name: carrier
    active: false
    components:
      - OnEn_gravity:
          _gameObject: crate
          _ChangeGOnEn: true
          _OnEnGravity: 0
          _ChangeKMOnEn: true
          _OnEnKinematic: true
          _ChangeGOnDis: true
          _OnDisGravity: -0.5
          _ChangeKMOnDis: true
          _OnDisKinematic: false
)");
    auto* body = Comp<Rigidbody2D>("crate");
    SetShown("carrier", true);
    EXPECT_EQ(body->gravityScale, 0);
    EXPECT_TRUE(body->isKinematic());
    SetShown("carrier", false);
    // Disabling writes its own values and does not restore: the scale becomes -0.5, not the 1 the
    // crate started with.
    EXPECT_EQ(body->gravityScale, -0.5f);
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(EffectsTest, CopiesOfATemplate) {
    Open(R"(
objects:
  - name: leaf
    active: false
    position: [9, 9, 0]
  - name: pile
    position: [1, 0, 0]
  - name: tree
    position: [2, 3, 0]
    components:
      - Up_create: { _gameObject: leaf, _parent: pile, _time: 0.2 }
  - name: spot
    position: [-1, -1, 0]
  - name: maker
    active: false
    components:
      - OnEn_createObject: { _gameObject: leaf, _position: spot, _scale: [2, 2, 1] }
)");
    Frames(1);
    EXPECT_EQ(Obj("pile")->childCount(), 1);  // the first copy at once
    // Further copies follow at 0.2 and 0.4 s, which makes three with the first.
    Wait(0.45f);
    EXPECT_EQ(Obj("pile")->childCount(), 3);
    GameObject* copy = Obj("pile")->GetChild(0);
    // The copy stands where its maker stands, not at the template's (9, 9). Under pile at (1, 0)
    // this world position is the local (1, 3, 0) checked next.
    EXPECT_EQ(copy->transform().position(), Vec3(2, 3, 0));
    EXPECT_EQ(copy->transform().localPosition(), Vec3(1, 3, 0));
    SetShown("tree", false);
    Wait(0.5f);
    EXPECT_EQ(Obj("pile")->childCount(), 3);  // copies outlive their maker's routine

    SetShown("maker", true);
    // No _parent is given, so the copy goes under the maker itself, while its place comes from
    // spot and its size from _scale.
    ASSERT_EQ(Obj("maker")->childCount(), 1);
    GameObject* made = Obj("maker")->GetChild(0);
    EXPECT_EQ(made->transform().position(), Vec3(-1, -1, 0));
    EXPECT_EQ(made->transform().localScale(), Vec3(2, 2, 1));
}

TEST_F(EffectsTest, DestroysItselfAfterItsWait) {
    Open(
        "objects:\n  - name: a\n    components: [ { watingToDestroySelf: {} } ]\n"
        "  - name: b\n    components: [ { watingToDestroySelf: { _watingTime: 0.5 } } ]\n");
    GameObject* a = Obj("a");
    ASSERT_NE(a, nullptr);
    Frames(1);  // it starts
    EXPECT_NE(Obj("a"), nullptr);
    Frames(1);  // and is gone in the frame after
    EXPECT_EQ(Obj("a"), nullptr);
    // b has a wait of its own, so the end of a must not take it along.
    EXPECT_NE(Obj("b"), nullptr);
    Wait(0.5f);
    EXPECT_EQ(Obj("b"), nullptr);
}

}  // namespace
