/*
 * Small components that change sound, camera and scene objects, mostly on being enabled. The timed
 * ones run a routine under the name "_IE" that acts, waits and acts again, holding its progress in
 * the component's own fields. Objects are looked up or tested again after the waits, since they
 * may vanish between two steps. Several components change things outside themselves, such as the
 * camera or the static music flag, and some of these put the old state back in OnDisable while
 * others leave the change standing.
 */
#include "game/components/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using namespace components;

namespace {

constexpr const char* kCamera = "Main Camera";
constexpr const char* kSmoke = "effect/carSmoke";

// An object without an audio source is passed over, so the polling components below can run on it
// without a check of their own.
void SetVolume(const eng::Component& c, float v) {
    if (auto* a = c.GetComponent<eng::AudioSource>()) a->SetVolume(v);
}

// A copy of `original` at `at`, under `parent` (keeping where it stands).
GameObject* CopyAt(const GameObject& original, Vec3 at, GameObject* parent) {
    // The copy takes the rotation of the original, not that of the parent or of the component
    // asking for it.
    GameObject* copy = eng::Instantiate(&original, at, original.transform().rotation());
    if (copy && parent) copy->SetParent(parent, true);
    return copy;
}

}  // namespace

// ---- sound --------------------------------------------------------------------

template <class B> void sound_3D::Describe(B& b) {
    b.field("_volume", &sound_3D::_volume)
        .field("_left", &sound_3D::_left)
        .field("_right", &sound_3D::_right)
        .field("_s", &sound_3D::_s);
}
ENG_COMPONENT(sound_3D)
void sound_3D::Start() { OnEnable(); }
void sound_3D::OnEnable() {
    // _volume stays the authored base and _s holds the current reduction, so repeated polls don't
    // add up. With _left at -10 and x at -15, _s is 5 * 0.07 = 0.35 and the source gets _volume -
    // 0.35.
    Restart(*this, "_IE", Poll(0.1f, [this] {
        const float x = transform().position().x;
        // Quieter by 0.07 per unit outside the borders; unchanged between.
        if (x < _left) {
            _s = (_left - x) * 0.07f;
            SetVolume(*this, _volume - _s);
        } else if (x > _right) {
            _s = (x - _right) * 0.07f;
            SetVolume(*this, _volume - _s);
        }
        return true;
    }));
}

template <class B> void sound_3D2::Describe(B& b) {
    b.field("_volume", &sound_3D2::_volume)
        .field("_voiceRange", &sound_3D2::_voiceRange)
        .field("_player", &sound_3D2::_player)
        .field("_x", &sound_3D2::_x)
        .field("_y", &sound_3D2::_y);
}
ENG_COMPONENT(sound_3D2)
void sound_3D2::Start() { OnEnable(); }
// Also called by Start, so on the first enabling it runs twice; Restart is used rather than a
// plain StartRoutine for that reason.
void sound_3D2::OnEnable() {
    _player = GameObject::Find("catScale");
    Restart(*this, "_IE", Poll(0.1f, [this] {
        // Looked up on each poll, so a player that is created later or replaced is picked up
        // without enabling this object again.
        _player = GameObject::Find("catScale");
        if (!_player) return true;  // no player here: the volume stays
        const Vec3 p = _player->transform().position(), own = transform().position();
        _x = std::fabs(p.x - own.x);
        _y = std::fabs(p.y - own.y);
        // The larger axis distance counts, which makes the audible area a square. With _voiceRange
        // 10, _x 4 and _y 2, d is 4 and the volume is 0.6 of _volume. From the range outwards it
        // is 0, and a range of 0 takes that branch too, so the division by it isn't reached.
        const float d = _x > _y ? _x : _y;
        SetVolume(*this, d < _voiceRange ? _volume * (1 - d / _voiceRange) : 0);
        return true;
    }));
}

