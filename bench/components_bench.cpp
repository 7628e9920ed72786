// One frame of a room built from the showing, trigger, animation and
// game-state components, polling ones included, with the game manager.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <string>

#include "engine/objects/scene.h"
#include "engine/app/app.h"
#include "engine/platform/log.h"
#include "engine/routines/routine.h"

using namespace eng;

namespace {

// A group and its four children: a poll of the table, a click trigger with
// hover feedback, a fading sprite with a two-condition poll, a zone with a
// delay, and idle variations; every third group also watches its children.
std::string GroupText(int g) {
    const std::string n = std::to_string(g), x = std::to_string(g % 12 - 6), y = std::to_string(g / 12 - 2);
    const std::string self = "group" + n;
    std::string s = "  - name: " + self + "\n    position: [" + x + ", " + y + ", 0]\n    components:\n";
    s += "      - Update_GMShowObject: { _gameObject: " + self + "/lamp, _i: " + std::to_string(g % 200) +
         ", _iNum: 0, _time: 0.1 }\n";
    if (g % 3 == 0) s += "      - Up_whenAllObjectShow: { _folder: " + self + ", _gameObject: " + self + "/zone }\n";
    s += "    children:\n";
    s += "      - name: lamp\n        components:\n          - Update_GMHideObject: { _gameObject: " + self +
         "/lamp, _i: 1, _iNum: 9, _showAgain: true }\n";
    s += "      - name: button\n        components:\n          - BoxCollider2D: { size: [0.5, 0.5] }\n"
         "          - click_changeGM: { _i1: 210, _i1Num: 1, _greatEqualLess: 1 }\n          - clickChangeMouse: {}\n"
         "          - click_Zoom: {}\n";
    s += "      - name: glow\n        components:\n          - SpriteRenderer: {}\n"
         "          - OnEn_alphaShowObject: { _num: 0.05 }\n"
         "          - Update_GmShowHide: { _showOrHide: true, _gm1: 3, _gmNum1: 0, _gm2: 4, _gmNum2: 0 }\n"
         "          - Up_ifCloseShowObject: { _gameObject1: " +
         self + "/glow, _gameObject2: " + self + "/button, _ShowObject: " + self + "/lamp, _range: 1 }\n";
    s += "      - name: zone\n        components:\n          - BoxCollider2D: { size: [0.5, 0.5], isTrigger: true }\n"
         "          - collNameShowObject: { _colliderName: cat2, _gameObject: " +
         self +
         "/lamp }\n"
         "          - randomAnima: { _anima1: stand, _randomA: 0.5, _randomB: 1 }\n"
         "          - OnEn_changeGM: { _i1: 220, _i1Num: 1, _greatEqualLess: 1, _OnDisChangeBack: true }\n";
    return s;
}

// 60 groups of five: 300 objects.
std::string RoomText() {
    std::string s = "objects:\n";
    for (int g = 0; g < 60; ++g) s += GroupText(g);
    return s;
}

void BM_Frame300ComponentObjects(benchmark::State& state) {
    BenchFolder folder;
    Log::SetConsoleEcho(false);  // the manager misses its music players here
    if (!folder.StartRoomWithManager("room", RoomText())) state.SkipWithError("load failed");
    App::RunFrames(30);  // past the starts and the fades
    for (auto _ : state) App::RunFrames(1);
    state.counters["routines"] = static_cast<double>(Routines::RunningCount());
    Log::SetConsoleEcho(true);
}
BENCHMARK(BM_Frame300ComponentObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
