/*
 * Turns presses, hovering, drags and trigger contacts on a scene object into immediate effects:
 * targets shown or hidden, entries of the manager's table changed, objects moved or scaled,
 * colliders switched. The engine calls the overridden handlers, and those that filter their input
 * do so first, by tag, exact name or table entry, before acting through a shared helper. Press and
 * hover handlers read the manager through a handle that was handed to FindByName earlier, on
 * enable or start. Positions and scales to go back to stay in the component's own fields between
 * one event and the next.
 */
#include "game/components/triggers.h"

#include "engine/input/pointer.h"
#include "engine/objects/registry.h"
#include "engine/physics/collider2d.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"

using eng::GameObject;
using namespace components;

namespace {

constexpr float kHoverZoom = 1.2f;
constexpr const char* kPlayerTag = "Player";

// Zones match the other collider's object by its exact name.
bool Named(eng::Collider2D& other, const std::string& name) { return other.gameObject()->name == name; }

}  // namespace

// ---- presses ----------------------------------------------------------------

template <class B> void click_changeGM::Describe(B& b) {
    // Key strings and member pointers are written separately, so renaming a member leaves its key
    // unchanged.
    b.field("_i1", &click_changeGM::_i1)
        .field("_i1Num", &click_changeGM::_i1Num)
        .field("_greatEqualLess", &click_changeGM::_greatEqualLess)
        .field("_gameManager", &click_changeGM::_gameManager);
}
// Describe is only declared in the header, so code that instantiates it has to stand in this file,
// where its body is visible.
ENG_COMPONENT(click_changeGM)
void click_changeGM::OnEnable() { gameManager::FindByName(_gameManager); }
// Every press applies it again, so a positive mode counts presses.
void click_changeGM::OnMouseDown() { Assign(gameManager::Of(_gameManager), _i1, _i1Num, _greatEqualLess, *this); }

template <class B> void clickGMShowObject::Describe(B& b) {
    b.field("_i", &clickGMShowObject::_i)
        .field("_gameObject0", &clickGMShowObject::_gameObject0)
        .field("_gameObject1", &clickGMShowObject::_gameObject1)
        .field("_gameObject2", &clickGMShowObject::_gameObject2)
        .field("_gameObject3", &clickGMShowObject::_gameObject3)
        .field("_gameObject4", &clickGMShowObject::_gameObject4)
        .field("_gameObject5", &clickGMShowObject::_gameObject5)
        .field("_gameObject6", &clickGMShowObject::_gameObject6)
        .field("_gameObject7", &clickGMShowObject::_gameObject7)
        .field("_gameObject8", &clickGMShowObject::_gameObject8)
        .field("_gameObject9", &clickGMShowObject::_gameObject9)
        .field("_gameManager", &clickGMShowObject::_gameManager);
}
ENG_COMPONENT(clickGMShowObject)
void clickGMShowObject::OnEnable() { gameManager::FindByName(_gameManager); }
// The value stored in the table picks the target, not the index: with _i = 4 and entry 4 holding
// 7, a press shows _gameObject7.
void clickGMShowObject::OnMouseDown() {
    const int* value = TableEntry(gameManager::Of(_gameManager), _i, *this);
    // A missing entry, -1 and 10 all end the press here. The range check has to come before the
    // lookup below, which has exactly ten slots, 0 to 9.
    if (!value || *value < 0 || *value > 9) return;
    // Pointers to the handles, in the order of their digits: the entry's value is used directly as
    // the position, so this order must not change.
    const eng::Handle<GameObject>* picks[] = {&_gameObject0, &_gameObject1, &_gameObject2, &_gameObject3,
                                              &_gameObject4, &_gameObject5, &_gameObject6, &_gameObject7,
                                              &_gameObject8, &_gameObject9};
    // Earlier picks stay shown.
    SetActive(*picks[*value], true);
}

template <class B> void clickShowObject::Describe(B& b) {
    b.field("_gameObject", &clickShowObject::_gameObject).field("_hide", &clickShowObject::_hide);
}
ENG_COMPONENT(clickShowObject)
void clickShowObject::OnMouseDown() { SetActive(_gameObject, true); }
// Without _hide the press has a lasting effect: the release leaves the target shown.
void clickShowObject::OnMouseUp() {
    if (_hide) SetActive(_gameObject, false);
}