template <class B> void sound_show::Describe(B& b) {
    b.field("_object", &sound_show::_object)
        .field("_volume", &sound_show::_volume)
        .field("_volumePlus", &sound_show::_volumePlus);
}
ENG_COMPONENT(sound_show)
void sound_show::Start() {
    // Set before the early return, so later enablings start the fade even if no source was there
    // at this point.
    started_ = true;
    SetActive(_object.get(), true);
    auto* a = _object ? _object->GetComponent<eng::AudioSource>() : nullptr;
    if (!a) return;
    // The source's own volume becomes the goal and replaces the authored one. It has to be read
    // before the next line silences the source.
    _volume = a->volume();
    a->SetVolume(0);
    Restart(*this, "_IE", _IE());
}
void sound_show::OnEnable() {
    // The first enabling comes before the start, which takes the goal.
    if (started_) Restart(*this, "_IE", _IE());
}
// Raises the volume from wherever it stands, so enabling again resumes a fade rather than starting
// from silence. With a goal of 0.5 and _volumePlus 0.1 it takes about five steps, or half a
// second. The test comes before the addition, so the last step may end slightly above the goal.
eng::Routine sound_show::_IE() {
    for (;;) {
        auto* a = _object ? _object->GetComponent<eng::AudioSource>() : nullptr;
        if (!a || a->volume() >= _volume) co_return;
        a->SetVolume(a->volume() + _volumePlus);
        co_await eng::WaitForSeconds{0.1f};
    }
}

template <class B> void OnEn_BgmOn::Describe(B& b) {
    b.field("_enShowBgm", &OnEn_BgmOn::_enShowBgm).field("_enHideBgm", &OnEn_BgmOn::_enHideBgm);
}
ENG_COMPONENT(OnEn_BgmOn)
void OnEn_BgmOn::OnEnable() {
    // With both flags set the second assignment wins and the music is on. With neither set the
    // shared flag is left as it was.
    if (_enHideBgm) gameManager::_bgmOn = false;
    if (_enShowBgm) gameManager::_bgmOn = true;
}

// ---- camera -------------------------------------------------------------------

template <class B> void OnEn_cameraShoke::Describe(B& b) {
    b.field("_shokeRange", &OnEn_cameraShoke::_shokeRange)
        .field("_hide", &OnEn_cameraShoke::_hide)
        .field("_camera", &OnEn_cameraShoke::_camera);
}
ENG_COMPONENT(OnEn_cameraShoke)
void OnEn_cameraShoke::OnEnable() {
    _camera = GameObject::Find(kCamera);
    if (_camera) StartRoutine("_IE", _IE());
}
eng::Routine OnEn_cameraShoke::_IE() {
    // Twelve moves, each relative to where the camera is, adding up to zero.
    static constexpr Vec2 kMoves[] = {{0, 3}, {3, -3},  {0, 3}, {-3, -3}, {0, 2}, {2, -2},
                                      {0, 2}, {-2, -2}, {0, 1}, {1, -1},  {0, 1}, {-1, -1}};
    // The moves form three loops of 3, 2 and 1 units, each back at its start after four moves, so
    // the shake dies down. With _shokeRange 0.1 the first move goes up 0.3 and the second right
    // 0.3 and down 0.3. Twelve waits of 0.05 s make about 0.6 s in all.
    for (Vec2 m : kMoves) {
        if (_camera) _camera->transform().Translate({m.x * _shokeRange, m.y * _shokeRange, 0});
        co_await eng::WaitForSeconds{0.05f};
    }
    // Hiding waits for the last move, and leaves the object ready to be enabled again for another
    // shake.
    if (_hide) gameObject()->SetActive(false);
}

template <class B> void OnEn_cameraSize::Describe(B& b) {
    b.field("_size", &OnEn_cameraSize::_size).field("_camera", &OnEn_cameraSize::_camera);
}
ENG_COMPONENT(OnEn_cameraSize)
void OnEn_cameraSize::OnEnable() {
    _camera = GameObject::Find(kCamera);
    // The former size isn't kept, so the new one outlasts this object being disabled.
    if (auto* cam = _camera ? _camera->GetComponent<eng::Camera>() : nullptr) cam->orthographicSize = _size;
}

