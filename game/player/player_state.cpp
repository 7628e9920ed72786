/*
 * Small switches that scene objects use to change or test the player's state. Enabling or
 * disabling such an object writes flags on the gameManager, or changes the character's pose,
 * facing, colliders and drawing order, or its root's parent and position. Other components show or
 * hide objects by comparing that state, once, on a timed poll or on a trigger. A component that
 * needs the character calls Find first and then uses _player. The state is shared and earlier
 * values are not saved, so the last writer wins.
 */
#include "game/player/player_state.h"

#include <cmath>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/objects/registry.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"
#include "game/player/click_scene.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using namespace components;

namespace player {

// Fills both fields and returns the manager. Without a manager, characterField keeps what it held;
// with one, the character may still not be found, so callers have to test the two separately.
gameManager* FindPlayer(eng::Handle<GameObject>& managerField, eng::Handle<GameObject>& characterField) {
    gameManager* gm = gameManager::FindByName(managerField);
    if (gm) characterField = GameObject::Find(gm->_playerName);
    return gm;
}

// Moves and changes of parent go to this object so that whatever hangs beside the character comes
// along, while poses and colliders are set on the character itself. A character at the top level
// is its own root.
GameObject* Root(GameObject* character) {
    if (!character) return nullptr;
    return character->parent() ? character->parent() : character;
}

// Actions 0 and 1 have a front and a back pose, chosen by _front; action 2 has one pose for both.
// Other actions leave the running animation alone.
void PlayStandPose(gameManager* gm, GameObject* character) {
    if (!gm) return;
    switch (gm->_playerAction) {
        case 0: PlayState(character, gm->_front ? "stand" : "standBack"); break;
        case 1: PlayState(character, gm->_front ? "stand_umb" : "standBack_umb"); break;
        case 2: PlayState(character, "creet"); break;
        default: break;
    }
}

// Keeps _front in step with the animation, because PlayStandPose picks its pose from it. After
// "walkBack" with action 0, for example, the next stand pose is "standBack". A state named in
// neither test leaves _front as it was.
void PlayAndFace(gameManager* gm, GameObject* character, const std::string& state, bool umbrellaAway) {
    PlayState(character, state);
    if (!gm) return;
    static constexpr std::string_view kToward[] = {"stand",      "walk",  "take1",    "thinking", "jump",
                                                   "jumpDowned", "climb", "fallBack", "stand_umb"};
    for (std::string_view s : kToward)
        if (state == s) gm->_front = true;
    // "walkBack_umb" turns the player away only if the caller asks for it: OnEn_PlayerAnima passes
    // true, OnDis_PlayerAnima passes false.
    if (state == "standBack" || state == "walkBack" || (umbrellaAway && state == "walkBack_umb")) gm->_front = false;
}

}  // namespace player

namespace {

constexpr Vec2 kOutOfReach{0, 100};  // where a hidden circle collider waits

// Hiding by offset leaves the collider enabled, so it is independent of SetCollidersEnabled:
// undoing one does not undo the other. Callers restore with {0, 0}, which assumes that the circle
// is normally centred on the character.
void SetCircleOffset(GameObject* character, Vec2 offset) {
    if (auto* c = character ? character->GetComponent<eng::CircleCollider2D>() : nullptr) c->offset = offset;
}

// Takes x and y from the other object but keeps the root's z, so a move doesn't change its depth.
void PlaceRootAt(GameObject* root, const GameObject* at) {
    if (!root || !at) return;
    Vec3 p = at->transform().position();
    p.z = root->transform().position().z;
    root->transform().SetPosition(p);
}

bool IsPlayer(const eng::Collider2D& other) { return other.gameObject() && other.gameObject()->tag == "Player"; }

}  // namespace

// A Describe in a derived type hides this one instead of adding to it, so the derived versions
// call it first to keep the two shared handles registered.
template <class B> void PlayerStateComponent::Describe(B& b) {
    b.field("_gameManager", &PlayerStateComponent::_gameManager).field("_player", &PlayerStateComponent::_player);
}

// ---- may move, may scale --------------------------------------------------------

