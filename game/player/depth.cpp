/*
 * Sets the drawing order of sprites from their height, so that things lower on the screen are
 * drawn in front. The polling components recompute an absolute order with depth::Order and write
 * it to an object's parts at intervals; OnEn_AutoLayer does so when applied. PChangeNpcLayer
 * instead shifts a prop's orders by a fixed amount when the player crosses its height. Two others
 * write a given order or sorting layer when they are enabled.
 */
#include "game/player/depth.h"

#include "engine/objects/registry.h"
#include "engine/render/renderer.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"
#include "game/player/player_state.h"

using eng::GameObject;
using namespace components;

namespace {
constexpr int kAll = -1;          // every level below
constexpr int kChildLevels = 15;  // how far the prop components reach
}  // namespace

// A higher y gives a lower order, drawn further back. With limit 100, y = 1.25 gives 100 - 12 = 88
// and y = -1.25 gives 112. The cast cuts toward zero, so heights less than 0.1 apart can share an
// order.
int depth::Order(int limit, float y) { return limit - static_cast<int>(10 * y); }

template <class B> void up_PAutoLayer::Describe(B& b) {
    b.field("_layerLimit", &up_PAutoLayer::_layerLimit)
        .field("_time", &up_PAutoLayer::_time)
        .field("_layer", &up_PAutoLayer::_layer)
        .field("_gameManager", &up_PAutoLayer::_gameManager)
        .field("_player", &up_PAutoLayer::_player);
}
ENG_COMPONENT(up_PAutoLayer)
void up_PAutoLayer::OnEnable() {
    player::FindPlayer(_gameManager, _player);
    Restart(*this, "_IE", Poll(_time, [this] {
        gameManager* gm = gameManager::Of(_gameManager);
        // Checked on each pass rather than once at enabling, so _PlayerAutoLayer can be switched
        // while the scene runs.
        if (gm && gm->_PlayerAutoLayer && _player) {
            _layer = depth::Order(_layerLimit, _player->transform().position().y);
            // The parts below the character; its own renderer keeps its order.
            SetSortingOrder(_player.get(), 1, kAll, _layer);
        }
        return true;
    }));
}

template <class B> void up_AutoLayer::Describe(B& b) {
    b.field("_object", &up_AutoLayer::_object)
        .field("_layerLimit", &up_AutoLayer::_layerLimit)
        .field("_time", &up_AutoLayer::_time)
        .field("_layer", &up_AutoLayer::_layer)
        .field("_gameManager", &up_AutoLayer::_gameManager);
}
ENG_COMPONENT(up_AutoLayer)
void up_AutoLayer::OnEnable() {
    OwnIfEmpty(_object, *this);
    Restart(*this, "_IE", Poll(_time, [this] {
        if (!_object) return false;
        _layer = depth::Order(_layerLimit, _object->transform().position().y);
        SetSortingOrder(_object.get(), 1, kAll, _layer);
        return true;
    }));
}

template <class B> void OnEn_AutoLayer::Describe(B& b) {
    b.field("_object", &OnEn_AutoLayer::_object)
        .field("_layerLimit", &OnEn_AutoLayer::_layerLimit)
        .field("_layer", &OnEn_AutoLayer::_layer);
}
ENG_COMPONENT(OnEn_AutoLayer)
void OnEn_AutoLayer::Apply() {
    GameObject* ref = OwnIfEmpty(_object, *this);
    _layer = depth::Order(_layerLimit, ref->transform().position().y);
    // Level 0 is this object's own sprite; levels from 1 down are the parts of ref. When ref is
    // another object, its own sprite keeps its order.
    SetSortingOrder(gameObject(), 0, 0, _layer);
    SetSortingOrder(ref, 1, kAll, _layer);
}

template <class B> void up_ChangeChildLayer::Describe(B& b) {
    b.field("_object", &up_ChangeChildLayer::_object).field("_layer", &up_ChangeChildLayer::_layer);
}
ENG_COMPONENT(up_ChangeChildLayer)
void up_ChangeChildLayer::OnEnable() {
    OwnIfEmpty(_object, *this);
    Restart(*this, "_IE", Poll(0.5f, [this] {
        if (!_object) return false;
        _layer = depth::Order(depth::kLimit, _object->transform().position().y);
        // Starts at level 0, so unlike in up_AutoLayer the object's own sprite is sorted too,
        // along with its parts.
        SetSortingOrder(_object.get(), 0, kChildLevels, _layer);
        return true;
    }));
}