template <class B> void Canvas_FindCamera::Describe(B& b) { b.field("_Camera", &Canvas_FindCamera::_Camera); }
ENG_COMPONENT(Canvas_FindCamera)
void Canvas_FindCamera::OnEnable() {
    // Repeated every second so that the canvas is given the new camera when the old one is
    // replaced. While none is found, the last known _Camera stays in use.
    Restart(*this, "_IE", Poll(1, [this] {
        if (GameObject* go = GameObject::Find(kCamera))
            if (auto* cam = go->GetComponent<eng::Camera>()) _Camera = cam;
        if (auto* canvas = GetComponent<eng::Canvas>(); canvas && _Camera) canvas->worldCamera = _Camera;
        return true;
    }));
}

// ---- objects ------------------------------------------------------------------

template <class B> void shock::Describe(B& b) {
    b.field("_gameObject", &shock::_gameObject)
        .field("_ShockValue", &shock::_ShockValue)
        .field("_watingTime", &shock::_watingTime)
        .field("_originalPosition", &shock::_originalPosition);
}
ENG_COMPONENT(shock)
void shock::OnEnable() {
    // Remembers whether this enabling recorded a position. OnDisable relies on it, so as not to
    // move the object to a position left from an earlier enabling or never taken.
    shaking_ = static_cast<bool>(_gameObject);
    if (!shaking_) return;
    _originalPosition = _gameObject->transform().position();
    Restart(*this, "_IE", _IE());
}
eng::Routine shock::_IE() {
    for (;;) {
        // Read once per cycle: a change of _ShockValue halfway would otherwise leave the four
        // moves unbalanced. With v at 0.1 the offsets run (0.1, 0.1), (0.1, 0), (0, 0.1), (0, 0).
        const float v = _ShockValue;
        // One cycle of four moves comes back to where it began.
        for (Vec2 m : {Vec2{v, v}, Vec2{0, -v}, Vec2{-v, v}, Vec2{0, -v}}) {
            if (!_gameObject) co_return;
            _gameObject->transform().Translate({m.x, m.y, 0});
            co_await eng::WaitForSeconds{_watingTime};
        }
    }
}
void shock::OnDisable() {
    // The routine is stopped first so that no further move can follow the reset, which is needed
    // because disabling may fall in the middle of a cycle.
    StopRoutine("_IE");
    if (shaking_ && _gameObject) _gameObject->transform().SetPosition(_originalPosition);
}

ENG_COMPONENT(carSmoke)
void carSmoke::Start() { StartRoutine("_IE", _IE()); }
void carSmoke::Puff() {
    // A missing picture is logged by the loader; the rhythm goes on.
    auto smoke = eng::Resources::Load<eng::Template>(kSmoke);
    if (!smoke) return;
    const Vec3 own = transform().position();
    if (GameObject* puff = eng::Instantiate(smoke)) puff->transform().SetPosition({own.x - 0.3f, own.y - 0.3f, 0});
}
// Puffs come in groups of three, at 0.1, 0.3 and 0.4 s for the first group. The two closing waits
// add 0.6 s, so the next group begins at 1.0 s and the cycle lasts 0.9 s.
eng::Routine carSmoke::_IE() {
    co_await eng::WaitForSeconds{0.1f};
    for (;;) {
        Puff();
        co_await eng::WaitForSeconds{0.2f};
        Puff();
        co_await eng::WaitForSeconds{0.1f};
        Puff();
        co_await eng::WaitForSeconds{0.5f};
        co_await eng::WaitForSeconds{0.1f};
    }
}

template <class B> void black_dissolve::Describe(B& b) {
    b.field("_alpha", &black_dissolve::_alpha)
        .field("selfRender", &black_dissolve::selfRender)
        .field("childRender", &black_dissolve::childRender);
}
ENG_COMPONENT(black_dissolve)
void black_dissolve::OnEnable() {
    selfRender = GetComponent<eng::SpriteRenderer>();
    childRender = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
    if (selfRender) selfRender->SetEnabled(true);
    // An earlier fade leaves this colour nearly transparent, so it is made opaque again before the
    // new one begins.
    if (childRender) childRender->color = eng::Color{1, 1, 1, 1};
    StartRoutine("_IE", _IE());
}
void black_dissolve::Start() {
    // A second routine on the first enabling: the cover fades twice as fast.
    if (selfRender) selfRender->SetEnabled(true);
    StartRoutine("_IE", _IE());
}
void black_dissolve::OnDisable() {
    // Reset here because the routines only lower it; the next enabling then starts from a full
    // cover.
    _alpha = 1;
    StopAllRoutines();
}
// Holds for half a second, then takes 0.05 off per step, about 20 steps from 1. All running copies
// lower the same _alpha, which is why two of them halve the time. Without a child renderer the
// loop is skipped and the object is hidden after the first wait.
eng::Routine black_dissolve::_IE() {
    co_await eng::WaitForSeconds{0.5f};
    while (_alpha > 0 && childRender) {
        childRender->color = eng::Color{1, 1, 1, _alpha};
        _alpha -= 0.05f;
        co_await eng::WaitForSeconds{0.05f};
    }
    gameObject()->SetActive(false);
}

