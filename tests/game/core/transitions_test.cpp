// Scene changes from exits: a tap, a tagged contact, an enabled or disabled
// object and a box zone all cover the screen, tell the manager the target
// and door, and pass through "load"; stepping by build index goes direct.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/anim/animator.h"
#include "engine/objects/game_object.h"
#include "engine/objects/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/renderer.h"
#include "game/ui/pop_up_window.h"
#include "support/game_fixture.h"

namespace {

using eng::GameObject;

// The exits of the room "2", one per way of leaving.
constexpr const char* kExits = R"(
  - name: door
    position: [0, 0, 0]
    components:
      - BoxCollider2D: { size: [1, 1], isTrigger: true }
      - clickToNextScene: { _sceneName: "8", _doorNum: 4 }
  - name: stairs
    position: [3, 0, 0]
    components:
      - BoxCollider2D: { size: [1, 1], isTrigger: true }
      - collTagToNextScene: { _colliderName: Player, _sceneName: "8", _doorNum: 2 }
  - name: hatch
    position: [-3, 0, 0]
    components:
      - OnDis_toNextScene: { _sceneName: "1", _doorNum: 5 }
  - name: tunnel
    position: [0, 3, 0]
    components:
      - BoxCollider2D: { size: [1, 1] }
      - OnDis_toNextScene: { _sceneName: "1", _doorNum: 6 }
      - SceneLoadTrigger: {}
  - name: steps
    position: [-3, 3, 0]
    components:
      - BoxCollider2D: { size: [1, 1], isTrigger: true }
      - colliderToNextScene: { _nextOrPrivous: true }
  - name: backSteps
    position: [3, 3, 0]
    components:
      - BoxCollider2D: { size: [1, 1], isTrigger: true }
      - colliderToNextScene: { _nextOrPrivous: false }
  - name: cat2
    position: [0, -3, 0]
    components:
      - Animator: { controller: anim/cat }
  - name: cues
    children:
      - name: gate
        active: false
        components:
          - OnEn_toNextScene: { _scene: "8", _doorNum: 3 }
)";

eng::Component* ComponentNamed(GameObject* go, const std::string& type) {
    for (auto& c : go->components())
        if (c->TypeName() == type) return c.get();
    return nullptr;
}

bool CoverOn() {
    GameObject* black2 = GameObject::Find("black2");
    auto* r = black2 ? black2->GetComponent<eng::SpriteRenderer>() : nullptr;
    return r && r->enabled();
}

class TransitionsTest : public game_test::GameTest {
protected:
    void WriteScenes() override {
        GameTest::WriteScenes();
        assets.Write("anim/cat.yaml", "states:\n  stand: { length: 1 }\n  walk: { length: 1 }\n");
        assets.Write("scenes/2.yaml", game_test::PlainScene("2") + kExits);
        // The title comes first in the build list: nothing lies before it.
        assets.Write("scenes/0.yaml", game_test::PlainScene("0") + R"(
  - name: backSteps
    position: [3, 3, 0]
    components:
      - BoxCollider2D: { size: [1, 1], isTrigger: true }
      - colliderToNextScene: { _nextOrPrivous: false }
)");
    }
    void SetUp() override {
        GameTest::SetUp();
        loadedHook_ = eng::Scenes::OnSceneLoaded([this](eng::Scene& s, eng::LoadMode) { ++loads[s.name()]; });
        // Whether the cover was on in the last frame's end, just before the
        // scene that owns it is unloaded.
        coverHook_ = eng::World::Get().AddHook(
            eng::FramePhase::EndFrame,
            [this] {
                coverAtEnd = CoverOn();
                if (GameObject* cat = GameObject::Find("cat2"))
                    poseAtEnd = cat->GetComponent<eng::Animator>()->currentState();
            },
            -100);
    }
    void TearDown() override {
        eng::World::Get().RemoveHook(coverHook_);
        eng::Scenes::RemoveSceneLoaded(loadedHook_);
        GameTest::TearDown();
    }

