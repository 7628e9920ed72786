/*
 * Lifecycle hooks and named methods are translated here into calls on the shared component
 * helpers, which skip empty targets and empty state names, so the hooks seldom test for them. The
 * randomly timed components send both Start and OnEnable through Begin, which restarts the routine
 * "_IE" so that a second call replaces the first loop instead of adding another. The game-state
 * components look up the manager when enabled and reach its table by index. Where a change is made
 * on disabling, the manager comes from gameManager::Of with the same handle.
 */
#include "game/components/animation_state.h"

#include "engine/objects/random.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"

using eng::GameObject;
using namespace components;

// ---- animation --------------------------------------------------------------

template <class B> void OnEn_changeAnimation::Describe(B& b) {
    // The quoted names are plain strings, separate from the members they point to, so renaming a
    // member does not rename what is registered.
    b.field("_gameObject", &OnEn_changeAnimation::_gameObject).field("_animation", &OnEn_changeAnimation::_animation);
    b.method("_action", &OnEn_changeAnimation::_action);
}
ENG_COMPONENT(OnEn_changeAnimation)
void OnEn_changeAnimation::Start() { PlayState(OwnIfEmpty(_gameObject, *this), _animation); }
// Only this hook checks that the target is active in the hierarchy; Start and _action ask for the
// state regardless. An object that is enabled and then started therefore requests the state twice.
void OnEn_changeAnimation::OnEnable() {
    GameObject* target = OwnIfEmpty(_gameObject, *this);
    if (target->activeInHierarchy()) PlayState(target, _animation);
}
void OnEn_changeAnimation::_action() { PlayState(OwnIfEmpty(_gameObject, *this), _animation); }

template <class B> void OnDis_changeAnimation::Describe(B& b) {
    b.field("_gameObject", &OnDis_changeAnimation::_gameObject).field("_animation", &OnDis_changeAnimation::_animation);
}
// An empty _gameObject is not replaced by the own object here, unlike in OnEn_changeAnimation, so
// nothing plays without an authored target.
ENG_COMPONENT(OnDis_changeAnimation)
void OnDis_changeAnimation::OnDisable() { PlayState(_gameObject.get(), _animation); }

template <class B> void OnEn_animaTrigger::Describe(B& b) {
    b.field("_ob", &OnEn_animaTrigger::_ob).field("_anima", &OnEn_animaTrigger::_anima);
}
// The trigger is set again on each enabling. An empty _ob or an empty _anima makes that a no-op.
ENG_COMPONENT(OnEn_animaTrigger)
void OnEn_animaTrigger::OnEnable() { SetTrigger(_ob.get(), _anima); }

template <class B> void OnEn_GMchangeAnima::Describe(B& b) {
    b.field("_i", &OnEn_GMchangeAnima::_i)
        .field("_iNum", &OnEn_GMchangeAnima::_iNum)
        .field("_greatEqualLess", &OnEn_GMchangeAnima::_greatEqualLess)
        .field("_gameObject", &OnEn_GMchangeAnima::_gameObject)
        .field("_animation", &OnEn_GMchangeAnima::_animation);
}
ENG_COMPONENT(OnEn_GMchangeAnima)
void OnEn_GMchangeAnima::OnEnable() {
    // An entry that cannot be read counts as a condition not met. With _i = 5, _iNum = 2 and
    // _greatEqualLess = 1, the state plays when entry 5 is above 2.
    if (Condition(gameManager::Ins(), _i, _iNum, _greatEqualLess, *this).value_or(false))
        PlayState(_gameObject.get(), _animation);
}

