#pragma once
// Small scenes for the physics tests: objects with bodies and colliders,
// a recorder of the events a component receives, exact physics steps.
#include <string>
#include <vector>

#include "engine/input/input_feed.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "support/engine_fixture.h"

namespace testing_support {

// Logs every physics and pointer event as "what other-name/other-tag".
struct EventLog : eng::Component {
    std::vector<std::string> log;
    static std::string Who(eng::Collider2D& c) { return c.gameObject()->name + "/" + c.gameObject()->tag; }
    void OnTriggerEnter2D(eng::Collider2D& o) override { log.push_back("trigger enter " + Who(o)); }
    void OnTriggerExit2D(eng::Collider2D& o) override { log.push_back("trigger exit " + Who(o)); }
    void OnCollisionEnter2D(eng::Collision2D& c) override { log.push_back("collision enter " + Who(*c.collider)); }
    void OnCollisionExit2D(eng::Collision2D& c) override { log.push_back("collision exit " + Who(*c.collider)); }
    void OnMouseDown() override { log.push_back("down"); }
    void OnMouseUp() override { log.push_back("up"); }
    void OnMouseEnter() override { log.push_back("enter"); }
    void OnMouseExit() override { log.push_back("exit"); }
    void OnMouseDrag() override { log.push_back("drag"); }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (auto& e : log) n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

class PhysicsTest : public EngineTest {
protected:
    // The interface of other tests' canvases must not take these presses.
    void SetUp() override {
        EngineTest::SetUp();
        eng::Pointer::interfaceHit = nullptr;
    }

    static eng::GameObject* Make(const std::string& name, eng::Vec3 pos, eng::GameObject* parent = nullptr) {
        auto* go = eng::GameObject::Create(name, parent);
        go->transform().SetPosition(pos);
        return go;
    }
    static eng::Rigidbody2D* Body(eng::GameObject* go, eng::RigidbodyType2D type = eng::RigidbodyType2D::Dynamic,
                                  float gravityScale = 1) {
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->bodyType = type;
        rb->gravityScale = gravityScale;
        return rb;
    }
    static eng::BoxCollider2D* Box(eng::GameObject* go, eng::Vec2 size, bool trigger = false) {
        auto* c = go->AddComponent<eng::BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    static eng::CircleCollider2D* Circle(eng::GameObject* go, float radius, bool trigger = false) {
        auto* c = go->AddComponent<eng::CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    // Runs frames until exactly `n` more physics steps have run.
    static void Steps(int n) {
        uint64_t target = eng::Time::fixedStepCount + static_cast<uint64_t>(n);
        eng::App::RunUntil([&] { return eng::Time::fixedStepCount >= target; }, 2 * n + 2);
    }
    // One frame with the primary pointer at a screen position (1 pixel is
    // 0.01 world units), fed as mouse events like a real device; whether it
    // is held follows from the presses and releases.
    static void PointerFrame(eng::Vec2 screen, bool pressed, bool released) {
        eng::Pointer::screenToWorld = [](eng::Vec2 s) { return eng::Vec3(s.x / 100, s.y / 100, 0); };
        eng::InputFeed::MouseMove(screen);
        if (pressed) eng::InputFeed::MouseButton(0, true, screen);
        if (released) eng::InputFeed::MouseButton(0, false, screen);
        eng::App::RunFrames(1);
    }
};

}  // namespace testing_support