    // A press and release within one frame at a world position.
    // Set each time: a restart opens the services and their seams again.
    void Tap(eng::Vec2 world) {
        eng::Pointer::interfaceHit = nullptr;
        eng::Pointer::screenToWorld = [](eng::Vec2 s) { return eng::Vec3(s.x / 100, s.y / 100, 0); };
        eng::Vec2 screen{world.x * 100, world.y * 100};
        eng::InputFeed::MouseMove(screen);
        eng::InputFeed::MouseButton(0, true, screen);
        eng::InputFeed::MouseButton(0, false, screen);
        Frames(1);
    }
    // Something that moves by itself, tagged, dropped at a world position.
    static GameObject* Walker(const std::string& tag, eng::Vec2 at) {
        auto* go = GameObject::Create("walker_" + tag);
        go->tag = tag;
        go->transform().SetPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->gravityScale = 0;
        go->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
        return go;
    }
    static std::string Active() { return eng::Scenes::ActiveScene()->name(); }
    static gameManager& Gm() { return *gameManager::Ins(); }

    // "load" now; still "load" just before its half second ends; then `target`.
    void ExpectLoadThen(const std::string& target) {
        EXPECT_EQ(Active(), "load");
        Seconds(0.45f);
        EXPECT_EQ(Active(), "load");
        Seconds(0.15f);
        EXPECT_EQ(Active(), target);
    }

    std::map<std::string, int> loads;
    bool coverAtEnd = false;
    std::string poseAtEnd;

private:
    int loadedHook_ = -1, coverHook_ = -1;
};

TEST_F(TransitionsTest, TapOnAnExitStartsOneChangeOnly) {
    Boot("2");
    // Kept across the change so that the second tap reaches the same exit.
    eng::DontDestroyOnLoad(GameObject::Find("door"));
    Tap({0, 0});
    EXPECT_TRUE(coverAtEnd);
    EXPECT_EQ(Gm()._nexteName, "8");
    EXPECT_EQ(Gm()._doorNum, 4);
    Gm()._doorNum = 1;  // a second change would set it again
    Tap({0, 0});
    EXPECT_EQ(Gm()._doorNum, 1);
    EXPECT_EQ(loads["load"], 1);
    Seconds(0.4f);
    EXPECT_EQ(Active(), "load");
    Seconds(0.2f);
    EXPECT_EQ(Active(), "8");
    EXPECT_EQ(loads["8"], 1);
    EXPECT_EQ(loads["load"], 1);
}

TEST_F(TransitionsTest, TaggedContactFiresOnlyForTheTagAndOnlyOnce) {
    Boot("2");
    eng::DontDestroyOnLoad(GameObject::Find("stairs"));
    Walker("Pet", {3, 0});
    Frames(4);
    EXPECT_EQ(Active(), "2") << "another tag leaves the zone quiet";
    EXPECT_EQ(Gm()._nexteName, "");

    Walker("Player", {3, 0});
    eng::App::RunUntil([&] { return loads["load"] > 0; }, 10);
    EXPECT_TRUE(coverAtEnd);
    EXPECT_EQ(Gm()._nexteName, "8");
    EXPECT_EQ(Gm()._doorNum, 2);

    Gm()._doorNum = 1;
    Walker("Player", {3, 0});  // in the loading scene, still on the kept zone
    Frames(4);
    EXPECT_EQ(Gm()._doorNum, 1);
    EXPECT_EQ(loads["load"], 1);
}

TEST_F(TransitionsTest, EnablingAGateGoesThroughLoadingToItsDoor) {
    Boot("2");
    GameObject::Find("cues")->FindChild("gate")->SetActive(true);
    EXPECT_TRUE(CoverOn());
    EXPECT_EQ(Gm()._doorNum, 3);
    Frames(1);
    ExpectLoadThen("8");
    EXPECT_EQ(Gm()._doorNum, 3);
    EXPECT_EQ(loads["load"], 1);
}

