/*
 * Runs two code locks, one with number wheels and one with a keypad, each fed by stick, keys or
 * pointer. On the wheel lock, input changes _countX, _changePassword() redraws the wheels and
 * _ADown() compares them with the solution on request. The keypad has no such request: Enter()
 * fills the next free slot, and a repeating Refresh() lights the lamps and judges the code once it
 * is full. Lock flags cleared by routines keep a held stick from acting on every frame.
 */
#include "game/puzzles/coded_locks/coded_locks.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/render/renderer.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/puzzles/pad_keys.h"

using components::SetActive;
using eng::GameObject;

namespace {

// In C++ the remainder of a negative number is negative, so kDigits is added before the second
// remainder: -1 becomes kDigits - 1, and kDigits becomes 0.
int Wrap(int digit) { return (digit % sc43_codedLock::kDigits + sc43_codedLock::kDigits) % sc43_codedLock::kDigits; }

// Only the upper bound is tested, so digit must not be negative; callers pass wrapped or constant
// digits. A digit without a picture leaves the old one showing.
void ShowDigit(GameObject* wheel, const char* child, int digit, const std::vector<std::shared_ptr<eng::Sprite>>& pics) {
    if (!wheel || digit >= static_cast<int>(pics.size())) return;
    GameObject* place = wheel->FindChild(child);
    auto* sprite = place ? place->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (sprite) sprite->sprite = pics[static_cast<size_t>(digit)];
}

}  // namespace

eng::Routine RestingLock::_IE() {
    _buttonDown = true;
    co_await eng::WaitForSeconds{restTime_};
    _buttonDown = false;
    // Called after the flag is cleared, so a lock's own Rested() already finds input open again.
    // The wheel lock uses it to bring back its confirm button.
    Rested();
}

// ---- three number wheels ----------------------------------------------------

template <class B> void sc43_codedLock::Describe(B& b) {
    b.field("_3num", &sc43_codedLock::_3num)
        .field("_numPic", &sc43_codedLock::_numPic)
        .field("_handleChoose", &sc43_codedLock::_handleChoose)
        .field("_handleChoosePosition", &sc43_codedLock::_handleChoosePosition)
        .field("_button_A", &sc43_codedLock::_button_A)
        .field("_wrong", &sc43_codedLock::_wrong)
        .field("_correct", &sc43_codedLock::_correct);
}
ENG_COMPONENT(sc43_codedLock)

void sc43_codedLock::OnEnable() {
    _buttonDown = false;
    // The counts go back to 0 but _isCorrect is kept, so a solved lock still refuses redraws and
    // confirmations after it is shown again.
    _countX.assign(3, 0);
    _countY = 0;
    Select(0);
    // Every wheel back on 0, between 8 above and 1 below.
    for (auto& wheel : _3num) {
        ShowDigit(wheel.get(), "1", 8, _numPic);
        ShowDigit(wheel.get(), "2", 0, _numPic);
        ShowDigit(wheel.get(), "3", 1, _numPic);
    }
    SetActive(_button_A.get(), true);
}

// The selection changes even when the marker or its place is missing. The index must not be
// negative, which the callers ensure.
void sc43_codedLock::Select(int wheel) {
    _countY = wheel;
    if (wheel < static_cast<int>(_handleChoosePosition.size()) && _handleChoose && _handleChoosePosition[wheel])
        _handleChoose->transform().SetPosition(_handleChoosePosition[wheel]->transform().position());
}

// Changes the number only; callers follow it with _changePassword() to draw the wheel.
void sc43_codedLock::Turn(int wheel, int by) {
    if (wheel < 0 || wheel >= static_cast<int>(_countX.size())) return;
    _countX[wheel] = Wrap(_countX[wheel] + by);
}

