/*
 * Shows, hides, fades and recolours scene objects when a component is enabled, disabled or
 * started: at once, after a delay, or repeatedly by polling the manager's table or the state of
 * other objects. Work that takes time runs as a routine under the key "_IE", which is how a later
 * enabling can find and replace it. Table tests give an optional result: empty means that nothing
 * could be tested, which leaves the target alone and ends a poll. Fades gather sprites and pass
 * each step to a callback, and the random pickers remember earlier choices in a list.
 */
#include "game/components/visibility.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/random.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "game/components/component_helpers.h"
#include "game/core/config.h"
#include "game/core/game_manager.h"

using eng::GameObject;
using namespace components;

namespace {

// Waits, switches the target, then hides `thenHide` (the own object of the
// components that hide themselves when done).
eng::Routine SetActiveAfter(float seconds, eng::Handle<GameObject> target, bool active,
                            eng::Handle<GameObject> thenHide = {}) {
    // The parameters are copies held by the coroutine, so they outlive the call that started it.
    // Handles, not raw pointers, cross the wait, because the target may be gone by the end of it.
    co_await eng::WaitForSeconds{seconds};
    // The target comes first: thenHide is usually the object that runs this routine, and switching
    // it off could end the work before the target is reached. An empty thenHide arrives as null.
    SetActive(target.get(), active);
    SetActive(thenHide.get(), false);
}

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// ---- cached show and hide ---------------------------------------------------

template <class B> void OnEn_showObject::Describe(B& b) {
    b.field("_gameObject", &CachedTargetState::_gameObject).field("_OnDisHide", &OnEn_showObject::_OnDisHide);
}
ENG_COMPONENT(OnEn_showObject)

template <class B> void OnEn_hideObject::Describe(B& b) {
    b.field("_gameObject", &CachedTargetState::_gameObject).field("_OnDisShowBack", &OnEn_hideObject::_OnDisShowBack);
}
ENG_COMPONENT(OnEn_hideObject)

ENG_COMPONENT(OnEn_hideObject2)
void OnEn_hideObject2::OnEnable() { SetActive(_gameObject.get(), false); }
// Shows the target even if it was already hidden before the enabling, as no earlier state is
// consulted here.
void OnEn_hideObject2::OnDisable() {
    if (_OnDisShowBack) SetActive(_gameObject.get(), true);
}

template <class B> void OnDis_hideObject::Describe(B& b) { b.field("_gameObject", &CachedTargetState::_gameObject); }
ENG_COMPONENT(OnDis_hideObject)

template <class B> void OnDis_ShowObject::Describe(B& b) { b.field("_gameObject1", &OnDis_ShowObject::_gameObject1); }
ENG_COMPONENT(OnDis_ShowObject)

// ---- children and lookups ---------------------------------------------------

template <class B> void OnEn_hideAllObject::Describe(B& b) { b.field("_gameObject", &OnEn_hideAllObject::_gameObject); }
ENG_COMPONENT(OnEn_hideAllObject)
void OnEn_hideAllObject::OnEnable() { SetChildrenActive(OwnIfEmpty(_gameObject, *this), false); }

ENG_COMPONENT(OnDis_hideAllObject)
void OnDis_hideAllObject::OnEnable() { OwnIfEmpty(_gameObject, *this); }
// The handle was filled on enabling, so an empty target already stands for the own object here.
void OnDis_hideAllObject::OnDisable() { SetChildrenActive(_gameObject.get(), false); }

template <class B> void OnEn_FindObjectHide::Describe(B& b) {
    b.field("_objectName", &OnEn_FindObjectHide::_objectName).field("_gameObject", &OnEn_FindObjectHide::_gameObject);
}
ENG_COMPONENT(OnEn_FindObjectHide)
void OnEn_FindObjectHide::OnEnable() {
    // Searched anew on every enabling, and the result replaces any authored handle. An empty name
    // gives null without a search.
    _gameObject = _objectName.empty() ? nullptr : GameObject::Find(_objectName);
    SetActive(_gameObject.get(), false);
}

template <class B> void OnEn_FindObjectShowChild::Describe(B& b) {
    b.field("_ObjectName", &OnEn_FindObjectShowChild::_ObjectName)
        .field("_ChildName", &OnEn_FindObjectShowChild::_ChildName)
        .field("_GameObject", &OnEn_FindObjectShowChild::_GameObject);
}
ENG_COMPONENT(OnEn_FindObjectShowChild)
void OnEn_FindObjectShowChild::OnEnable() {
    _GameObject = _ObjectName.empty() ? nullptr : GameObject::Find(_ObjectName);
    // Only the child is switched on. If its parent is inactive, the child stays invisible until
    // the parent is shown.
    if (_GameObject && !_ChildName.empty()) SetActive(_GameObject->FindChild(_ChildName), true);
}

template <class B> void sceneShowObject::Describe(B& b) {
    b.field("_sceneName", &sceneShowObject::_sceneName).field("_gameObject", &sceneShowObject::_gameObject);
}
ENG_COMPONENT(sceneShowObject)
void sceneShowObject::Start() {
    eng::Scene* s = eng::Scenes::ActiveScene();
    // Compared once, at the start: a later change of the active scene does not show the target.
    // Without an active scene nothing happens.
    if (s && s->name() == _sceneName) SetActive(_gameObject.get(), true);
}

// ---- game-state conditions --------------------------------------------------

template <class B> void OnEn_GMShowObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_GMShowObject::_gameObject)
        .field("_i", &OnEn_GMShowObject::_i)
        .field("_iNum", &OnEn_GMShowObject::_iNum)
        .field("_greatEqualLess", &OnEn_GMShowObject::_greatEqualLess)
        .field("_hide", &OnEn_GMShowObject::_hide);
}
ENG_COMPONENT(OnEn_GMShowObject)
void OnEn_GMShowObject::Apply() {
    auto holds = Condition(gameManager::Ins(), _i, _iNum, _greatEqualLess, *this);
    // Three outcomes: no result leaves the target alone, a met condition shows it, and an unmet
    // one hides it only with _hide. In mode 0 with _iNum 3, an entry of 3 shows the target; an
    // entry of 2 hides it or, without _hide, changes nothing.
    if (holds && (*holds || _hide)) SetActive(_gameObject.get(), *holds);
}

