/*
 * Walks the player around a scene by tap or by stick. A tap or _mouseDown stores a target and a
 * step per axis; FixedUpdate then moves the player's parent by that step until each axis arrives,
 * or in stick mode sets a rigid body's velocity. Three routines run beside it: _IE cancels a walk
 * that makes no progress, _IE2 refreshes the pose names and _IEAutoAction starts the idle pose.
 * They share _x, _y and _actionOn with the steps, and the manager's _front decides between front
 * and back poses. OnEnable must find manager and player before Start, which otherwise starts
 * nothing.
 */
#include "game/player/click_scene.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/input/pointer.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/physics/rigidbody2d.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

namespace {

// The window is 0.2 wide around the target, so a default sideways step of 0.045 (1.5 * 0.03)
// cannot jump over it. Keep the steps narrower than the window when raising _speed.
constexpr float kArrive = 0.1f;    // closer than this on an axis counts as there
constexpr float kStill = 0.1f;     // moving less than this counts as stuck or idle
constexpr float kSideways = 1.5f;  // taps walk faster sideways than up and down
// Stick velocities per unit of _speed, in units per second.
constexpr float kStickX = 80, kStickY = 40;
constexpr const char* kIdleState = "thinking";
constexpr const char* kTapMarker = "UI/clickCircle";

struct PoseNames {
    const char *stand, *standBack, *walk, *walkBack;
};

// Animation state names for each action style; nullptr for a style we do not know.
const PoseNames* PosesFor(int action) {
    // Indexed by the manager's _playerAction, so the rows must keep their order. The third style
    // uses the same state for front and back.
    static const PoseNames kPoses[] = {
        {"stand", "standBack", "walk", "walkBack"},
        {"stand_umb", "standBack_umb", "walk_umb", "walkBack_umb"},
        {"creet", "creet", "creeping", "creeping"},
        {"swimStand", "swimStand", "swim_down", "swim_up"},
    };
    return action >= 0 && action < 4 ? &kPoses[action] : nullptr;
}

bool Near(Vec2 a, Vec2 b, float d) { return std::fabs(a.x - b.x) < d && std::fabs(a.y - b.y) < d; }

float Sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

}  // namespace

template <class B> void clickScene::Describe(B& b) {
    b.field("_speed", &clickScene::_speed)
        .field("_speed2", &clickScene::_speed2)
        .field("_PCantMoveHideCollider", &clickScene::_PCantMoveHideCollider)
        .field("_positon1", &clickScene::_positon1)
        .field("_positon2", &clickScene::_positon2)
        .field("_positon3", &clickScene::_positon3)
        .field("_positon4", &clickScene::_positon4)
        .field("_positon5", &clickScene::_positon5)
        .field("_positon6", &clickScene::_positon6)
        .field("_positon7", &clickScene::_positon7)
        .field("_front1", &clickScene::_front1)
        .field("_front2", &clickScene::_front2)
        .field("_front3", &clickScene::_front3)
        .field("_front4", &clickScene::_front4)
        .field("_front5", &clickScene::_front5)
        .field("_front6", &clickScene::_front6)
        .field("_front7", &clickScene::_front7)
        .field("_left1", &clickScene::_left1)
        .field("_left2", &clickScene::_left2)
        .field("_left3", &clickScene::_left3)
        .field("_left4", &clickScene::_left4)
        .field("_left5", &clickScene::_left5)
        .field("_left6", &clickScene::_left6)
        .field("_left7", &clickScene::_left7)
        .field("_PlayerAction", &clickScene::_PlayerAction)
        .field("_stand", &clickScene::_stand)
        .field("_standBack", &clickScene::_standBack)
        .field("_walk", &clickScene::_walk)
        .field("_walkBack", &clickScene::_walkBack)
        .field("_x", &clickScene::_x)
        .field("_y", &clickScene::_y)
        .field("_action", &clickScene::_action)
        .field("_actionOn", &clickScene::_actionOn)
        .field("_player", &clickScene::_player)
        .field("_gameManager", &clickScene::_gameManager)
        .field("_position", &clickScene::_position)
        .field("_playerPosition", &clickScene::_playerPosition)
        .field("_playerPosition2", &clickScene::_playerPosition2);
    b.method("_mouseDown", &clickScene::_mouseDown);
    b.routine("_IE", &clickScene::_IE)
        .routine("_IE2", &clickScene::_IE2)
        .routine("_IEAutoAction", &clickScene::_IEAutoAction);
}
ENG_COMPONENT(clickScene)

// ---- life cycle ----

void clickScene::OnEnable() {
    eng::Handle<GameObject> holder;
    manager_ = gameManager::FindByName(holder);
    if (!manager_) return;
    _gameManager = holder;
    _player = GameObject::Find(manager_->_playerName);
    manager_->_playerSpeed = _speed;
}

