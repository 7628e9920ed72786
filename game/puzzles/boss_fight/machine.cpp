/*
 * Drives the player's machine from keys, stick and on-screen buttons. The buttons copy their held
 * state into flags on sc65_MachineControl at each fixed step, and its Update merges them with the
 * other inputs, sets the body's velocity and moves `_MachineState` from ground to air to landing
 * and back. sc65_collision, on the machine object itself, tells it whether the feet touch
 * something. The hit box takes lives and hands over cans, while a separate routine redraws the
 * hearts from `_life` every 0.2 s.
 */
#include "game/puzzles/boss_fight/machine.h"

#include <string_view>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/renderer.h"
#include "game/components/component_helpers.h"
#include "game/input/input_manager.h"
#include "game/puzzles/boss_fight/boss.h"

using components::SetActive;

namespace {

constexpr int kKeyA = 97, kKeyD = 100, kKeySpace = 32, kKeyF = 102;
constexpr int kPadSouth = 350, kPadEast = 351;

// A name shorter than the prefix is compared whole and simply fails to match.
bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

}  // namespace

// ---- the machine ----------------------------------------------------------------

template <class B> void sc65_MachineControl::Describe(B& b) {
    b.field("_life", &sc65_MachineControl::_life)
        .field("_LifUI", &sc65_MachineControl::_LifUI)
        .field("_machine", &sc65_MachineControl::_machine)
        .field("_ifDead", &sc65_MachineControl::_ifDead)
        .field("_holdOilcan", &sc65_MachineControl::_holdOilcan)
        .field("_oilcanBullet", &sc65_MachineControl::_oilcanBullet)
        .field("_InDead", &sc65_MachineControl::_InDead)
        .field("_MachineState", &sc65_MachineControl::_MachineState)
        .field("_left", &sc65_MachineControl::_left)
        .field("_right", &sc65_MachineControl::_right)
        .field("_jump", &sc65_MachineControl::_jump)
        .field("_fire", &sc65_MachineControl::_fire);
}
ENG_COMPONENT(sc65_MachineControl)

void sc65_MachineControl::OnEnable() {
    Play("hand");
    _holdOilcan = false;
    _InDead = false;
    _fire = false;
    _life = 3;
    _MachineState = 0;
    StartRoutine("_IElifeUI", _IElifeUI());
}

bool sc65_MachineControl::LeftHeld() const {
    // Any one source is enough, and any stick deflection counts, as no dead zone is applied here.
    return InputManager::GetKey(kKeyA) || InputManager::GetAxis("Horizontal1") < 0 || _left;
}
bool sc65_MachineControl::RightHeld() const {
    return InputManager::GetKey(kKeyD) || InputManager::GetAxis("Horizontal1") > 0 || _right;
}
bool sc65_MachineControl::JumpPressed() const {
    // The keys count only in the frame they go down, but `_jump` stays true while the on-screen
    // button is held, so holding it jumps again after each landing.
    return InputManager::GetKeyDown(kKeySpace) || InputManager::GetKeyDown(kPadSouth) || _jump;
}
bool sc65_MachineControl::ThrowPressed() const {
    return InputManager::GetKeyDown(kKeyF) || InputManager::GetKeyDown(kPadEast) || _fire;
}
void sc65_MachineControl::Play(const char* state) const { components::PlayState(_machine.get(), state); }

