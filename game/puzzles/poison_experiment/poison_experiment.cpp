// The laboratory's experiment (scene 30); see the header.
#include "game/puzzles/poison_experiment/poison_experiment.h"

#include <string>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/transform.h"
#include "game/components/component_helpers.h"
#include "game/components/motion.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

using eng::GameObject;
using eng::Routine;
using eng::WaitForSeconds;

namespace {

constexpr int kButton0 = 350, kButton1 = 351, kButton2 = 352;

gameManager* Manager(const eng::Handle<GameObject>& go) { return go ? go->GetComponent<gameManager>() : nullptr; }

// The pad's selection also answers the arrows, so the keyboard alone can
// play: its face-button stand-ins count as the pad's buttons.
bool PadButtonDown(int code) {
    if (InputManager::GetKeyDown(code)) return true;
    gameManager* gm = gameManager::Ins();
    // Maps the codes 350, 351 and 352 to the keyboard's face numbers 1, 2 and 3.
    return gm && gm->KeyboardInUse() && InputManager::IsKeyboardFaceDown(code - kButton0 + 1);
}

// The pad's selection, which the keyboard alone drives too (its confirm
// keys make the style the keyboard's own between two arrow presses).
bool PadInUse(const eng::Handle<GameObject>& manager) {
    gameManager* gm = Manager(manager);
    return gm && (gm->_ControlType == 1 || gm->KeyboardInUse());
}

}  // namespace

// The strings are animation states for PlayRat. A full match of three has no case of its own and
// takes the default.
const char* RatReaction(int correctCount) {
    switch (correctCount) {
        case 0: return "die";
        case 1: return "dieing";
        case 2: return "notDie";
        default: return "fury";
    }
}

// ---- the mixing window -----------------------------------------------------------

template <class B> void sc30_experiment::Describe(B& b) {
    b.field("_syringe", &sc30_experiment::_syringe)
        .field("_gameManager", &sc30_experiment::_gameManager)
        .method("closeWindow", &sc30_experiment::closeWindow);
}
ENG_COMPONENT(sc30_experiment)

void sc30_experiment::FindParts() {
    // Fills only handles that are still empty, so a link authored in the scene wins and repeated
    // calls change nothing.
    if (!_syringe)
        if (GameObject* holder = gameObject()->FindChild("syringe")) _syringe = holder->FindChild("syringe");
    if (!_gameManager) _gameManager = GameObject::Find("gameManager");
}

void sc30_experiment::OnEnable() {
    // Found here as well as at the start, so the first opening already
    // hides the window's syringe.
    FindParts();
    _bottleBool = {};
    ShowMarks("frame", kBottles);
    ShowMarks("ok", kBottles);
    _buttonDown = false;
    _chooseCount = 0;
    // These two flags are the window's state: the first set means picking, the second means an
    // injection is under way, and neither means the tonic is made and _IE idles. They are reset
    // before the routine starts, since it acts on them.
    _canCompose = true;
    _canInjection = false;
    _injectionCount = 0;
    if (_syringe) {
        _syringe->SetActive(false);
        _syringe->transform().SetLocalPosition({0, 0, 0});
    }
    StartRoutine("_IE", _IE());
}

void sc30_experiment::Start() { FindParts(); }

GameObject* sc30_experiment::Bottle(int index) const {
    GameObject* row = gameObject()->FindChild("bottle");
    // Only the upper end is checked, so callers must not pass a negative index. A missing row or
    // child gives null.
    return row && index < row->childCount() ? row->GetChild(index) : nullptr;
}

// Rats are numbered from 1, which is why _injectionCount is raised before it is used as a rat's
// number.
GameObject* sc30_experiment::Rat(int n) const {
    return gameObject()->FindChild("mouse/" + std::to_string(n) + "/030_mouseBig");
}

void sc30_experiment::PlayRat(int n, const char* state) const { components::PlayState(Rat(n), state); }