template <class B> void OnEn_gravity::Describe(B& b) {
    b.field("_gameObject", &OnEn_gravity::_gameObject)
        .field("_ChangeGOnEn", &OnEn_gravity::_ChangeGOnEn)
        .field("_OnEnGravity", &OnEn_gravity::_OnEnGravity)
        .field("_ChangeGOnDis", &OnEn_gravity::_ChangeGOnDis)
        .field("_OnDisGravity", &OnEn_gravity::_OnDisGravity)
        .field("_ChangeKMOnEn", &OnEn_gravity::_ChangeKMOnEn)
        .field("_OnEnKinematic", &OnEn_gravity::_OnEnKinematic)
        .field("_ChangeKMOnDis", &OnEn_gravity::_ChangeKMOnDis)
        .field("_OnDisKinematic", &OnEn_gravity::_OnDisKinematic);
}
ENG_COMPONENT(OnEn_gravity)
void OnEn_gravity::OnEnable() { Apply(_ChangeGOnEn, _OnEnGravity, _ChangeKMOnEn, _OnEnKinematic); }
void OnEn_gravity::OnDisable() { Apply(_ChangeGOnDis, _OnDisGravity, _ChangeKMOnDis, _OnDisKinematic); }
// Separate flags say whether a value applies, so a gravity of 0 or a kinematic state of false can
// be asked for on purpose.
void OnEn_gravity::Apply(bool changeGravity, float gravity, bool changeKinematic, bool kinematic) {
    auto* body = _gameObject ? _gameObject->GetComponent<eng::Rigidbody2D>() : nullptr;
    if (!body) return;
    if (changeGravity) body->gravityScale = gravity;
    if (changeKinematic) body->SetIsKinematic(kinematic);
}

template <class B> void Up_create::Describe(B& b) {
    b.field("_gameObject", &Up_create::_gameObject)
        .field("_parent", &Up_create::_parent)
        .field("_time", &Up_create::_time);
}
ENG_COMPONENT(Up_create)
void Up_create::OnEnable() {
    Restart(*this, "_IE", Poll(_time, [this] {
        if (_gameObject) CopyAt(*_gameObject, transform().position(), _parent.get());
        return true;
    }));
}

template <class B> void OnEn_createObject::Describe(B& b) {
    b.field("_gameObject", &OnEn_createObject::_gameObject)
        .field("_position", &OnEn_createObject::_position)
        .field("_scale", &OnEn_createObject::_scale);
}
ENG_COMPONENT(OnEn_createObject)
void OnEn_createObject::Start() { OwnIfEmpty(_position, *this); }
void OnEn_createObject::OnEnable() {
    GameObject* at = OwnIfEmpty(_position, *this);
    if (!_gameObject) return;
    // The copy is made a child of this object first and scaled afterwards, so _scale holds
    // relative to this object whatever the re-parenting did to the local scale.
    if (GameObject* copy = CopyAt(*_gameObject, at->transform().position(), gameObject()))
        copy->transform().SetLocalScale(_scale);
}

template <class B> void watingToDestroySelf::Describe(B& b) {
    b.field("_watingTime", &watingToDestroySelf::_watingTime);
}
ENG_COMPONENT(watingToDestroySelf)
void watingToDestroySelf::Start() {
    // The object is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. A captured `this` would live in the temporary lambda, which is gone by the time the
    // wait ends.
    StartRoutine("_IE", [](watingToDestroySelf* self) -> eng::Routine {
        co_await eng::WaitForSeconds{self->_watingTime};
        eng::Destroy(self->gameObject());
    }(this));
}
