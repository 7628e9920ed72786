/*
 * Moves the main camera to a puzzle's place on enable and back on disable, and keeps the one
 * prompt row that matches the current input style switched on.
 */
#include "game/puzzles/close_up_camera.h"

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"

ENG_COMPONENT(closeUpCamera)

void closeUpCamera::OnEnable() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    camera_ = cam->gameObject()->handle();
    eng::Transform& t = cam->gameObject()->transform();
    back_ = t.position();
    // Only x and y change; keeping z leaves the camera's depth as it was.
    t.SetPosition({_position.x, _position.y, back_.z});
}

void closeUpCamera::OnDisable() {
    if (camera_) camera_->transform().SetPosition(back_);
    camera_ = {};
}

ENG_COMPONENT(closeUpPrompts)

void closeUpPrompts::Update() {
    gameManager* gm = gameManager::Ins();
    const bool keys = gm && gm->KeyboardInUse(), pad = !keys && gm && gm->_ControlType == 1;
    for (auto [row, on] : {std::pair{&_keys, keys}, {&_pad, pad}, {&_touch, !keys && !pad}})
        if (*row && (*row)->activeSelf() != on) (*row)->SetActive(on);
}
