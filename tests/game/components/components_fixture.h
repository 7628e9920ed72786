#pragma once
// Rooms for the scene behaviour components: the game manager booted as in
// the game, then a small scene file written the way an author would, run in
// fixed 1/60 s frames, with the pointer and a walking player to drive the
// click and zone triggers.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_feed.h"
#include "engine/input/pointer.h"
#include "engine/objects/scene.h"
#include "engine/render/renderer.h"
#include "engine/routines/time.h"
#include "game/components/visibility.h"
#include "game/core/game_manager.h"
#include "support/game_fixture.h"

namespace components_test {

class ComponentTest : public game_test::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        eng::Pointer::interfaceHit = nullptr;  // no canvas covers these rooms
    }
    void TearDown() override {
        OnEn_randomShowChild::list.clear();
        NgRandomShowChild::list.clear();
        GameTest::TearDown();
    }

    // The manager as the game boots it; the table starts all zero.
    void Manager() { Boot("1"); }
    gameManager* gm() const { return gameManager::Ins(); }
    int& Entry(int index) { return gm()->table()[static_cast<size_t>(index)]; }

    // Opens the room built from `yaml`, replacing the scene under the
    // persistent manager. Start calls run with the next frame.
    void Open(const std::string& yaml) {
        AddScene("room", yaml);
        ASSERT_TRUE(eng::Scenes::LoadNow("room"));
    }

    // An object of the room by path, inactive ones included.
    static eng::GameObject* Obj(const std::string& path) {
        const std::string first = path.substr(0, path.find('/'));
        for (eng::Scene* s : eng::Scenes::LoadedScenes())
            for (eng::GameObject* r : s->GetRootGameObjects()) {
                if (r->name != first) continue;
                return first == path ? r : r->FindChild(path.substr(first.size() + 1));
            }
        return nullptr;
    }
    static bool Shown(const std::string& path) {
        eng::GameObject* go = Obj(path);
        return go && go->activeSelf();
    }
    static void SetShown(const std::string& path, bool on) { Obj(path)->SetActive(on); }
    static eng::SpriteRenderer* Sprite(const std::string& path) {
        return Obj(path)->GetComponent<eng::SpriteRenderer>();
    }
    template <class T> static T* Comp(const std::string& path) { return Obj(path)->GetComponent<T>(); }

    // Frames until `seconds` of game time have passed (a frame is 1/60 s).
    void Wait(float seconds) { Seconds(seconds); }

    // Pointer frames at world positions (the seam maps 1 pixel to 0.01).
    static void PointerAt(eng::Vec2 world, bool press, bool release) {
        eng::Pointer::screenToWorld = [](eng::Vec2 s) { return eng::Vec3(s.x / 100, s.y / 100, 0); };
        eng::Vec2 screen{world.x * 100, world.y * 100};
        eng::InputFeed::MouseMove(screen);
        if (press) eng::InputFeed::MouseButton(0, true, screen);
        if (release) eng::InputFeed::MouseButton(0, false, screen);
        eng::App::RunFrames(1);
    }
    static void Press(eng::Vec2 at) { PointerAt(at, true, false); }
    static void Release(eng::Vec2 at) { PointerAt(at, false, true); }
    static void Click(eng::Vec2 at) {
        Press(at);
        Release(at);
    }

    // Moves an object that carries a kinematic body, and lets the physics
    // step report the contacts (a frame is shorter than a step).
    void MoveTo(const std::string& path, eng::Vec2 at) {
        Obj(path)->transform().SetPosition({at.x, at.y, 0});
        Frames(3);
    }

    testing_support::LogCapture log;
};

// A player that walks through zones: tagged "Player", a small circle on a
// kinematic body, starting well away from the origin.
inline std::string PlayerText(const std::string& name = "cat2", const std::string& tag = "Player") {
    return "  - name: " + name + "\n    tag: " + tag +
           "\n    position: [-10, 0, 0]\n    components:\n      - Rigidbody2D: { bodyType: Kinematic }\n"
           "      - CircleCollider2D: { radius: 0.25 }\n";
}

}  // namespace components_test
