// One frame of each puzzle of the inventor's hill (chapter two) with its logic busy: the
// tile board's seven tiles recording themselves under the judge and the
// core markers, the claw machine in the middle of an attempt, the number
// strips sliding and wrapping round.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <string>

#include "engine/app/app.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "game/puzzles/claw_machine/claw_machine.h"

using namespace eng;

namespace {

// Builds the room's YAML text by hand, so the indentation in every literal counts. The objects
// named in the fields (board/1, solved) must match the names written here, since they are tied
// together only by that text.
std::string TileBoard() {
    std::string s =
        "objects:\n  - name: board\n    position: [8, 5, 0]\n    components:\n      - sc14_handle: {}\n"
        "    children:\n";
    // Each tile takes three consecutive numbers from e: tile 1 gets 23, 24 and 25, tile 2 gets 26,
    // 27 and 28. The names are quoted so that YAML reads "1" as text and not as a number.
    for (int t = 1; t <= 7; ++t) {
        const int e = 20 + 3 * t;
        s += "      - name: \"" + std::to_string(t) +
             "\"\n        components:\n          - BoxCollider2D: { size: [0.6, 0.6] }\n"
             "          - _014_square: { _x: " +
             std::to_string(e) + ", _y: " + std::to_string(e + 1) + ", _rotate: " + std::to_string(e + 2) +
             " }\n        children:\n          - name: line\n"
             "          - name: mark\n            active: false\n";
    }
    // The judge's lists hold seven entries each. Entry t of _x and _y repeats the numbers given to
    // tile t above (23 and 24 for tile 1, 41 and 42 for tile 7), so a change to the formula for e
    // must be carried over here.
    s += "  - name: judge\n    components:\n      - sc14_solution: { _x: [23, 26, 29, 32, 35, 38, 41], "
         "_y: [24, 27, 30, 33, 36, 39, 42], _rotate: [25, 28, 31, 34, 37, 40, 51], _kind: [0, 0, 0, 0, 0, 1, 1], "
         "_slotX: [8, 9, 10, 10, 11, 12, 13], _slotY: [6, 6, 6, 7, 7, 7, 7], _slotTurn: [0, 0, 0, 180, 0, 0, 0], "
         "_slotKind: [0, 0, 1, 1, 0, 0, 0], _save: solved }\n  - { name: solved, active: false }\n"
         "  - name: cores\n    components:\n      - _014_coreManager: { _objects: [board/1, board/2, board/3] }\n"
         "    children:\n";
    // These lines continue the open children list of cores, so nothing may be appended between the
    // two.
    for (int m = 0; m < 26; ++m) s += "      - { name: m" + std::to_string(m) + ", active: false }\n";
    return s;
}

// The controller names its parts by path from view, so the loops below must produce exactly k1 to
// k3 and, under each of a1 to a3, h1 to h3.
std::string Claw() {
    std::string s =
        "objects:\n  - name: view\n    children:\n      - name: machine\n        components:\n"
        "          - AudioSource: { playOnAwake: false }\n          - _016_controler: { _point1: view/k1, "
        "_point2: view/k2, _point3: view/k3, _arm1: view/a1, _arm2: view/a2, _arm3: view/a3, "
        "_hand1_1: view/a1/h1, _hand1_2: view/a1/h2, _hand1_3: view/a1/h3, _hand2_1: view/a2/h1, "
        "_hand2_2: view/a2/h2, _hand2_3: view/a2/h3, _hand3_1: view/a3/h1, _hand3_2: view/a3/h2, "
        "_hand3_3: view/a3/h3, _lid1: view/lid1 }\n      - name: lid1\n";
    for (int k = 1; k <= 3; ++k)
        s += "      - name: k" + std::to_string(k) +
             "\n        position: [14.4, 0, 0]\n        components:\n"
             "          - BoxCollider2D: { size: [0.3, 0.3] }\n          - _016_pointDrag: {}\n"
             "        children: [ { name: mark } ]\n";
    for (int a = 1; a <= 3; ++a) {
        s += "      - name: a" + std::to_string(a) + "\n        children:\n";
        for (int h = 1; h <= 3; ++h) s += "          - name: h" + std::to_string(h) + "\n";
        // Each stick aims at the arm it hangs under, so stick and target share the number a.
        s += "          - name: stick\n            components:\n              - _016_armStick2: { _aim: view/a" +
             std::to_string(a) + " }\n";
    }
    return s;
}

// Three rows one unit apart with boxes 0.3 high, so the triggers of one row do not reach the next.
std::string Strips() {
    std::string s = "objects:\n";
    for (int r = 0; r < 3; ++r) {
        const std::string n = std::to_string(r), y = std::to_string(r);
        // The tiles lie about 0.794 apart and are 0.5 wide, leaving gaps of about 0.294. The
        // window's box is 0.1 wide and so meets at most one tile at a time, while the frame's 2.2
        // covers three when the strip is at rest.
        s += "  - name: window" + n + "\n    position: [0, " + y +
             ", 0]\n    components:\n"
             "      - Rigidbody2D: { bodyType: Kinematic }\n      - BoxCollider2D: { size: [0.1, 0.3], isTrigger: true "
             "}\n"
             "      - _024_num: {}\n  - name: frame" +
             n + "\n    position: [0, " + y +
             ", 0]\n    components:\n"
             "      - Rigidbody2D: { bodyType: Kinematic }\n      - BoxCollider2D: { size: [2.2, 0.3], isTrigger: true "
             "}\n"
             "      - showPic_024: {}\n  - name: strip" +
             n + "\n    position: [0, " + y + ", 0]\n    children:\n";
        for (int t = 1; t <= 9; ++t) {
            // Puts tile 1 in the middle with neighbours on both sides: tiles 1 to 7 get slots 0 to
            // 6 and run left to about -4.77, while 8 and 9 get slots -2 and -1 and sit at about
            // 1.59 and 0.79 on the right.
            const int slot = t >= 8 ? t - 10 : t - 1;
            s += "      - name: \"" + std::to_string(t) + "\"\n        tag: monster\n        position: [" +
                 std::to_string(-slot * 7.15f / 9) +
                 ", 0, 0]\n        components:\n"
                 "          - Rigidbody2D: { bodyType: Kinematic }\n          - BoxCollider2D: { size: [0.5, 0.3], "
                 "isTrigger: true }\n"
                 "          - SpriteRenderer: { enabled: false }\n        children: [ { name: face, components: [ { "
                 "SpriteRenderer: { enabled: false } } ] } ]\n";
        }
        // The slide's _step is the tile spacing, 7.15 / 9 = 0.79444, and has to change with it.
        // Both carry and slide start inactive; the benchmark switches on only the slide.
        s += "  - name: carry" + n +
             "\n    active: false\n    components:\n      - _024_numMove: { _gameObject: strip" + n +
             ", _codeObject: window" + n + ", _lToR: true }\n  - name: slides" + n +
             "\n    children:\n      - name: slide\n        active: false\n"
             "        components:\n          - _024_slide: { _strip: strip" +
             n + ", _numMove: carry" + n + ", _step: 0.79444 }\n";
    }
    s += "  - name: check\n    components:\n      - _024_IfCorrect: { _num1: window0, _num2: window1, _num3: window2, "
         "_save: open }\n"
         "  - { name: open, active: false }\n";
    return s;
}

// The caller owns the folder because its destructor resets the engine, which has to stay up for
// the whole measurement. Console echo is left as set here, so each benchmark turns it back on at
// its end.
void Start(BenchFolder& folder, const std::string& room, benchmark::State& state) {
    folder.Write("scenes/gameManager.yaml", "objects:\n  - name: gameManager\n    components: [ gameManager ]\n");
    folder.Write("scenes/room.yaml", room);
    folder.StartEngine("[gameManager, room]");
    // Setting BENCH_LOG to anything, even an empty value, keeps the messages on the console.
    Log::SetConsoleEcho(getenv("BENCH_LOG") != nullptr);  // the manager misses its music players here
    if (!Scenes::LoadNow("gameManager")) state.SkipWithError("load failed");
    App::RunFrames(1);
    if (!Scenes::LoadNow("room")) state.SkipWithError("load failed");
    // Runs the room in before timing, so start-up work stays out of the figure.
    App::RunFrames(90);
}

void BM_TileBoardFrame(benchmark::State& state) {
    BenchFolder folder;
    Start(folder, TileBoard(), state);
    // Looked up once, outside the timed loop; the figure does include the two SetActive calls of
    // each round.
    GameObject* cores = GameObject::Find("cores");
    for (auto _ : state) {
        cores->SetActive(false);  // the markers tested afresh every frame
        cores->SetActive(true);
        App::RunFrames(1);
    }
    Log::SetConsoleEcho(true);
}
BENCHMARK(BM_TileBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_ClawMachineAttemptFrame(benchmark::State& state) {
    BenchFolder folder;
    Start(folder, Claw(), state);
    auto* machine = GameObject::Find("view/machine")->GetComponent<_016_controler>();
    for (auto _ : state) {
        machine->Press();  // ignored while an attempt runs, so one always does
        App::RunFrames(1);
    }
    Log::SetConsoleEcho(true);
}
BENCHMARK(BM_ClawMachineAttemptFrame)->Unit(benchmark::kMicrosecond);

void BM_NumberStripsSlidingFrame(benchmark::State& state) {
    BenchFolder folder;
    Start(folder, Strips(), state);
    // The slides are inactive at this point, so each is reached through its active parent.
    GameObject* slides[] = {GameObject::Find("slides0")->FindChild("slide"),
                            GameObject::Find("slides1")->FindChild("slide"),
                            GameObject::Find("slides2")->FindChild("slide")};
    for (auto _ : state) {
        // Only a slide found inactive is switched on, which starts all three in the first round
        // and leaves a running one undisturbed.
        for (GameObject* s : slides)
            if (!s->activeSelf()) s->SetActive(true);
        App::RunFrames(1);
    }
    Log::SetConsoleEcho(true);
}
BENCHMARK(BM_NumberStripsSlidingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