void sc65_MachineControl::Update() {
    // With no lives left all input is ignored until `_IEdead` gives the lives back.
    if (_life <= 0) {
        if (!_InDead) {
            _InDead = true;  // before the routine's first step, so one frame starts one
            StartRoutine("_IEdead", _IEdead());
        }
        return;
    }
    auto* body = _machine ? _machine->GetComponent<eng::Rigidbody2D>() : nullptr;
    if (!body) return;
    // The velocity is read, changed in part and written back, so the vertical speed that gravity
    // built up survives walking and steering.
    eng::Vec2 v = body->velocity();
    // With no direction held the sideways speed carries on in the air. If both are held, right
    // wins here because it is tested last; on the ground left wins.
    if (_MachineState == 1) {
        if (LeftHeld()) v.x = -kAirSpeed;
        if (RightHeld()) v.x = kAirSpeed;
        body->SetVelocity(v);
    } else if (_MachineState == 0) {
        // Jump is tested before walking and leaves `v.x` alone, so a jump from a walk starts at 2
        // sideways and reaches 3 only when steered.
        if (JumpPressed()) {
            _MachineState = 1;
            v.y = kJumpSpeed;
            Play("jump");
        } else if (LeftHeld()) {
            Play("walkL");
            v.x = -kWalkSpeed;
        } else if (RightHeld()) {
            Play("walkR");
            v.x = kWalkSpeed;
        } else {
            Play("stand");
            v.x = 0;
        }
        body->SetVelocity(v);
    }
    auto* feet = _machine->GetComponent<sc65_collision>();
    // Contact alone is not enough: in the frame of the jump the feet still touch the ground, but
    // `v.y` is already 7.5, so the test fails and the jump is not ended at once.
    if (v.y > -1 && v.y < 1 && feet && feet->_collision && _MachineState == 1) {
        // State 2 is set before the routine starts, so one landing starts one routine. Until it
        // returns to 0 after 0.3 s, neither walking nor jumping is handled.
        _MachineState = 2;
        Play("jumpDown");
        StartRoutine("_IEland", _IEland());
    }
    // This stands outside the state branches, so a can may be thrown on the ground, in the air or
    // while landing.
    if (_holdOilcan && ThrowPressed()) {
        _holdOilcan = false;
        Play("dropOilcan");
        if (_oilcanBullet) BossFightBurst(_oilcanBullet.get(), _machine->transform().position());
    }
}

bool sc65_MachineControl::PickUp(eng::GameObject& can) {
    // A refused can stays active where it lies, so it can still be taken later.
    if (_holdOilcan) return false;
    can.SetActive(false);
    _holdOilcan = true;
    Play("holdOilcan");
    return true;
}

eng::Routine sc65_MachineControl::_IEland() {
    co_await eng::WaitForSeconds{kLandingTime};
    _MachineState = 0;
}

eng::Routine sc65_MachineControl::_IEdead() {
    SetActive(_ifDead.get(), true);
    co_await eng::WaitForSeconds{kContinueTime};
    // The count is set outright, so hits taken during the three seconds are forgotten. Both values
    // change without a wait between them, so Update never sees lives restored with `_InDead` still
    // set.
    _life = 3;
    _InDead = false;
}

eng::Routine sc65_MachineControl::_IElifeUI() {
    for (;;) {
        // With 2 lives, hearts 0 and 1 are on and heart 2 is off; a count below zero turns all
        // three off.
        for (int i = 0; i < 3; ++i)
            if (eng::GameObject* heart = _LifUI ? _LifUI->GetChild(i) : nullptr) heart->SetActive(i < _life);
        if (_life <= 0 && _holdOilcan) {
            _holdOilcan = false;  // a broken machine lets its can go
            Play("hand");
        }
        co_await eng::WaitForSeconds{kHeartsInterval};
    }
}

// ---- on-screen hold buttons -------------------------------------------------------

template <class B> void sc65_button::Describe(B& b) {
    b.field("_object", &sc65_button::_object)
        .field("_num", &sc65_button::_num)
        .field("_bottonDown", &sc65_button::_bottonDown);
}
ENG_COMPONENT(sc65_button)

bool sc65_button::FingerOnMe() const {
    auto* area = GetComponent<eng::Collider2D>();
    if (!area || !eng::Pointer::screenToWorld) return false;
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        eng::Touch t = eng::Input::GetTouch(i);
        // A lifted finger can still be listed in its last frame and must not count as holding.
        if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) continue;
        eng::Vec3 w = eng::Pointer::screenToWorld(t.position);
        if (area->OverlapPoint({w.x, w.y})) return true;
    }
    return false;
}

