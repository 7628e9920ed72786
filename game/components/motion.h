/*
 * Places, moves, turns, scales and re-parents scene objects by overriding the engine's enable,
 * start, update and disable callbacks. Public fields carry the settings and are exposed through
 * the static Describe templates; targets are held as handles to game objects. The choice of
 * callback sets the rhythm: OnEnable for a change per activation, Update for work repeated each
 * frame, and OnDisable where something must happen when the component goes off. Two bases share
 * code: the direction change, whose subclass moves the work to disabling, and the stored position,
 * whose subclasses share its table settings and target.
 */
#pragma once
// Components that move, turn, scale, re-parent and flip scene objects: once
// when enabled, in steps of 0.03 s, or every frame. Some keep a position in
// the game-state table so that it survives scene changes and saves. Timed
// routines are named "_IE" and end when the own object is deactivated.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

// ---- placing ----------------------------------------------------------------

class OnEn_changePosition : public eng::Component {
public:
    eng::Handle<eng::GameObject> _GameObject;
    eng::Vec3 _position;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Start and OnEnable both call Apply, so it can run twice around the first activation; only work
// that gives the same result when repeated belongs in it.
class OnEn_Positon : public eng::Component {
public:
    eng::Vec2 _positon;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};

class OnEn_changePositionToObj : public eng::Component {
public:
    eng::Handle<eng::GameObject> _GameObject;
    eng::Handle<eng::GameObject> _position;
    bool _changeZ = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Overrides Update besides the two start-up callbacks, so it can keep up with a target that moves,
// where OnEn_changePositionToObj acts only when enabled.
class up_changePositionToObj : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    eng::Handle<eng::GameObject> _position;
    bool _changeZ = false;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

class OnEn_changeObjectPosition : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    eng::Handle<eng::GameObject> _postion;
    bool _changeX = false, _changeY = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// ---- moving every frame -----------------------------------------------------

// Moves `_player` to the own object's position at `_speed` units per
// 1/60 s, whatever the frame rate.
class OnEn_MoveToPosition : public eng::Component {
public:
    eng::Handle<eng::GameObject> _player;
    // With the default 0.03, a frame of 1/60 s covers 0.03 units and one of 1/30 s covers 0.06;
    // both make 1.8 units per second.
    float _speed = 0.03f;
    bool _hideSelf = true;
    eng::Vec3 _position;
    template <class B> static void Describe(B& b);

protected:
    void Update() override;
};

// Eases `_object` toward the own object by 1/_speed of the distance left,
// each frame (so it depends on the frame rate).
class OnEn_MoveToPosition2 : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    // A divisor, so a larger value is slower, and it must not be 0. With 10, a distance of 5
    // shrinks to 4.5 after one frame and to 4.05 after two; a value of 1 arrives at once.
    float _speed = 10;
    eng::Vec3 _Range;
    template <class B> static void Describe(B& b);

protected:
    void Update() override;
};

// Kept for scene content that names it; no behaviour.
class OnEn_MoveToPositionV : public eng::Component {
public:
    eng::Handle<eng::GameObject> _player;
    float _speed = 2, _slowDownRange = 1;
    bool _hideSelf = true;
    eng::Vec3 _position;
    float _speed1 = 0;
    template <class B> static void Describe(B& b);
};

// ---- stepped changes ----------------------------------------------------------

class OnEn_transformObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _active = true;
    float _x = 0, _y = 0, _z = 0;
    int _count = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_velocityObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _x = 0, _y = 0;
    bool _changeMass = false;
    float _mass = 0;
    // Means something only while pushing_ is true; otherwise the 0 is a starting value and not a
    // mass to give back.
    float _OriginalMass = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    // The routine ends when the object is deactivated, so code placed after its loop cannot be
    // relied on for cleaning up; what must happen at the end belongs here.
    void OnDisable() override;

private:
    eng::Routine _IE();
    bool pushing_ = false;  // the mass was taken from the body
};

class OnEn_rotateObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _active = true;
    float _rotation = 0;
    int _count = 0;
    bool _OpenRotationLimit = false;
    bool _GreaterThan = true;
    float _rotationLimit = 0;
    int _count1 = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

class OnEn_rotationObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _x = 0, _y = 0, _z = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_scalingObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _active = true;
    float _x = 0, _y = 0, _z = 0;
    int _count = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_changeScale : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _x = 0, _y = 0, _z = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_zoomObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _startChangeScale = false;
    float _zoomStart = 0.5f;
    float _zoom = 1;
    float _originalZoom = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;
};

// The defaults belong together: _value starts at the lower end of _scaleRange, 0.9, and
// _PlusReduce starts true. Change the range and the starting value together, or the scale begins
// outside its limits.
class up_scaleObject : public eng::Component {
public:
    eng::Vec2 _scaleRange{0.9f, 1.1f};
    bool _PlusReduce = true;
    float _value = 0.9f;
    float _originalScale = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

class up_AutoScale : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    float _Scale = 1, _zoom = 0.1f;
    float _x = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// ---- facing -------------------------------------------------------------------

class OnEn_changeDirection : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _x = 1;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Keeps the fields and Describe of the base but moves the change to disabling. The empty OnEnable
// is needed: without it the inherited override would run on enabling as well.
class OnDis_changeDirection : public OnEn_changeDirection {
protected:
    void OnEnable() override {}
    void OnDisable() override;
};

class up_AutoDirection : public eng::Component {
public:
    eng::Handle<eng::GameObject> _MotherObject, _Object;
    float _scale = 1, _time = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class up_WhenMoveAutoDirection : public eng::Component {
public:
    eng::Handle<eng::GameObject> _Object;
    float _time = 0.1f;
    float _positionX = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// ---- positions in the game-state table ----------------------------------------

class StoredPositionBase : public eng::Component {
public:
    // Entry numbers in the game-state table, not coordinates. Both start at 0, so the scene data
    // has to name two different entries to keep x and y apart.
    int _xGm = 0, _yGm = 0;
    eng::Handle<eng::GameObject> _gameObject;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    // Puts the target at the stored position; false when the step is abandoned.
    bool PlaceAtStored();
};

class OnEn_GMchangePosition : public StoredPositionBase {
protected:
    void OnEnable() override;
};

// Overrides Update as well, so it can act again on later frames when the stored numbers change.
class up_GMchangePosition : public StoredPositionBase {
protected:
    void OnEnable() override;
    void Update() override;
};

// Has no Update override despite its prefix, so work that goes on after enabling has to be started
// from OnEnable.
class up_changeGMPosition : public StoredPositionBase {
protected:
    void OnEnable() override;
};

// ---- re-parenting -------------------------------------------------------------

class OnEn_changeParent : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gamObject;
    eng::Handle<eng::GameObject> _target;
    eng::Handle<eng::GameObject> _Original;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