void clickScene::Start() {
    gameManager* gm = Manager();
    if (!gm || !_player) return;
    // Order matters: the door sets _front, and PlayStandPose reads it to choose between the front
    // and back pose.
    PlaceAtDoor(gm->_doorNum);
    PlayStandPose();
    if (_PlayerAction == 0 || _PlayerAction == 1) gm->_playerAction = _PlayerAction;
    StartRoutine("_IE");
    StartRoutine("_IE2");
    StartRoutine("_IEAutoAction");
}

void clickScene::PlaceAtDoor(int door) {
    if (door < 1 || door > kDoors) return;
    // Each door's authored fields: its marker, and the way the player faces there.
    struct DoorFields {
        // Pointers to members let one table name the fields of each door, so the code below serves
        // them all.
        eng::Handle<GameObject> clickScene::*marker;
        bool clickScene::*front;
        bool clickScene::*left;
    };
    static constexpr DoorFields kDoorFields[kDoors] = {
        {&clickScene::_positon1, &clickScene::_front1, &clickScene::_left1},
        {&clickScene::_positon2, &clickScene::_front2, &clickScene::_left2},
        {&clickScene::_positon3, &clickScene::_front3, &clickScene::_left3},
        {&clickScene::_positon4, &clickScene::_front4, &clickScene::_left4},
        {&clickScene::_positon5, &clickScene::_front5, &clickScene::_left5},
        {&clickScene::_positon6, &clickScene::_front6, &clickScene::_left6},
        {&clickScene::_positon7, &clickScene::_front7, &clickScene::_left7},
    };
    const DoorFields& fields = kDoorFields[door - 1];
    // A door without a marker (door 1 included) leaves the player where
    // the scene put it, rather than failing the whole start.
    GameObject* marker = (this->*fields.marker).get();
    if (!marker) return;
    if (GameObject* mover = Mover()) {
        Vec3 at = marker->transform().position();
        at.z = mover->transform().position().z;
        mover->transform().SetPosition(at);
    }
    Manager()->_front = this->*fields.front;
    Face(this->*fields.left);
    if (marker->childCount() > 0) marker->GetChild(0)->SetActive(true);
}

// ---- walk requests ----

void clickScene::OnMouseDown() {
    // Cleared before the check, so even a tap that is refused ends the idle pose's hold on
    // ClickStep.
    _actionOn = false;
    if (Blocked()) return;
    if (!eng::Pointer::screenToWorld) return;  // no camera to aim with
    Vec3 target = eng::Pointer::screenToWorld(eng::Pointer::Current().position);
    if (auto marker = eng::Resources::Load<eng::Template>(kTapMarker)) {
        if (GameObject* circle = eng::Instantiate(marker, gameObject()))
            circle->transform().SetPosition({target.x, target.y, 0});
    }
    WalkToward(target);
}

void clickScene::_mouseDown(Vec3 target) {
    _actionOn = false;
    if (Blocked()) return;
    WalkToward(target);
}

void clickScene::WalkToward(Vec3 target) {
    _position = target;
    if (gameObject()->activeInHierarchy()) {
        // Restarting gives the stuck check a fresh sample. One taken while the player stood still,
        // 0.29 s before this tap, would otherwise be compared 0.01 s later, and the new walk would
        // be cancelled for not having moved.
        StopRoutine("_IE");
        StartRoutine("_IE");
    }
    if (!_player) return;
    Vec2 p = PlayerXY();
    gameManager* gm = Manager();
    // An equal height counts as up, which turns the player's back; ClickStep then clears _y, being
    // within kArrive, before it moves anything.
    if (target.y >= p.y) {
        _y = _speed;
        gm->_front = false;
        Play(_walkBack);
    } else if (target.y < p.y) {
        _y = -_speed;
        gm->_front = true;
        Play(_walk);
    } else {
        return;  // not a number: no direction to take
    }
    if (target.x >= p.x) {
        _x = kSideways * _speed;
        Face(false);
    } else if (target.x < p.x) {
        _x = -kSideways * _speed;
        Face(true);
    }
}

// ---- physics step ----

void clickScene::FixedUpdate() {
    gameManager* gm = Manager();
    if (!gm) return;
    // Types 0 and 2 walk by tap, type 1 by stick. The menu's stand pose comes between: ClickStep
    // returns without a pose while blocked, and StickStep, blocked by the same menus, does not
    // play over it.
    if (gm->_ControlType == 0 || gm->_ControlType == 2) ClickStep();
    if (MenuOpen()) PlayStandPose();
    if (gm->_ControlType == 1) StickStep();
}

void clickScene::ClickStep() {
    gameManager* gm = Manager();
    if (BlockedInStep()) {
        // A cut-scene cancels the walk; a menu only pauses it.
        if (!gm->_playerCanMove) _x = _y = 0;
        return;
    }
    // While the idle pose is on, going further would play the stand pose over it.
    if (_actionOn || !_player) return;
    Vec2 p = PlayerXY();
    // Each axis stops by itself: a target 1 to the right and 0.3 up gives a slanted walk first and
    // a level one once the height is reached.
    if (std::fabs(_position.x - p.x) < kArrive) _x = 0;
    if (std::fabs(_position.y - p.y) < kArrive) _y = 0;
    if (_x == 0 && _y == 0) PlayStandPose();
    // A fixed step per call, not scaled by time, so the walking pace depends on the physics rate
    // as well as on _speed.
    if (GameObject* mover = Mover()) mover->transform().Translate({_x, _y, 0});
}