void sc65_button::Update() {
    // Fingers decide while any rests on the screen (a finger that slid to
    // another button lets this one go); the mouse holds from its press on
    // the button until its release.
    if (!eng::Input::GetMouseButton(0)) mouse_ = false;
    fingers_ = FingerOnMe();
    _bottonDown = eng::Input::touchCount() > 0 ? fingers_ : mouse_;
}

void sc65_button::FixedUpdate() {
    auto* control = _object ? _object->GetComponent<sc65_MachineControl>() : nullptr;
    if (!control) return;
    // The order must match `_num`: 2, for example, drives `_jump`. Any number outside 0 to 3
    // writes nothing.
    bool* target[] = {&control->_left, &control->_right, &control->_jump, &control->_fire};
    if (_num >= 0 && _num < 4) *target[_num] = _bottonDown;
}

// ---- feet -------------------------------------------------------------------------

template <class B> void sc65_collision::Describe(B& b) { b.field("_collision", &sc65_collision::_collision); }
ENG_COMPONENT(sc65_collision)

void sc65_collision::OnCollisionEnter2D(eng::Collision2D& c) {
    // Contacts are counted because the machine can touch two colliders at once; leaving one of
    // them takes the count from 2 to 1 and the feet still stand.
    if (c.gameObject && c.gameObject->tag == "Untagged") _collision = ++touching_ > 0;
}
void sc65_collision::OnCollisionExit2D(eng::Collision2D& c) {
    if (!c.gameObject || c.gameObject->tag != "Untagged") return;
    // OnDisable sets the count to 0, so an exit that arrives afterwards must not push it below
    // zero.
    if (touching_ > 0) --touching_;
    _collision = touching_ > 0;
}

// ---- hit box ----------------------------------------------------------------------

template <class B> void sc65_machineColliderForBullet::Describe(B& b) {
    b.field("_machine", &sc65_machineColliderForBullet::_machine)
        .field("_bomb", &sc65_machineColliderForBullet::_bomb)
        .field("_machineControl", &sc65_machineColliderForBullet::_machineControl);
}
ENG_COMPONENT(sc65_machineColliderForBullet)

sc65_MachineControl* sc65_machineColliderForBullet::Control() const {
    return _machineControl ? _machineControl->GetComponent<sc65_MachineControl>() : nullptr;
}

void sc65_machineColliderForBullet::Explode(eng::Vec3 at) {
    BossFightBurst(_bomb.get(), at, 0.5f);
    StartRoutine("_IEred", _IEred());
}

void sc65_machineColliderForBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* hit = other.gameObject();
    sc65_MachineControl* control = Control();
    // Without a control nothing happens at all, and the object that hit is not destroyed either.
    if (!hit || !control) return;
    if (hit->tag == "monster") {
        // The position is read before the object is destroyed, so the explosion appears where it
        // was.
        eng::Vec3 at = hit->transform().position();
        eng::Destroy(hit);
        Explode(at);
        control->LoseLife();
    } else if (hit->tag == "UI") {
        // Touching something tagged "UI" costs every life at once, and the explosion sits on the
        // hit box itself.
        Explode(transform().position());
        control->LoseAllLives();
    }
}

void sc65_machineColliderForBullet::OnTriggerStay2D(eng::Collider2D& other) {
    eng::GameObject* can = other.gameObject();
    sc65_MachineControl* control = Control();
    // This is tested for as long as the contact lasts, so a can touched while another is carried
    // is picked up once the hands are free.
    if (can && control && StartsWith(can->name, "065_oilcan")) control->PickUp(*can);
}

eng::Routine sc65_machineColliderForBullet::_IEred() {
    auto sprites = components::SpritesBelow(_machine.get(), 0, -1);
    components::SetColor(sprites, {1, 0, 0, 1});
    co_await eng::WaitForSeconds{0.2f};
    // The sprites are collected again because those below the machine may have changed during the
    // wait. They end up plain white, whatever their colour was before the hit.
    components::SetColor(components::SpritesBelow(_machine.get(), 0, -1), {1, 1, 1, 1});
}
