/*
 * Moves, turns, scales, mirrors and re-parents objects, either once on enabling, on every frame,
 * or in timed steps of a routine named "_IE". Many components take a target object, and OwnIfEmpty
 * fills an empty one with the component's own object, so OnEnable has to run before the code that
 * relies on the target. One group exchanges positions with the game-state table through
 * gameManager: two components place an object from it and a third writes the object's position
 * back. What a component changes mostly stays changed after it is disabled, except where an
 * OnDisable restores it.
 */
#include "game/components/motion.h"

#include <cmath>

#include "engine/objects/registry.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/routines/time.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using namespace components;

namespace {

constexpr float kStep = 0.03f;  // the wait between the steps of a stepped change

// Repeats `step` `count` times, each followed by a step wait, then hides
// `thenHide` (empty: nothing).
eng::Routine Stepped(int count, std::function<void()> step, eng::Handle<GameObject> thenHide) {
    for (int i = 0; i < count; ++i) {
        step();
        co_await eng::WaitForSeconds{kStep};
    }
    SetActive(thenHide.get(), false);
}

eng::Handle<GameObject> SelfIf(bool on, const eng::Component& c) {
    return on ? eng::Handle<GameObject>(c.gameObject()) : eng::Handle<GameObject>();
}

void PlaceXY(GameObject* go, Vec2 at) {
    Vec3 p = go->transform().position();
    go->transform().SetPosition({at.x, at.y, p.z});
}

}  // namespace

// ---- placing ----------------------------------------------------------------

template <class B> void OnEn_changePosition::Describe(B& b) {
    b.field("_GameObject", &OnEn_changePosition::_GameObject).field("_position", &OnEn_changePosition::_position);
}
ENG_COMPONENT(OnEn_changePosition)
void OnEn_changePosition::OnEnable() {
    // Sets all three axes, so the authored z replaces the depth the object had.
    if (_GameObject) _GameObject->transform().SetPosition(_position);
}

template <class B> void OnEn_Positon::Describe(B& b) { b.field("_positon", &OnEn_Positon::_positon); }
ENG_COMPONENT(OnEn_Positon)
void OnEn_Positon::Apply() { transform().SetPosition({_positon.x, _positon.y, 0}); }

template <class B> void OnEn_changePositionToObj::Describe(B& b) {
    b.field("_GameObject", &OnEn_changePositionToObj::_GameObject)
        .field("_position", &OnEn_changePositionToObj::_position)
        .field("_changeZ", &OnEn_changePositionToObj::_changeZ);
}
ENG_COMPONENT(OnEn_changePositionToObj)
void OnEn_changePositionToObj::OnEnable() {
    // An empty _position means this component's own place, which is why `at` is used below without
    // a test.
    GameObject* at = OwnIfEmpty(_position, *this);
    if (!_GameObject) return;
    Vec3 to = at->transform().position();
    // Without _changeZ the moved object keeps its own depth and only x and y are taken over.
    if (!_changeZ) to.z = _GameObject->transform().position().z;
    _GameObject->transform().SetPosition(to);
}

template <class B> void up_changePositionToObj::Describe(B& b) {
    b.field("_gameObject", &up_changePositionToObj::_gameObject)
        .field("_position", &up_changePositionToObj::_position)
        .field("_changeZ", &up_changePositionToObj::_changeZ);
}
ENG_COMPONENT(up_changePositionToObj)
void up_changePositionToObj::Start() { OwnIfEmpty(_gameObject, *this); }
void up_changePositionToObj::OnEnable() { OwnIfEmpty(_gameObject, *this); }
void up_changePositionToObj::Update() {
    // Only _gameObject falls back to the own object. An empty _position means there is nothing to
    // follow, and the object stays where it is.
    if (!_gameObject || !_position) return;
    Vec3 to = _position->transform().position();
    // Added to the followed position as read in this frame, so the gap stays at 0.01 and doesn't
    // grow, provided that the followed object isn't itself moved along by this one.
    to.y += 0.01f;
    if (!_changeZ) to.z = _gameObject->transform().position().z;
    _gameObject->transform().SetPosition(to);
}

