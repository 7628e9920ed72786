// One frame of the machine fight's logic: the machine walking and jumping
// under keys, thirty one-way platforms polled, the camera, the Magpie's
// hit-point cycle and rise, the fan pattern keeping shots in the air, and
// the hit boxes' contacts. Next to nothing is drawn (two plain sprites), so
// the figure is the logic and the physics step.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <string>

#include "engine/app/app.h"
#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "game/puzzles/boss_fight/boss.h"
#include "tests/game/puzzles/boss_fight/fight_room.h"

using namespace eng;

namespace {

// The tests' fight room with thirty more platforms and cans up a tower.
std::string FightText() {
    std::string s = boss_fight_test::FightRoom() + R"(  - name: tower
    components:
      - sc65_platform: {}
    children:
)";
    std::string cans;
    for (int i = 0; i < 30; ++i) {
        const std::string x = std::to_string((i % 3 - 1) * 4), y = std::to_string(3 + 2.5 * i);
        s += "      - name: p" + std::to_string(i) + "\n        position: [" + x + ", " + y +
             ", 0]\n"
             "        children:\n          - name: box\n            position: [0, -0.25, 0]\n"
             "            components:\n              - BoxCollider2D: { size: [3, 0.5] }\n";
        cans += "  - name: 065_oilcan" + std::to_string(i) + "\n    position: [" + x + ", " +
                std::to_string(3.3 + 2.5 * i) +
                ", 0]\n    components:\n      - BoxCollider2D: { size: [0.4, 0.4], isTrigger: true }\n";
    }
    return s + cans;
}

void BM_FightFrame(benchmark::State& state) {
    BenchFolder folder;
    folder.Write("scenes/fight.yaml", FightText());
    folder.StartEngine("[fight]");
    if (!Scenes::LoadNow("fight")) state.SkipWithError("load failed");
    App::RunFrames(2);
    // The Magpie at three hit points: the fan keeps up to eight shots flying.
    if (GameObject* boss = GameObject::Find("boss"))
        if (auto* control = boss->GetComponent<boss_control>()) control->_life = 3;
    App::RunFrames(600);
    InputFeed::Key(100, true);  // walking right, jumping now and then
    long frame = 0;
    for (auto _ : state) {
        if (++frame % 90 == 0) InputFeed::Key(32, true);
        if (frame % 90 == 2) InputFeed::Key(32, false);
        if (frame % 240 == 0) InputFeed::Key(100, frame % 480 != 0);
        App::RunFrames(1);
    }
    InputFeed::Key(100, false);
    Log::SetConsoleEcho(true);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