void sc43_codedLock::_changePassword() {
    if (_isCorrect) return;
    for (size_t i = 0; i < _3num.size() && i < _countX.size(); ++i) {
        const int d = _countX[i];
        // The neighbours wrap too: with 0 in the middle, the place above shows kDigits - 1 and the
        // one below shows 1.
        ShowDigit(_3num[i].get(), "1", Wrap(d - 1), _numPic);
        ShowDigit(_3num[i].get(), "2", d, _numPic);
        ShowDigit(_3num[i].get(), "3", Wrap(d + 1), _numPic);
    }
    if (auto* click = GetComponent<eng::AudioSource>()) click->Play();
}

void sc43_codedLock::_ADown() {
    if (_isCorrect) return;
    SetActive(_button_A.get(), false);
    // The lengths must agree before digits are compared; the loop then stops at the first wrong
    // one.
    bool right = _countX.size() == kSolution.size();
    for (size_t i = 0; right && i < kSolution.size(); ++i) right = _countX[i] == kSolution[i];
    if (!right) {
        SetActive(_wrong.get(), true);
        return;
    }
    _isCorrect = true;
    SetActive(_correct.get(), true);
    SetActive(gameObject()->FindChild("tips_X"), false);
}

void sc43_codedLock::Rested() { SetActive(_button_A.get(), true); }

// The pad's second stick (the keyboard's arrows and the first stick too):
// up and down choose the wheel, right and left turn it; all five tests run
// in one frame, in this order.
void sc43_codedLock::Update() {
    if (_buttonDown) return;
    const float vertical = puzzles::EitherStick("Vertical2", "Vertical1");
    const float horizontal = puzzles::EitherStick("Horizontal2", "Horizontal1");
    if (vertical > _aixsStandardValue) {
        Rest();
        // At either end the push still starts the rest but leaves the selection alone, which keeps
        // _countY within 0 to 2.
        if (_countY > 0) Select(_countY - 1);
    }
    if (vertical < -_aixsStandardValue) {
        Rest();
        if (_countY <= 1) Select(_countY + 1);
    }
    if (horizontal > _aixsStandardValue) {
        Rest();
        // Uses the selection as just updated, so a diagonal push turns the newly chosen wheel.
        Turn(_countY, 1);
        _changePassword();
    }
    if (horizontal < -_aixsStandardValue) {
        Rest();
        Turn(_countY, -1);
        _changePassword();
    }
    if (puzzles::ConfirmDown()) {
        Rest();
        _ADown();
    }
}

template <class B> void sc43_button::Describe(B& b) {
    PuzzleButton::Describe(b);
    b.field("_num", &sc43_button::_num).field("_LOrR", &sc43_button::_LOrR);
}
ENG_COMPONENT(sc43_button)
void sc43_button::OnMouseDown() {
    auto* lock = puzzle();
    if (!lock) return;
    // A set _LOrR turns the wheel down by one, a clear one turns it up.
    lock->Turn(_num, _LOrR ? -1 : 1);
    lock->_changePassword();
}

ENG_COMPONENT(sc43_buttonA)
void sc43_buttonA::OnMouseDown() {
    if (auto* lock = puzzle()) lock->_ADown();
}

template <class B> void sc43_HandleChoose::Describe(B& b) {
    b.field("_password1", &sc43_HandleChoose::_password1)
        .field("_password2", &sc43_HandleChoose::_password2)
        .field("_password3", &sc43_HandleChoose::_password3)
        .field("_lowest", &sc43_HandleChoose::_lowest)
        .field("_highest", &sc43_HandleChoose::_highest);
}
ENG_COMPONENT(sc43_HandleChoose)

void sc43_HandleChoose::OnEnable() {
    gameManager::FindByName(_gameManager);
    _count = 0;
    ShowOnly(0);
    _buttonDown = false;
}

// An index from 0 to 2 shows exactly one of the three objects.
void sc43_HandleChoose::ShowOnly(int index) {
    SetActive(_password1.get(), index == 0);
    SetActive(_password2.get(), index == 1);
    SetActive(_password3.get(), index == 2);
}