template <class B> void randomAnima::Describe(B& b) {
    b.field("_object", &randomAnima::_object)
        .field("_anima1", &randomAnima::_anima1)
        .field("_anima2", &randomAnima::_anima2)
        .field("_anima3", &randomAnima::_anima3)
        .field("_anima4", &randomAnima::_anima4)
        .field("_animaTime1", &randomAnima::_animaTime1)
        .field("_animaTime2", &randomAnima::_animaTime2)
        .field("_animaTime3", &randomAnima::_animaTime3)
        .field("_animaTime4", &randomAnima::_animaTime4)
        .field("_randomA", &randomAnima::_randomA)
        .field("_randomB", &randomAnima::_randomB)
        .field("_range", &randomAnima::_range)
        .field("_anima", &randomAnima::_anima);
}
ENG_COMPONENT(randomAnima)
void randomAnima::Begin() {
    // Called for its effect on _object, which _IE reads later; the returned pointer is not needed
    // here.
    OwnIfEmpty(_object, *this);
    // One past the highest state named, so draws from 1 reach it; with no
    // name the authored range stays.
    const std::string* names[] = {&_anima1, &_anima2, &_anima3, &_anima4};
    // The search runs from the top, so gaps below the highest name do not shorten the range. With
    // only _anima1 and _anima3 set it stops at k = 3 and _range becomes 4: draws give 1, 2 or 3,
    // and a 2 plays nothing.
    for (int k = 4; k >= 1; --k)
        if (!names[k - 1]->empty()) {
            _range = k + 1;
            break;
        }
    Restart(*this, "_IE", _IE());
}
eng::Routine randomAnima::_IE() {
    for (;;) {
        // Each pass begins with this wait, so a draw that plays nothing leads to another random
        // wait before the next draw.
        co_await RandomWait(_randomA, _randomB);
        _anima = eng::Random::Range(1, _range);
        const std::string* names[] = {&_anima1, &_anima2, &_anima3, &_anima4};
        const float times[] = {_animaTime1, _animaTime2, _animaTime3, _animaTime4};
        // An empty name between set ones, or a draw past the four, plays nothing.
        if (_anima < 1 || _anima > 4 || names[_anima - 1]->empty()) continue;
        PlayState(_object.get(), *names[_anima - 1]);
        // The state's own time is added to the random wait at the top of the loop. With a time of
        // 2 and waits from 1 to 3, the next draw comes 3 to 5 seconds after this state was played.
        co_await eng::WaitForSeconds{times[_anima - 1]};
    }
}

template <class B> void randomTimeAnima::Describe(B& b) {
    b.field("_object", &randomTimeAnima::_object)
        .field("_anima", &randomTimeAnima::_anima)
        .field("_anima2", &randomTimeAnima::_anima2)
        .field("_randomA", &randomTimeAnima::_randomA)
        .field("_randomB", &randomTimeAnima::_randomB);
}
ENG_COMPONENT(randomTimeAnima)
void randomTimeAnima::Begin() {
    OwnIfEmpty(_object, *this);
    Restart(*this, "_IE", _IE());
}
eng::Routine randomTimeAnima::_IE() {
    for (;;) {
        co_await RandomWait(_randomA, _randomB);
        PlayState(_object.get(), _anima);
        // With one name the loop is wait, play, repeat. With two, the states alternate and each
        // has its own random wait before it.
        if (_anima2.empty()) continue;
        co_await RandomWait(_randomA, _randomB);
        PlayState(_object.get(), _anima2);
    }
}

template <class B> void randomChangeAnima::Describe(B& b) {
    b.field("_anima", &randomChangeAnima::_anima)
        .field("_a", &randomChangeAnima::_a)
        .field("_b", &randomChangeAnima::_b);
}
ENG_COMPONENT(randomChangeAnima)
void randomChangeAnima::Begin() { Restart(*this, "_IE", _IE()); }
// There is no target field, so the state plays on the own object. The first play comes after a
// wait, not at the moment of enabling.
eng::Routine randomChangeAnima::_IE() {
    for (;;) {
        co_await RandomWait(_a, _b);
        PlayState(gameObject(), _anima);
    }
}