template <class B> void OnEn_GMhideObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_GMhideObject::_gameObject)
        .field("_i", &OnEn_GMhideObject::_i)
        .field("_iNum", &OnEn_GMhideObject::_iNum)
        .field("_gameManager", &OnEn_GMhideObject::_gameManager);
}
ENG_COMPONENT(OnEn_GMhideObject)
void OnEn_GMhideObject::Apply() {
    auto holds = Condition(gameManager::FindByName(_gameManager), _i, _iNum, 0, *this);
    // Works one way only: an unequal or unavailable entry never shows the target.
    if (holds.value_or(false)) SetActive(_gameObject.get(), false);
}

template <class B> void OnDis_GMShowObject::Describe(B& b) {
    b.field("_gameObject", &OnDis_GMShowObject::_gameObject)
        .field("_i", &OnDis_GMShowObject::_i)
        .field("_iNum", &OnDis_GMShowObject::_iNum)
        .field("_greatEqualLess", &OnDis_GMShowObject::_greatEqualLess)
        .field("_gameManager", &OnDis_GMShowObject::_gameManager);
}
ENG_COMPONENT(OnDis_GMShowObject)
void OnDis_GMShowObject::OnEnable() { gameManager::FindByName(_gameManager); }
// The table is read at the moment of disabling, so the entry's value then decides, not the one at
// enabling.
void OnDis_GMShowObject::OnDisable() {
    auto holds = Condition(gameManager::Of(_gameManager), _i, _iNum, _greatEqualLess, *this);
    if (holds.value_or(false)) SetActive(_gameObject.get(), true);
}

