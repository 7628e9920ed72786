#pragma once
// What every scene change does: the player stands, the scene's "black2"
// covers the screen, and the loading scene opens the manager's next scene.
#include <optional>
#include <string>

namespace eng {
class GameObject;
}
class gameManager;

namespace scene_change {

void PlayStand(eng::GameObject* player);
void Cover(eng::GameObject* black2);
// Sets the manager's next scene and, when given, the door the player comes
// through; then loads "load".
void OpenLoading(gameManager* gm, const std::string& scene, std::optional<int> door);

}  // namespace scene_change