template <class B> void clickHideObject::Describe(B& b) {
    b.field("_gameObject", &clickHideObject::_gameObject).field("_showAgain", &clickHideObject::_showAgain);
}
ENG_COMPONENT(clickHideObject)
void clickHideObject::Start() { OwnIfEmpty(_gameObject, *this); }
// An empty handle is filled with the own object, so a component without an authored target acts on
// itself; an authored target is kept.
void clickHideObject::OnEnable() { OwnIfEmpty(_gameObject, *this); }
// A press that hides the own object gets no release: hidden objects hear nothing.
void clickHideObject::OnMouseDown() { SetActive(_gameObject, false); }
// Works for a separate target, as long as hiding it does not hide the own object too.
void clickHideObject::OnMouseUp() {
    if (_showAgain) SetActive(_gameObject, true);
}

template <class B> void clickHideAllObject::Describe(B& b) { b.field("_gameObject", &clickHideAllObject::_gameObject); }
ENG_COMPONENT(clickHideAllObject)
void clickHideAllObject::Start() { OwnIfEmpty(_gameObject, *this); }
void clickHideAllObject::OnEnable() { OwnIfEmpty(_gameObject, *this); }
// Switches the children and not the target itself, so an own object used as the target stays there
// for the next press.
void clickHideAllObject::OnMouseDown() { SetChildrenActive(_gameObject, false); }

ENG_COMPONENT(clickSetActiveFalse)
void clickSetActiveFalse::OnMouseDown() { gameObject()->SetActive(false); }

template <class B> void clickChangeMouse::Describe(B& b) {
    b.field("_gameManager", &clickChangeMouse::_gameManager)
        .field("_originScale", &clickChangeMouse::_originScale)
        .field("isFirst", &clickChangeMouse::isFirst)
        .field("isEnter", &clickChangeMouse::isEnter);
}
ENG_COMPONENT(clickChangeMouse)
void clickChangeMouse::Start() {
    gameManager::FindByName(_gameManager);
    // A first value for the restores below; the first enter takes the scale again, because it may
    // have changed since the start.
    _originScale = transform().localScale();
    // Those give their own feedback on hover.
    if (GetComponent<click_Zoom>() || HasComponentNamed(gameObject(), "OnEn_tipsZoom")) SetEnabled(false);
}
void clickChangeMouse::OnMouseEnter() {
    isEnter = true;
    // isFirst turns true once the scale has been taken, so only the first enter records it. Taking
    // it at each enter could record an enlarged scale as the original. The price is that a later
    // change by others is overwritten: recorded 1, then set to 2 elsewhere, the next enter gives
    // 1.2 and the exit 1.
    if (!isFirst) {
        _originScale = transform().localScale();
        isFirst = true;
    }
    HoverCursor(gameManager::Of(_gameManager), true);
    transform().SetLocalScale(_originScale * kHoverZoom);
}
void clickChangeMouse::OnMouseExit() {
    HoverCursor(gameManager::Of(_gameManager), false);
    transform().SetLocalScale(_originScale);
    // Marks the scale as restored, so a later OnDisable leaves alone whatever others have set
    // meanwhile.
    isEnter = false;
}
// Ends a hover that is still open when the component goes off, since the enlarged scale would
// otherwise remain. The scale is written only while isEnter is set; the cursor is reset in either
// case.
void clickChangeMouse::OnDisable() {
    HoverCursor(gameManager::Of(_gameManager), false);
    if (isEnter) transform().SetLocalScale(_originScale);
    isEnter = false;
}

template <class B> void clickFollowMouse::Describe(B& b) {
    b.field("_originalPosition", &clickFollowMouse::_originalPosition);
}
ENG_COMPONENT(clickFollowMouse)
void clickFollowMouse::OnMouseDown() { _originalPosition = transform().position(); }
// The object's position jumps to the pointer on the first drag event, as no distance between the
// grabbed point and the object's position is kept.
void clickFollowMouse::OnMouseDrag() {
    if (!eng::Pointer::screenToWorld) return;  // no camera to follow through
    eng::Vec3 at = eng::Pointer::screenToWorld(eng::Pointer::Current().position);
    eng::Vec3 p = transform().position();
    // Only x and y follow the pointer, so the drawing depth survives: from (2, 3, 5) with the
    // pointer at (4, 1) the object goes to (4, 1, 5).
    transform().SetPosition({at.x, at.y, p.z});
}
// Every drag ends where the press began. Only x and y return; z stays as it is at the release, so
// a depth changed during the drag is kept.
void clickFollowMouse::OnMouseUp() {
    eng::Vec3 p = transform().position();
    transform().SetPosition({_originalPosition.x, _originalPosition.y, p.z});
}

