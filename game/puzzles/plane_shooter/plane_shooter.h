#pragma once
// The air patrol (scene 34): a vertical shooter. The player's plane at the
// bottom fires upward; a stream of enemy planes sinks in from above, hovers,
// drifts and fires down; once all are down the boss comes with its health
// bar, and beating it shows the way on. The last life lost reloads the scene.
// Enemies and bullets move by their rigid bodies' velocity and gravity.
#include <memory>
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

// The referee, on the object named "planeGameManager".
class planeGameManager_011 : public eng::Component {
public:
    eng::Handle<eng::GameObject> _plane;
    eng::Handle<eng::GameObject> _gameBeging;
    int _enemyNum = 30;   // still to be spawned
    int _enemyNum2 = 30;  // still to be destroyed
    eng::Handle<eng::GameObject> _text;
    eng::Handle<eng::GameObject> _createBoss;
    eng::Handle<eng::GameObject> _bossHP;
    eng::Handle<eng::GameObject> _youWin;
    eng::Handle<eng::GameObject> _backToScene;

    template <class B> static void Describe(B& b);

protected:
    void Awake() override;

private:
    eng::Routine _IE();
};

// The spawner; its own position is the first spawn slot.
class createEnemy_011 : public eng::Component {
public:
    eng::Handle<eng::GameObject> _enemyPlane;
    eng::Handle<eng::GameObject> _PlaneGameManager;
    template <class B> static void Describe(B& b);

protected:
    void Awake() override;

private:
    eng::Routine _IE();
    eng::Routine _IElevel();
};

class EnemyPlane_011 : public eng::Component {
public:
    static constexpr float kFieldTop = 8;  // below it a plane can be hit, drifts and fires

    int _enemyType = 1;  // 1 single shot, 2 the boss's spread volleys, else none
    int _HP = 3;
    eng::Handle<eng::GameObject> _boom;
    eng::Handle<eng::GameObject> _bullet;
    bool _Hmove = false;
    std::shared_ptr<eng::Sprite> _image1, _image2;
    eng::Handle<eng::GameObject> _PlaneGameManager;

    // A player bullet hit it: the hit look, one hit point less.
    void Hit();

    template <class B> static void Describe(B& b);

protected:
    void Awake() override;

private:
    eng::Routine _IE();
    eng::Routine _IEmove();
    eng::Routine _IEshoot();
    void Fire(eng::Vec2 from, eng::Vec2 velocity);
};

// The player's controls.
class PlaneControl_011 : public eng::Component {
public:
    static constexpr float kStep = 0.05f, kButtonStep = 0.07f;

    eng::Handle<eng::GameObject> _gameObject;
    eng::Handle<eng::GameObject> _fire;
    eng::Handle<eng::GameObject> _bullet;
    eng::Handle<eng::GameObject> _A;
    eng::Handle<eng::GameObject> _left, _right;
    // The play field the plane keeps to; an empty one lets it roam.
    eng::Vec2 _fieldMin, _fieldMax;

    // Fire is held: the button, Space, the pad's south button, or a drag.
    bool FireHeld() const;

    template <class B> static void Describe(B& b);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    eng::Routine _IE2();
    void MoveBy(eng::Vec2 delta);
    bool ButtonHeld(const eng::Handle<eng::GameObject>& button) const;
    bool dragging_ = false;
    eng::Vec3 dragFrom_;
};

// On the player's plane (tag "Player").
class _011_plane : public eng::Component {
public:
    int _HP = 1;  // lives
    // Optional: the first `_HP` children of this object are shown, so the
    // player sees the lives left.
    eng::Handle<eng::GameObject> _lives;
    template <class B> static void Describe(B& b);

protected:
    void LateUpdate() override;
};

class bullet_011 : public eng::Component {
public:
    std::string _colliderTag;  // authored, unused
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    bool spent_ = false;  // destroyed at the frame's end: one hit only
};

class monsterBullet_011 : public eng::Component {
public:
    static constexpr eng::Vec3 kRespawn{8.7f, -5, 0};
    eng::Handle<eng::GameObject> _boom;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    bool hitPlayer_ = false;
};

// An on-screen button: held from the press on it until the release.
class button_011 : public eng::Component {
public:
    bool _mouseDown = false;
    template <class B> static void Describe(B& b);

protected:
    void OnMouseDown() override { _mouseDown = true; }
    void OnMouseUp() override { _mouseDown = false; }
    void OnDisable() override { _mouseDown = false; }
};

// Names the two control hints; the scene shows the one that fits.
class pcOrPhone_011 : public eng::Component {
public:
    eng::Handle<eng::GameObject> _phoneControl, _pcControlNotice;
    template <class B> static void Describe(B& b);
};