template <class B> void Update_GMShowObject::Describe(B& b) {
    b.field("_gameObject", &Update_GMShowObject::_gameObject)
        .field("_i", &Update_GMShowObject::_i)
        .field("_iNum", &Update_GMShowObject::_iNum)
        .field("_greatEqualLess", &Update_GMShowObject::_greatEqualLess)
        .field("_time", &Update_GMShowObject::_time);
}
ENG_COMPONENT(Update_GMShowObject)
void Update_GMShowObject::OnEnable() {
    // Stopped before the early return below, so that a poll from an earlier enabling cannot go on
    // when this one starts none.
    StopRoutine("_IE");
    // Without a manager, or with an index outside the table, the poll would
    // end at its first step: it is not started.
    auto equal = Condition(gameManager::Ins(), _i, _iNum, 0, *this);
    if (!equal) return;
    // An unequal entry changes nothing here; the poll below does the hiding.
    if (*equal) SetActive(_gameObject.get(), true);
    // In a non-zero mode an equal entry is shown above and hidden again here,
    // in the same frame.
    StartRoutine("_IE", Poll(_time, [this] {
                     // Returning false ends the poll, which happens as soon as the condition has
                     // no result. Otherwise each step sets the target both ways, so it follows the
                     // entry up and down.
                     auto holds = Condition(gameManager::Ins(), _i, _iNum, _greatEqualLess, *this);
                     if (holds) SetActive(_gameObject.get(), *holds);
                     return holds.has_value();
                 }));
}

template <class B> void Update_GMHideObject::Describe(B& b) {
    b.field("_gameObject", &Update_GMHideObject::_gameObject)
        .field("_i", &Update_GMHideObject::_i)
        .field("_iNum", &Update_GMHideObject::_iNum)
        .field("_time", &Update_GMHideObject::_time)
        .field("_showAgain", &Update_GMHideObject::_showAgain);
}
ENG_COMPONENT(Update_GMHideObject)
void Update_GMHideObject::OnEnable() {
    OwnIfEmpty(_gameObject, *this);
    StartRoutine("_IE", Poll(_time, [this] {
                     auto equal = Condition(gameManager::Ins(), _i, _iNum, 0, *this);
                     // An equal entry hides the target; an unequal one shows it only with
                     // _showAgain. With _iNum 2 and _showAgain set, entries 1, 2, 3 in turn give
                     // shown, hidden, shown.
                     if (equal && (*equal || _showAgain)) SetActive(_gameObject.get(), !*equal);
                     // Keeps polling after the target is hidden, so a later change of the entry
                     // can still bring it back.
                     return equal.has_value();
                 }));
}

template <class B> void Update_GmShowHide::Describe(B& b) {
    b.field("_gameObject", &Update_GmShowHide::_gameObject)
        .field("_showOrHide", &Update_GmShowHide::_showOrHide)
        .field("_gm1", &Update_GmShowHide::_gm1)
        .field("_gmNum1", &Update_GmShowHide::_gmNum1)
        .field("_gm2", &Update_GmShowHide::_gm2)
        .field("_gmNum2", &Update_GmShowHide::_gmNum2)
        .field("_time", &Update_GmShowHide::_time)
        .field("_showHideAgain", &Update_GmShowHide::_showHideAgain)
        .field("_bool1", &Update_GmShowHide::_bool1)
        .field("_bool2", &Update_GmShowHide::_bool2)
        .field("_gameManager", &Update_GmShowHide::_gameManager);
}
ENG_COMPONENT(Update_GmShowHide)
void Update_GmShowHide::OnEnable() {
    // Cleared so that results of an earlier enabling are not taken for current ones before the
    // first test.
    _bool1 = _bool2 = false;
    gameManager::FindByName(_gameManager);
    OwnIfEmpty(_gameObject, *this);
    StartRoutine("_IE", Poll(
                            _time, [this] { return Test(); }, true));
}
// One step of the poll. False means that a condition could not be tested and ends the poll, with
// the target left as it was; true asks for another step, whether or not the conditions hold.
bool Update_GmShowHide::Test() {
    gameManager* gm = gameManager::Of(_gameManager);
    auto first = Condition(gm, _gm1, _gmNum1, 0, *this);
    if (!first) return false;
    // Stored before the second test, so the field is up to date even when that test has no result.
    _bool1 = *first;
    // Entry 0 cannot be a second condition: it always holds.
    auto second = _gm2 == 0 ? std::optional<bool>(true) : Condition(gm, _gm2, _gmNum2, 0, *this);
    if (!second) return false;
    _bool2 = *second;
    // _showOrHide is the state to set while both conditions hold, and its opposite is set
    // otherwise, if _showHideAgain allows it. With _showOrHide false and _showHideAgain true, the
    // target is hidden while both hold and shown as soon as one fails.
    if (_bool1 && _bool2) SetActive(_gameObject.get(), _showOrHide);
    else if (_showHideAgain) SetActive(_gameObject.get(), !_showOrHide);
    return true;
}