template <class B> void OnEn_playerCantMove::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_autoStandAnima", &OnEn_playerCantMove::_autoStandAnima)
        .field("_OndisPCanMove", &OnEn_playerCantMove::_OndisPCanMove)
        .field("_OnEnHideCollider", &OnEn_playerCantMove::_OnEnHideCollider)
        .field("_OnDisShowCollider", &OnEn_playerCantMove::_OnDisShowCollider);
}
ENG_COMPONENT(OnEn_playerCantMove)
void OnEn_playerCantMove::OnEnable() {
    gameManager* gm = Find();
    if (!gm) return;
    gm->_playerCanMove = false;
    if (_autoStandAnima) player::PlayStandPose(gm, _player.get());
    // The options for enabling and disabling are separate. Hiding the collider here without
    // _OnDisShowCollider leaves it out of reach after this component is disabled.
    if (_OnEnHideCollider) SetCircleOffset(_player.get(), kOutOfReach);
}
void OnEn_playerCantMove::OnDisable() {
    gameManager* gm = Find();
    if (!gm) return;
    // Sets the flag to true whatever it was before enabling, so it also ends a block that another
    // component has put on the player.
    if (_OndisPCanMove) gm->_playerCanMove = true;
    if (_OnDisShowCollider) SetCircleOffset(_player.get(), {0, 0});
}

ENG_COMPONENT(OnEn_playerCanMove)
void OnEn_playerCanMove::OnEnable() {
    if (gameManager* gm = Find()) gm->_playerCanMove = true;
}

ENG_COMPONENT(OnDis_playerCanMove)
void OnDis_playerCanMove::OnDisable() {
    // Only the manager is needed here, so the character is not looked up.
    if (gameManager* gm = gameManager::Of(_gameManager)) gm->_playerCanMove = true;
}

ENG_COMPONENT(OnEn_playerAutoStandAnima)
void OnEn_playerAutoStandAnima::OnEnable() {
    gameManager* gm = Find();
    // No test of gm is needed, since PlayStandPose returns at once on a null manager.
    if (_autoStandAnima) player::PlayStandPose(gm, _player.get());
}

ENG_COMPONENT(OnEn_playerCanScale)
void OnEn_playerCanScale::OnEnable() {
    // playerAutoScale tests this flag on its polls, so scaling by height resumes at its next one.
    if (gameManager* gm = Find()) gm->_playerScale = true;
}

ENG_COMPONENT(OnEn_playerCantScale)
void OnEn_playerCantScale::OnEnable() {
    // Stops the scaling where it is: the object keeps its last scale and is not set back to a
    // default.
    if (gameManager* gm = Find()) gm->_playerScale = false;
}

ENG_COMPONENT(OnDis_playerCanScale)
void OnDis_playerCanScale::OnDisable() {
    if (gameManager* gm = gameManager::Of(_gameManager)) gm->_playerScale = true;
}

// ---- facing, animation, style, speed ----------------------------------------------

template <class B> void OnEn_playerScale::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_x", &OnEn_playerScale::_x).field("_y", &OnEn_playerScale::_y);
}
ENG_COMPONENT(OnEn_playerScale)
ENG_COMPONENT(OnDis_playerScale)
void OnEn_playerScale::Face() {
    Find();
    // The message says that the player's facing could not be set because no player was found; the
    // path tells which scene object asked for it.
    if (!_player) {
        eng::Log::Error("玩家朝向设置失败: 找不到玩家 (" + gameObject()->Path() + ")");
        return;
    }
    FaceBySign(_player.get(), _x);
}

template <class B> void OnEn_PlayerAnima::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_animation", &OnEn_PlayerAnima::_animation);
}
ENG_COMPONENT(OnEn_PlayerAnima)
void OnEn_PlayerAnima::OnEnable() {
    gameManager* gm = Find();
    player::PlayAndFace(gm, _player.get(), _animation, true);
}

ENG_COMPONENT(OnDis_PlayerAnima)
void OnDis_PlayerAnima::OnDisable() {
    gameManager* gm = Find();
    // Without a character that has an animator the whole step is skipped, so _front is not changed
    // for an animation that can't play.
    if (!_player || !_player->GetComponent<eng::Animator>()) return;
    player::PlayAndFace(gm, _player.get(), _animation, false);
}

