/*
 * Declares components whose behaviour hangs on the engine callbacks Start, OnEnable and OnDisable.
 * The public fields are settings and working state side by side: some are only read by the code,
 * others are overwritten while it runs. Private flags record what an earlier callback did, so that
 * a later one knows whether there is something to resume or undo.
 */
#pragma once
// Sound, camera and effect components: volume by position or by the
// player's distance, a sound fading in, the music switch, camera shake and
// size, a shaking object, smoke puffs, the dissolving black cover, gravity
// switches, copies of a template and objects that remove themselves. Timed
// routines are named "_IE" and end when the own object is deactivated.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

namespace eng {
// Forward declarations are enough for the handles below; code that uses the objects behind them
// needs the full types.
class Camera;
class SpriteRenderer;
}  // namespace eng

// ---- sound --------------------------------------------------------------------

class sound_3D : public eng::Component {
public:
    float _volume = 1;
    // Borders in world x, in whole units. The left one is tested first, so with both at 9 only x =
    // 9 itself counts as between them.
    int _left = 9, _right = 9;
    // The last reduction worked out; it isn't reset when the object comes back between the
    // borders.
    float _s = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;
};

class sound_3D2 : public eng::Component {
public:
    float _volume = 1;
    // Distance at which the sound reaches zero, measured along the farther axis.
    float _voiceRange = 6;
    eng::Handle<eng::GameObject> _player;
    float _x = 0, _y = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;
};

class sound_show : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    // Goal of the fade, overwritten in Start by the source's own volume if there is a source.
    float _volume = 0;
    // Added every 0.1 seconds, so the default takes a source from 0 to 1 in about a second.
    float _volumePlus = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;

private:
    eng::Routine _IE();
    bool started_ = false;
};

class OnEn_BgmOn : public eng::Component {
public:
    bool _enShowBgm = false, _enHideBgm = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// ---- camera -------------------------------------------------------------------

class OnEn_cameraShoke : public eng::Component {
public:
    // Multiplies the fixed moves of the shake, the largest of which is 3 on an axis.
    float _shokeRange = 0.05f;
    bool _hide = false;
    eng::Handle<eng::GameObject> _camera;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

class OnEn_cameraSize : public eng::Component {
public:
    float _size = 0;
    eng::Handle<eng::GameObject> _camera;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class Canvas_FindCamera : public eng::Component {
public:
    eng::Handle<eng::Camera> _Camera;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// ---- objects ------------------------------------------------------------------

class shock : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _ShockValue = 0.1f;
    float _watingTime = 0.05f;
    // World position taken on each enabling, so a value set beforehand is lost once there is an
    // object to shake.
    eng::Vec3 _originalPosition;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine _IE();
    bool shaking_ = false;
};

// Three puffs of "effect/carSmoke" below and behind the object, then a
// pause, for as long as it is active.
class carSmoke : public eng::Component {
protected:
    void Start() override;

private:
    eng::Routine _IE();
    void Puff();
};

class black_dissolve : public eng::Component {
public:
    // Shared by every routine running on this component, and reset to 1 on disabling.
    float _alpha = 1;
    eng::Handle<eng::SpriteRenderer> selfRender, childRender;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine _IE();
};

class OnEn_gravity : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    // Each value here takes effect only if the switch before it is on. Disabling applies its own
    // values; it doesn't restore what the body had before enabling.
    bool _ChangeGOnEn = false;
    float _OnEnGravity = 0;
    bool _ChangeGOnDis = false;
    float _OnDisGravity = 0;
    bool _ChangeKMOnEn = false, _OnEnKinematic = false, _ChangeKMOnDis = false, _OnDisKinematic = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool changeGravity, float gravity, bool changeKinematic, bool kinematic);
};

class Up_create : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    // When empty, a copy isn't re-parented.
    eng::Handle<eng::GameObject> _parent;
    float _time = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_createObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    // When empty, filled with the own object.
    eng::Handle<eng::GameObject> _position;
    eng::Vec3 _scale{1, 1, 1};
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;
};

class watingToDestroySelf : public eng::Component {
public:
    // Seconds counted from Start, not from each enabling.
    float _watingTime = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
};