template <class B> void OnEn_changeObjectPosition::Describe(B& b) {
    b.field("_object", &OnEn_changeObjectPosition::_object)
        .field("_postion", &OnEn_changeObjectPosition::_postion)
        .field("_changeX", &OnEn_changeObjectPosition::_changeX)
        .field("_changeY", &OnEn_changeObjectPosition::_changeY);
}
ENG_COMPONENT(OnEn_changeObjectPosition)
void OnEn_changeObjectPosition::OnEnable() {
    // The source falls back to the own object, while an empty _object ends the method. z is left
    // alone whichever flags are set.
    GameObject* from = OwnIfEmpty(_postion, *this);
    if (!_object) return;
    Vec3 p = _object->transform().position(), src = from->transform().position();
    if (_changeX) p.x = src.x;
    if (_changeY) p.y = src.y;
    _object->transform().SetPosition(p);
}

// ---- moving every frame -----------------------------------------------------

template <class B> void OnEn_MoveToPosition::Describe(B& b) {
    b.field("_player", &OnEn_MoveToPosition::_player)
        .field("_speed", &OnEn_MoveToPosition::_speed)
        .field("_hideSelf", &OnEn_MoveToPosition::_hideSelf)
        .field("_position", &OnEn_MoveToPosition::_position);
}
ENG_COMPONENT(OnEn_MoveToPosition)
void OnEn_MoveToPosition::Update() {
    if (!_player) return;
    Vec3 goal = transform().position(), at = _player->transform().position();
    Vec2 d = goal.xy() - at.xy();
    const float left = d.Length();
    // Besides deciding the arrival, this test keeps the division by `left` below away from zero.
    if (left > 0.01f) {
        // Frame-rate independent: the authored speed is per 1/60 s.
        const float step = _speed * eng::Time::deltaTime * 60;
        // A step that would reach or pass the goal lands on it exactly, so the object can't swing
        // around it. With _speed 0.1 a frame of 1/60 s gives a step of 0.1 and one of 1/30 s gives
        // 0.2, which is 6 units per second either way. At a distance of 5 a step of 0.1 covers
        // 1/50 of d.
        Vec2 to = step >= left ? goal.xy() : at.xy() + d * (step / left);
        _position = {to.x, to.y, at.z};
        _player->transform().SetPosition(_position);
        return;
    }
    // Reached on every frame while the object is within 0.01, so without _hideSelf it goes on
    // being held at the goal.
    PlaceXY(_player.get(), goal.xy());
    if (_hideSelf) gameObject()->SetActive(false);
}

template <class B> void OnEn_MoveToPosition2::Describe(B& b) {
    b.field("_object", &OnEn_MoveToPosition2::_object)
        .field("_speed", &OnEn_MoveToPosition2::_speed)
        .field("_Range", &OnEn_MoveToPosition2::_Range);
}
ENG_COMPONENT(OnEn_MoveToPosition2)
void OnEn_MoveToPosition2::Update() {
    if (!_object || _speed == 0) return;  // a zero divisor is an authoring error: stay put
    _Range = transform().position() - _object->transform().position();
    // _speed is a divisor, so a larger value moves more slowly. With _speed 10 and a gap of 5 the
    // first frame moves 0.5 and the next 0.45: the approach slows as it closes in. No frame time
    // enters, so the pace follows the frame rate.
    _object->transform().Translate({_Range.x / _speed, _Range.y / _speed, 0});
}

template <class B> void OnEn_MoveToPositionV::Describe(B& b) {
    b.field("_player", &OnEn_MoveToPositionV::_player)
        .field("_speed", &OnEn_MoveToPositionV::_speed)
        .field("_slowDownRange", &OnEn_MoveToPositionV::_slowDownRange)
        .field("_hideSelf", &OnEn_MoveToPositionV::_hideSelf)
        .field("_position", &OnEn_MoveToPositionV::_position)
        .field("_speed1", &OnEn_MoveToPositionV::_speed1);
}
ENG_COMPONENT(OnEn_MoveToPositionV)

// ---- stepped changes ----------------------------------------------------------

template <class B> void OnEn_transformObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_transformObject::_gameObject)
        .field("_active", &OnEn_transformObject::_active)
        .field("_x", &OnEn_transformObject::_x)
        .field("_y", &OnEn_transformObject::_y)
        .field("_z", &OnEn_transformObject::_z)
        .field("_count", &OnEn_transformObject::_count);
}
ENG_COMPONENT(OnEn_transformObject)
void OnEn_transformObject::OnEnable() {
    if (!_gameObject) return;
    // The step works on its own copies of the target and the offset, so changing the fields during
    // a run affects only the next enabling. The handle is tested at each step because the target
    // may be destroyed during a wait.
    eng::Handle<GameObject> target = _gameObject;
    const Vec3 d{_x, _y, _z};
    // The offset is per step, not for the whole move: _x 0.1 with _count 10 shifts the object by 1
    // unit in about 0.3 s. Each enabling adds its steps to wherever the object then stands.
    Restart(*this, "_IE",
            Stepped(
                _count,
                [target, d] {
                    if (target) target->transform().SetLocalPosition(target->transform().localPosition() + d);
                },
                SelfIf(_active, *this)));
}