template <class B> void OnEn_changePlayerAction::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_action", &OnEn_changePlayerAction::_action);
}
ENG_COMPONENT(OnEn_changePlayerAction)
void OnEn_changePlayerAction::OnEnable() {
    // Only the number changes; no animation is played. The new action shows when a later stand
    // pose or scripted walk picks its state from it.
    if (gameManager* gm = Find()) gm->_playerAction = _action;
}

template <class B> void OnEn_playerSpeed::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_speed", &OnEn_playerSpeed::_speed).field("_clickScene", &OnEn_playerSpeed::_clickScene);
}
ENG_COMPONENT(OnEn_playerSpeed)
void OnEn_playerSpeed::OnEnable() {
    _clickScene = GameObject::Find("clickScene");
    // Only the floor's walk; the manager's copy stays for the scripted walks.
    if (auto* floor = _clickScene ? _clickScene->GetComponent<clickScene>() : nullptr) floor->_speed = _speed;
}

// ---- colliders and layers -----------------------------------------------------------

ENG_COMPONENT(OnEn_playerHideCollider)
void OnEn_playerHideCollider::OnEnable() {
    Find();
    SetCollidersEnabled(_player.get(), false);
}

ENG_COMPONENT(OnEn_playerShowCollider)
void OnEn_playerShowCollider::OnEnable() {
    Find();
    SetCollidersEnabled(_player.get(), true);
}

ENG_COMPONENT(OnDis_PlayerShowCollider)
void OnDis_PlayerShowCollider::OnDisable() { SetCollidersEnabled(_player.get(), true); }

template <class B> void OnEn_PChangeCollPosition::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_OnEn", &OnEn_PChangeCollPosition::_OnEn).field("_OnDis", &OnEn_PChangeCollPosition::_OnDis);
}
ENG_COMPONENT(OnEn_PChangeCollPosition)
void OnEn_PChangeCollPosition::OnEnable() {
    Find();
    // Same offset as in OnEn_playerCantMove, but the player keeps the right to move. Both write
    // the one circle collider, so whichever runs last decides where it is.
    if (_OnEn) SetCircleOffset(_player.get(), kOutOfReach);
}
void OnEn_PChangeCollPosition::OnDisable() {
    Find();
    if (_OnDis) SetCircleOffset(_player.get(), {0, 0});
}

template <class B> void OnEn_ChangePColliderLayer::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_Colliderlayer", &OnEn_ChangePColliderLayer::_Colliderlayer)
        .field("_ondisChangeBack", &OnEn_ChangePColliderLayer::_ondisChangeBack);
}
ENG_COMPONENT(OnEn_ChangePColliderLayer)
void OnEn_ChangePColliderLayer::OnEnable() {
    Find();
    // This is the layer of the game object, separate from the drawing order that OnEn_ChangePLayer
    // sets.
    if (_player) _player->layer = _Colliderlayer;
}
void OnEn_ChangePColliderLayer::OnDisable() {
    Find();
    // Goes back to the fixed layer 1, not to the layer found when enabling.
    if (_player && _ondisChangeBack) _player->layer = 1;
}

template <class B> void OnEn_ChangePLayer::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_OnEn", &OnEn_ChangePLayer::_OnEn)
        .field("_OnEnLayer", &OnEn_ChangePLayer::_OnEnLayer)
        .field("_OnDis", &OnEn_ChangePLayer::_OnDis)
        .field("_OnDisLayer", &OnEn_ChangePLayer::_OnDisLayer);
}
ENG_COMPONENT(OnEn_ChangePLayer)
void OnEn_ChangePLayer::OnEnable() {
    Find();
    // _OnEn and _OnDis switch the two ends separately. The order found here is not remembered, so
    // _OnDisLayer has to hold the value wanted afterwards.
    if (_OnEn) SetSortingOrder(_player.get(), 0, -1, _OnEnLayer);
}
void OnEn_ChangePLayer::OnDisable() {
    Find();
    if (_OnDis) SetSortingOrder(_player.get(), 0, -1, _OnDisLayer);
}