void clickScene::StickStep() {
    gameManager* gm = Manager();
    GameObject* mover = Mover();
    eng::Rigidbody2D* body = mover ? mover->GetComponent<eng::Rigidbody2D>() : nullptr;
    if (BlockedInStep()) {
        // Clears the last push, or the body would go on moving while the player is blocked.
        if (body) body->SetVelocity({0, 0});
        return;
    }
    // The default _speed of 0.03 gives 80 * 0.03 = 2.4 units per second sideways and 1.2
    // vertically. Without a body the player still turns and animates, but this step does not move
    // it.
    float h = InputManager::GetAxis("Horizontal1");
    float v = InputManager::GetAxis("Vertical1");
    // The stick only picks a direction; the walk is always at full speed.
    if (body) body->SetVelocity({Sign(h) * kStickX * _speed, Sign(v) * kStickY * _speed});
    if (h != 0 || v != 0) {
        _actionOn = false;  // any push ends the idle pose
        if (h != 0) Face(h < 0);
        // A purely sideways push keeps the last _front, and so the last choice of _walk or
        // _walkBack.
        if (v != 0) gm->_front = v < 0;
        Play(gm->_front ? _walk : _walkBack);
    } else if (!_actionOn) {
        PlayStandPose();
    }
}

// ---- routines ----

eng::Routine clickScene::_IE() {
    // Samples the position, waits 0.3 s and compares. A walk goes on if it covered 0.1 on either
    // axis meanwhile, which at 0.03 a step takes four steps up or down.
    for (;;) {
        gameManager* gm = Manager();
        if (gm && gm->_playerCanMove && _player) {
            _playerPosition = PlayerXY();
            co_await eng::WaitForSeconds{0.3f};
            // Held in place (a wall, a frozen walk): give up on the target.
            if (_player && Near(PlayerXY(), _playerPosition, kStill)) _x = _y = 0;
        }
        co_await eng::WaitForSeconds{0.1f};
    }
}

eng::Routine clickScene::_IE2() {
    for (;;) {
        if (gameManager* gm = Manager()) {
            // An unknown style leaves the names as they were; a known one replaces what the scene
            // authored for them.
            if (const PoseNames* names = PosesFor(gm->_playerAction)) {
                _stand = names->stand;
                _standBack = names->standBack;
                _walk = names->walk;
                _walkBack = names->walkBack;
            }
        }
        co_await eng::WaitForSeconds{0.1f};
    }
}

eng::Routine clickScene::_IEAutoAction() {
    for (;;) {
        if (!Blocked() && _player) {
            // Only the positions at the two ends of the seven seconds are compared. The player is
            // tested again after the wait, since the handle may have emptied in between.
            _playerPosition2 = PlayerXY();
            co_await eng::WaitForSeconds{7.0f};
            // Blocked meanwhile (a menu, a cut-scene): no idle pose this time.
            if (!Blocked() && _player && Near(PlayerXY(), _playerPosition2, kStill) && !_actionOn &&
                Manager()->_playerAction == 0) {
                // Set together with the pose: it keeps ClickStep and StickStep from putting the
                // stand pose back until a tap or a push clears it.
                _actionOn = true;
                Play(kIdleState);
            }
        }
        co_await eng::WaitForSeconds{0.1f};
    }
}

// ---- helpers ----

gameManager* clickScene::Manager() const { return manager_.get(); }

bool clickScene::MenuOpen() const {
    gameManager* gm = Manager();
    return gm && (gm->WindowOpen() || gm->_ItemBig);
}

bool clickScene::Blocked() const {
    // A missing manager counts as blocked, so code that has passed this check may use Manager()
    // without testing it.
    gameManager* gm = Manager();
    return !gm || !gm->_playerCanMove || gm->WindowOpen();
}

bool clickScene::BlockedInStep() const { return Blocked() || Manager()->_ItemBig; }

void clickScene::Play(const std::string& state) {
    if (!_player) return;
    if (auto* anim = _player->GetComponent<eng::Animator>()) anim->Play(state);
}

void clickScene::PlayStandPose() {
    if (gameManager* gm = Manager()) Play(gm->_front ? _stand : _standBack);
}

// The drawing faces left; a negative x scale turns it to the right.
void clickScene::Face(bool left) {
    // Sets the whole local scale, so any size authored on the player object itself is replaced by
    // 1.
    if (_player) _player->transform().SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
}

Vec2 clickScene::PlayerXY() const {
    Vec3 p = _player->transform().position();
    return {p.x, p.y};
}

GameObject* clickScene::Mover() const {
    if (!_player) return nullptr;
    // A player at the root of the scene carries its own walk.
    return _player->parent() ? _player->parent() : _player.get();
}
