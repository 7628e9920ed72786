/*
 * Turns three knob positions into arm swings and plays the whole attempt as one timed routine.
 * Knobs move by dragging or by stick steps; Press() reads them into targets and starts _IE(),
 * which opens the hands, swings the arms, closes the hands, tests the knobs and returns everything
 * to rest. _mouseDown bars a second attempt while one runs, and _buttonDown spaces out stick and
 * button input. Separate stick components poll their aims and stretch to match.
 */
#include "game/puzzles/claw_machine/claw_machine.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/pointer.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/physics/collider2d.h"
#include "game/components/component_helpers.h"
#include "game/puzzles/button_lock.h"

using components::SetActive;
using eng::GameObject;
using eng::Handle;

namespace claw_machine {

// Works in whole hundredths: 12.65 becomes 1265, which lies between 1260 and 1300, so the result
// is 12.8. An x that fits no stop comes back unchanged.
float SnapToStop(float x) {
    const long at = std::lround(x * 100);
    for (int i = 0; i < kStops; ++i) {
        const long stop = 1160 + 40 * i;
        if (at > stop - 20 && at < stop + 20) return stop / 100.0f;
    }
    return x;
}

// The results are z components of quaternions, not degrees. Knobs at 13.2, 14.4 and 13.2 give
// about 0.533, 0.933 and 0.56.
eng::Vec3 Targets(float x1, float x2, float x3) { return {(x1 - 11.6f) / 3, (x2 - 11.6f) / 3, x3 * 0.3f - 3.4f}; }

bool Winning(float x1, float x2, float x3) {
    return std::fabs(x1 - 13.2f) < 0.1f && std::fabs(x2 - 14.4f) < 0.1f && std::fabs(x3 - 13.6f + 0.4f) < 0.1f;
}

// Keeps x and y and takes w from what is left of the unit length, with its old sign: z = 0.6 with
// x = y = 0 gives w = 0.8. The clamp at 0 keeps rounding from sending a negative number to the
// square root.
eng::Quat WithZ(eng::Quat q, float z) {
    q.z = z;
    const float rest = 1 - q.x * q.x - q.y * q.y - q.z * q.z;
    q.w = std::copysign(std::sqrt(std::max(rest, 0.0f)), q.w == 0 ? 1.0f : q.w);
    return q;
}

namespace {
// An arm's swing stays finite whatever the targets: a full sweep is under 100 steps.
constexpr int kMaxSwingSteps = 400;
// A missing object reads as 0 here and is skipped by the Add functions, so the swing loops need no
// null tests of their own.
float LocalZ(GameObject* o) { return o ? o->transform().localRotation().z : 0; }
float WorldZ(GameObject* o) { return o ? o->transform().rotation().z : 0; }
void AddLocalZ(GameObject* o, float d) {
    if (o) o->transform().SetLocalRotation(WithZ(o->transform().localRotation(), LocalZ(o) + d));
}
void AddWorldZ(GameObject* o, float d) {
    if (o) o->transform().SetRotation(WithZ(o->transform().rotation(), WorldZ(o) + d));
}
float X(const Handle<GameObject>& o) { return o ? o->transform().position().x : 0; }
}  // namespace

}  // namespace claw_machine

using namespace claw_machine;

template <class B> void _016_controler::Describe(B& b) {
    b.field("_point1", &_016_controler::_point1)
        .field("_point2", &_016_controler::_point2)
        .field("_point3", &_016_controler::_point3)
        .field("_arm1", &_016_controler::_arm1)
        .field("_arm2", &_016_controler::_arm2)
        .field("_arm3", &_016_controler::_arm3)
        .field("_hand1_1", &_016_controler::_hand1_1)
        .field("_hand1_2", &_016_controler::_hand1_2)
        .field("_hand1_3", &_016_controler::_hand1_3)
        .field("_hand2_1", &_016_controler::_hand2_1)
        .field("_hand2_2", &_016_controler::_hand2_2)
        .field("_hand2_3", &_016_controler::_hand2_3)
        .field("_hand3_1", &_016_controler::_hand3_1)
        .field("_hand3_2", &_016_controler::_hand3_2)
        .field("_hand3_3", &_016_controler::_hand3_3)
        .field("_lid1", &_016_controler::_lid1)
        .field("_lid2", &_016_controler::_lid2)
        .field("_save", &_016_controler::_save)
        .field("_x", &_016_controler::_x)
        .field("_ChoseButton", &_016_controler::_ChoseButton);
}
ENG_COMPONENT(_016_controler)