template <class B> void GM_PAutoLayerSwitch::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_OnEnCanLayer", &GM_PAutoLayerSwitch::_OnEnCanLayer)
        .field("_OnEnCantLayer", &GM_PAutoLayerSwitch::_OnEnCantLayer)
        .field("_OnDisCanLayer", &GM_PAutoLayerSwitch::_OnDisCanLayer)
        .field("_OnDisCantLayer", &GM_PAutoLayerSwitch::_OnDisCantLayer);
}
ENG_COMPONENT(GM_PAutoLayerSwitch)
void GM_PAutoLayerSwitch::OnEnable() {
    gameManager* gm = Find();
    if (!gm) return;
    // With both options set, the second assignment wins and automatic layering ends up off. With
    // neither set, the flag is left alone. OnDisable follows the same rule with its own pair.
    if (_OnEnCanLayer) gm->_PlayerAutoLayer = true;
    if (_OnEnCantLayer) gm->_PlayerAutoLayer = false;
}
void GM_PAutoLayerSwitch::OnDisable() {
    gameManager* gm = Find();
    if (!gm) return;
    if (_OnDisCanLayer) gm->_PlayerAutoLayer = true;
    if (_OnDisCantLayer) gm->_PlayerAutoLayer = false;
}

// ---- parent and position ------------------------------------------------------------

template <class B> void OnEn_changePParent::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_parent", &OnEn_changePParent::_parent).field("_OnDisChangeBack", &OnEn_changePParent::_OnDisChangeBack);
}
ENG_COMPONENT(OnEn_changePParent)
void OnEn_changePParent::OnEnable() {
    Find();
    if (GameObject* root = Root(); root && _parent) root->SetParent(_parent.get(), true);
}
void OnEn_changePParent::OnDisable() {
    if (!_OnDisChangeBack) return;
    GameObject* camera = GameObject::Find("Main Camera");
    // The new parent is the camera's parent at the time of disabling, not the one the root had
    // before OnEnable. If either object is missing, the root stays where it is.
    GameObject* root = Root();
    // Back beside the camera: at the scene's top level in our rooms.
    if (camera && root) root->SetParent(camera->parent(), true);
}

template <class B> void OnEn_changePPosition::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_position", &OnEn_changePPosition::_position);
}
ENG_COMPONENT(OnEn_changePPosition)
void OnEn_changePPosition::OnEnable() {
    Find();
    // An empty _position stands for this component's own object, so a marker can be placed in the
    // scene without filling in the field.
    PlaceRootAt(Root(), OwnIfEmpty(_position, *this));
}

template <class B> void Update_changePPosition::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_gameobject", &Update_changePPosition::_gameobject).field("_frame", &Update_changePPosition::_frame);
}
ENG_COMPONENT(Update_changePPosition)
void Update_changePPosition::OnEnable() {
    Find();
    // Called for its effect on the handle: the poll below reads _gameobject directly and needs it
    // filled.
    OwnIfEmpty(_gameobject, *this);
    // Repeats the placement, so the player keeps following a target that moves, where
    // OnEn_changePPosition places the player once.
    Restart(*this, "_IE", Poll(_frame, [this] {
        PlaceRootAt(Root(), _gameobject.get());
        return true;
    }));
}

template <class B> void FollowPos::Describe(B& b) { b.field("followTarget", &FollowPos::followTarget); }
ENG_COMPONENT(FollowPos)
void FollowPos::Update() {
    // Copies the whole position, z included, unlike PlaceRootAt. While the target itself is
    // switched off, this object stays at the last position it took.
    if (followTarget && followTarget->activeSelf()) transform().SetPosition(followTarget->transform().position());
}

// ---- objects shown by where the player is -------------------------------------------

