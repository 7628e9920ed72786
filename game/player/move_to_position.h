#pragma once
// Scripted walks of the player: straight to the own object's position in
// steps per physics step, with a give-up watchdog, an optional walk
// animation and a pointer press that cancels; and a click that asks the
// floor to walk the player to an object.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

class OnEn_PMoveToPosition : public eng::Component {
public:
    eng::Handle<eng::GameObject> _player;  // the player root
    eng::Handle<eng::GameObject> _gameManager;
    bool _autoSpeed = true;
    float _speed = 0.03f;  // per physics step on the longer axis; also the arrival tolerance
    bool _ifCantMove = false;
    bool _autoDirection = false;
    bool _autoWalkAnima = false;
    bool _clickChangeMove = false;
    bool _hideSelf = true;
    eng::Vec2 _position;  // from the root to the target, taken when enabled
    bool _OnDisShowObject = false;
    eng::Handle<eng::GameObject> _gameObject;
    float _x = 0, _y = 0;
    eng::Vec2 _playerPosition;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    eng::Routine _IE();
};

class click_pMoveToObPostiion : public eng::Component {
public:
    eng::Vec3 _Vector3;
    eng::Handle<eng::GameObject> _gameManager, _clickScene;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Find(); }
    void OnEnable() override { Find(); }
    void OnMouseDown() override;

private:
    void Find();
};

// Kept for scene content that names it; no behaviour.
class OnEn_PMoveToPositionV : public eng::Component {
public:
    float _speed = 1, _slowDownRange = 0.5f;
    bool _hideSelf = true;
    eng::Vec3 _position;
    eng::Handle<eng::GameObject> _player, _gameManager;
    template <class B> static void Describe(B& b);
};