// ---- delays -----------------------------------------------------------------

template <class B> void OnEn_watingShowObject::Describe(B& b) {
    b.field("_watingTime", &OnEn_watingShowObject::_watingTime)
        .field("_gameObject", &OnEn_watingShowObject::_gameObject)
        .field("_hideSelf", &OnEn_watingShowObject::_hideSelf);
}
ENG_COMPONENT(OnEn_watingShowObject)
void OnEn_watingShowObject::Begin() {
    // A repeated call begins the full delay again instead of adding a second wait beside the
    // first.
    Restart(*this, "_IE", SetActiveAfter(_watingTime, _gameObject, true, _hideSelf ? gameObject() : nullptr));
}

template <class B> void OnEn_watingHideObject::Describe(B& b) {
    b.field("_watingTime", &OnEn_watingHideObject::_watingTime)
        .field("_gameObject", &OnEn_watingHideObject::_gameObject)
        .field("_hideSelf", &OnEn_watingHideObject::_hideSelf);
}
ENG_COMPONENT(OnEn_watingHideObject)
void OnEn_watingHideObject::OnEnable() {
    // With no target set the component hides its own object after the delay, and _hideSelf then
    // adds nothing.
    OwnIfEmpty(_gameObject, *this);
    StartRoutine("_IE", SetActiveAfter(_watingTime, _gameObject, false, _hideSelf ? gameObject() : nullptr));
}

template <class B> void OnEn_watingShowAllChild::Describe(B& b) {
    b.field("_watingTime", &OnEn_watingShowAllChild::_watingTime)
        .field("_gameObject", &OnEn_watingShowAllChild::_gameObject)
        .field("_count", &OnEn_watingShowAllChild::_count);
}
ENG_COMPONENT(OnEn_watingShowAllChild)
void OnEn_watingShowAllChild::OnEnable() {
    OwnIfEmpty(_gameObject, *this);
    // Reset before the routine starts, so every enabling counts from the first child again.
    _count = 0;
    Restart(*this, "_IE", _IE());
}
eng::Routine OnEn_watingShowAllChild::_IE() {
    // The child count is read on every round, so children added meanwhile are included. The wait
    // precedes each child: three children at 0.5 seconds appear after 0.5, 1 and 1.5 seconds.
    while (_gameObject && _count < _gameObject->childCount()) {
        co_await eng::WaitForSeconds{_watingTime};
        // Asked again because the target may have been destroyed during the wait.
        if (!_gameObject) break;
        SetActive(_gameObject->GetChild(_count), true);
        ++_count;
    }
}

template <class B> void OnEn_watingActiveFalse::Describe(B& b) {
    b.field("_watingTime", &OnEn_watingActiveFalse::_watingTime);
}
ENG_COMPONENT(OnEn_watingActiveFalse)
void OnEn_watingActiveFalse::OnEnable() { StartRoutine("_IE", SetActiveAfter(_watingTime, gameObject(), false)); }

template <class B> void Start_watingActiveFalse::Describe(B& b) {
    b.field("_watingTime", &Start_watingActiveFalse::_watingTime);
}
// Start runs once, so an object shown again later is not hidden a second time.
// OnEn_watingActiveFalse waits and hides on each enabling.
ENG_COMPONENT(Start_watingActiveFalse)
void Start_watingActiveFalse::Start() { StartRoutine("_IE", SetActiveAfter(_watingTime, gameObject(), false)); }

template <class B> void up_randomTimeShowObject::Describe(B& b) {
    b.field("_gameObject", &up_randomTimeShowObject::_gameObject)
        .field("_a", &up_randomTimeShowObject::_a)
        .field("_b", &up_randomTimeShowObject::_b)
        .field("_hideSelf", &up_randomTimeShowObject::_hideSelf);
}
ENG_COMPONENT(up_randomTimeShowObject)
void up_randomTimeShowObject::OnEnable() { Restart(*this, "_IE", _IE()); }
eng::Routine up_randomTimeShowObject::_IE() {
    for (;;) {
        // A new wait is drawn for every round, between _a and _b.
        co_await RandomWait(_a, _b);
        SetActive(_gameObject.get(), true);
        // Without _hideSelf the loop goes on and shows the target after every wait, which brings
        // it back if something else has hidden it.
        if (_hideSelf) {
            gameObject()->SetActive(false);
            // Ends the loop explicitly rather than counting on the hiding to stop the routine.
            co_return;
        }
    }
}

