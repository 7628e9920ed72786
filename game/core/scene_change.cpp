/*
 * Poses the player, shows the cover sprite and hands the target to the manager before loading
 * "load", which reads it from there. A null object or a missing component is skipped, but "load"
 * opens even with no manager.
 */
#include "game/core/scene_change.h"

#include "engine/anim/animator.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"

namespace scene_change {

void PlayStand(eng::GameObject* player) {
    if (auto* anim = player ? player->GetComponent<eng::Animator>() : nullptr) anim->Play("stand");
}

void Cover(eng::GameObject* black2) {
    if (auto* cover = black2 ? black2->GetComponent<eng::SpriteRenderer>() : nullptr) cover->SetEnabled(true);
}

void OpenLoading(gameManager* gm, const std::string& scene, std::optional<int> door) {
    if (gm) {
        if (door) gm->_doorNum = *door;
        gm->_nexteName = scene;
    }
    eng::Scenes::Load("load");
}

}  // namespace scene_change
