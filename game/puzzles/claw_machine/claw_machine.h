#pragma once
// The inventor's claw machine in the games room (scene 16): three sliders set
// the angles of the claw's three arms; a press opens the hands, swings the
// arms, closes the hands and, when every slider stands at the one right
// stop, lifts the lid off the jar. Entry 231 counts the attempts (trophy 3
// for the first, 4 within five); the scene records the lid (entry 22).
#include <array>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "game/puzzles/puzzle_input.h"

namespace claw_machine {

constexpr float kLeft = 11.6f, kRight = 14.4f, kStep = 0.4f;
constexpr int kStops = 8;
// A knob released strictly within 0.2 of a stop rests on it; on a boundary
// (13.0, between 12.8 and 13.2) it stays. Compared in hundredths, so that
// 12.8 + 0.2 does not round past 13.0.
float SnapToStop(float x);
// The arms' targets of a press, from the knobs' world x.
eng::Vec3 Targets(float x1, float x2, float x3);
bool Winning(float x1, float x2, float x3);
// A quaternion with its z set and w made up so it stays a unit rotation.
eng::Quat WithZ(eng::Quat q, float z);

}  // namespace claw_machine

class _016_controler : public eng::Component {
public:
    eng::Handle<eng::GameObject> _point1, _point2, _point3;
    eng::Handle<eng::GameObject> _arm1, _arm2, _arm3;
    eng::Handle<eng::GameObject> _hand1_1, _hand1_2, _hand1_3, _hand2_1, _hand2_2, _hand2_3, _hand3_1, _hand3_2,
        _hand3_3;
    eng::Handle<eng::GameObject> _lid1, _lid2, _save, _x;
    eng::Quat _hand1_1R, _hand1_2R, _hand1_3R, _hand2_1R, _hand2_2R, _hand2_3R, _hand3_1R, _hand3_2R, _hand3_3R;
    bool _mouseDown = false;
    float _rotate1 = 0, _rotate2 = 0, _rotate3 = 0;
    int _count = 0;
    bool _buttonDown = false;
    int _ChoseButton = 1;
    template <class B> static void Describe(B& b);

    // The press: by pointer on the machine, or the pad's A.
    void Press();

protected:
    void OnEnable() override;
    void OnMouseDown() override { Press(); }
    void Update() override;

private:
    eng::Routine _IE();
    void Debounce();
    void TurnHands(float sign);
    void SetKnobColliders(bool on);
    void Motor(bool on);
    void Click();
    std::array<eng::Handle<eng::GameObject>*, 9> Hands();
    std::array<eng::Quat*, 9> HandRotations();
    eng::Handle<eng::GameObject>* Knob(int n);
    eng::Handle<eng::GameObject> _gameManager;
};

class _016_pointDrag : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void OnMouseDrag() override;
    void OnMouseUp() override;
};

// Lengthens an arm's drawn stick as its aim moves right of where it began.
class _016_armStick : public eng::Component {
public:
    eng::Handle<eng::GameObject> _aim;
    float _aimOriginalPositon = 0, _aimPositonPlus = 0, _positonDifference = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;

private:
    eng::Routine _IE();
};

// Lengthens a stick by its aim's turn.
class _016_armStick2 : public eng::Component {
public:
    eng::Handle<eng::GameObject> _aim;
    float _aimPositonPlus = 0, _positonDifference = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;

private:
    eng::Routine _IE();
};
