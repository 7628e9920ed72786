#pragma once
// The two combination locks of the city of towers: the toy cabinet's three
// number wheels in the toy shop (scene 43) and the twelve-button keypad on
// the control room's hatch (scene 53). Both take the pointer, the pad and
// the keyboard (the arrow keys and Enter stand in for the pad's stick and
// confirm button).
#include <array>
#include <memory>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/routines/routine.h"
#include "game/puzzles/puzzle_button.h"

namespace eng {
class Sprite;
}

// What both locks share: after each step by the pad or the keys their input
// rests a moment, so that one push is one step.
class RestingLock : public eng::Component {
public:
    bool buttonDown() const { return _buttonDown; }

protected:
    explicit RestingLock(float restTime) : restTime_(restTime) {}
    // Holds the input for the rest time, then calls Rested.
    void Rest() { StartRoutine("_IE", _IE()); }
    virtual void Rested() {}
    bool _buttonDown = false;

private:
    eng::Routine _IE();
    float restTime_;
};

// ---- three number wheels (43) -----------------------------------------------

class sc43_codedLock : public RestingLock {
public:
    static constexpr int kDigits = 9;  // each wheel shows 0 to 8
    // The toy blocks on the shop's counter spell it.
    static constexpr std::array<int, 3> kSolution{2, 6, 4};
    static constexpr float _aixsStandardValue = 0.17f;
    static constexpr float kLockTime = 0.3f;

    std::vector<eng::Handle<eng::GameObject>> _3num;
    std::vector<std::shared_ptr<eng::Sprite>> _numPic;
    eng::Handle<eng::GameObject> _handleChoose;
    std::vector<eng::Handle<eng::GameObject>> _handleChoosePosition;
    eng::Handle<eng::GameObject> _button_A;
    std::vector<int> _countX = std::vector<int>(3);
    int _countY = 0;
    eng::Handle<eng::GameObject> _wrong, _correct;

    sc43_codedLock() : RestingLock(kLockTime) {}
    // Redraws the wheels and clicks; nothing once solved.
    void _changePassword();
    // The confirm step; nothing once solved.
    void _ADown();
    // Turns a wheel by one (positive: up), 8 and 0 wrapping round.
    void Turn(int wheel, int by);
    bool solved() const { return _isCorrect; }

    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;

    void Rested() override;  // the confirm button is back

private:
    void Select(int wheel);
    bool _isCorrect = false;
};

// An arrow button beside a wheel.
class sc43_button : public puzzles::PuzzleButton<sc43_codedLock> {
public:
    int _num = 0;
    bool _LOrR = false;  // true turns the digit down
    template <class B> static void Describe(B& b);

protected:
    void OnMouseDown() override;
};

// The confirm button.
class sc43_buttonA : public puzzles::PuzzleButton<sc43_codedLock> {
protected:
    void OnMouseDown() override;
};

// The pad's highlight of the selected wheel: moves itself between the
// wheels, which lie 0.9 apart from `_highest` down to `_lowest`.
class sc43_HandleChoose : public eng::Component {
public:
    static constexpr float kStep = 0.9f;
    static constexpr float kLockTime = 0.2f;
    eng::Handle<eng::GameObject> _gameManager;
    eng::Handle<eng::GameObject> _password1, _password2, _password3;
    bool _buttonDown = false;
    int _count = 0;
    float _lowest = 4.85f, _highest = 6.59f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;

private:
    eng::Routine _IEWating();
    void ShowOnly(int index);
};

// ---- twelve-button keypad (53) ----------------------------------------------

class sc53_codedLockControl : public RestingLock {
public:
    static constexpr int kButtons = 12, kPerRow = 4;
    // The busker's rhythm, chalked on his stage.
    static constexpr std::array<int, 4> kSolution{2, 7, 12, 5};
    static constexpr int kSolvedEntry = 201;
    static constexpr float kRefresh = 0.1f, kLockTime = 0.2f;

    eng::Handle<eng::GameObject> _buttonFrame1, _buttonFrame2, _buttonFrame3, _buttonFrame4, _buttonFrame5,
        _buttonFrame6, _buttonFrame7, _buttonFrame8, _buttonFrame9, _buttonFrame10, _buttonFrame11, _buttonFrame12;
    eng::Handle<eng::GameObject> _greenLight1, _greenLight2, _greenLight3, _greenLight4;
    eng::Handle<eng::GameObject> _button;
    eng::Handle<eng::GameObject> _redLight, _correct;
    int _password1 = 0, _password2 = 0, _password3 = 0, _password4 = 0;
    int _chooseButton = 1;

    sc53_codedLockControl() : RestingLock(kLockTime) {}
    // Enters a button's number in the first free place; nothing when all
    // four are taken.
    void Enter(int num);

    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;

private:
    eng::Routine _IEButtonADown(int chosen);
    eng::Routine _IERefreshFrame();
    void Refresh();
    std::array<int*, 4> Entries() { return {&_password1, &_password2, &_password3, &_password4}; }
    std::array<eng::Handle<eng::GameObject>*, kButtons> Frames();
    std::array<eng::Handle<eng::GameObject>*, 4> Lamps() {
        return {&_greenLight1, &_greenLight2, &_greenLight3, &_greenLight4};
    }
    eng::Handle<eng::GameObject> _gameManager;
};

class sc53_button : public eng::Component {
public:
    eng::Handle<eng::GameObject> _controler;
    int num = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnMouseDown() override;
};
