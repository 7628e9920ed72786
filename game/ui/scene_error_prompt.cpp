/*
 * Tells the player through the pop-up when a scene fails to load.
 */
#include "game/ui/scene_error_prompt.h"

#include <string>

#include "engine/objects/scene.h"
#include "game/core/game_manager.h"
#include "game/ui/pop_up_window.h"

namespace scene_error_prompt {

void Install() {
    static int listener = -1;
    // A repeated Install replaces the earlier listener, so one failure does not ask twice.
    if (listener >= 0) eng::Scenes::RemoveSceneLoaded(listener);
    listener = eng::Scenes::OnLoadFailed([](const std::string&) {
        gameManager* gm = gameManager::Ins();
        // Confirm gets an empty lambda, not nullptr, because PointClick closes the window only for
        // an answer that has a callback.
        popUpWindow::Show(
            gm ? gm->_language : 1, PopType::SceneLoadFailed, [] {}, nullptr);
    });
}

}  // namespace scene_error_prompt