std::array<Handle<GameObject>*, 9> _016_controler::Hands() {
    return {&_hand1_1, &_hand2_1, &_hand3_1, &_hand1_2, &_hand2_2, &_hand3_2, &_hand1_3, &_hand2_3, &_hand3_3};
}
std::array<eng::Quat*, 9> _016_controler::HandRotations() {
    // Must list the hands in the same order as Hands(); the two arrays are paired by index when
    // rotations are saved and restored.
    return {&_hand1_1R, &_hand2_1R, &_hand3_1R, &_hand1_2R, &_hand2_2R, &_hand3_2R, &_hand1_3R, &_hand2_3R, &_hand3_3R};
}
Handle<GameObject>* _016_controler::Knob(int n) { return n == 1 ? &_point1 : n == 2 ? &_point2 : &_point3; }

void _016_controler::OnEnable() {
    _buttonDown = false;
    gameManager::FindByName(_gameManager);
    auto hands = Hands();
    auto rotations = HandRotations();
    // The pose at enabling is the rest pose that _IE() writes back after an attempt.
    for (size_t i = 0; i < hands.size(); ++i)
        if (*hands[i]) *rotations[i] = (*hands[i])->transform().rotation();
}

// The targets are fixed here for the whole swing. A missing knob reads as x = 0, which gives a
// negative target, so its arm does not swing out from rest.
void _016_controler::Press() {
    if (_mouseDown) return;
    eng::Vec3 t = Targets(X(_point1), X(_point2), X(_point3));
    _rotate1 = t.x;
    _rotate2 = t.y;
    _rotate3 = t.z;
    StartRoutine("_IE", _IE());
    _mouseDown = true;
}

void _016_controler::Debounce() { puzzles::LockFor(*this, _buttonDown, 0.2f); }

void _016_controler::Update() {
    gameManager* gm = gameManager::Of(_gameManager);
    // A menu over the machine has the buttons.
    if (!puzzles::SteeredByPadOrKeys(gm) || gm->WindowOpen() || _mouseDown || _buttonDown) return;
    if (puzzles::FaceDown(0)) {
        Debounce();
        Press();
        return;  // the knobs stay where the press read them
    }
    const float h = InputManager::Horizontal1(), v = InputManager::Vertical1();
    // Picked before the vertical input is handled, so a diagonal push moves the old knob and then
    // changes the selection.
    GameObject* knob = Knob(_ChoseButton)->get();
    if (h > 0) {
        Debounce();
        // The limit is tested before the step, so the last step may pass it: a knob at 1.2 still
        // goes to 1.6, where it stops. On the left, -0.8 goes to -1.2.
        if (knob && knob->transform().localPosition().x < 1.25f) {
            eng::Vec3 p = knob->transform().localPosition();
            knob->transform().SetLocalPosition({p.x + kStep, p.y, p.z});
            Click();
        }
    }
    if (h < 0) {
        Debounce();
        if (knob && knob->transform().localPosition().x > -1.15f) {
            eng::Vec3 p = knob->transform().localPosition();
            knob->transform().SetLocalPosition({p.x - kStep, p.y, p.z});
            Click();
        }
    }
    // Vertical input needs a firm push, while any sideways deflection moves a knob; a slight slant
    // therefore does not change the selection.
    if (v > 0.6f) {
        Debounce();
        if (_ChoseButton > 1) --_ChoseButton;
    }
    if (v < -0.6f) {
        Debounce();
        if (_ChoseButton <= 2) ++_ChoseButton;
    }
    for (int n = 1; n <= 3; ++n)
        if (GameObject* k = Knob(n)->get()) SetActive(k->GetChild(0), n == _ChoseButton);
}