template <class B> void OnEn_ifPPositionLRShowObject::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_Object", &OnEn_ifPPositionLRShowObject::_Object)
        .field("_ObjectL", &OnEn_ifPPositionLRShowObject::_ObjectL)
        .field("_ObjectR", &OnEn_ifPPositionLRShowObject::_ObjectR);
}
ENG_COMPONENT(OnEn_ifPPositionLRShowObject)
void OnEn_ifPPositionLRShowObject::OnEnable() {
    Find();
    GameObject* root = Root();
    if (!root || !_Object) return;
    const float x = root->transform().position().x, o = _Object->transform().position().x;
    // Only shows and never hides: an object shown earlier for the other side stays on. With equal
    // x neither is shown.
    if (x < o) SetActive(_ObjectL.get(), true);
    else if (x > o) SetActive(_ObjectR.get(), true);
}

template <class B> void up_ifPPositionShowObject::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_gameObject", &up_ifPPositionShowObject::_gameObject)
        .field("_range", &up_ifPPositionShowObject::_range)
        .field("_show", &up_ifPPositionShowObject::_show)
        .field("_hide", &up_ifPPositionShowObject::_hide)
        .field("_time", &up_ifPPositionShowObject::_time);
}
ENG_COMPONENT(up_ifPPositionShowObject)
void up_ifPPositionShowObject::OnEnable() {
    // The first enabling comes before the start, which begins the poll.
    if (started_) Begin();
}
void up_ifPPositionShowObject::Begin() {
    // From here on OnEnable may call Begin itself, so the poll starts again each time the object
    // is enabled after the first start.
    started_ = true;
    Find();
    Restart(*this, "_IE", Poll(_time, [this] {
        GameObject* root = Root();
        if (!root) return true;
        const Vec3 p = root->transform().position(), own = transform().position();
        // The area is a square, not a circle, and its edge is outside. With _range 2, an offset of
        // (1.5, 1.5) is near although the distance is about 2.12, while (2, 0) is not.
        const bool near = std::fabs(p.x - own.x) < _range && std::fabs(p.y - own.y) < _range;
        // With only _show set, the object stays on after the player leaves; with only _hide set,
        // coming near doesn't bring it back.
        if (near && _show) SetActive(_gameObject.get(), true);
        else if (!near && _hide) SetActive(_gameObject.get(), false);
        return true;
    }));
}

template <class B> void up_ifPCantMoveHideObject::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_gameObject", &up_ifPCantMoveHideObject::_gameObject)
        .field("_playerState", &up_ifPCantMoveHideObject::_playerState)
        .field("_showAgain", &up_ifPCantMoveHideObject::_showAgain)
        .field("_time", &up_ifPCantMoveHideObject::_time);
}
ENG_COMPONENT(up_ifPCantMoveHideObject)
void up_ifPCantMoveHideObject::OnEnable() {
    Find();
    OwnIfEmpty(_gameObject, *this);
    Restart(*this, "_IE", Poll(_time, [this] {
        gameManager* gm = gameManager::Of(_gameManager);
        if (!gm) return true;
        // The object is hidden while the player may not move. Once control returns, it is shown
        // again only with _showAgain; otherwise its state is left alone.
        if (!gm->_playerCanMove) SetActive(_gameObject.get(), false);
        else if (_showAgain) SetActive(_gameObject.get(), true);
        return true;
    }));
}

template <class B> void OnEn_ifPStateShowObject::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_gameObject", &OnEn_ifPStateShowObject::_gameObject)
        .field("_playerState", &OnEn_ifPStateShowObject::_playerState);
}
ENG_COMPONENT(OnEn_ifPStateShowObject)
void OnEn_ifPStateShowObject::OnEnable() {
    gameManager* gm = Find();
    // Tested once at enabling. If the player can't move at that moment, nothing happens, and a
    // later change of the flag is not noticed.
    if (gm && gm->_playerCanMove) SetActive(_gameObject.get(), true);
}

template <class B> void OnEn_PActionShow::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_object", &OnEn_PActionShow::_object)
        .field("_action", &OnEn_PActionShow::_action)
        .field("_hide", &OnEn_PActionShow::_hide);
}
ENG_COMPONENT(OnEn_PActionShow)
void OnEn_PActionShow::OnEnable() {
    gameManager* gm = Find();
    if (gm && gm->_playerAction == _action) SetActive(_object.get(), true);
}
void OnEn_PActionShow::OnDisable() {
    gameManager* gm = Find();
    // The action is compared again at this point. An object shown for action 1 stays on if the
    // action has become 0 by the time this is disabled.
    if (_hide && gm && gm->_playerAction == _action) SetActive(_object.get(), false);
}