TEST_F(TransitionsTest, GateWithoutACoverStillChangesTheScene) {
    std::string room = R"(
objects:
  - name: gate
    active: false
    components:
      - OnEn_toNextScene: { _scene: "8", _doorNum: 3 }
)";
    assets.Write("scenes/1.yaml", room);
    Boot("1");
    testing_support::LogCapture log;
    eng::GameObject* gate = nullptr;
    for (auto& root : eng::Scenes::ActiveScene()->roots())
        if (root->name == "gate") gate = root.get();
    ASSERT_NE(gate, nullptr);
    gate->SetActive(true);
    Frames(1);
    ExpectLoadThen("8");
    EXPECT_EQ(Gm()._doorNum, 3);
    for (auto& e : log.entries) EXPECT_NE(e.type, eng::LogType::Error) << e.message;
}

TEST_F(TransitionsTest, SwitchingAnExitOffStartsItsChange) {
    Boot("2");
    ComponentNamed(GameObject::Find("hatch"), "OnDis_toNextScene")->SetEnabled(false);
    EXPECT_TRUE(CoverOn());
    EXPECT_EQ(Gm()._nexteName, "1");
    EXPECT_EQ(Gm()._doorNum, 5);
    Frames(1);
    ExpectLoadThen("1");
}

TEST_F(TransitionsTest, ExitStillOnWhenItsSceneUnloadsDoesNotRedirectTheChange) {
    Boot("2");
    Tap({0, 0});  // the door, while "hatch" and "tunnel" are still switched on
    EXPECT_EQ(Gm()._nexteName, "8");
    EXPECT_EQ(Gm()._doorNum, 4);
    ExpectLoadThen("8");
    EXPECT_EQ(Gm()._nexteName, "8");
    EXPECT_EQ(Gm()._doorNum, 4);
    EXPECT_EQ(loads["load"], 1);
    EXPECT_EQ(loads["1"], 0);
}

TEST_F(TransitionsTest, BoxZoneBecomesATriggerAndAnyContactSwitchesItsExitOff) {
    Boot("2");
    GameObject* tunnel = GameObject::Find("tunnel");
    EXPECT_TRUE(tunnel->GetComponent<eng::BoxCollider2D>()->isTrigger);
    Walker("Untagged", {0, 3});
    eng::App::RunUntil([&] { return loads["load"] > 0; }, 10);
    EXPECT_TRUE(coverAtEnd);
    EXPECT_EQ(Gm()._nexteName, "1");
    EXPECT_EQ(Gm()._doorNum, 6);
    ExpectLoadThen("1");
}

struct PoseCase {
    const char* name;
    std::function<void()> leave;
    const char* pose;
};

// A walking player stops to stand when a tap or a gate takes it away; a
// zone the player walks into leaves its walk alone.
TEST_F(TransitionsTest, LeavingByTapOrGateStandsThePlayerButAZoneDoesNot) {
    const PoseCase cases[] = {
        {"tap",
         [this] {
             Tap({0, 0});
         },
         "stand"},
        {"gate", [] { GameObject::Find("cues")->FindChild("gate")->SetActive(true); }, "stand"},
        {"zone",
         [] {
             Walker("Player", {3, 0});
         },
         "walk"},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Boot("2");
        GameObject::Find("cat2")->GetComponent<eng::Animator>()->Play("walk");
        c.leave();
        eng::App::RunUntil([&] { return loads["load"] > 0; }, 10);
        ASSERT_EQ(loads["load"], 1);
        EXPECT_EQ(poseAtEnd, c.pose);
        Restart();
        loads.clear();
    }
}

struct StepCase {
    const char* name;
    const char* from;
    eng::Vec2 at;
    const char* target;  // by build index; `from` when there is none
};