eng::Routine sc43_HandleChoose::_IEWating() {
    _buttonDown = true;
    co_await eng::WaitForSeconds{kLockTime};
    _buttonDown = false;
}

void sc43_HandleChoose::Update() {
    if (!puzzles::PadOrKeys(gameManager::Of(_gameManager)) || _buttonDown) return;
    const float vertical = puzzles::EitherStick("Vertical2", "Vertical1");
    const float y = transform().position().y;
    // The limit is checked before the move, so _lowest and _highest bound where a step may start,
    // not where it ends. _count follows the steps and is held within 0 to 2.
    if (vertical < 0 && y > _lowest) {
        StartRoutine("_IEWating", _IEWating());
        transform().Translate({0, -kStep, 0});
        if (_count <= 1) ++_count;
        ShowOnly(_count);
    } else if (vertical > 0 && y < _highest) {
        StartRoutine("_IEWating", _IEWating());
        transform().Translate({0, kStep, 0});
        if (_count > 0) --_count;
        ShowOnly(_count);
    }
}

// ---- twelve-button keypad ---------------------------------------------------

template <class B> void sc53_codedLockControl::Describe(B& b) {
    b.field("_buttonFrame1", &sc53_codedLockControl::_buttonFrame1)
        .field("_buttonFrame2", &sc53_codedLockControl::_buttonFrame2)
        .field("_buttonFrame3", &sc53_codedLockControl::_buttonFrame3)
        .field("_buttonFrame4", &sc53_codedLockControl::_buttonFrame4)
        .field("_buttonFrame5", &sc53_codedLockControl::_buttonFrame5)
        .field("_buttonFrame6", &sc53_codedLockControl::_buttonFrame6)
        .field("_buttonFrame7", &sc53_codedLockControl::_buttonFrame7)
        .field("_buttonFrame8", &sc53_codedLockControl::_buttonFrame8)
        .field("_buttonFrame9", &sc53_codedLockControl::_buttonFrame9)
        .field("_buttonFrame10", &sc53_codedLockControl::_buttonFrame10)
        .field("_buttonFrame11", &sc53_codedLockControl::_buttonFrame11)
        .field("_buttonFrame12", &sc53_codedLockControl::_buttonFrame12)
        .field("_greenLight1", &sc53_codedLockControl::_greenLight1)
        .field("_greenLight2", &sc53_codedLockControl::_greenLight2)
        .field("_greenLight3", &sc53_codedLockControl::_greenLight3)
        .field("_greenLight4", &sc53_codedLockControl::_greenLight4)
        .field("_button", &sc53_codedLockControl::_button)
        .field("_redLight", &sc53_codedLockControl::_redLight)
        .field("_correct", &sc53_codedLockControl::_correct);
}
ENG_COMPONENT(sc53_codedLockControl)

std::array<eng::Handle<GameObject>*, sc53_codedLockControl::kButtons> sc53_codedLockControl::Frames() {
    return {&_buttonFrame1, &_buttonFrame2, &_buttonFrame3, &_buttonFrame4,  &_buttonFrame5,  &_buttonFrame6,
            &_buttonFrame7, &_buttonFrame8, &_buttonFrame9, &_buttonFrame10, &_buttonFrame11, &_buttonFrame12};
}

void sc53_codedLockControl::OnEnable() {
    // 0 marks a free slot, which is why the buttons are numbered from 1.
    for (int* e : Entries()) *e = 0;
    _chooseButton = 1;
    _buttonDown = false;
    for (auto* frame : Frames()) SetActive(frame->get(), false);
    gameManager::FindByName(_gameManager);
    StartRoutine("_IERefreshFrame", _IERefreshFrame());
}

// Fills the first free slot. When all are taken the number is dropped, until Refresh() has judged
// the code and emptied them.
void sc53_codedLockControl::Enter(int num) {
    for (int* e : Entries())
        if (*e == 0) {
            *e = num;
            return;
        }
}

