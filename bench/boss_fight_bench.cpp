// One frame of the machine fight's logic: the machine walking and jumping
// under keys, thirty one-way platforms polled, the camera, the Magpie's
// hit-point cycle and rise, the fan pattern keeping shots in the air, and
// the hit boxes' contacts. Nothing is drawn (no sprites), so the figure is
// the logic and the physics step.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <string>

#include "engine/app/app.h"
#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "game/puzzles/boss_fight/boss.h"

using namespace eng;

namespace {

std::string FightText() {
    std::string s = R"(objects:
  - name: Main Camera
    position: [0, 0, -10]
    components:
      - Camera: { orthographicSize: 5 }
  - name: fight
    components:
      - sc65_MachineControl: { _LifUI: hearts, _machine: 065_machine, _ifDead: dead, _oilcanBullet: templates/065_OilcanBullet }
      - sc65_cameraMove1: { _camera: Main Camera, _machine: 065_machine }
  - name: hearts
    children: [ { name: "0" }, { name: "1" }, { name: "2" } ]
  - { name: dead, active: false }
  - name: 065_machine
    position: [0, 0.5, 0]
    components:
      - Rigidbody2D: { freezeRotation: true }
      - BoxCollider2D: { size: [1, 1] }
      - sc65_collision: {}
    children:
      - name: hitbox
        components:
          - BoxCollider2D: { size: [0.9, 0.9], isTrigger: true }
          - sc65_machineColliderForBullet: { _machine: 065_machine, _bomb: templates/bomb, _machineControl: fight }
  - name: floor
    position: [0, -0.5, 0]
    components:
      - BoxCollider2D: { size: [40, 1] }
  - name: wall
    tag: wall
    position: [0, -1.5, 0]
    components:
      - BoxCollider2D: { size: [40, 1], isTrigger: true }
  - name: boss
    components:
      - boss_control: { _BodyFire: magpie/fire, _UIlife: bossLife, _ifLife0: beaten, _fire1: patterns/one, _fire2: patterns/two, _fire3: patterns/three, _boss: magpie, _move: magpie }
  - name: bossLife
    children: [ { name: "0" }, { name: "1" }, { name: "2" }, { name: "3" }, { name: "4" } ]
  - { name: beaten, active: false }
  - name: magpie
    position: [0, 8, 0]
    components:
      - Rigidbody2D: { bodyType: Kinematic }
      - BoxCollider2D: { size: [3, 1.5], isTrigger: true }
      - boss_move: { _object: magpie }
      - boss_colliderForBullet: { _bossControl: boss, _bomb: templates/bomb, _bombFire: templates/bomb }
    children:
      - name: fire
        children: [ { name: "0", active: false }, { name: "1", active: false }, { name: "2", active: false } ]
      - { name: gun1, position: [-1, -0.5, 0], active: false }
      - { name: gun2, position: [1, -0.5, 0], active: false }
  - name: patterns
    children:
      - name: one
        active: false
        components:
          - boss_Fire1: { _bullet: templates/shot, _Player: 065_machine, _gunPosition1: magpie/gun1, _gunPosition2: magpie/gun2 }
      - name: two
        active: false
        components:
          - boss_Fire2: { _bullet: templates/shot, _Player: 065_machine, _gunPosition1: magpie/gun1, _gunPosition2: magpie/gun2 }
      - name: three
        active: false
        components:
          - boss_Fire3: { _bullet: templates/shot, _gunPosition1: magpie/gun1, _gunPosition2: magpie/gun2 }
  - name: templates
    children:
      - name: 065_OilcanBullet
        active: false
        components:
          - Rigidbody2D: { gravityScale: 0 }
          - BoxCollider2D: { size: [0.4, 0.4], isTrigger: true }
      - name: shot
        tag: monster
        active: false
        components:
          - Rigidbody2D: {}
          - CircleCollider2D: { radius: 0.2, isTrigger: true }
          - boss_bulletCollider: { _bomb: templates/bomb }
      - name: bomb
        active: false
        components:
          - watingToDestroySelf: { _watingTime: 0.5 }
  - name: platforms
    components:
      - sc65_platform: {}
    children:
)";
    std::string cans;
    for (int i = 0; i < 30; ++i) {
        const std::string x = std::to_string((i % 3 - 1) * 4), y = std::to_string(3 + 2.5 * i);
        s += "      - name: p" + std::to_string(i) + "\n        position: [" + x + ", " + y + ", 0]\n"
             "        children:\n          - name: box\n            position: [0, -0.25, 0]\n"
             "            components:\n              - BoxCollider2D: { size: [3, 0.5] }\n";
        cans += "  - name: 065_oilcan" + std::to_string(i) + "\n    position: [" + x + ", " + std::to_string(3.3 + 2.5 * i) +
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
