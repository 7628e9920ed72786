/*
 * Runs four independent scene behaviours through the engine's callbacks. The platforms compare
 * their heights with the machine's on a timer started in OnEnable, while the camera follower, the
 * oil can's return and the marker work frame by frame. They hold no common state and meet only in
 * the scene's objects, such as a camera that one moves and another measures from.
 */
#include "game/puzzles/boss_fight/tower.h"

#include <cmath>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/physics/collider2d.h"
#include "engine/routines/time.h"
#include "game/components/component_helpers.h"

template <class B> void sc65_platform::Describe(B& b) { b.field("_machine", &sc65_platform::_machine); }
ENG_COMPONENT(sc65_platform)

void sc65_platform::OnEnable() {
    _machine = eng::GameObject::Find("065_machine");
    components::Restart(*this, "_IE", _IE());
}

eng::Routine sc65_platform::_IE() {
    for (;;) {
        Refresh();
        co_await eng::WaitForSeconds{kInterval};
    }
}

void sc65_platform::Refresh() {
    if (!_machine) return;
    float machineY = _machine->transform().position().y;
    for (auto& platform : gameObject()->children()) {
        eng::GameObject* box = platform->GetChild(0);
        auto* collider = box ? box->GetComponent<eng::BoxCollider2D>() : nullptr;
        // The collider sits on the platform's first child, but the height compared is the
        // platform's own. At equal heights it is off.
        if (collider) collider->SetEnabled(machineY > platform->transform().position().y);
    }
}

template <class B> void sc65_cameraMove1::Describe(B& b) {
    b.field("_camera", &sc65_cameraMove1::_camera)
        .field("_machine", &sc65_cameraMove1::_machine)
        .field("_position", &sc65_cameraMove1::_position);
}
ENG_COMPONENT(sc65_cameraMove1)

void sc65_cameraMove1::OnEnable() {
    if (_machine) _position = _machine->transform().position().y;
}

void sc65_cameraMove1::Update() {
    if (!_camera || !_machine) return;
    // A tenth of the way each 1/60 s frame, whatever the display's rate.
    eng::Vec3 at = _camera->transform().position();
    // The power makes the step depend on elapsed time: 1/60 s gives 1 - 0.9 = 0.1, and 1/30 s
    // gives 1 - 0.81 = 0.19, the same as two short frames.
    float share = 1 - std::pow(0.9f, eng::Time::deltaTime * 60);
    at.y += (_machine->transform().position().y - at.y) * share;
    _camera->transform().SetPosition(at);
}

template <class B> void sc65_oilcanReturn::Describe(B& b) {
    b.field("_oilcan", &sc65_oilcanReturn::_oilcan).field("_time", &sc65_oilcanReturn::_time);
}
ENG_COMPONENT(sc65_oilcanReturn)

void sc65_oilcanReturn::Update() {
    if (!_oilcan || _oilcan->activeSelf()) {
        // Zeroed while the can is out, so each absence is timed from its start.
        gone_ = 0;
        return;
    }
    gone_ += eng::Time::deltaTime;
    if (gone_ >= _time) _oilcan->SetActive(true);
}

template <class B> void sc65_aboveMarker::Describe(B& b) {
    b.field("_target", &sc65_aboveMarker::_target)
        .field("_camera", &sc65_aboveMarker::_camera)
        .field("_edge", &sc65_aboveMarker::_edge);
}
ENG_COMPONENT(sc65_aboveMarker)

void sc65_aboveMarker::LateUpdate() {
    eng::GameObject* pointer = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    if (!pointer || !_target || !_camera) return;
    eng::Vec3 target = _target->transform().position(), camera = _camera->transform().position();
    // The extra 1 hides the pointer until the target is clearly past it: with the camera at 10 and
    // an edge of 4.2, the pointer stands at 14.2 but shows only above 15.2.
    bool above = target.y > camera.y + _edge + 1;
    if (pointer->activeSelf() != above) pointer->SetActive(above);
    if (above) transform().SetPosition({target.x, camera.y + _edge, transform().position().z});
}