eng::Routine sc53_codedLockControl::_IERefreshFrame() {
    for (;;) {
        Refresh();
        co_await eng::WaitForSeconds{kRefresh};
    }
}

void sc53_codedLockControl::Refresh() {
    auto frames = Frames();
    // The selection counts from 1 and the array from 0, so frame 0 belongs to button 1.
    for (int k = 0; k < kButtons; ++k) SetActive(frames[k]->get(), k + 1 == _chooseButton);
    auto entries = Entries();
    auto lamps = Lamps();
    bool full = true;
    for (size_t k = 0; k < entries.size(); ++k) {
        // The lamps show how many numbers are in, not whether they are right. They are set before
        // the code is judged, so the last one lights as well.
        SetActive(lamps[k]->get(), *entries[k] != 0);
        full = full && *entries[k] != 0;
    }
    if (!full) return;
    bool right = true;
    for (size_t k = 0; k < entries.size(); ++k) right = right && *entries[k] == kSolution[k];
    if (right) {
        // The solved mark is written only if the table has the entry; the success object is shown
        // either way.
        if (int* solved = components::TableEntry(gameManager::Of(_gameManager), kSolvedEntry, *this)) *solved = 1;
        SetActive(_correct.get(), true);
    } else {
        SetActive(_redLight.get(), true);
    }
    for (int* e : entries) *e = 0;  // the lamps go out at the next refresh
}

// Buttons count from 1 and children from 0, hence chosen - 1. Even if the pictures are missing,
// the routine must run to its end, because it clears the _buttonDown that Update() set.
eng::Routine sc53_codedLockControl::_IEButtonADown(int chosen) {
    GameObject* button = _button ? _button->GetChild(chosen - 1) : nullptr;
    GameObject* down = button ? button->FindChild("down") : nullptr;
    GameObject* up = button ? button->FindChild("up") : nullptr;
    SetActive(down, true);
    SetActive(up, false);
    co_await eng::WaitForSeconds{kLockTime};
    SetActive(down, false);
    SetActive(up, true);
    _buttonDown = false;
}

// The pad's first stick (and the arrow keys) walk the selection over the
// three rows of four; each step locks the input for a while.
void sc53_codedLockControl::Update() {
    gameManager* gm = gameManager::Of(_gameManager);
    if (!puzzles::PadOrKeys(gm) || gm->_ItemsOn || _buttonDown) return;
    const float h = InputManager::Horizontal1(), v = InputManager::Vertical1();
    // The chain allows one action a frame, with sideways input first; confirming needs both axes
    // at zero.
    if (h > 0) {
        Rest();
        // Sideways steps run on across the rows, so right from 4 goes to 5. They stop at 1 and at
        // 12.
        if (_chooseButton <= kButtons - 1) ++_chooseButton;
    } else if (h < 0) {
        Rest();
        if (_chooseButton > 1) --_chooseButton;
    } else if (v < 0) {
        Rest();
        // A step down needs a row below: 8 goes to 12, while 9 stays.
        if (_chooseButton >= 1 && _chooseButton <= kButtons - kPerRow) _chooseButton += kPerRow;
    } else if (v > 0) {
        Rest();
        if (_chooseButton > kPerRow) _chooseButton -= kPerRow;
    } else if (puzzles::ConfirmDown()) {
        Enter(_chooseButton);
        _buttonDown = true;
        StartRoutine("_IEButtonADown", _IEButtonADown(_chooseButton));
    }
}

template <class B> void sc53_button::Describe(B& b) { b.field("_controler", &sc53_button::_controler); }
ENG_COMPONENT(sc53_button)
// The button's object is named by its number.
void sc53_button::OnEnable() { num = std::atoi(gameObject()->name.c_str()); }
void sc53_button::OnMouseDown() {
    if (auto* keypad = _controler ? _controler->GetComponent<sc53_codedLockControl>() : nullptr) keypad->Enter(num);
}