// Shows `mark` ("frame" or "ok") on the bottle `only`, or with only < 0 on
// the picked bottles; hides it on the others (only == kBottles hides all).
void sc30_experiment::ShowMarks(const char* mark, int only) {
    for (int i = 0; i < kBottles; ++i) {
        GameObject* bottle = Bottle(i);
        GameObject* m = bottle ? bottle->FindChild(std::string("button/") + mark) : nullptr;
        if (m) m->SetActive(only < 0 ? _bottleBool[i] : i == only);
    }
}

int sc30_experiment::PickedNow() const {
    int n = 0;
    for (bool b : _bottleBool) n += b;
    return n;
}

void sc30_experiment::PickWithPointer(int number) {
    // The shown count lags up to 0.05 s: two fast presses could otherwise
    // both pass as the third pick.
    if (number < 1 || number > kBottles) return;
    // With three bottles picked a fourth is refused, yet a picked one can still be put back until
    // _IE has counted them; from then on the choice is fixed. Numbers start at 1, so bottle 1 is
    // _bottleBool[0].
    if (_chooseCount > 2 || (PickedNow() > 2 && !_bottleBool[number - 1])) return;
    _bottleBool[number - 1] = !_bottleBool[number - 1];
}

void sc30_experiment::closeWindow() {
    // Refused from the moment _IE accepts the third pick until a failed try is over, so the
    // sequence is not cut off halfway. After the tonic it stays refused.
    if (_canCompose) gameObject()->SetActive(false);
}

void sc30_experiment::Debounce() {
    // Set at once rather than in the routine, so later tests in the same Update already see it. A
    // held stick then moves one step per 0.2 s.
    _buttonDown = true;
    StartRoutine("_IEbuttonDown", _IEbuttonDown());
}

Routine sc30_experiment::_IEbuttonDown() {
    co_await WaitForSeconds{0.2f};
    _buttonDown = false;
}

void sc30_experiment::Update() {
    if (!PadInUse(_gameManager) || !_canCompose) return;
    ShowMarks("frame", _chooseNum);
    if (!_buttonDown) {
        const float h = InputManager::GetAxis("Horizontal1"), v = InputManager::GetAxis("Vertical1");
        // The selection runs from 0 to 5 as two rows of three: a push right from 2 goes on to 3,
        // and v < 0 takes 1 to 4. One action is taken per frame, each followed by the debounce.
        if (h > 0 && _chooseNum <= 4) ++_chooseNum, Debounce();
        else if (h < 0 && _chooseNum > 0) --_chooseNum, Debounce();
        else if (v > 0 && _chooseNum > 2) _chooseNum -= 3, Debounce();
        else if (v < 0 && _chooseNum <= 2) _chooseNum += 3, Debounce();
        else if (PadButtonDown(kButton0)) _bottleBool[_chooseNum] = !_bottleBool[_chooseNum], Debounce();
    }
    if (!_buttonDown && PadButtonDown(kButton1)) closeWindow();
}