// +1 opens and -1 closes. _IE() calls it 25 times each way, so the 0.25 added to a hand's z is
// taken off again.
void _016_controler::TurnHands(float sign) {
    auto hands = Hands();
    for (size_t i = 0; i < hands.size(); ++i) {
        // The middle arm's first segment opens the other way.
        const float d = (hands[i] == &_hand2_1 ? -0.01f : 0.01f) * sign;
        AddWorldZ(hands[i]->get(), d);
    }
}

// Switched off during an attempt because the win test reads the knobs again after the swing; they
// must still stand where Press() read them.
void _016_controler::SetKnobColliders(bool on) {
    for (int n = 1; n <= 3; ++n)
        if (GameObject* k = Knob(n)->get())
            for (auto* c : k->GetComponents<eng::Collider2D>()) c->SetEnabled(on);
}

void _016_controler::Motor(bool on) {
    if (auto* a = gameObject()->GetComponent<eng::AudioSource>()) on ? a->Play() : a->Stop();
}

void _016_controler::Click() {
    // The click has its own source on the first child, apart from the motor's source on this
    // object.
    GameObject* first = gameObject()->GetChild(0);
    if (auto* a = first ? first->GetComponent<eng::AudioSource>() : nullptr) a->Play();
}

eng::Routine _016_controler::_IE() {
    gameManager* gm = gameManager::Of(_gameManager);
    // Counted before the outcome is known, so that the trophy test below already includes this
    // attempt.
    components::Assign(gm, 231, 1, 1, *this);
    SetKnobColliders(false);
    SetActive(_x.get(), false);
    Motor(true);
    for (int i = 0; i < 25; ++i) {
        TurnHands(+1);
        co_await eng::WaitForSeconds{0.02f};
    }
    _count = 0;
    Motor(false);
    co_await eng::WaitForSeconds{0.2f};

    Motor(true);
    GameObject *a1 = _arm1.get(), *a2 = _arm2.get(), *a3 = _arm3.get();
    // Each arm stops at the first step that reaches its target: for 0.533 that is 54 steps, ending
    // at 0.54. Arm 2 turns the negative way and is measured in world space. A missing arm with a
    // positive target would never report arrival, so the step cap ends the loop, after about 8
    // seconds.
    for (int n = 0; n < kMaxSwingSteps; ++n) {
        const bool go1 = LocalZ(a1)<_rotate1, go2 = WorldZ(a2)> - _rotate2, go3 = LocalZ(a3) < _rotate3;
        if (!go1 && !go2 && !go3) break;
        if (go1) AddLocalZ(a1, 0.01f);
        if (go2) AddWorldZ(a2, -0.01f);
        if (go3) AddLocalZ(a3, 0.01f);
        co_await eng::WaitForSeconds{0.02f};
    }
    for (int i = 0; i < 25; ++i) {
        TurnHands(-1);
        co_await eng::WaitForSeconds{0.02f};
    }

    if (Winning(X(_point1), X(_point2), X(_point3))) {
        SetActive(_lid1.get(), false);
        SetActive(_lid2.get(), true);
        SetActive(_save.get(), true);
        // Without a table entry the jar still opens but no trophy is given. A win at the first
        // attempt earns both.
        if (const int* tries = components::TableEntry(gm, 231, *this)) {
            if (*tries == 1) gm->UnlockTrophy(3);
            if (*tries <= 5) gm->UnlockTrophy(4);
        }
    }
    _count = 0;
    Motor(false);
    co_await eng::WaitForSeconds{0.3f};
    Motor(true);

    for (int n = 0; n < kMaxSwingSteps; ++n) {
        // The way back measures all three arms in world space, whichever space they swung out in.
        const bool back1 = WorldZ(a1) > 0, back2 = WorldZ(a2)<0, back3 = WorldZ(a3)> 0;
        if (!back1 && !back2 && !back3) break;
        if (back1) AddWorldZ(a1, -0.01f);
        if (back2) AddWorldZ(a2, 0.01f);
        if (back3) AddWorldZ(a3, -0.01f);
        co_await eng::WaitForSeconds{0.02f};
    }
    co_await eng::WaitForSeconds{0.03f};

    Motor(false);
    // The return steps can overshoot zero by up to 0.01, so z is set to exactly 0 here.
    for (GameObject* arm : {a1, a2, a3})
        if (arm) arm->transform().SetRotation(WithZ(arm->transform().rotation(), 0));
    auto hands = Hands();
    auto rotations = HandRotations();
    // The hands come after the arms: these are world rotations, and an arm turned later would
    // carry along any hand attached to it. Restoring them also removes rounding left by the small
    // steps.
    for (size_t i = 0; i < hands.size(); ++i)
        if (*hands[i]) (*hands[i])->transform().SetRotation(*rotations[i]);
    // The first lid doubles as the solved flag, since a win has just hidden it. Only an unsolved
    // machine clears _mouseDown and so accepts another press.
    if (_lid1 && _lid1->activeInHierarchy()) {
        SetActive(_x.get(), true);
        _mouseDown = false;
    } else if (GameObject* view = gameObject()->parent()) {
        view->SetActive(false);  // solved: the close-up closes
    }
    co_await eng::WaitForSeconds{0.02f};
    SetKnobColliders(true);
}