// ---- fades and colours ------------------------------------------------------

template <class B> void OnEn_alphaShowObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_alphaShowObject::_gameObject).field("_num", &OnEn_alphaShowObject::_num);
}
ENG_COMPONENT(OnEn_alphaShowObject)
void OnEn_alphaShowObject::OnEnable() {
    GameObject* target = OwnIfEmpty(_gameObject, *this);
    target->SetActive(true);
    // Gathered once and copied into the callback, so children added during the fade keep their own
    // alpha.
    Sprites sprites = SpritesBelow(target, 0, -1);
    Restart(*this, "_IE", Fade(_num, [sprites](float step) { SetAlpha(sprites, step); }));
}
// A fade cut short would leave sprites half transparent. Opacity is put back on the own object's
// sprites, and no routine of this component is left to lower it again.
void OnEn_alphaShowObject::OnDisable() {
    RestoreOpacity(gameObject());
    StopAllRoutines();
}

template <class B> void VRKOnEn_alphaShowObject::Describe(B& b) {
    b.field("_gameObject", &VRKOnEn_alphaShowObject::_gameObject).field("speed", &VRKOnEn_alphaShowObject::speed);
}
ENG_COMPONENT(VRKOnEn_alphaShowObject)
void VRKOnEn_alphaShowObject::OnEnable() {
    // Only the own object is made active; an authored target fades as it is.
    if (!_gameObject) OwnIfEmpty(_gameObject, *this)->SetActive(true);
    // Unlike OnEn_alphaShowObject, the sprites are gathered again at every step, so children that
    // arrive during the fade take part. This costs a walk through the children per step.
    Restart(*this, "_IE",
            Fade(speed, [this](float step) { SetAlpha(SpritesBelow(_gameObject.get(), 0, -1, true), step); }));
}

template <class B> void OnEn_alphaHideObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_alphaHideObject::_gameObject)
        .field("_num", &OnEn_alphaHideObject::_num)
        .field("_hideGameObject", &OnEn_alphaHideObject::_hideGameObject);
}
ENG_COMPONENT(OnEn_alphaHideObject)
void OnEn_alphaHideObject::OnEnable() {
    // Comes before the test for a target, so an enabling without one still ends the earlier fade.
    StopRoutine("_IE");
    if (!_gameObject) return;
    // An inactive target would not be drawn, and the fade out could not be seen.
    _gameObject->SetActive(true);
    Sprites sprites = SpritesBelow(_gameObject.get(), 0, -1);
    // The alpha runs against the step: at step 0.25 it is 0.75. The second callback runs once the
    // fade is done.
    StartRoutine("_IE", Fade(
                            _num, [sprites](float step) { SetAlpha(sprites, 1 - step); },
                            [this] {
                                // Without the flag the target stays active though faded out, so
                                // its other components go on working.
                                if (_hideGameObject) SetActive(_gameObject.get(), false);
                            }));
}

template <class B> void OnEn_watingToAlphaSelf::Describe(B& b) {
    b.field("_watingTime", &OnEn_watingToAlphaSelf::_watingTime).field("_hideSelf", &OnEn_watingToAlphaSelf::_hideSelf);
}
ENG_COMPONENT(OnEn_watingToAlphaSelf)
void OnEn_watingToAlphaSelf::OnEnable() { StartRoutine("_IE", _IE()); }
// Puts the opacity back, so that the next enabling does not begin with sprites already faded.
void OnEn_watingToAlphaSelf::OnDisable() { RestoreOpacity(gameObject()); }
eng::Routine OnEn_watingToAlphaSelf::_IE() {
    co_await eng::WaitForSeconds{_watingTime};
    // The own sprite stays as it is; white is forced below it.
    Sprites sprites = SpritesBelow(gameObject(), 1, 3);
    // The fade takes the key of the wait that starts it, so stopping "_IE" reaches whichever of
    // the two is running. This routine then ends by itself.
    StartRoutine("_IE", Fade(
                            0.1f,
                            [sprites](float step) {
                                // Writes the whole colour, not just the alpha: a red sprite below
                                // turns white with alpha 0.75 at step 0.25 and loses its tint.
                                SetColor(sprites, {1, 1, 1, 1 - step});
                            },
                            [this] {
                                if (_hideSelf) gameObject()->SetActive(false);
                            }));
}

