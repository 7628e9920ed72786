#pragma once
// Scenes: trees of objects loaded from scene files listed in the scene
// catalogue. A load replaces the loaded scenes (objects marked persistent
// survive) or adds one; loads happen at the end of the frame that asks.
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/resources.h"
#include "engine/routines/routine.h"

namespace eng {

enum class LoadMode { Single, Additive };

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // True while a replacing load (or quit) tears this scene down: its
    // objects' disable and destroy hooks run then and can ask this to tell
    // leaving the scene from being switched off in play.
    bool unloading() const { return unloading_; }
    const ObjectList& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    bool unloading_ = false;
    ObjectList roots_;
};

class Scenes {
public:
    // The build list, read from settings/scenes.yaml under the assets folder:
    // scene paths under scenes/, whose last part is the scene's name
    // ("gameManager/gameManager" is the scene "gameManager").
    static void LoadCatalogue();
    // Further named lists of settings/scenes.yaml that LoadCatalogue appends
    // to `scenes:`, in this order (an edition's own scenes, say).
    static void SetCatalogueParts(std::vector<std::string> parts);
    static void SetCatalogue(std::vector<std::string> paths);
    static const std::vector<std::string>& Catalogue();  // the names
    static int BuildIndexOf(const std::string& name);    // -1 when absent
    static std::string ScenePath(const std::string& name);

    // Deferred to the end of this frame. A name outside the catalogue logs
    // an error and leaves the current scene running. A load asked for by a
    // scene that is being unloaded (from its objects' disable or destroy
    // hooks) is dropped with a warning, so leaving a scene cannot start a
    // second change.
    static void Load(const std::string& name, LoadMode mode = LoadMode::Single);
    static void Load(int buildIndex, LoadMode mode = LoadMode::Single);
    // Completes on a later frame; co_await it in a routine.
    static AsyncOp LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    // Loads a scene file right now (tests, tools); false on error (logged).
    static bool LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

    // Starts decoding the pictures a scene names (in its file and in the
    // animation and template files it names) off the main thread, so that
    // loading it later is quick. A name outside the catalogue is ignored.
    // For the scene loaded next, they are also made ready to draw.
    static void Prefetch(const std::string& name, PrefetchFor use = PrefetchFor::Later);

    // The half height a scene's main camera will have once the game has
    // fitted it (the file's size otherwise): (scene, camera object, size in
    // the file) -> size.
    using CameraSizeRule = std::function<float(const std::string&, const std::string&, float)>;
    static void SetCameraSizeRule(CameraSizeRule rule);
    // While a scene's pictures are prefetched or its objects built: the
    // half height of its main camera, as the rule makes it, so the pictures
    // are rasterised for the view they are drawn in from the first frame on;
    // none otherwise (or when its file has no main camera).
    static std::optional<float> PreparedCameraSize();

    static Scene* ActiveScene();
    // Whether a replacing load or quit is tearing scenes down right now.
    static bool isUnloading();
    static std::vector<Scene*> LoadedScenes();  // without the persistent one
    // Called after each load with the new scene and the mode.
    static int OnSceneLoaded(std::function<void(Scene&, LoadMode)> fn);
    // Called during each load once the new scene's objects exist (and a
    // replacing load has unloaded the others), before any of them wakes:
    // for state that must be fresh when the scene's own hooks run.
    static int OnSceneWaking(std::function<void(Scene&, LoadMode)> fn);
    // Called when a load is asked for (and accepted), with the scene's name.
    static int OnLoadRequested(std::function<void(const std::string&)> fn);
    // Called when a load asked for with Load or LoadAsync fails (not in the
    // catalogue, or its file does not load), with the scene's name.
    static int OnLoadFailed(std::function<void(const std::string&)> fn);
    static void RemoveSceneLoaded(int id);  // removes any of these kinds
};

// Objects of the persistent pseudo-scene survive every load.
void DontDestroyOnLoad(GameObject* go);

// Destroy at the end of the frame, or after `delay` game seconds.
void Destroy(GameObject* go, float delay = 0);
void Destroy(Component* c, float delay = 0);
// Tears down now (hooks, handles empty); memory goes at the end of the frame.
void DestroyNow(GameObject* go);

}  // namespace eng