template <class B> void OnEn_velocityObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_velocityObject::_gameObject)
        .field("_x", &OnEn_velocityObject::_x)
        .field("_y", &OnEn_velocityObject::_y)
        .field("_changeMass", &OnEn_velocityObject::_changeMass)
        .field("_mass", &OnEn_velocityObject::_mass)
        .field("_OriginalMass", &OnEn_velocityObject::_OriginalMass);
}
ENG_COMPONENT(OnEn_velocityObject)
void OnEn_velocityObject::OnEnable() {
    auto* body = _gameObject ? _gameObject->GetComponent<eng::Rigidbody2D>() : nullptr;
    // Tells OnDisable that this enabling found a body and saved its mass. Without it, a body that
    // turned up later would be given a mass that was never read from it.
    pushing_ = body != nullptr;
    if (!body) return;
    // Has to be saved before the routine starts, since that may overwrite the mass.
    _OriginalMass = body->mass;
    Restart(*this, "_IE", _IE());
}
eng::Routine OnEn_velocityObject::_IE() {
    for (;;) {
        auto* body = _gameObject ? _gameObject->GetComponent<eng::Rigidbody2D>() : nullptr;
        if (!body) co_return;
        if (_changeMass) body->mass = _mass;
        // Set again at every step so that gravity, drag and collisions can't wear the velocity
        // down for longer than one wait. Anything else that sets this body's velocity is
        // overridden in the same way.
        body->SetVelocity({_x, _y});
        co_await eng::WaitForSeconds{kStep};
    }
}
void OnEn_velocityObject::OnDisable() {
    auto* body = _gameObject ? _gameObject->GetComponent<eng::Rigidbody2D>() : nullptr;
    if (!body || !pushing_) return;
    // The saved mass is written back even without _changeMass, so a mass set by other code while
    // this was enabled is undone as well.
    body->mass = _OriginalMass;
    body->SetVelocity({0, 0});
}

template <class B> void OnEn_rotateObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_rotateObject::_gameObject)
        .field("_active", &OnEn_rotateObject::_active)
        .field("_rotation", &OnEn_rotateObject::_rotation)
        .field("_count", &OnEn_rotateObject::_count)
        .field("_OpenRotationLimit", &OnEn_rotateObject::_OpenRotationLimit)
        .field("_GreaterThan", &OnEn_rotateObject::_GreaterThan)
        .field("_rotationLimit", &OnEn_rotateObject::_rotationLimit)
        .field("_count1", &OnEn_rotateObject::_count1);
}
ENG_COMPONENT(OnEn_rotateObject)
void OnEn_rotateObject::OnEnable() {
    // Starts the count afresh, so every enabling gets its full number of steps.
    _count1 = 0;
    Restart(*this, "_IE", _IE());
}
eng::Routine OnEn_rotateObject::_IE() {
    for (;;) {
        // Tested before the step, so the object is hidden only once the wait after the last step
        // is over.
        if (_count1 >= _count) {
            if (_active) gameObject()->SetActive(false);
            co_return;
        }
        // Counted even when the limit holds back the turn or the target is missing. The run
        // therefore lasts _count waits in any case, about 0.6 s for 20.
        ++_count1;
        if (GameObject* t = _gameObject.get()) {
            bool turn = true;
            if (_OpenRotationLimit) {
                const float z = t->transform().localEulerAngles().z;
                // Decides at each step whether the turn may go on. With _GreaterThan, a limit of
                // 90 and _rotation -5, an object at 100 under an unrotated parent goes to 95 and
                // then 90, where it stops. The limit looks at the local angle while the turn
                // changes the world angle, so a rotated parent shifts the two against each other.
                turn = _GreaterThan ? z > _rotationLimit : z < _rotationLimit;
            }
            if (turn) {
                Vec3 e = t->transform().eulerAngles();
                t->transform().SetEulerAngles({e.x, e.y, e.z + _rotation});
            }
        }
        co_await eng::WaitForSeconds{kStep};
    }
}