template <class B> void OnEn_changeColor::Describe(B& b) {
    b.field("_gameObject", &OnEn_changeColor::_gameObject).field("_color", &OnEn_changeColor::_color);
}
ENG_COMPONENT(OnEn_changeColor)
void OnEn_changeColor::OnEnable() { SetColor(SpritesBelow(_gameObject.get(), 0, -1), _color); }

// ---- random children --------------------------------------------------------

template <class B> void OnEn_randomShowChild::Describe(B& b) {
    b.field("_gameObject", &OnEn_randomShowChild::_gameObject).field("randomValue", &OnEn_randomShowChild::randomValue);
}
ENG_COMPONENT(OnEn_randomShowChild)
void OnEn_randomShowChild::OnEnable() {
    GameObject* target = OwnIfEmpty(_gameObject, *this);
    // Everything is hidden first, so that the child drawn below is the only one shown. With no
    // children the method ends after this.
    SetChildrenActive(target, false);
    const int n = target->childCount();
    if (n == 0) return;
    // Up to 101 draws for an index nobody had; after that a repeat is shown.
    int draw = 0;
    // The limit is what ends the loop once every index has been used. With three children and list
    // holding 0 and 2, it draws until 1 comes up or the tries run out.
    for (int tries = 0; tries < 101; ++tries) {
        // The upper bound is exclusive: with three children the draw is 0, 1 or 2.
        draw = eng::Random::Range(0, n);
        if (!Contains(list, draw)) break;
    }
    // Repeats are not added, so list holds each index once and grows no longer than the largest
    // number of children met.
    if (!Contains(list, draw)) list.push_back(draw);
    randomValue = draw;
    SetActive(target->GetChild(draw), true);
}