template <class B> void PChangeNpcLayer::Describe(B& b) {
    b.field("_layerPlus", &PChangeNpcLayer::_layerPlus)
        .field("_object", &PChangeNpcLayer::_object)
        .field("_player", &PChangeNpcLayer::_player)
        .field("_upDown", &PChangeNpcLayer::_upDown)
        .field("_IfPCanMoveChangeLayer", &PChangeNpcLayer::_IfPCanMoveChangeLayer)
        .field("_gameManager", &PChangeNpcLayer::_gameManager);
}
ENG_COMPONENT(PChangeNpcLayer)
void PChangeNpcLayer::OnEnable() {
    if (gameManager* gm = gameManager::FindByName(_gameManager)) _player = GameObject::Find(gm->_playerName);
    OwnIfEmpty(_object, *this);
    // Ends the loop of an earlier enabling first, so that two loops do not shift the same prop.
    StopRoutine("_IE");
    StartRoutine("_IE", _IE());
}
eng::Routine PChangeNpcLayer::_IE() {
    for (;;) {
        gameManager* gm = gameManager::Of(_gameManager);
        // With _IfPCanMoveChangeLayer set, the prop waits while the manager holds the player
        // still; without a manager it is compared regardless.
        if (!_IfPCanMoveChangeLayer || !gm || gm->_playerCanMove) Swap();
        co_await eng::WaitForSeconds{0.2f};
    }
}
void PChangeNpcLayer::Swap() {
    if (!_player) {
        if (gameManager* gm = gameManager::Of(_gameManager)) _player = GameObject::Find(gm->_playerName);
        return;
    }
    if (!_object) return;
    const float p = _player->transform().position().y, o = _object->transform().position().y;
    // Once per crossing: the flag says which side the prop was last put on.
    int by = 0;
    // With _layerPlus 10, parts at 3 and 5 go to 13 and 15 when the player passes behind, and back
    // to 3 and 5 when it comes down again. The shift is relative, so the parts keep their order
    // among themselves, but _upDown has to start in line with the authored orders.
    if (p > o && _upDown) {
        _upDown = false;
        by = _layerPlus;  // the player went behind: the prop comes forward
    } else if (p <= o && !_upDown) {
        _upDown = true;
        by = -_layerPlus;
    }
    if (by != 0) ForEachSprite(_object.get(), 0, kChildLevels, [by](eng::SpriteRenderer& r) { r.sortingOrder += by; });
}

template <class B> void OnEn_ChangeLayer::Describe(B& b) {
    b.field("_gameObject", &OnEn_ChangeLayer::_gameObject)
        .field("_OnEnChangeLayer", &OnEn_ChangeLayer::_OnEnChangeLayer)
        .field("_OnEnLayer", &OnEn_ChangeLayer::_OnEnLayer)
        .field("_OnDisChangeLayer", &OnEn_ChangeLayer::_OnDisChangeLayer)
        .field("_OnDisLayer", &OnEn_ChangeLayer::_OnDisLayer);
}
ENG_COMPONENT(OnEn_ChangeLayer)
void OnEn_ChangeLayer::OnEnable() {
    GameObject* t = OwnIfEmpty(_gameObject, *this);
    // The object and its parts all get the same absolute order; differences between them are lost.
    if (_OnEnChangeLayer) SetSortingOrder(t, 0, kAll, _OnEnLayer);
}
void OnEn_ChangeLayer::OnDisable() {
    // Sets a given value rather than the one from before enabling, which is not remembered.
    if (_OnDisChangeLayer) SetSortingOrder(_gameObject.get(), 0, kAll, _OnDisLayer);
}

template <class B> void OnEn_ChangeSortingLayer::Describe(B& b) {
    b.field("_gameObject", &OnEn_ChangeSortingLayer::_gameObject)
        .field("_sortingLayer", &OnEn_ChangeSortingLayer::_sortingLayer);
}
ENG_COMPONENT(OnEn_ChangeSortingLayer)
void OnEn_ChangeSortingLayer::OnEnable() {
    // Changes only the sorting layer; sortingOrder stays, so the parts keep their order within the
    // new layer.
    const std::string& name = _sortingLayer;
    ForEachSprite(OwnIfEmpty(_gameObject, *this), 0, kAll,
                  [&name](eng::SpriteRenderer& r) { r.sortingLayerName = name; });
}

ENG_COMPONENT(collChangeNpcLayer)
