#include "game/puzzles/close_up_camera.h"

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/render/camera.h"

ENG_COMPONENT(closeUpCamera)

void closeUpCamera::OnEnable() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    camera_ = cam->gameObject()->handle();
    eng::Transform& t = cam->gameObject()->transform();
    back_ = t.position();
    t.SetPosition({_position.x, _position.y, back_.z});
}

void closeUpCamera::OnDisable() {
    if (camera_) camera_->transform().SetPosition(back_);
    camera_ = {};
}