TEST_F(TransitionsTest, StepsGoToTheNeighbouringBuildIndexDirectly) {
    const StepCase cases[] = {
        {"next", "2", {-3, 3}, "8"},
        {"previous", "2", {3, 3}, "1"},
        {"before the first", "0", {3, 3}, "0"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.from);
        testing_support::LogCapture log;
        Gm()._doorNum = 7;
        Tap(c.at);
        EXPECT_EQ(Active(), c.target);
        EXPECT_FALSE(coverAtEnd);
        EXPECT_EQ(loads["load"], 0);
        EXPECT_EQ(Gm()._doorNum, 7);
        EXPECT_EQ(Gm()._nexteName, "");
        // An index outside the build list is the engine's to refuse, aloud.
        EXPECT_EQ(log.Contains("build index -1"), std::string(c.from) == c.target);
        Restart();
        loads.clear();
    }
}

}  // namespace

namespace {

struct DeadEndCase {
    const char* what;
    const char* from;    // the scene the change starts in
    const char* target;  // a scene that cannot be opened
    const char* back;    // where the player ends up
};

// A change whose target is not in the catalogue, or whose file does not
// load, goes back to the scene it started from (at the door the player had
// come in by), or to the title when there is none; one error line names
// the scene, and the pop-up tells the player.
TEST_F(TransitionsTest, AChangeToASceneThatCannotBeOpenedGoesBack) {
    const DeadEndCase cases[] = {
        {"an exit with a typo", "2", "8x", "2"},
        {"a scene whose file does not load", "2", "35_2", "2"},
        {"a saved scene gone from the catalogue", "0", "99", "0"},
        {"from the logos: nowhere to go back to", "Logo", "nowhere", "0"},
    };
    for (const DeadEndCase& c : cases) {
        SCOPED_TRACE(c.what);
        assets.Write("scenes/35_2.yaml", "objects:\n  - name: x\n    components:\n      - NoSuchThing: {}\n");
        assets.Write("Prefabs/Canvas_popup.yaml",
                     "objects:\n  - name: Canvas_popup\n    components: [ popUpWindow: {} ]\n");
        Boot(c.from);
        Gm()._doorNum = 5;  // the door of the change
        testing_support::LogCapture log;
        Gm().ChangScene(c.target);
        Seconds(1);
        EXPECT_EQ(Active(), c.back);
        std::vector<std::string> errors;
        for (auto& e : log.entries)
            if (e.type == eng::LogType::Error) errors.push_back(e.message);
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(std::string("'") + c.target + "'"), std::string::npos) << errors[0];
        if (std::string(c.back) == c.from) {
            EXPECT_EQ(Gm()._doorNum, 1) << "the door the player came in by";
        }
        EXPECT_TRUE(popUpWindow::IsShown());
        EXPECT_EQ(popUpWindow::popType, PopType::SceneLoadFailed);
        popUpWindow::Off();
        Seconds(1);
        EXPECT_EQ(Active(), c.back) << "and it stays there";
        Restart();
        WriteScenes();
    }
}

struct DoorCase {
    const char* saved;  // nullptr: nothing saved
    int door;
};

// Continue opens the saved scene at the saved door; a door that is not a
// number is the first one.
TEST_F(TransitionsTest, ContinueTakesASavedDoorThatIsNotANumberAsTheFirst) {
    const DoorCase cases[] = {{"3", 3}, {"abc", 1}, {"", 1}, {"2x", 1}, {" 4", 1}, {nullptr, 0}};
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "(none)");
        Boot("0");
        Gm()._sceneNum = "8";
        if (c.saved) SaveDataManager::SetData("doorNum", std::string(c.saved));
        GameObject* go = GameObject::Create("continue");
        go->SetActive(false);
        go->AddComponent("continueGame");
        go->SetActive(true);
        EXPECT_EQ(Gm()._doorNum, c.door);
        Seconds(1);
        EXPECT_EQ(Active(), "8");
        Restart();
        WriteScenes();
    }
}

}  // namespace
