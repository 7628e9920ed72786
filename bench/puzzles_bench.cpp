// One frame of each puzzle of the city of towers, with the game manager:
// the number wheels and the keypad with a pad stick held, the elevator
// panel, and the drum-off at its busiest stretch of the chart.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <string>

#include "engine/app/app.h"
#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "engine/objects/game_object.h"
#include "game/puzzles/coded_locks/coded_locks.h"
#include "game/puzzles/drum_game/drum_game.h"

using namespace eng;

namespace {

std::string Wheels() {
    std::string s = "  - name: lock\n    components:\n      - sc43_codedLock: { _3num: [lock/w0, lock/w1, lock/w2], "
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
        s += "          - { name: \"" + std::to_string(k) + "\", components: [ sc53_button ], children: [ { name: down }, { name: up } ] }\n";
    for (int k = 1; k <= 12; ++k) s += "      - { name: f" + std::to_string(k) + " }\n";
    return s;
}

std::string Panel() {
    return "  - name: panel\n    components:\n      - sc48_elevatorControl: { _button1: panel/h0, _button2: panel/h1, "
           "_button3: panel/h2 }\n    children: [ { name: h0 }, { name: h1 }, { name: h2 } ]\n";
}

std::string Drums() {
    std::string s = "  - name: circle\n    active: false\n    components:\n"
                    "      - CircleCollider2D: { radius: 0.3, isTrigger: true }\n      - lightCircle_011: {}\n"
                    "  - name: chart\n    components:\n      - music_011: { _light: circle, _musicGameManager: musicgameManager }\n"
                    "    children:\n";
    for (int n = 0; n < 4; ++n) s += "      - { name: lane" + std::to_string(n) + ", position: [" + std::to_string(2 * n - 3) + ", 3, 0] }\n";
    s += "  - name: musicgameManager\n    components:\n      - musicgameManager_011: { _drum1: drums/d1, _drum2: drums/d2, "
         "_drum3: drums/d3, _drum4: drums/d4 }\n  - name: drums\n    children:\n";
    for (int n = 1; n <= 4; ++n)
        s += "      - { name: d" + std::to_string(n) + ", position: [" + std::to_string(2 * n - 5) +
             ", -2.2, 0], children: [ { name: drumCollider, components: [ { CircleCollider2D: { radius: 0.4, isTrigger: true } } ] } ] }\n";
    s += "  - name: outsideScreen\n    position: [0, -4.6, 0]\n    components: [ { BoxCollider2D: { size: [20, 1], isTrigger: true } } ]\n";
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
