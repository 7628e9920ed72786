// One frame of a room with 100 sprites kept in drawing order by their
// height and 50 objects moving every frame or in steps, beside the game
// manager and a walking player whose parts follow its height.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <string>

#include "engine/app/app.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "engine/routines/routine.h"

using namespace eng;

namespace {

std::string Num(float v) { return std::to_string(v); }

// 50 props of two sprites each, ordered by their height every 0.1 s; every
// fifth one also swaps in front of or behind the player.
std::string Props() {
    std::string s;
    for (int i = 0; i < 50; ++i) {
        const std::string n = "prop" + std::to_string(i);
        s += "  - name: " + n + "\n    position: [" + Num(i % 10 - 5.0f) + ", " + Num(i / 10 - 2.5f) + ", 0]\n";
        s += "    components:\n      - SpriteRenderer: {}\n      - up_AutoLayer: { _time: 0.1 }\n";
        if (i % 5 == 0) s += "      - PChangeNpcLayer: { _layerPlus: 20 }\n";
        s += "    children: [ { name: top, position: [0, 1, 0], components: [ { SpriteRenderer: {} } ] } ]\n";
    }
    return s;
}

// 50 movers: glides toward far points (frame-rate independent), eases
// (per frame), shakes and pulses, some turning to face their way.
std::string Movers() {
    std::string s;
    for (int i = 0; i < 50; ++i) {
        const std::string n = "mover" + std::to_string(i);
        s += "  - name: " + n + "\n    position: [" + Num(i % 10 - 5.0f) + ", " + Num(i / 10 - 2.0f) + ", 0]\n";
        s += "  - name: goal" + std::to_string(i) + "\n    position: [" + Num(i % 2 ? 1e6f : -1e6f) + ", 0, 0]\n";
        s += "    components:\n";
        switch (i % 4) {
            case 0: s += "      - OnEn_MoveToPosition: { _player: " + n + ", _speed: 0.001 }\n"; break;
            case 1: s += "      - OnEn_MoveToPosition2: { _object: " + n + ", _speed: 1000000000 }\n"; break;
            case 2: s += "      - shock: { _gameObject: " + n + " }\n"; break;
            default: s += "      - up_AutoScale: { _object: " + n + " }\n"; break;
        }
        if (i % 3 == 0) s += "      - up_WhenMoveAutoDirection: { _Object: " + n + " }\n";
    }
    return s;
}

std::string RoomText() {
    std::string s = "objects:\n";
    s += "  - name: player\n    children:\n      - name: cat2\n        components:\n"
         "          - SpriteRenderer: {}\n          - up_ChangeChildLayer: {}\n"
         "        children: [ { name: hat, components: [ { SpriteRenderer: {} } ] } ]\n";
    s += "  - name: layers\n    components: [ { GM_PAutoLayerSwitch: { _OnEnCanLayer: true } }, "
         "{ up_PAutoLayer: { _time: 0.1 } } ]\n";
    s += "  - name: walk\n    position: [1000000, 0, 0]\n    components: [ { OnEn_MoveToPosition: { _player: player, "
         "_speed: 0.001 } } ]\n";
    return s + Props() + Movers();
}

void BM_FrameDepthSortedAndMoving(benchmark::State& state) {
    BenchFolder folder;
    folder.Write("scenes/gameManager.yaml", "objects:\n  - name: gameManager\n    components: [ gameManager ]\n");
    folder.Write("scenes/room.yaml", RoomText());
    folder.StartEngine("[gameManager, room]");
    Log::SetConsoleEcho(false);  // the manager misses its music players here
    if (!Scenes::LoadNow("gameManager")) state.SkipWithError("load failed");
    App::RunFrames(1);
    if (!Scenes::LoadNow("room")) state.SkipWithError("load failed");
    App::RunFrames(30);
    for (auto _ : state) App::RunFrames(1);
    state.counters["routines"] = static_cast<double>(Routines::RunningCount());
    Log::SetConsoleEcho(true);
}
BENCHMARK(BM_FrameDepthSortedAndMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
