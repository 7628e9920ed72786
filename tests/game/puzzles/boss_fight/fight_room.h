#pragma once
// A small fight room for the machine fight's tests and benchmark: the
// machine on a floor under one one-way platform, two oil cans, a kill zone,
// the hearts, the Magpie with its hit points, patterns and guns, and hidden
// templates for the cans thrown, the shots and the bursts.

#include <fstream>
#include <sstream>
#include <string>

namespace boss_fight_test {

// The object `name` at the root of the game's scene `scene`, as its file
// writes it (up to the next object or comment at the root).
inline std::string SceneObject(const std::string& scene, const std::string& name) {
    std::ifstream file(std::string(PAWPRINTS_ASSETS) + "/scenes/" + scene + ".yaml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    const size_t from = all.find("\n  - name: " + name + "\n");
    if (from == std::string::npos) return {};
    size_t to = from + 1;
    while ((to = all.find("\n  ", to + 1)) != std::string::npos && all[to + 3] == ' ') {
    }
    return all.substr(from + 1, to == std::string::npos ? std::string::npos : to - from);
}

inline const std::string& FightRoom() {
    static const std::string room = R"(
objects:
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
      - SpriteRenderer: {}
    children:
      - name: hitbox
        components:
          - BoxCollider2D: { size: [0.9, 0.9], isTrigger: true }
          - sc65_machineColliderForBullet: { _machine: 065_machine, _bomb: templates/bomb, _machineControl: fight }
        children:
          - name: arm
            components:
              - SpriteRenderer: {}
  - name: floor
    position: [0, -0.5, 0]
    components:
      - BoxCollider2D: { size: [40, 1] }
  - name: platforms
    components:
      - sc65_platform: {}
    children:
      - name: one
        position: [0, 3, 0]
        children:
          - name: box
            position: [0, -0.25, 0]
            components:
              - BoxCollider2D: { size: [4, 0.5] }
  - name: 065_oilcan1
    position: [6, 0.5, 0]
    components:
      - BoxCollider2D: { size: [0.4, 0.4], isTrigger: true }
  - name: 065_oilcan2
    position: [6.2, 0.5, 0]
    components:
      - BoxCollider2D: { size: [0.4, 0.4], isTrigger: true }
  - name: killZone
    tag: UI
    position: [-12, 0.5, 0]
    components:
      - BoxCollider2D: { size: [1, 1], isTrigger: true }
  - name: boss
    components:
      - boss_control: { _BodyFire: magpie/fire, _UIlife: bossLife, _ifLife0: beaten, _fire1: patterns/one, _fire2: patterns/two, _fire3: patterns/three, _boss: magpie, _move: magpie, _ifEscaped: escaped }
  - name: bossLife
    children: [ { name: "0" }, { name: "1" }, { name: "2" }, { name: "3" }, { name: "4" } ]
  - { name: beaten, active: false }
  - { name: escaped, active: false }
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
)"
                                    // The Magpie's firing patterns are the fight scene's own.
                                    + SceneObject("66", "patterns") + R"(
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
      - { name: bomb, active: false }
  - name: wall
    tag: wall
    position: [0, -1.5, 0]
    components:
      - BoxCollider2D: { size: [40, 1], isTrigger: true }
)";
    return room;
}

}  // namespace boss_fight_test
