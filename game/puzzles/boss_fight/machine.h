#pragma once
// The machine fight on the Magpie's roost (scene 66), the player's side: the
// walking machine that jumps up a tower of one-way platforms, picks up oil
// cans and throws them up at the Magpie, its three lives and hearts, its hit
// box and the four on-screen hold buttons (left, right, jump, throw).
//
// Keys: A / D or the stick walk, Space or the pad's south button jumps, F or
// the pad's east button throws. Losing every life shows `_ifDead`; three
// seconds later the machine carries on with three lives, so the fight can
// always be won.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

class sc65_MachineControl : public eng::Component {
public:
    int _life = 3;
    eng::Handle<eng::GameObject> _LifUI, _machine, _ifDead, _oilcanBullet;
    bool _holdOilcan = false;
    bool _InDead = false;
    int _MachineState = 0;  // 0 on the ground, 1 in the air, 2 landing
    bool _left = false, _right = false, _jump = false, _fire = false;
    template <class B> static void Describe(B& b);

    // The ground speeds, the air speed and the jump: what the fight's feel
    // rests on, and what the tests read back.
    static constexpr float kWalkSpeed = 2, kAirSpeed = 3, kJumpSpeed = 7.5f;
    static constexpr float kLandingTime = 0.3f, kContinueTime = 3, kHeartsInterval = 0.2f;

    // A hit from the machine's hit box: one life, or all of them.
    void LoseLife() { --_life; }
    void LoseAllLives() { _life = 0; }
    // Touching a can lying on a platform; false while one is carried.
    bool PickUp(eng::GameObject& can);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool LeftHeld() const;
    bool RightHeld() const;
    bool JumpPressed() const;
    bool ThrowPressed() const;
    void Play(const char* state) const;
    eng::Routine _IEland();
    eng::Routine _IEdead();
    eng::Routine _IElifeUI();
};

class sc65_button : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    int _num = 0;  // 0 left, 1 right, 2 jump, 3 fire
    bool _bottonDown = false;
    template <class B> static void Describe(B& b);

protected:
    void OnMouseDown() override { mouse_ = true; }
    void OnMouseUp() override { mouse_ = false; }
    void OnDisable() override { mouse_ = fingers_ = _bottonDown = false; }
    void Update() override;
    void FixedUpdate() override;

private:
    bool FingerOnMe() const;
    bool mouse_ = false;    // the primary pointer went down on the button
    bool fingers_ = false;  // any other finger rests on it (phones: walk and jump at once)
};

class sc65_collision : public eng::Component {
public:
    bool _collision = false;
    template <class B> static void Describe(B& b);

protected:
    void OnCollisionEnter2D(eng::Collision2D& c) override;
    void OnCollisionExit2D(eng::Collision2D& c) override;
    void OnDisable() override { touching_ = 0, _collision = false; }

private:
    int touching_ = 0;  // untagged colliders touched now
};

class sc65_machineColliderForBullet : public eng::Component {
public:
    eng::Handle<eng::GameObject> _machine, _bomb, _machineControl;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerStay2D(eng::Collider2D& other) override;

private:
    sc65_MachineControl* Control() const;
    void Explode(eng::Vec3 at);
    eng::Routine _IEred();
};
