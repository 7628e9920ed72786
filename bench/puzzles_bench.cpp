// One frame of each puzzle's logic. The harbour: the air patrol with every
// enemy of the stream, the boss and a screenful of bullets in flight, and
// the laboratory's mixing window and shelf under the pad. The city of
// towers, with the game manager: the number wheels and the keypad with a
// pad stick held, the elevator panel, and the drum-off at its busiest
// stretch of the chart.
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
#include "engine/input/input_feed.h"
#include "game/puzzles/coded_locks/coded_locks.h"
#include "game/puzzles/drum_game/drum_game.h"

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
        Copy("enemy", {4.5f + (i % 10) * 0.95f, 3.5f + (i / 10) * 1.4f, 0}, {})->GetComponent<EnemyPlane_011>()->_HP =
            1 << 30;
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
    std::string s =
        "objects:\n  - name: window\n    components:\n      - sc30_experiment: {}\n    children:\n"
        "      - name: bottle\n        children:\n";
    for (int i = 1; i <= 6; ++i)
        s += "          - name: \"" + std::to_string(i) +
             "\"\n            children:\n              - name: button\n                components:\n"
             "                  - BoxCollider2D: { isTrigger: true }\n"
             "                  - sc30_experimentBottleButton: { _manager: window }\n"
             "                children: [ { name: frame }, { name: ok } ]\n";
    s += "      - name: syringe\n        children: [ { name: syringe } ]\n      - name: MoveSyringe\n        "
         "children:\n";
    for (int n = 1; n <= 4; ++n) s += "          - { name: \"" + std::to_string(n) + "\", active: false }\n";
    s += "      - name: mouse\n        children:\n";
    for (int n = 1; n <= 4; ++n)
        s += "          - name: \"" + std::to_string(n) + "\"\n            children: [ { name: 030_mouseBig } ]\n";
    s += "      - name: getSyringe\n        children: [ { name: reward, active: false } ]\n";
    s += "  - { name: load, active: false }\n  - name: steered\n    active: false\n    components: [ { sc30_syringe: "
         "{} } ]\n"
         "  - name: shelf\n    components:\n      - sc30_handle: { _load: load, _Syringe: steered, _bottle: [b1, b2, "
         "b3, b4, b5, b6] }\n";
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
std::string Wheels() {
    std::string s =
        "  - name: lock\n    components:\n      - sc43_codedLock: { _3num: [lock/w0, lock/w1, lock/w2], "
        "_handleChoose: lock/marker, _handleChoosePosition: [lock/w0, lock/w1, lock/w2], _button_A: lock/a }\n"
        "    children:\n      - { name: marker }\n      - { name: a }\n";
    for (int w = 0; w < 3; ++w)
        s += "      - name: w" + std::to_string(w) +
             "\n        children: [ { name: \"1\", components: [ SpriteRenderer ] }, { name: \"2\", components: "
             "[ SpriteRenderer ] }, { name: \"3\", components: [ SpriteRenderer ] } ]\n";
    return s;
}

std::string Keypad() {
    std::string s = "  - name: keypad\n    components:\n      - sc53_codedLockControl: { _button: keypad/buttons";
    for (int k = 1; k <= 12; ++k) s += ", _buttonFrame" + std::to_string(k) + ": keypad/f" + std::to_string(k);
    s += " }\n    children:\n      - name: buttons\n        children:\n";
    for (int k = 1; k <= 12; ++k)
        s += "          - { name: \"" + std::to_string(k) +
             "\", components: [ sc53_button ], children: [ { name: down }, { name: up } ] }\n";
    for (int k = 1; k <= 12; ++k) s += "      - { name: f" + std::to_string(k) + " }\n";
    return s;
}

std::string Panel() {
    return "  - name: panel\n    components:\n      - sc48_elevatorControl: { _button1: panel/h0, _button2: panel/h1, "
           "_button3: panel/h2 }\n    children: [ { name: h0 }, { name: h1 }, { name: h2 } ]\n";
}

std::string Drums() {
    std::string s =
        "  - name: circle\n    active: false\n    components:\n"
        "      - CircleCollider2D: { radius: 0.3, isTrigger: true }\n      - lightCircle_011: {}\n"
        "  - name: chart\n    components:\n      - music_011: { _light: circle, _musicGameManager: musicgameManager }\n"
        "    children:\n";
    for (int n = 0; n < 4; ++n)
        s += "      - { name: lane" + std::to_string(n) + ", position: [" + std::to_string(2 * n - 3) + ", 3, 0] }\n";
    s += "  - name: musicgameManager\n    components:\n      - musicgameManager_011: { _drum1: drums/d1, _drum2: "
         "drums/d2, "
         "_drum3: drums/d3, _drum4: drums/d4 }\n  - name: drums\n    children:\n";
    for (int n = 1; n <= 4; ++n)
        s += "      - { name: d" + std::to_string(n) + ", position: [" + std::to_string(2 * n - 5) +
             ", -2.2, 0], children: [ { name: drumCollider, components: [ { CircleCollider2D: { radius: 0.4, "
             "isTrigger: true } } ] } ] }\n";
    s += "  - name: outsideScreen\n    position: [0, -4.6, 0]\n    components: [ { BoxCollider2D: { size: [20, 1], "
         "isTrigger: true } } ]\n";
    return s;
}

void Run(benchmark::State& state, const std::string& room, int warmFrames) {
    BenchFolder folder;
    folder.Write("scenes/gameManager.yaml", "objects:\n  - name: gameManager\n    components: [ gameManager ]\n");
    folder.Write("scenes/room.yaml", "objects:\n" + room);
    folder.StartEngine("[gameManager, room]");
    Log::SetConsoleEcho(false);  // the manager misses its music players here
    if (!Scenes::LoadNow("gameManager")) state.SkipWithError("load failed");
    App::RunFrames(1);
    if (!Scenes::LoadNow("room")) state.SkipWithError("load failed");
    InputFeed::PadConnect(1, "Wireless Controller");
    InputFeed::PadAxisEvent(1, PadAxis::LeftX, 1);  // a stick held: the locks step every lock time
    App::RunFrames(warmFrames);
    for (auto _ : state) App::RunFrames(1);
    // What was alive, so a room that failed to load cannot pass for a fast one.
    state.counters["objects"] = static_cast<double>(Scenes::ActiveScene()->GetRootGameObjects().size());
    if (auto* keypad = GameObject::Find("keypad"))
        state.counters["keypadButton"] = keypad->GetComponent<sc53_codedLockControl>()->_chooseButton;
    Log::SetConsoleEcho(true);
}

void BM_FrameWheelLockKeypadAndPanel(benchmark::State& state) { Run(state, Wheels() + Keypad() + Panel(), 30); }
BENCHMARK(BM_FrameWheelLockKeypadAndPanel)->Unit(benchmark::kMicrosecond);

// 70 s into the chart: the last run of quick notes, seven circles falling.
void BM_FrameDrumOff(benchmark::State& state) { Run(state, Drums(), 70 * 60); }
BENCHMARK(BM_FrameDrumOff)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
