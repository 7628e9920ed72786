#include "game/core/game_manager.h"

// The manager's life, game-state table, lookups and per-frame work. Its
// registration and what it hands to the floors above the core (keys,
// saves, language, windows) are in game/app/game_manager_*.cpp.
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/platform/system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

// ---- life -------------------------------------------------------------------

void gameManager::Awake() {
    ins = this;
    _banshu = false;
    // Pictures of the next room are made for the camera FitCamera will give it.
    eng::Scenes::SetCameraSizeRule([](const std::string& scene, const std::string& camera, float size) {
        return camera == "Main Camera" ? FittedCameraSize(scene, size) : size;
    });
}

void gameManager::OnApplicationPause(bool paused) {
    if (paused && quiteWindow) quiteWindow->SetActive(false);
}

// ---- the game-state table ---------------------------------------------------

void gameManager::_GM() {
    std::vector<int> fresh(kTableSize, 0);
    for (auto [index, value] : kInitialTable) fresh[index] = value;
    _sceneManager[0] = std::move(fresh);
}

// Zeroes every entry, including those that _GM starts at other values.
void gameManager::_delete() { std::fill(table().begin(), table().end(), 0); }

std::string gameManager::TableKey(int index) { return "_sceneManager[0][" + std::to_string(index) + "]"; }

// ---- lookups ------------------------------------------------------------------

gameManager* gameManager::FindByName(eng::Handle<eng::GameObject>& holder) {
    holder = eng::GameObject::Find("gameManager");
    return Of(holder);
}

gameManager* gameManager::Of(const eng::Handle<eng::GameObject>& holder) {
    return holder ? holder->GetComponent<gameManager>() : nullptr;
}

std::string gameManager::ActiveSceneName() {
    eng::Scene* s = eng::Scenes::ActiveScene();
    return s ? s->name() : std::string();
}

// The platforms that draw their own cursor: the desktop players. Asked
// every frame, so found out once.
bool gameManager::IsDesktop() {
    static const bool desktop = [] {
        std::string p = eng::System::Platform();
        return p == "Windows" || p == "macOS" || p == "Linux";
    }();
    return desktop;
}

// ---- every frame ----------------------------------------------------------------

void gameManager::Update() {
    GlobalKeys();
    if (gameUI) gameUI->SetActive(PauseOffered() && !_pauseOn);
    // The item bar belongs to the rooms, as the pause button does.
    if (eng::GameObject* bar = gameObject()->FindChild("items"); bar && bar->activeSelf() != PauseOffered())
        bar->SetActive(PauseOffered());
    FitCamera();
    // A desktop player with a mouse always sees a cursor: ours while the
    // mouse is the input style, the system's until the first click picks it.
    // A touch screen shows neither while fingers are what the player uses.
    const bool systemCursor = _ControlType == 2 && !touchInUse_;
    if (IsDesktop() && eng::Screen::cursorVisible() != systemCursor) eng::Screen::SetCursorVisible(systemCursor);
}

void gameManager::FitCamera() {
    if (!_Camera) {
        eng::GameObject* go = eng::GameObject::Find("Main Camera");
        _Camera = go ? go->GetComponent<eng::Camera>() : nullptr;
    }
    if (_Camera) _Camera->orthographicSize = FittedCameraSize(ActiveSceneName(), _Camera->orthographicSize.value());
}

float gameManager::FittedCameraSize(const std::string& scene, float size) {
    int h = eng::Screen::height(), w = eng::Screen::width();
    if (w <= h || w <= 0) return size;  // a portrait or empty screen has no fitting
    double ratio = static_cast<double>(h) / w;
    double fit = static_cast<double>(h) / (w - h);
    if (ratio >= 0.57) return static_cast<float>(fit + 3.7135);
    return scene == "35_2" ? static_cast<float>(fit + 5) : 5.0f;
}