template <class B> void OnEn_rotationObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_rotationObject::_gameObject)
        .field("_x", &OnEn_rotationObject::_x)
        .field("_y", &OnEn_rotationObject::_y)
        .field("_z", &OnEn_rotationObject::_z);
}
ENG_COMPONENT(OnEn_rotationObject)
void OnEn_rotationObject::OnEnable() {
    // Sets the angles outright and relative to the parent, so enabling again gives the same result
    // rather than turning further.
    if (_gameObject) _gameObject->transform().SetLocalEulerAngles({_x, _y, _z});
}

template <class B> void OnEn_scalingObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_scalingObject::_gameObject)
        .field("_active", &OnEn_scalingObject::_active)
        .field("_x", &OnEn_scalingObject::_x)
        .field("_y", &OnEn_scalingObject::_y)
        .field("_z", &OnEn_scalingObject::_z)
        .field("_count", &OnEn_scalingObject::_count);
}
ENG_COMPONENT(OnEn_scalingObject)
void OnEn_scalingObject::OnEnable() {
    eng::Handle<GameObject> target = OwnIfEmpty(_gameObject, *this);
    const Vec3 d{_x, _y, _z};
    // The change is added, not multiplied: a scale of 1 with _x 0.05 and _count 10 ends at 1.5,
    // and negative values shrink. Each enabling goes on from the scale reached so far.
    Restart(*this, "_IE",
            Stepped(
                _count,
                [target, d] {
                    if (target) target->transform().SetLocalScale(target->transform().localScale() + d);
                },
                SelfIf(_active, *this)));
}

template <class B> void OnEn_changeScale::Describe(B& b) {
    b.field("_gameObject", &OnEn_changeScale::_gameObject)
        .field("_x", &OnEn_changeScale::_x)
        .field("_y", &OnEn_changeScale::_y)
        .field("_z", &OnEn_changeScale::_z);
}
ENG_COMPONENT(OnEn_changeScale)
void OnEn_changeScale::OnEnable() {
    GameObject* t = OwnIfEmpty(_gameObject, *this);
    // With _x 2, _y 0, _z 0 and a current scale of (1, 1.5, 1) the result is (2, 1.5, 1). _y and
    // _z then hold 1.5 and 1, so a scale changed elsewhere is set back to these at the next
    // enabling.
    const Vec3 now = t->transform().localScale();
    // A zero axis takes the current scale, and keeps it for later enablings.
    if (_x == 0) _x = now.x;
    if (_y == 0) _y = now.y;
    if (_z == 0) _z = now.z;
    t->transform().SetLocalScale({_x, _y, _z});
}

template <class B> void OnEn_zoomObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_zoomObject::_gameObject)
        .field("_startChangeScale", &OnEn_zoomObject::_startChangeScale)
        .field("_zoomStart", &OnEn_zoomObject::_zoomStart)
        .field("_zoom", &OnEn_zoomObject::_zoom)
        .field("_originalZoom", &OnEn_zoomObject::_originalZoom);
}
ENG_COMPONENT(OnEn_zoomObject)
void OnEn_zoomObject::OnEnable() {
    GameObject* t = OwnIfEmpty(_gameObject, *this);
    // Despite its name this is the running zoom that Update moves towards _zoom. Only the x scale
    // is read, and _zoomStart replaces it when a fixed start is asked for.
    _originalZoom = t->transform().localScale().x;
    if (_startChangeScale) {
        _originalZoom = _zoomStart;
        t->transform().SetLocalScale({_zoomStart, _zoomStart, _zoomStart});
    }
}
void OnEn_zoomObject::Update() {
    if (!_gameObject) return;
    // Per frame: one tenth of the goal each frame, then snapped when close.
    const float a = _zoom / 10;
    if (_originalZoom < _zoom) _originalZoom += a;
    else if (_originalZoom > _zoom) _originalZoom -= a;
    // Without the snap the value would step back and forth across the goal. From 1 towards 1.5 the
    // step is 0.15: the value goes to 1.15, 1.3 and 1.45, and as the last is less than a step away
    // it becomes 1.5 in that same frame.
    if (std::fabs(_zoom - _originalZoom) < std::fabs(a)) _originalZoom = _zoom;
    Vec3 s = _gameObject->transform().localScale();
    // x and y get the same value, so any difference between them is lost from the first frame on,
    // while z is kept.
    _gameObject->transform().SetLocalScale({_originalZoom, _originalZoom, s.z});
}