template <class B> void NgRandomShowChild::Describe(B& b) { b.field("randomValue", &NgRandomShowChild::randomValue); }
ENG_COMPONENT(NgRandomShowChild)
void NgRandomShowChild::OnEnable() {
    GameObject* own = gameObject();
    SetChildrenActive(own, false);
    // The last child is never a candidate.
    std::vector<int> candidates;
    // Writing i + 1 < count also covers an object without children. With four children and list
    // holding 1, the candidates are 0 and 2.
    for (int i = 0; i + 1 < own->childCount(); ++i)
        if (!Contains(list, i)) candidates.push_back(i);
    // No child is shown then, and holding_ stays false, so the later disabling frees nothing.
    if (candidates.empty()) return;
    // The draw is a position in candidates, not a child index: with candidates 0 and 2, drawing 1
    // gives child 2.
    randomValue = candidates[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
    // Reserves the index, so other instances skip it until OnDisable gives it back.
    list.push_back(randomValue);
    holding_ = true;
    SetActive(own->GetChild(randomValue), true);
}
void NgRandomShowChild::OnDisable() {
    // Only an index this instance took is freed: an enabling that found no
    // candidate must not free another instance's child.
    if (!holding_) return;
    holding_ = false;
    // Erasing one occurrence is enough, because an index is taken only while it is absent from
    // list.
    if (auto it = std::find(list.begin(), list.end(), randomValue); it != list.end()) list.erase(it);
}

template <class B> void up_RandomShowChild::Describe(B& b) {
    b.field("_gameObject", &up_RandomShowChild::_gameObject)
        .field("_TimeA", &up_RandomShowChild::_TimeA)
        .field("_TimeB", &up_RandomShowChild::_TimeB)
        .field("_lastChose", &up_RandomShowChild::_lastChose)
        .field("_NowChoose", &up_RandomShowChild::_NowChoose);
}
ENG_COMPONENT(up_RandomShowChild)
void up_RandomShowChild::OnEnable() {
    OwnIfEmpty(_gameObject, *this);
    Restart(*this, "_IE", _IE());
}
eng::Routine up_RandomShowChild::_IE() {
    for (;;) {
        co_await RandomWait(_TimeA, _TimeB);
        // Fetched after the wait, as a raw pointer kept across it could outlive the object.
        GameObject* target = _gameObject.get();
        SetChildrenActive(target, false);
        // Going on with the loop leads back to the wait, so a missing or childless target does not
        // make it spin, and one that turns up later is picked up.
        if (!target || target->childCount() == 0) continue;
        // The same index twice in a row leaves every child hidden this period.
        _NowChoose = eng::Random::Range(0, target->childCount());
        // _lastChose keeps its value here: after child 1, every further draw of 1 leaves all
        // hidden, and the first different index shows a child again.
        if (_NowChoose == _lastChose) continue;
        SetActive(target->GetChild(_NowChoose), true);
        _lastChose = _NowChoose;
    }
}

// ---- polling on objects -----------------------------------------------------

template <class B> void Up_ifCloseShowObject::Describe(B& b) {
    b.field("_gameObject1", &Up_ifCloseShowObject::_gameObject1)
        .field("_gameObject2", &Up_ifCloseShowObject::_gameObject2)
        .field("_ShowObject", &Up_ifCloseShowObject::_ShowObject)
        .field("_range", &Up_ifCloseShowObject::_range)
        .field("_UpdateTime", &Up_ifCloseShowObject::_UpdateTime)
        .field("_hide", &Up_ifCloseShowObject::_hide);
}
ENG_COMPONENT(Up_ifCloseShowObject)
void Up_ifCloseShowObject::OnEnable() {
    // The step returns true in every case, so missing objects do not end the poll and the test
    // resumes when the handles are filled.
    Restart(*this, "_IE", Poll(_UpdateTime, [this] {
        Test();
        return true;
    }));
}
void Up_ifCloseShowObject::Test() {
    // With either object missing there is no distance to judge, and _ShowObject keeps its state.
    if (!_gameObject1 || !_gameObject2) return;
    // Depth does not count: only the two axes of the picture.
    eng::Vec3 d = _gameObject1->transform().position() - _gameObject2->transform().position();
    // The area is a square and its edge is outside. With _range 2, offsets of 1.9 on both axes are
    // close although the straight distance is about 2.7; an offset of exactly 2 is not.
    bool close = std::fabs(d.x) < _range && std::fabs(d.y) < _range;
    // Without _hide, coming close once shows the object for good as far as this component is
    // concerned.
    if (close || _hide) SetActive(_ShowObject.get(), close);
}

template <class B> void Up_whenAllObjectShow::Describe(B& b) {
    b.field("_folder", &Up_whenAllObjectShow::_folder)
        .field("_AllShowOrAllHide", &Up_whenAllObjectShow::_AllShowOrAllHide)
        .field("_gameObject", &Up_whenAllObjectShow::_gameObject)
        .field("_time", &Up_whenAllObjectShow::_time);
}
ENG_COMPONENT(Up_whenAllObjectShow)
void Up_whenAllObjectShow::OnEnable() {
    Restart(*this, "_IE", Poll(_time, [this] {
        Test();
        return true;
    }));
}
// Sets the target both ways at each step, so it is hidden again as soon as one child leaves the
// wanted state. Without a folder it keeps its state.
void Up_whenAllObjectShow::Test() {
    if (!_folder) return;
    int matching = 0;
    // Each comparison adds 1 or 0. With three children, two of them shown and _AllShowOrAllHide
    // true, the sum is 2 and the target is hidden. The state in the hierarchy counts, so below an
    // inactive folder every child is taken as hidden.
    ForEachChild(_folder.get(), [&](GameObject& c) { matching += c.activeInHierarchy() == _AllShowOrAllHide; });
    // A folder without children counts as all in that state.
    SetActive(_gameObject.get(), matching == _folder->childCount());
}

// ---- editions ---------------------------------------------------------------

template <class B> void OnEn_editionShowObject::Describe(B& b) {
    b.field("_demo", &OnEn_editionShowObject::_demo).field("_full", &OnEn_editionShowObject::_full);
}
ENG_COMPONENT(OnEn_editionShowObject)
void OnEn_editionShowObject::OnEnable() {
    // Both objects are written from this one answer, so their authored states do not matter: one
    // is shown and the other hidden.
    const bool full = Config::FullEdition();
    SetActive(_demo.get(), !full);
    SetActive(_full.get(), full);
}
