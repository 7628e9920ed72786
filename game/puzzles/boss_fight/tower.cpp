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
        gone_ = 0;
        return;
    }
    gone_ += eng::Time::deltaTime;
    if (gone_ >= _time) _oilcan->SetActive(true);
}
