// One physics step of a busy scene, and resolving one pointer press in a
// scene of many click areas.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <filesystem>

#include "engine/app/app.h"
#include "engine/input/pointer.h"
#include "engine/objects/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

using namespace eng;

namespace {

struct Counter : Component {
    int events = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
    void OnMouseDown() override { ++events; }
};

void Init() {
    static bool done = false;
    if (done) return;
    done = true;
    Log::SetConsoleEcho(false);
    static BenchFolder folder;  // removed at exit
    folder.Write("settings/scenes.yaml", "scenes: []\n");
    App::InitHeadless(folder.path(), folder.path() + "/data");
}

// 500 falling balls bouncing in a box, through 500 trigger zones.
void BM_PhysicsStep500Bodies500Triggers(benchmark::State& state) {
    Init();
    App::Reset();
    auto* floor = GameObject::Create("floor");
    floor->transform().SetPosition({0, -12, 0});
    floor->AddComponent<BoxCollider2D>()->size = {60, 1};
    for (int i = 0; i < 500; ++i) {
        auto* zone = GameObject::Create("zone");
        zone->transform().SetPosition({-25.0f + (i % 25) * 2, -10.0f + (i / 25) * 1.0f, 0});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->size = {1, 0.5f};
        box->isTrigger = true;
        zone->AddComponent<Counter>();
    }
    for (int i = 0; i < 500; ++i) {
        auto* ball = GameObject::Create("ball");
        ball->transform().SetPosition({-25.0f + (i % 50), 12.0f + (i / 50) * 1.0f, 0});
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->radius = 0.3f;
    }
    App::RunFrames(120);  // let them fall into the zones and pile up
    for (auto _ : state) {
        double next = Time::fixedTime + Time::fixedDeltaTime;
        while (Time::fixedTime < next) World::Get().Frame(Time::fixedDeltaTime);
    }
    App::Reset();
}
BENCHMARK(BM_PhysicsStep500Bodies500Triggers)->Unit(benchmark::kMicrosecond);

// 2,000 static click areas; one frame with a press over a stack of them.
void BM_PointerPress2000Colliders(benchmark::State& state) {
    Init();
    App::Reset();
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("button");
        go->transform().SetPosition({(i % 50) * 0.5f, (i / 50) * 0.5f, static_cast<float>(i % 7)});
        go->AddComponent<BoxCollider2D>()->size = {1.5f, 1.5f};
        go->AddComponent<Counter>();
    }
    Pointer::screenToWorld = [](Vec2 s) { return Vec3(s.x / 100, s.y / 100, 0); };
    App::RunFrames(2);
    PointerFrame press;
    press.position = {1000, 1000};
    press.present = press.pressed = press.held = true;
    PointerFrame release = press;
    release.pressed = release.held = false;
    release.released = true;
    // Frames without a physics step, so the figure is the pointer work.
    Time::timeScale = 0;
    for (auto _ : state) {
        Pointer::Set(press);
        World::Get().Frame(App::kHeadlessFrame);
        state.PauseTiming();
        Pointer::Set(release);
        World::Get().Frame(App::kHeadlessFrame);
        state.ResumeTiming();
    }
    Time::timeScale = 1;
    Pointer::Reset();
    Pointer::screenToWorld = nullptr;
    App::Reset();
}
BENCHMARK(BM_PointerPress2000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