template <class B> void OnEn_gif::Describe(B& b) {
    b.field("_time", &OnEn_gif::_time)
        .field("_0", &OnEn_gif::_0)
        .field("_1", &OnEn_gif::_1)
        .field("_2", &OnEn_gif::_2)
        .field("_3", &OnEn_gif::_3)
        .field("_4", &OnEn_gif::_4)
        .field("_5", &OnEn_gif::_5)
        .field("_6", &OnEn_gif::_6)
        .field("_7", &OnEn_gif::_7)
        .field("_8", &OnEn_gif::_8)
        .field("_9", &OnEn_gif::_9)
        .field("_10", &OnEn_gif::_10)
        .field("_active", &OnEn_gif::_active);
}
ENG_COMPONENT(OnEn_gif)
GameObject* OnEn_gif::Frame(int k) const {
    // The order of this list is the order of the frames, and its length must stay in step with
    // kFrames. An unset frame and an index out of range both come back as nullptr, so callers need
    // a single test.
    const eng::Handle<GameObject>* frames[kFrames] = {&_0, &_1, &_2, &_3, &_4, &_5, &_6, &_7, &_8, &_9, &_10};
    return k >= 0 && k < kFrames ? frames[k]->get() : nullptr;
}
void OnEn_gif::OnEnable() {
    // An earlier run may have been cut short with a later frame showing, so the book is put back
    // to frame 0 before the routine restarts.
    SetActive(Frame(0), true);
    for (int k = 1; k < kFrames; ++k) SetActive(Frame(k), false);
    Restart(*this, "_IE", _IE());
}
eng::Routine OnEn_gif::_IE() {
    // Frame 1 replaces frame 0 at once; ten intervals in all.
    for (int k = 0; k + 1 < kFrames; ++k) {
        // The current frame is hidden only when there is a next one to take its place. With _0 to
        // _4 set and _time at 0.1, frame 4 appears after about 0.3 seconds and stays through the
        // remaining intervals, until about 1 second has passed.
        if (GameObject* next = Frame(k + 1)) {
            SetActive(Frame(k), false);
            next->SetActive(true);
        }
        co_await eng::WaitForSeconds{_time};
    }
    // With _active off, the last frame shown stays visible and the own object remains enabled.
    if (_active) gameObject()->SetActive(false);
}

template <class B> void useInAnimation::Describe(B& b) {
    b.field("_gameObject", &useInAnimation::_gameObject)
        .field("_gameObject2", &useInAnimation::_gameObject2)
        .field("_hidegameObject", &useInAnimation::_hidegameObject);
    // These operations take no arguments; what they act on comes from the fields above or is the
    // own object. Despite its name, _SetActive can only hide the own object.
    b.method("_SetActive", &useInAnimation::_SetActive)
        .method("_showObject", &useInAnimation::_showObject)
        .method("_showObject2", &useInAnimation::_showObject2)
        .method("_hideObject", &useInAnimation::_hideObject)
        .method("_destroy", &useInAnimation::_destroy);
}
ENG_COMPONENT(useInAnimation)
void useInAnimation::_SetActive() { gameObject()->SetActive(false); }
void useInAnimation::_showObject() { SetActive(_gameObject.get(), true); }
void useInAnimation::_showObject2() { SetActive(_gameObject2.get(), true); }
void useInAnimation::_hideObject() { SetActive(_hidegameObject.get(), false); }
void useInAnimation::_destroy() { eng::Destroy(gameObject()); }

// ---- game state -------------------------------------------------------------