template <class B> void up_scaleObject::Describe(B& b) {
    b.field("_scaleRange", &up_scaleObject::_scaleRange)
        .field("_PlusReduce", &up_scaleObject::_PlusReduce)
        .field("_value", &up_scaleObject::_value)
        .field("_originalScale", &up_scaleObject::_originalScale);
}
ENG_COMPONENT(up_scaleObject)
void up_scaleObject::OnEnable() {
    // The base that _value multiplies. It is read once per enabling because the routine overwrites
    // the scale it comes from.
    _originalScale = transform().localScale().x;
    Restart(*this, "_IE", _IE());
}
eng::Routine up_scaleObject::_IE() {
    for (;;) {
        _value += _PlusReduce ? 0.05f : -0.05f;
        // Sums of 0.05 drift in floats; the turns must not come a step early.
        constexpr float kDrift = 1e-4f;
        // The direction turns only once the value has passed an end, and that value is still
        // applied. With a range of 0.9 to 1.1, rising from 1, it goes 1.05, 1.1, 1.15 and then
        // back down. Without kDrift a sum slightly above 1.1 would turn one step sooner.
        if (_value > _scaleRange.y + kDrift) _PlusReduce = false;
        if (_value < _scaleRange.x - kDrift) _PlusReduce = true;
        const float s = _originalScale * _value;
        transform().SetLocalScale({s, s, s});
        co_await eng::WaitForSeconds{kStep};
    }
}

template <class B> void up_AutoScale::Describe(B& b) {
    b.field("_object", &up_AutoScale::_object)
        .field("_Scale", &up_AutoScale::_Scale)
        .field("_zoom", &up_AutoScale::_zoom)
        .field("_x", &up_AutoScale::_x);
}
ENG_COMPONENT(up_AutoScale)
void up_AutoScale::OnEnable() {
    OwnIfEmpty(_object, *this);
    Restart(*this, "_IE", Poll(kStep, [this] {
        // The target was filled in on enabling, so an empty one here means it has since gone, and
        // the answer is false instead of true.
        if (!_object) return false;
        // Higher on the screen is farther away: smaller.
        _x = _zoom * (_object->transform().position().y - 2);
        Vec3 s = _object->transform().localScale();
        _object->transform().SetLocalScale({_Scale - _x, _Scale - _x, s.z});
        return true;
    }));
}

// ---- facing -------------------------------------------------------------------

template <class B> void OnEn_changeDirection::Describe(B& b) {
    b.field("_gameObject", &OnEn_changeDirection::_gameObject).field("_x", &OnEn_changeDirection::_x);
}
ENG_COMPONENT(OnEn_changeDirection)
void OnEn_changeDirection::OnEnable() { FaceBySign(_gameObject.get(), _x); }

// Does on disabling what OnEn_changeDirection does on enabling, so a facing can be set as the
// object goes away.
ENG_COMPONENT(OnDis_changeDirection)
void OnDis_changeDirection::OnDisable() { FaceBySign(_gameObject.get(), _x); }

template <class B> void up_AutoDirection::Describe(B& b) {
    b.field("_MotherObject", &up_AutoDirection::_MotherObject)
        .field("_Object", &up_AutoDirection::_Object)
        .field("_scale", &up_AutoDirection::_scale)
        .field("_time", &up_AutoDirection::_time);
}
ENG_COMPONENT(up_AutoDirection)
void up_AutoDirection::OnEnable() {
    Restart(*this, "_IE", Poll(_time, [this] {
        if (_MotherObject && _Object) {
            // Only the sign of the mother's x scale is used; the size comes from _scale on every
            // axis. With _scale 0.5 and a mother at -2 the object gets (-0.5, 0.5, 0.5). An x of
            // exactly 0 has no direction and leaves the facing as it is.
            const float m = _MotherObject->transform().localScale().x;
            if (m < 0) _Object->transform().SetLocalScale({-_scale, _scale, _scale});
            else if (m > 0) _Object->transform().SetLocalScale({_scale, _scale, _scale});
        }
        return true;
    }));
}