template <class B> void mouseUp_hideGameObject::Describe(B& b) {
    b.field("_gameObject", &mouseUp_hideGameObject::_gameObject);
}
ENG_COMPONENT(mouseUp_hideGameObject)
void mouseUp_hideGameObject::OnMouseUp() { SetActive(_gameObject, false); }

template <class B> void click_Zoom::Describe(B& b) {
    b.field("_zoom", &click_Zoom::_zoom)
        .field("_OriginalScale", &click_Zoom::_OriginalScale)
        .field("_scale", &click_Zoom::_scale);
}
ENG_COMPONENT(click_Zoom)
void click_Zoom::Start() {
    _OriginalScale = transform().localScale();
    // Computed once, so changing _zoom after the start has no effect. A scale of 2 with _zoom 1.2
    // gives 2.4 while pressed.
    _scale = _OriginalScale * _zoom;
}
void click_Zoom::OnMouseDown() { transform().SetLocalScale(_scale); }
// Scale changes made by others after the start do not survive a release.
void click_Zoom::OnMouseUp() { transform().SetLocalScale(_OriginalScale); }

// ---- trigger zones ----------------------------------------------------------

template <class B> void collGMShowObject::Describe(B& b) {
    b.field("_i", &collGMShowObject::_i)
        .field("_iNum", &collGMShowObject::_iNum)
        .field("_gameObject", &collGMShowObject::_gameObject)
        .field("_gameManager", &collGMShowObject::_gameManager);
}
ENG_COMPONENT(collGMShowObject)
void collGMShowObject::Start() {
    // The target starts hidden whatever its authored state, and waits for the first matching
    // entry.
    SetActive(_gameObject, false);
    gameManager::FindByName(_gameManager);
}
// The tag is tested first, so other colliders never cause a table lookup. Mode 0 asks for
// equality, and a condition without a result, as with no manager, counts as not met.
bool collGMShowObject::PlayerWhileEqual(eng::Collider2D& other) {
    if (other.gameObject()->tag != kPlayerTag) return false;
    return Condition(gameManager::Of(_gameManager), _i, _iNum, 0, *this).value_or(false);
}
void collGMShowObject::OnTriggerEnter2D(eng::Collider2D& other) {
    if (PlayerWhileEqual(other)) SetActive(_gameObject, true);
}
// The condition is asked again at the exit: once the entry differs from _iNum, leaving the zone
// does not change the target.
void collGMShowObject::OnTriggerExit2D(eng::Collider2D& other) {
    if (PlayerWhileEqual(other)) SetActive(_gameObject, false);
}

template <class B> void collTagShowObject::Describe(B& b) {
    b.field("_tag", &collTagShowObject::_tag).field("_gameObject", &collTagShowObject::_gameObject);
}
ENG_COMPONENT(collTagShowObject)
void collTagShowObject::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.gameObject()->tag != _tag) return;
    // Counts colliders, not objects: a tagged object that enters with two colliders makes this 2.
    ++inside_;
    SetActive(_gameObject, true);
}
void collTagShowObject::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.gameObject()->tag != _tag) return;
    // OnDisable sets the count to 0, so an exit can arrive for an entry no longer counted; the
    // guard keeps it from going negative.
    if (inside_ > 0) --inside_;
    SetActive(_gameObject, false);
}

template <class B> void collNameWaitingShowObject::Describe(B& b) {
    b.field("_colliderName", &collNameWaitingShowObject::_colliderName)
        .field("_waitingTime", &collNameWaitingShowObject::_waitingTime)
        .field("_gameObject", &collNameWaitingShowObject::_gameObject);
}
ENG_COMPONENT(collNameWaitingShowObject)
void collNameWaitingShowObject::OnTriggerEnter2D(eng::Collider2D& other) {
    // The key lets the exit and OnDisable stop the wait without holding on to the routine.
    if (Named(other, _colliderName)) StartRoutine("_IE", _IE());
}
void collNameWaitingShowObject::OnTriggerExit2D(eng::Collider2D& other) {
    if (!Named(other, _colliderName)) return;
    StopRoutine("_IE");  // leaving before the delay prevents the showing
    // Does nothing in this class; collNameShowObject hides its target here. The waits are already
    // stopped, so none of them can show the target again afterwards.
    Left();
}
eng::Routine collNameWaitingShowObject::_IE() {
    // Delay is virtual, so a derived class waits for its own time. It is read once per wait; a
    // later change affects the next entry only.
    co_await eng::WaitForSeconds{Delay()};
    SetActive(_gameObject, true);
}