// The window's whole cycle: gather three picks, inject the next rat, show its reaction, then
// reward, retry or close. It goes on until the tries are used up or the window is disabled.
Routine sc30_experiment::_IE() {
    for (;;) {
        // Waiting first means the `continue` below cannot spin without yielding.
        co_await WaitForSeconds{0.05f};
        if (_canCompose) {
            // After a failed try the old count of 3 still holds off the pointer until this
            // recount, one short wait later.
            _chooseCount = PickedNow();
            ShowMarks("ok", -1);
            if (_chooseCount >= 3) {
                components::SetActive(_syringe.get(), true);
                _canCompose = false;
                _canInjection = true;
                ++_injectionCount;
            }
        }
        if (!_canInjection) continue;  // picking, or idle after the tonic

        // From here to the verdict's end takes 2 + 2 + 5 + 4 = 13 s, with picking and closing
        // blocked throughout.
        co_await WaitForSeconds{2};
        components::SetActive(gameObject()->FindChild("MoveSyringe/" + std::to_string(_injectionCount)), true);
        co_await WaitForSeconds{2};
        components::SetActive(_syringe.get(), false);
        PlayRat(_injectionCount, "injection");
        co_await WaitForSeconds{5};

        _correctCount = 0;
        // Counts the picked bottles that the recipe also holds: two right and one wrong give 2,
        // which plays "notDie".
        for (int i = 0; i < kBottles; ++i) _correctCount += _bottleBool[i] && kRecipe[i];
        PlayRat(_injectionCount, RatReaction(_correctCount));
        co_await WaitForSeconds{4};

        _canInjection = false;
        if (_correctCount == 3) {
            GameObject* reward = gameObject()->FindChild("getSyringe");
            if (reward && reward->childCount() > 0) reward->GetChild(0)->SetActive(true);
            // Both flags are down by now, so later passes do nothing but wait.
            co_await WaitForSeconds{20};
        } else if (_injectionCount >= kTries) {
            // The last try has failed; OnEnable sets everything back when the window is next
            // opened.
            gameObject()->SetActive(false);
            co_return;
        } else {
            _canCompose = true;
            // Back to the place OnEnable gave it, ready for the next injection.
            if (_syringe) _syringe->transform().SetLocalPosition({0, 0, 0});
            _bottleBool = {};
            ShowMarks("ok", kBottles);
        }
    }
}

// ---- the window's buttons --------------------------------------------------------

ENG_COMPONENT(sc30_experimentBottleButton)

void sc30_experimentBottleButton::OnMouseDown() {
    auto* window = puzzle();
    // The button sits on the bottle's "button" child, or on the bottle.
    GameObject* named = gameObject();
    if (named->name == "button" && named->parent()) named = named->parent();
    int number = 0;
    // Only a name made of digits counts as a bottle: "12" becomes 1 * 10 + 2 = 12, while another
    // character drops the click. The range is checked by PickWithPointer.
    for (char c : named->name) {
        if (c < '0' || c > '9') return;
        number = number * 10 + (c - '0');
    }
    if (window && !named->name.empty()) window->PickWithPointer(number);
}

ENG_COMPONENT(sc30_experimentButtonX)

void sc30_experimentButtonX::OnMouseDown() {
    if (auto* window = puzzle()) window->closeWindow();
}

// ---- the shelf ---------------------------------------------------------------------

template <class B> void sc30_handle::Describe(B& b) {
    b.field("_bottle", &sc30_handle::_bottle)
        .field("_load", &sc30_handle::_load)
        .field("_Syringe", &sc30_handle::_Syringe)
        .field("_backButton", &sc30_handle::_backButton);
}
ENG_COMPONENT(sc30_handle)

void sc30_handle::OnEnable() {
    components::SetActive(_Syringe.get(), false);
    // This flag and _self are static, shared with sc30_syringe: it clears the flag when it appears
    // and reaches the shelf through _self when it hides. Two shelves enabled at once would
    // overwrite each other's state.
    _canChooseBottle = true;
    _self = gameObject();
    _gameManager = GameObject::Find("gameManager");
    _buttonDown = false;
    _count = 0;
}

bool sc30_handle::OnShelf(int index) const {
    if (index < 0 || index >= static_cast<int>(_bottle.size()) || !_bottle[index]) return false;
    // A bottle that has been taken stays in the list; its x position at or beyond kAway is what
    // marks it as gone.
    return _bottle[index]->transform().position().x < kAway;
}

int sc30_handle::NextOnShelf(int from, int step) const {
    const int n = static_cast<int>(_bottle.size());
    if (n == 0) return from;
    // At most one lap: with every bottle away the selection stays put.
    for (int i = 1; i <= n; ++i) {
        // In C++ the remainder of a negative number is negative, so n is added before the second
        // %. From 0 with step -1 and n = 5 this gives -1, then 4.
        int c = ((from + step * i) % n + n) % n;
        if (OnShelf(c)) return c;
    }
    return from;
}

void sc30_handle::Lock(float seconds) {
    _buttonDown = true;
    StartRoutine("_IEbuttonDown", _IEbuttonDown(seconds));
}