template <class B> void up_WhenMoveAutoDirection::Describe(B& b) {
    b.field("_Object", &up_WhenMoveAutoDirection::_Object)
        .field("_time", &up_WhenMoveAutoDirection::_time)
        .field("_positionX", &up_WhenMoveAutoDirection::_positionX);
}
ENG_COMPONENT(up_WhenMoveAutoDirection)
void up_WhenMoveAutoDirection::OnEnable() {
    if (!_Object) return;
    // Taken before polling starts, so the first comparison measures movement since this enabling
    // and not since an earlier one.
    _positionX = _Object->transform().position().x;
    Restart(*this, "_IE",
            Poll(
                _time,
                [this] {
                    if (!_Object) return false;
                    const float x = _Object->transform().position().x;
                    // Only the sign of x is changed below: the absolute value keeps the size
                    // whichever way the object faced before, so -1.5 becomes 1.5 when it moves
                    // left.
                    Vec3 s = _Object->transform().localScale();
                    // The drawings face left: moving right turns the scale negative.
                    if (x > _positionX) _Object->transform().SetLocalScale({-std::fabs(s.x), s.y, s.z});
                    else if (x < _positionX) _Object->transform().SetLocalScale({std::fabs(s.x), s.y, s.z});
                    // Updated after the comparison, ready for the next poll. An object that hasn't
                    // moved matches neither case and keeps its last facing.
                    _positionX = x;
                    return true;
                },
                true));
}

// ---- positions in the game-state table ----------------------------------------

template <class B> void StoredPositionBase::Describe(B& b) {
    b.field("_xGm", &StoredPositionBase::_xGm)
        .field("_yGm", &StoredPositionBase::_yGm)
        .field("_gameObject", &StoredPositionBase::_gameObject)
        .field("_gameManager", &StoredPositionBase::_gameManager);
}
// Shared by the components that place an object from the table under the keys _xGm and _yGm. If
// there is no stored position or no object, nothing moves and the result is false. The object's
// depth is kept, as the table supplies only x and y.
bool StoredPositionBase::PlaceAtStored() {
    auto at = StoredPosition(gameManager::Of(_gameManager), _xGm, _yGm, *this);
    if (!at || !_gameObject) return false;
    PlaceXY(_gameObject.get(), *at);
    return true;
}

ENG_COMPONENT(OnEn_GMchangePosition)
void OnEn_GMchangePosition::OnEnable() {
    // The manager handle and the target are both prepared first, because PlaceAtStored reads them.
    gameManager::FindByName(_gameManager);
    OwnIfEmpty(_gameObject, *this);
    PlaceAtStored();
}

ENG_COMPONENT(up_GMchangePosition)
void up_GMchangePosition::OnEnable() {
    gameManager::FindByName(_gameManager);
    OwnIfEmpty(_gameObject, *this);
}
// Runs every frame, so the object follows changes in the table, and other movement in x and y is
// overwritten. The result can be ignored: a failed frame leaves the object in place and the next
// one tries again.
void up_GMchangePosition::Update() { PlaceAtStored(); }

ENG_COMPONENT(up_changeGMPosition)
void up_changeGMPosition::OnEnable() {
    gameManager::FindByName(_gameManager);
    OwnIfEmpty(_gameObject, *this);
    // The reverse direction: the object's world x and y go into the table every half second, so a
    // reader may see a position up to that old. The object is tested first, so a missing one
    // answers false without touching the table.
    Restart(*this, "_IE",
            Poll(
                0.5f,
                [this] {
                    return _gameObject && StorePosition(gameManager::Of(_gameManager), _xGm, _yGm,
                                                        _gameObject->transform().position().xy(), *this);
                },
                true));
}

// ---- re-parenting -------------------------------------------------------------

template <class B> void OnEn_changeParent::Describe(B& b) {
    b.field("_gamObject", &OnEn_changeParent::_gamObject)
        .field("_target", &OnEn_changeParent::_target)
        .field("_Original", &OnEn_changeParent::_Original);
}
ENG_COMPONENT(OnEn_changeParent)
void OnEn_changeParent::OnEnable() {
    if (!_gamObject) return;
    // Read before the parent changes, as the old one couldn't be found afterwards. An object
    // without a parent leaves _Original as it was; if that is empty, OnDisable doesn't move the
    // object back.
    if (GameObject* p = _gamObject->parent()) _Original = p;
    if (_target) _gamObject->SetParent(_target.get(), true);
}
void OnEn_changeParent::OnDisable() {
    // Both are tested again because either may have been destroyed since the enabling. The object
    // keeps its place in the world while its parent changes.
    if (_Original && _gamObject) _gamObject->SetParent(_Original.get(), true);
}
