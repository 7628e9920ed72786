/*
 * Walks the player root in a straight line to the object that carries the walking component.
 * Enabling works out one step for x and y from the offset at that moment; the physics steps then
 * apply it, stop an axis once it is close enough, and snap the root onto the target when both have
 * stopped. An optional routine watches for a walk that is held back and ends it. The click
 * component moves nothing itself: it hands its object's position to the floor's clickScene.
 */
#include "game/player/move_to_position.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/objects/registry.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"
#include "game/player/click_scene.h"
#include "game/player/player_state.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

template <class B> void OnEn_PMoveToPosition::Describe(B& b) {
    b.field("_player", &OnEn_PMoveToPosition::_player)
        .field("_gameManager", &OnEn_PMoveToPosition::_gameManager)
        .field("_autoSpeed", &OnEn_PMoveToPosition::_autoSpeed)
        .field("_speed", &OnEn_PMoveToPosition::_speed)
        .field("_ifCantMove", &OnEn_PMoveToPosition::_ifCantMove)
        .field("_autoDirection", &OnEn_PMoveToPosition::_autoDirection)
        .field("_autoWalkAnima", &OnEn_PMoveToPosition::_autoWalkAnima)
        .field("_clickChangeMove", &OnEn_PMoveToPosition::_clickChangeMove)
        .field("_hideSelf", &OnEn_PMoveToPosition::_hideSelf)
        .field("_position", &OnEn_PMoveToPosition::_position)
        .field("_OnDisShowObject", &OnEn_PMoveToPosition::_OnDisShowObject)
        .field("_gameObject", &OnEn_PMoveToPosition::_gameObject)
        .field("_x", &OnEn_PMoveToPosition::_x)
        .field("_y", &OnEn_PMoveToPosition::_y)
        .field("_playerPosition", &OnEn_PMoveToPosition::_playerPosition);
}
ENG_COMPONENT(OnEn_PMoveToPosition)

void OnEn_PMoveToPosition::OnEnable() {
    eng::Handle<GameObject> character;
    gameManager* gm = player::FindPlayer(_gameManager, character);
    _player = player::Root(character.get());
    if (!gm || !_player) return;
    if (_autoSpeed) _speed = gm->_playerSpeed;
    const Vec3 target = transform().position(), root = _player->transform().position();
    _position = {target.x - root.x, target.y - root.y};
    GameObject* facing = _player->FindChild("cat2");
    // Equal x changes neither the facing nor _x here. A leftover _x from an earlier walk does no
    // harm, since FixedUpdate zeroes an axis that is already on the target.
    if (target.x > root.x) {
        _x = _speed;
        if (_autoDirection && facing) facing->transform().SetLocalScale({-1, 1, 1});
    } else if (target.x < root.x) {
        _x = -_speed;
        if (_autoDirection && facing) facing->transform().SetLocalScale({1, 1, 1});
    }
    if (target.y > root.y) _y = _speed;
    else if (target.y < root.y) _y = -_speed;
    // A straight line: the longer axis at full speed, the other in proportion.
    const float b = std::fabs(_position.x), c = std::fabs(_position.y);
    // With an offset of (3, -1) and _speed 0.03, _x stays 0.03 and _y becomes -0.03 * 1/3 = -0.01.
    // Equal lengths keep full speed on both axes, and the divisor is the larger length, so it
    // can't be 0.
    if (b > c) _y *= c / b;
    else if (b < c) _x *= b / c;
    if (_ifCantMove) components::Restart(*this, "_IE", _IE());
}

eng::Routine OnEn_PMoveToPosition::_IE() {
    for (;;) {
        if (!_player) co_return;
        _playerPosition = _player->transform().position().xy();
        co_await eng::WaitForSeconds{0.2f};
        // The player may have gone during the wait, so the handle is tested again before it is
        // used.
        if (!_player) co_return;
        const Vec2 now = _player->transform().position().xy();
        // Held back (a wall, another script): give the player control back.
        if (std::fabs(now.x - _playerPosition.x) < 1.0f && std::fabs(now.y - _playerPosition.y) < 1.0f) {
            if (gameManager* gm = gameManager::Of(_gameManager)) gm->_playerCanMove = true;
            gameObject()->SetActive(false);
            co_return;
        }
    }
}

void OnEn_PMoveToPosition::FixedUpdate() {
    if (gameManager::_inMove || !_player) return;
    const Vec3 target = transform().position(), root = _player->transform().position();
    // An axis moves at most _speed per step, so it can't jump over a window that reaches _speed to
    // both sides of the target. At 0.03, a remaining distance of 0.02 counts as arrived.
    if (std::fabs(target.x - root.x) < _speed) _x = 0;
    if (std::fabs(target.y - root.y) < _speed) _y = 0;
    if (_x == 0 && _y == 0) {
        // The snap removes the remainder below _speed and keeps the root's own z. With _hideSelf
        // off, this branch runs again on later steps and holds the player on the target.
        _player->transform().SetPosition({target.x, target.y, root.z});
        if (_OnDisShowObject) components::SetActive(_gameObject.get(), true);
        if (_hideSelf) gameObject()->SetActive(false);
    } else if (_autoWalkAnima && _player->childCount() > 0) {
        if (gameManager* gm = gameManager::Of(_gameManager)) {
            if (gm->_playerAction == 0) components::PlayState(_player->GetChild(0), "walk");
            else if (gm->_playerAction == 1) components::PlayState(_player->GetChild(0), "walk_umb");
        }
    }
    if (_clickChangeMove && eng::Input::GetMouseButtonDown(0)) gameObject()->SetActive(false);
    // After an arrival both values are 0, so the snapped position stays exact. A click that
    // cancels the walk still lets this last step through.
    _player->transform().Translate({_x, _y, 0});
}

template <class B> void click_pMoveToObPostiion::Describe(B& b) {
    b.field("_Vector3", &click_pMoveToObPostiion::_Vector3)
        .field("_gameManager", &click_pMoveToObPostiion::_gameManager)
        .field("_clickScene", &click_pMoveToObPostiion::_clickScene);
}
ENG_COMPONENT(click_pMoveToObPostiion)
void click_pMoveToObPostiion::Find() {
    gameManager::FindByName(_gameManager);
    _clickScene = GameObject::Find("clickScene");
}
void click_pMoveToObPostiion::OnMouseDown() {
    // Read at the click, so an object that has moved since it was enabled is reached where it
    // stands now.
    _Vector3 = transform().position();
    gameManager* gm = gameManager::Of(_gameManager);
    auto* floor = _clickScene ? _clickScene->GetComponent<clickScene>() : nullptr;
    if (gm && gm->_playerCanMove && floor) floor->_mouseDown(_Vector3);
}

template <class B> void OnEn_PMoveToPositionV::Describe(B& b) {
    b.field("_speed", &OnEn_PMoveToPositionV::_speed)
        .field("_slowDownRange", &OnEn_PMoveToPositionV::_slowDownRange)
        .field("_hideSelf", &OnEn_PMoveToPositionV::_hideSelf)
        .field("_position", &OnEn_PMoveToPositionV::_position)
        .field("_player", &OnEn_PMoveToPositionV::_player)
        .field("_gameManager", &OnEn_PMoveToPositionV::_gameManager);
}
ENG_COMPONENT(OnEn_PMoveToPositionV)
