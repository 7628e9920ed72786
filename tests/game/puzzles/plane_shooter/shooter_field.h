/*
 * Builds a complete small shooter scene as text and returns it as one string for the caller to
 * load. FieldText fills the numbers from FieldOptions into a fixed layout and adds the spawner at
 * the end if asked. Objects refer to one another by path, such as field/plane, so a rename must be
 * carried into those references and into the tests that look the path up. Under field, the bullets
 * and the enemy are inactive templates to be copied, while the boss is switched on and fights
 * itself.
 */
#pragma once
// A small air patrol for the shooter's tests and benchmark: the referee, the
// player's plane with its controls and on-screen buttons, a spawner above
// the field, one enemy template, the boss, bullets, explosions and the walls.
#include <string>

namespace shooter_test {

// Callers name the fields they set, as in {.enemies = 0, .spawner = false}, and C++ wants those
// names in the order of declaration, so reordering the fields breaks such calls.
struct FieldOptions {
    int enemies = 30;
    // Becomes the plane's _HP. The lives row has only three icons, whatever the number.
    int lives = 1;
    int bossHP = 100;
    bool spawner = true;
};

inline std::string FieldText(const FieldOptions& o = {}) {
    // Written to both _enemyNum, those still to be sent, and _enemyNum2, those still to be shot
    // down. They must start equal, or the boss would come too early or not at all.
    const std::string n = std::to_string(o.enemies);
    std::string s = R"(objects:
  - name: Main Camera
    tag: MainCamera
    position: [8.7, 2, -10]
    components:
      - Camera: { orthographicSize: 8 }
  - name: planeGameManager
    components:
      - planeGameManager_011:
          _plane: field/plane
          _gameBeging: field
          _enemyNum: )" +
                    n + R"(
          _enemyNum2: )" +
                    n + R"(
          _text: counter
          _createBoss: field/boss
          _bossHP: bossHP
          _youWin: youWin
          _backToScene: backToScene
  - name: counter
    components:
      - TextMesh: {}
  - name: lives
    children: [ { name: a }, { name: b }, { name: c } ]
  - { name: bossHP, active: false }
  - { name: youWin, active: false }
  - { name: backToScene, active: false }
  - name: controls
    components:
      - PlaneControl_011: { _gameObject: field/plane, _fire: field/plane/fire, _bullet: field/bullet, _A: buttons/A, _left: buttons/left, _right: buttons/right, _fieldMin: [3.5, -5.5], _fieldMax: [13.9, 6] }
  - name: buttons
    children:
      - name: A
        position: [14, -4, 0]
        components:
          - BoxCollider2D: { size: [1, 1], isTrigger: true }
          - button_011: {}
      - name: left
        position: [2, -4, 0]
        components:
          - BoxCollider2D: { size: [1, 1], isTrigger: true }
          - button_011: {}
      - name: right
        position: [3.4, -4, 0]
        components:
          - BoxCollider2D: { size: [1, 1], isTrigger: true }
          - button_011: {}
  - name: field
    children:
      - name: plane
        tag: Player
        position: [8.7, -4, 0]
        components:
          - Rigidbody2D: { bodyType: Kinematic }
          - BoxCollider2D: { size: [0.8, 0.8], isTrigger: true }
          - _011_plane: { _HP: )" +
                    std::to_string(o.lives) + R"(, _lives: lives }
        children:
          - { name: fire, active: false }
      - name: bullet
        active: false
        components:
          - Rigidbody2D: { gravityScale: 0, freezeRotation: true }
          - CircleCollider2D: { radius: 0.1, isTrigger: true }
          - bullet_011: {}
      - name: enemyBullet
        active: false
        components:
          - Rigidbody2D: { gravityScale: 0, freezeRotation: true }
          - CircleCollider2D: { radius: 0.12, isTrigger: true }
          - monsterBullet_011: { _boom: field/boom }
      - { name: boom, active: false }
      - name: enemy
        tag: monster
        active: false
        components:
          - SpriteRenderer: {}
          - Rigidbody2D: { gravityScale: 0.2, freezeRotation: true }
          - BoxCollider2D: { size: [1.2, 0.8], enabled: false }
          - EnemyPlane_011: { _enemyType: 1, _HP: 3, _boom: field/boom, _bullet: field/enemyBullet }
      - name: boss
        tag: monster
        active: false
        position: [8.7, 10, 0]
        components:
          - SpriteRenderer: {}
          - Rigidbody2D: { gravityScale: 0.2, freezeRotation: true }
          - BoxCollider2D: { size: [3, 1.2], enabled: false }
          - EnemyPlane_011: { _enemyType: 2, _HP: )" +
                    std::to_string(o.bossHP) + R"(, _boom: field/boom, _bullet: field/enemyBullet }
      - name: walls
        children:
          - { name: top, tag: wall, position: [8.7, 12.5, 0], components: [ { BoxCollider2D: { size: [14, 1] } } ] }
          - { name: bottom, tag: wall, position: [8.7, -7, 0], components: [ { BoxCollider2D: { size: [14, 1] } } ] }
          - { name: left, tag: wall, position: [2.7, 3, 0], components: [ { BoxCollider2D: { size: [1, 22] } } ] }
          - { name: right, tag: wall, position: [14.7, 3, 0], components: [ { BoxCollider2D: { size: [1, 22] } } ] }
)";
    // The indent of six spaces makes the spawner a child of field, which works only because field
    // is the last object in the text above. A new top-level object has to go before field, or the
    // spawner would end up under the wrong parent.
    if (o.spawner)
        s += "      - name: spawner\n        position: [8.7, 10, 0]\n        components:\n"
             "          - createEnemy_011: { _enemyPlane: field/enemy, _PlaneGameManager: planeGameManager }\n";
    return s;
}

}  // namespace shooter_test