template <class B> void collNameShowObject::Describe(B& b) {
    // The base's _waitingTime is not described, because this class's Delay reads _watingTime
    // instead.
    b.field("_colliderName", &collNameShowObject::_colliderName)
        .field("_gameObject", &collNameShowObject::_gameObject)
        .field("_watingTime", &collNameShowObject::_watingTime)
        .field("_hide", &collNameShowObject::_hide);
}
ENG_COMPONENT(collNameShowObject)
void collNameShowObject::Left() {
    // Reached on every exit of the named object, also when the delay had not run out and the
    // target was never shown.
    if (_hide) SetActive(_gameObject, false);
}

template <class B> void collNameHideObject::Describe(B& b) {
    b.field("_colliderName", &collNameHideObject::_colliderName)
        .field("_gameObject", &collNameHideObject::_gameObject)
        .field("_showAgain", &collNameHideObject::_showAgain);
}
ENG_COMPONENT(collNameHideObject)
void collNameHideObject::OnTriggerEnter2D(eng::Collider2D& other) {
    if (Named(other, _colliderName)) SetActive(_gameObject, false);
}
void collNameHideObject::OnTriggerExit2D(eng::Collider2D& other) {
    // An exit by any other object must not bring the target back while the named one may still be
    // inside, so the name is tested here too.
    if (_showAgain && Named(other, _colliderName)) SetActive(_gameObject, true);
}

template <class B> void collNameChangeGM::Describe(B& b) {
    b.field("_colliderName", &collNameChangeGM::_colliderName)
        .field("_i1", &collNameChangeGM::_i1)
        .field("_i1Num", &collNameChangeGM::_i1Num)
        .field("_collider", &collNameChangeGM::_collider)
        .field("_gameManager", &collNameChangeGM::_gameManager);
}
ENG_COMPONENT(collNameChangeGM)
void collNameChangeGM::OnTriggerEnter2D(eng::Collider2D& other) {
    // A set _collider turns the whole zone off; it is a switch and not a reference to a collider.
    if (_collider || !Named(other, _colliderName)) return;
    // The manager is looked up at each contact, so this component needs no OnEnable to prepare the
    // handle.
    Assign(gameManager::FindByName(_gameManager), _i1, _i1Num, 0, *this);
}

template <class B> void collNameChangePosition::Describe(B& b) {
    b.field("_colliderName", &collNameChangePosition::_colliderName)
        .field("_position", &collNameChangePosition::_position);
}
ENG_COMPONENT(collNameChangePosition)
void collNameChangePosition::OnTriggerEnter2D(eng::Collider2D& other) {
    // Moves the object that entered, not the zone. All three axes are taken from _position, so its
    // z also replaces the visitor's depth.
    if (Named(other, _colliderName)) other.gameObject()->transform().SetPosition(_position);
}

// ---- collider switches ------------------------------------------------------

template <class B> void OnEn_showCollider::Describe(B& b) { b.field("_player", &OnEn_showCollider::_player); }
ENG_COMPONENT(OnEn_showCollider)
void OnEn_showCollider::OnEnable() { SetCollidersEnabled(_player, true); }

// Has no Describe of its own: the one inherited from OnEn_showCollider already names _player.
ENG_COMPONENT(OnEn_hideCollider)
void OnEn_hideCollider::OnEnable() { SetCollidersEnabled(_player, false); }

ENG_COMPONENT(OnDis_showCollider)
void OnDis_showCollider::OnDisable() { SetCollidersEnabled(_player, true); }

template <class B> void OnEn_ChangeCollPosition::Describe(B& b) {
    b.field("_object", &OnEn_ChangeCollPosition::_object)
        .field("_OnEn", &OnEn_ChangeCollPosition::_OnEn)
        .field("_EnOffset", &OnEn_ChangeCollPosition::_EnOffset)
        .field("_OnDis", &OnEn_ChangeCollPosition::_OnDis)
        .field("_DisOffset", &OnEn_ChangeCollPosition::_DisOffset);
}
ENG_COMPONENT(OnEn_ChangeCollPosition)
void OnEn_ChangeCollPosition::OnEnable() {
    // The two halves are independent: with _OnDis false, the offset set here remains after
    // disabling.
    if (_OnEn) SetColliderOffsets(_object, _EnOffset);
}
void OnEn_ChangeCollPosition::OnDisable() {
    if (_OnDis) SetColliderOffsets(_object, _DisOffset);
}

// ---- no behaviour -----------------------------------------------------------

template <class B> void OnMouseDownHideObject::Describe(B& b) {
    b.field("_gameObject", &OnMouseDownHideObject::_gameObject);
}
ENG_COMPONENT(OnMouseDownHideObject)
ENG_COMPONENT(collTagGetObject)