// ---- the knobs --------------------------------------------------------------

ENG_COMPONENT(_016_pointDrag)

void _016_pointDrag::OnMouseDrag() {
    // The conversion from screen to world may not be set, in which case the drag is ignored.
    if (!eng::Pointer::screenToWorld) return;
    const float x = eng::Pointer::screenToWorld(eng::Pointer::Current().position).x;
    eng::Vec3 p = transform().position();
    transform().SetPosition({std::clamp(x, kLeft, kRight), p.y, p.z});
}

// Dragging is continuous; the knob is drawn to a stop only on release.
void _016_pointDrag::OnMouseUp() {
    eng::Vec3 p = transform().position();
    transform().SetPosition({SnapToStop(p.x), p.y, p.z});
}

// ---- the sticks -------------------------------------------------------------

template <class B> void _016_armStick::Describe(B& b) {
    b.field("_aim", &_016_armStick::_aim)
        .field("_aimOriginalPositon", &_016_armStick::_aimOriginalPositon)
        .field("_aimPositonPlus", &_016_armStick::_aimPositonPlus)
        .field("_positonDifference", &_016_armStick::_positonDifference);
}
ENG_COMPONENT(_016_armStick)

void _016_armStick::Start() {
    // Taken once as the zero point, so the stick has a y scale of 1 while the aim stands where it
    // began.
    if (_aim) _aimOriginalPositon = _aim->transform().position().x;
    StartRoutine("_IE", _IE());
}

eng::Routine _016_armStick::_IE() {
    for (;;) {
        if (_aim) {
            const float x = _aim->transform().position().x;
            _aimPositonPlus = x - _aimOriginalPositon;
            if (x < 8) {
                eng::Vec3 s = transform().localScale();
                // One unit of aim travel adds one unit of scale: an aim that went from 3 to 3.5
                // gives 1.5.
                transform().SetLocalScale({s.x, _aimPositonPlus + 1, s.z});
            }
        }
        co_await eng::WaitForSeconds{0.05f};
    }
}

template <class B> void _016_armStick2::Describe(B& b) {
    b.field("_aim", &_016_armStick2::_aim)
        .field("_aimPositonPlus", &_016_armStick2::_aimPositonPlus)
        .field("_positonDifference", &_016_armStick2::_positonDifference);
}
ENG_COMPONENT(_016_armStick2)

void _016_armStick2::Start() { StartRoutine("_IE", _IE()); }

eng::Routine _016_armStick2::_IE() {
    for (;;) {
        if (_aim && _aim->transform().position().x < 8) {
            eng::Vec3 s = transform().localScale();
            // Uses the quaternion's z, not an angle: z = -0.5 gives 2.65, and a z of 0 gives the
            // plain length 1.
            transform().SetLocalScale({s.x, _aim->transform().localRotation().z * -3.3f + 1, s.z});
        }
        co_await eng::WaitForSeconds{0.05f};
    }
}