Routine sc30_handle::_IEbuttonDown(float seconds) {
    co_await WaitForSeconds{seconds};
    _buttonDown = false;
}

// Started by sc30_syringe as it hides: the shelf stays closed for 3 s more before the back button
// returns.
Routine sc30_handle::_IE() {
    co_await WaitForSeconds{3};
    _canChooseBottle = true;
    components::SetActive(_backButton.get(), true);
}

void sc30_handle::Update() {
    if (!PadInUse(_gameManager)) return;
    // While the syringe is out it takes the stick, and the shelf code below is not reached. A full
    // push moves it 0.1 per frame on each axis.
    if (_Syringe && _Syringe->activeSelf()) {
        components::SetActive(_backButton.get(), false);
        auto p = _Syringe->transform().position();
        p.x += InputManager::GetAxis("Horizontal1") / 10;
        p.y += InputManager::GetAxis("Vertical1") / 10;
        _Syringe->transform().SetPosition(p);
        showSyringe = true;
        return;
    }
    if (!_canChooseBottle) return;
    // The first frame after the shelf reopens locks it for another 2 s, on top of the 3 s in _IE.
    if (showSyringe) {
        showSyringe = false;
        Lock(2);
    }
    if (!_buttonDown) {
        const float h = InputManager::GetAxis("Horizontal1"), h2 = InputManager::GetAxis("Horizontal2");
        if (h > 0 || h2 > 0) _count = NextOnShelf(_count, 1), Lock(0.2f);
        else if (h < 0 || h2 < 0) _count = NextOnShelf(_count, -1), Lock(0.2f);
    }
    // Rewritten on each pass, so a bottle that leaves the shelf goes dark even while it is still
    // selected.
    for (int i = 0; i < static_cast<int>(_bottle.size()); ++i)
        if (_bottle[i]) components::SetActive(_bottle[i]->FindChild("light"), i == _count && OnShelf(i));
    // Lock raises _buttonDown at once, so a confirm also blocks the examine test below in this
    // same frame.
    if (!_buttonDown && InputManager::IsConfirmDown()) Lock(5);
    if (!_buttonDown && PadButtonDown(kButton2) && OnShelf(_count)) {
        Lock(0.2f);
        // Examine sets its targets before _load is shown, so they already point at this bottle
        // when that object wakes.
        if (auto* examine = _bottle[_count]->GetComponent<sc30_clickChangeObject>()) examine->Examine();
        if (gameManager* gm = Manager(_gameManager)) components::Assign(gm, 122, _count + 1, 0, *this);
        components::SetActive(_load.get(), true);
    }
}

// ---- the steered syringe and the examine object ------------------------------------

ENG_COMPONENT(sc30_syringe)

void sc30_syringe::OnEnable() { sc30_handle::_canChooseBottle = false; }

void sc30_syringe::OnDisable() {
    GameObject* self = sc30_handle::_self.get();
    auto* handle = self ? self->GetComponent<sc30_handle>() : nullptr;
    // Run on the shelf's component, because this object is being disabled and the 3 s wait has to
    // outlast it. If the shelf is inactive too, nothing is started, and its own OnEnable sets the
    // flag again.
    if (handle && self->activeInHierarchy()) handle->StartRoutine("_IE", handle->_IE());
}

template <class B> void sc30_clickChangeObject::Describe(B& b) {
    b.field("_gameObject", &sc30_clickChangeObject::_gameObject)
        .field("_gameManager", &sc30_clickChangeObject::_gameManager)
        .method("Examine", &sc30_clickChangeObject::Examine);
}
ENG_COMPONENT(sc30_clickChangeObject)

void sc30_clickChangeObject::Examine() {
    if (!_gameObject) return;
    // Hands this object to the mover and the zoomer on the target, so a single examine object can
    // serve several bottles. Either component may be absent.
    if (auto* move = _gameObject->GetComponent<OnEn_MoveToPosition>()) move->_player = gameObject();
    if (auto* zoom = _gameObject->GetComponent<OnEn_zoomObject>()) zoom->_gameObject = gameObject();
}