template <class B> void OnEn_changeGM::Describe(B& b) {
    b.field("_i1", &OnEn_changeGM::_i1)
        .field("_i1Num", &OnEn_changeGM::_i1Num)
        .field("_greatEqualLess", &OnEn_changeGM::_greatEqualLess)
        .field("_OnDisChangeBack", &OnEn_changeGM::_OnDisChangeBack)
        .field("_originalGm", &OnEn_changeGM::_originalGm)
        .field("_gameManager", &OnEn_changeGM::_gameManager);
}
ENG_COMPONENT(OnEn_changeGM)
void OnEn_changeGM::OnEnable() {
    gameManager* gm = gameManager::FindByName(_gameManager);
    const int* entry = TableEntry(gm, _i1, *this);
    // Recorded on each enabling, so a failed lookup also clears the mark left by an earlier one
    // and OnDisable cannot write back a stale value.
    remembered_ = entry != nullptr;
    if (!entry) return;
    // The old value has to be read before Assign changes it. With the entry at 5, _i1Num at 3 and
    // a positive mode, the table then holds 8; disabling with _OnDisChangeBack set writes 5 again,
    // even if the entry has since reached 12.
    _originalGm = *entry;
    Assign(gm, _i1, _i1Num, _greatEqualLess, *this);
}
void OnEn_changeGM::OnDisable() {
    // Whatever happened to the entry meanwhile, it gets its old value back.
    if (_OnDisChangeBack && remembered_) Assign(gameManager::Of(_gameManager), _i1, _originalGm, 0, *this);
}

template <class B> void OnDis_changeGM::Describe(B& b) {
    b.field("_i1", &OnDis_changeGM::_i1)
        .field("_i1Num", &OnDis_changeGM::_i1Num)
        .field("_gameManager", &OnDis_changeGM::_gameManager);
}
ENG_COMPONENT(OnDis_changeGM)
void OnDis_changeGM::OnEnable() { gameManager::FindByName(_gameManager); }
// Mode 0 sets the entry outright. The previous value is not kept, so enabling the object again
// does not undo this.
void OnDis_changeGM::OnDisable() { Assign(gameManager::Of(_gameManager), _i1, _i1Num, 0, *this); }

template <class B> void OnEn_ifGM_changeGM::Describe(B& b) {
    b.field("_if1", &OnEn_ifGM_changeGM::_if1)
        .field("_if1Num", &OnEn_ifGM_changeGM::_if1Num)
        .field("_ifGreatEqualLess", &OnEn_ifGM_changeGM::_ifGreatEqualLess)
        .field("_i1", &OnEn_ifGM_changeGM::_i1)
        .field("_i1Num", &OnEn_ifGM_changeGM::_i1Num)
        .field("_greatEqualLess", &OnEn_ifGM_changeGM::_greatEqualLess)
        .field("_gameManager", &OnEn_ifGM_changeGM::_gameManager);
}
ENG_COMPONENT(OnEn_ifGM_changeGM)
void OnEn_ifGM_changeGM::OnEnable() {
    // A missing manager or a bad condition index means no write. If both indexes name one entry
    // holding 0, "equals 0, then set to 1" writes 1 on this enabling and fails the test on the
    // next.
    gameManager* gm = gameManager::FindByName(_gameManager);
    // Evaluated once, before the write, even when both name one entry.
    if (Condition(gm, _if1, _if1Num, _ifGreatEqualLess, *this).value_or(false))
        Assign(gm, _i1, _i1Num, _greatEqualLess, *this);
}

template <class B> void OnEn_randomChangeGM::Describe(B& b) {
    b.field("_GM", &OnEn_randomChangeGM::_GM)
        .field("_GMNumA", &OnEn_randomChangeGM::_GMNumA)
        .field("_GMNumB", &OnEn_randomChangeGM::_GMNumB)
        .field("_gameManager", &OnEn_randomChangeGM::_gameManager);
}
// Each enabling draws afresh and overwrites the entry. With _GMNumA = 1 and _GMNumB = 4, the value
// written is 1, 2 or 3.
ENG_COMPONENT(OnEn_randomChangeGM)
void OnEn_randomChangeGM::OnEnable() {
    // The upper bound is never written.
    if (int* entry = TableEntry(gameManager::FindByName(_gameManager), _GM, *this))
        *entry = eng::Random::Range(_GMNumA, _GMNumB);
}
