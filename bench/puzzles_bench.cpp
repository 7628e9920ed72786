// One frame of the chapter-three puzzles' logic: the air patrol with every
// enemy of the stream, the boss and a screenful of bullets in flight, and
// the laboratory's mixing window and shelf under the pad.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <string>

#include "engine/app/app.h"
#include "engine/objects/game_object.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/log.h"
#include "game/core/game_manager.h"
#include "game/puzzles/plane_shooter/plane_shooter.h"
#include "tests/game/puzzles/plane_shooter/shooter_field.h"

using namespace eng;

namespace {

// A live copy of one of the field's templates (inactive, so found below it).
GameObject* Copy(const char* name, Vec3 at, Vec2 velocity) {
    GameObject* original = GameObject::Find("field")->FindChild(name);
    GameObject* go = Instantiate(original, at, Quat{}, original->parent());
    go->SetActive(true);
    if (auto* body = go->GetComponent<Rigidbody2D>()) body->SetVelocity(velocity);
    return go;
}

void BM_ShooterFrameEveryEnemyAndBullet(benchmark::State& state) {
    BenchFolder folder;
    folder.Write("scenes/34.yaml", shooter_test::FieldText({.enemies = 0, .lives = 1000000, .spawner = false}));
    folder.StartEngine("[\"34\"]");
    Log::SetConsoleEcho(false);
    if (!Scenes::LoadNow("34")) state.SkipWithError("load failed");
    App::RunFrames(1);
    // The whole stream at once, in the field, and the boss.
    // Hit points enough to outlast the timing.
    for (int i = 0; i < 30; ++i)
        Copy("enemy", {4.5f + (i % 10) * 0.95f, 3.5f + (i / 10) * 1.4f, 0}, {})->GetComponent<EnemyPlane_011>()->_HP = 1 << 30;
    GameObject* boss = GameObject::Find("field")->FindChild("boss");
    boss->GetComponent<EnemyPlane_011>()->_HP = 1 << 30;
    boss->SetActive(true);
    App::RunFrames(90);  // below the line: hittable, drifting, firing
    // More bullets than a game ever has in the air: 40 of the player's
    // rising and 80 falling, topped up (untimed) as the walls take them.
    GameObject* field = GameObject::Find("field");
    auto count = [field](const char* name) {
        int n = 0;
        for (int i = 0; i < field->childCount(); ++i)
            n += field->GetChild(i)->name == name && field->GetChild(i)->activeSelf();
        return n;
    };
    auto volley = [&] {
        for (int i = count("bullet"); i < 40; ++i) Copy("bullet", {4 + (i % 20) * 0.5f, -4.5f, 0}, {0, 8});
        for (int i = count("enemyBullet"); i < 80; ++i) Copy("enemyBullet", {4 + (i % 20) * 0.5f, 2, 0}, {0, -2});
    };
    volley();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 10 == 0) {
            state.PauseTiming();
            volley();
            state.ResumeTiming();
        }
        App::RunFrames(1);
    }
    state.counters["enemies"] = count("enemy");
    state.counters["bullets"] = count("bullet") + count("enemyBullet");
    Log::SetConsoleEcho(true);
}
BENCHMARK(BM_ShooterFrameEveryEnemyAndBullet)->Unit(benchmark::kMicrosecond);

// The mixing window with its six bottles and four rats, and the shelf of
// six bottles, both reading the pad every frame.
std::string LabText() {
    std::string s = "objects:\n  - name: window\n    components:\n      - sc30_experiment: {}\n    children:\n"
                    "      - name: bottle\n        children:\n";
    for (int i = 1; i <= 6; ++i)
        s += "          - name: \"" + std::to_string(i) +
             "\"\n            children:\n              - name: button\n                components:\n"
             "                  - BoxCollider2D: { isTrigger: true }\n"
             "                  - sc30_experimentBottleButton: { _manager: window }\n"
             "                children: [ { name: frame }, { name: ok } ]\n";
    s += "      - name: syringe\n        children: [ { name: syringe } ]\n      - name: MoveSyringe\n        children:\n";
    for (int n = 1; n <= 4; ++n) s += "          - { name: \"" + std::to_string(n) + "\", active: false }\n";
    s += "      - name: mouse\n        children:\n";
    for (int n = 1; n <= 4; ++n)
        s += "          - name: \"" + std::to_string(n) + "\"\n            children: [ { name: 030_mouseBig } ]\n";
    s += "      - name: getSyringe\n        children: [ { name: reward, active: false } ]\n";
    s += "  - { name: load, active: false }\n  - name: steered\n    active: false\n    components: [ { sc30_syringe: {} } ]\n"
         "  - name: shelf\n    components:\n      - sc30_handle: { _load: load, _Syringe: steered, _bottle: [b1, b2, b3, b4, b5, b6] }\n";
    for (int i = 1; i <= 6; ++i)
        s += "  - name: b" + std::to_string(i) + "\n    position: [" + std::to_string(i) +
             ", 0, 0]\n    components: [ { sc30_clickChangeObject: {} } ]\n    children: [ { name: light } ]\n";
    return s;
}

void BM_LaboratoryFrame(benchmark::State& state) {
    BenchFolder folder;
    Log::SetConsoleEcho(false);
    if (!folder.StartRoomWithManager("30", LabText())) state.SkipWithError("load failed");
    App::RunFrames(5);
    if (gameManager* gm = gameManager::Ins()) gm->_ControlType = 1;
    for (auto _ : state) App::RunFrames(1);
    Log::SetConsoleEcho(true);
}
BENCHMARK(BM_LaboratoryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