template <class B> void PtouchShowObject::Describe(B& b) {
    b.field("_gameObject", &PtouchShowObject::_gameObject)
        .field("_show", &PtouchShowObject::_show)
        .field("_enterHide", &PtouchShowObject::_enterHide)
        .field("_hide", &PtouchShowObject::_hide);
}
ENG_COMPONENT(PtouchShowObject)
ENG_COMPONENT(PtouchShowObject19Patch)
void PtouchShowObject::OnEnable() { SetActive(_gameObject.get(), false); }
void PtouchShowObject::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!IsPlayer(other)) return;
    if (_show) SetActive(_gameObject.get(), true);
    // Runs after the _show step, so with both options set the object ends up hidden.
    if (_enterHide) SetActive(_gameObject.get(), false);
}
void PtouchShowObject::OnTriggerExit2D(eng::Collider2D& other) {
    if (IsPlayer(other) && _hide) SetActive(_gameObject.get(), false);
}
void PtouchShowObject19Patch::OnTriggerEnter2D(eng::Collider2D& other) {
    // Sets one final state instead of two in a row, so the object isn't switched on just to be
    // switched off. With neither option set this hides the object, where the base version would
    // leave it alone.
    if (IsPlayer(other)) SetActive(_gameObject.get(), _show && !_enterHide);
}

template <class B> void OnEn_showPlayerObject::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_objectName", &OnEn_showPlayerObject::_objectName);
}
ENG_COMPONENT(OnEn_showPlayerObject)
void OnEn_showPlayerObject::OnEnable() {
    Find();
    if (!_player || _objectName.empty()) return;
    // Six levels below the character; on the first only parts with a sprite.
    constexpr int kDepth = 6;
    // A std::function, because the lambda has to call itself by name. The references it captures
    // are good for this call only, which is enough as the walk ends before OnEnable returns.
    std::function<void(GameObject&, int)> visit = [&](GameObject& go, int depth) {
        for (auto& c : go.children()) {
            // A direct child without a sprite is not switched on itself, but the walk still goes
            // down into it, so a matching part at level 2 is found. The search doesn't stop at a
            // match: parts that share the name are all switched on.
            const bool qualifies = depth > 1 || c->GetComponent<eng::SpriteRenderer>();
            if (qualifies && c->name == _objectName) c->SetActive(true);
            if (depth < kDepth) visit(*c, depth + 1);
        }
    };
    visit(*_player, 1);
}

template <class B> void playerAutoScale::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    b.field("_Scale", &playerAutoScale::_Scale)
        .field("_zoom", &playerAutoScale::_zoom)
        .field("_x", &playerAutoScale::_x);
}
ENG_COMPONENT(playerAutoScale)
void playerAutoScale::Start() {
    Find();
    StartRoutine("_IE", Poll(0.03f, [this] {
                     gameManager* gm = gameManager::Of(_gameManager);
                     // While scaling is off, the poll goes on without touching the scale, so it
                     // can take up again when the flag returns.
                     if (!gm || !gm->_playerScale) return true;
                     // At y = 2 the scale is exactly _Scale, and with a positive _zoom it shrinks
                     // as the object stands higher. With _Scale 1 and _zoom 0.1, y = 4 gives _x =
                     // 0.2 and a scale of 0.8, and y = 0 gives 1.2.
                     _x = _zoom * (transform().position().y - 2);
                     const Vec3 s = transform().localScale();
                     transform().SetLocalScale({_Scale - _x, _Scale - _x, s.y});
                     return true;
                 }));
}

// ---- no behaviour ---------------------------------------------------------------------

template <class B> void OnEn_playerFrontBack::Describe(B& b) {
    PlayerStateComponent::Describe(b);
    // The component's own field, separate from the manager's _front that the stand poses read.
    b.field("_front", &OnEn_playerFrontBack::_front);
}
ENG_COMPONENT(OnEn_playerFrontBack)
