#pragma once
// The machine fight on the Magpie's roost (scene 66), the Magpie's side: its
// five hit points and what they change every 0.2 s (the life display, the
// fire on its body, which firing pattern runs, how fast it rises), its
// rise, its three firing patterns of arcing shots, its shots bursting on the
// walls, and its hit box, which only the thrown oil cans reach.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

class boss_control : public eng::Component {
public:
    int _life = 5;
    eng::Handle<eng::GameObject> _BodyFire, _UIlife, _bossControl, _ifLife0;
    eng::Handle<eng::GameObject> _fire1, _fire2, _fire3, _boss, _move;
    // Shown once when the Magpie has flown above `_escapeHeight` with hit
    // points left: out of every can's reach, so the room starts the fight
    // again rather than leave the player with a fight that cannot be won.
    eng::Handle<eng::GameObject> _ifEscaped;
    float _escapeHeight = 110;
    template <class B> static void Describe(B& b);

    static constexpr float kCycle = 0.2f;
    // Above this height the Magpie makes off fast.
    static constexpr float kFleeHeight = 95, kFleeRise = 0.05f;
    // The rise per frame for 5, 4, 3, 2 and 1 hit points.
    static float RiseFor(int life);

    void Hit() { --_life; }
    // One pass of the state table (what the 0.2 s cycle runs).
    void Cycle();

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
    bool escaped_ = false;
};

class boss_move : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    float _speed = 0.01f;  // height gained per frame
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override { _speed = 0.01f; }
    void Update() override;
};

// What the three patterns share: a bullet from a gun, thrown with a velocity.
class boss_FireBase : public eng::Component {
public:
    eng::Handle<eng::GameObject> _bullet, _gunPosition1, _gunPosition2;

protected:
    void Shoot(eng::GameObject* gun, eng::Vec2 velocity);
};

// Aimed shots, one gun after the other: every 2 s starting with gun 2.
class boss_Fire1 : public boss_FireBase {
public:
    eng::Handle<eng::GameObject> _Player;
    template <class B> static void Describe(B& b);

    static constexpr float kInterval = 2, kUp = 3, kAim = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override { StopRoutine("_IE"); }
    virtual float Interval() const { return kInterval; }
    virtual bool FirstGunIsOne() const { return false; }

private:
    eng::Routine _IE();
};

// The same aimed shots, every 1 s starting with gun 1.
class boss_Fire2 : public boss_Fire1 {
public:
    template <class B> static void Describe(B& b);

protected:
    float Interval() const override { return 1; }
    bool FirstGunIsOne() const override { return true; }
};

// A fan of eight shots, one a second: four from gun 1 leaning left, four
// from gun 2 leaning right.
class boss_Fire3 : public boss_FireBase {
public:
    float _speed = 0;  // kept for the scene files; the fan has fixed speeds
    template <class B> static void Describe(B& b);

    static constexpr float kUp = 4, kInterval = 1;
    static constexpr float kFan[8] = {-2, -1.5f, -1, -0.5f, 2, 1.5f, 1, 0.5f};

protected:
    void OnEnable() override;
    void OnDisable() override { StopRoutine("_IE"); }

private:
    eng::Routine _IE();
};

class boss_bulletCollider : public eng::Component {
public:
    eng::Handle<eng::GameObject> _bomb;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

class boss_colliderForBullet : public eng::Component {
public:
    eng::Handle<eng::GameObject> _bossControl, _bomb, _bombFire;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

// A copy of an explosion (or any template) at `at`, shown, at this scale.
eng::GameObject* BossFightBurst(eng::GameObject* original, eng::Vec3 at, float scale = 1);
