/*
 * Keeps the catalogue of scenes that may be loaded and turns the static Scenes calls into requests
 * to World, which does the loading. The catalogue is filled from settings/scenes.yaml or from
 * code; queued loads by name or index look it up first, so it has to be set before them. Prefetch
 * takes another path: it searches a scene's file for asset names and hands them to Resources while
 * PreparedCameraSize gives that scene's camera size.
 */
#include "engine/objects/yaml.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_file.h"
#include "engine/objects/world.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace eng {

namespace {
// Entries are scene paths under scenes/ without the extension; a scene's
// name is its path's last part, so a scene may live in a folder of its own.
struct CatalogState {
    // Parallel lists: the same index in both is one scene, and that index is its build index.
    std::vector<std::string> names, paths;
};
CatalogState& Catalog() {
    static CatalogState c;
    return c;
}
// Further top-level keys of the settings file. LoadCatalogue appends their lists after the one
// under scenes, so they must be set before it runs and take the higher build indices.
std::vector<std::string>& Parts() {
    static std::vector<std::string> parts;
    return parts;
}
void AppendList(const Yaml& n, const std::string& key, std::vector<std::string>& names) {
    Yaml list = n[key];
    // Throws instead of skipping, and LoadCatalogue catches it, so one malformed list leaves the
    // whole catalogue empty.
    if (!list.IsSequence()) throw std::runtime_error("expected '" + key + ":' with a list of scene names");
    for (Yaml s : list) {
        if (!s.IsScalar()) throw std::runtime_error("line " + std::to_string(s.line()) + ": a scene name must be text");
        names.push_back(s.Scalar());
    }
}
// An entry that would lead outside the scenes folder is refused and left
// out, with an error naming it.
void SetEntries(std::vector<std::string> paths, const std::string& origin) {
    auto& c = Catalog();
    c.names.clear();
    c.paths.clear();
    for (auto& p : paths) {
        if (std::string why = Resources::OutsideProblem(p); !why.empty()) {
            Log::Error("scene catalogue " + origin + ": entry '" + p + "' is refused: " + why);
            continue;
        }
        // For town/square the slash is at 4 and the name starts at 5. Without a slash rfind gives
        // npos, and adding 1 wraps to 0, so the whole path is the name. This must come before p is
        // moved from.
        c.names.push_back(p.substr(p.rfind('/') + 1));
        c.paths.push_back(std::move(p));
    }
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->destroyed()) out.push_back(r.get());
    return out;
}

void Scenes::LoadCatalogue() {
    std::string path = Resources::FullPath("settings/scenes.yaml");
    try {
        Yaml n = Yaml::ParseFile(path);
        // Collected aside first: the new entries go in only once every list has been read.
        std::vector<std::string> names;
        AppendList(n, "scenes", names);
        for (const std::string& part : Parts()) AppendList(n, part, names);
        SetEntries(std::move(names), path);
    } catch (const std::exception& e) {
        Log::Error("scene catalogue " + path + " could not be read: " + e.what());
        SetEntries({}, path);
    }
}

void Scenes::SetCatalogueParts(std::vector<std::string> parts) { Parts() = std::move(parts); }

void Scenes::SetCatalogue(std::vector<std::string> paths) { SetEntries(std::move(paths), "(set in code)"); }
const std::vector<std::string>& Scenes::Catalogue() { return Catalog().names; }

// Linear search; where two folders hold scenes of the same name, the first entry is the one found.
// -1 means not listed.
int Scenes::BuildIndexOf(const std::string& name) {
    auto& c = Catalog().names;
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i] == name) return static_cast<int>(i);
    return -1;
}

// A listed name maps to its folder, square to scenes/town/square.yaml; an unlisted one is itself
// taken as the path under scenes/.
std::string Scenes::ScenePath(const std::string& name) {
    int i = BuildIndexOf(name);
    return Resources::FullPath("scenes/" + (i >= 0 ? Catalog().paths[i] : name) + ".yaml");
}

static bool CheckName(const std::string& name) {
    if (Scenes::BuildIndexOf(name) >= 0) return true;
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene catalogue");
    World::Get().NotifyLoadFailed(name);
    return false;
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    if (CheckName(name)) World::Get().RequestLoad({name, mode, nullptr, Time::frameCount});
}

void Scenes::Load(int buildIndex, LoadMode mode) {
    auto& c = Catalog().names;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(c.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: the catalogue has " +
                   std::to_string(c.size()) + " scenes");
        return;
    }
    Load(c[buildIndex], mode);
}

namespace {
// Every text value of a file that names a prefetchable asset; values that
// name another YAML asset (an animation, a template) are searched too.
void CollectAssets(const Yaml& n, std::vector<std::string>& out, int depth) {
    if (n.IsScalar()) {
        const std::string& v = n.Scalar();
        // Cheap test first: a value without a slash, or longer than 200 bytes, is not taken for an
        // asset path and never reaches the file system.
        if (v.find('/') == std::string::npos || v.size() > 200) return;
        if (Resources::CanPrefetch(v)) {
            // The depth counts files, not nesting within one. Prefetch starts with 1, so the YAML
            // files a scene names are searched at 0, and what those name in turn is not opened;
            // this also ends the search when two files name each other.
            out.push_back(v);
        } else if (depth > 0 && Resources::OutsideProblem(v).empty()) {
            std::string file = Resources::FullPath(v + ".yaml");
            if (!std::filesystem::is_regular_file(file)) return;
            try {
                CollectAssets(Yaml::ParseFile(file), out, depth - 1);
            } catch (const std::exception&) {
                // Its own load reports what is wrong with it.
            }
        }
        return;
    }
    for (Yaml item : n) CollectAssets(item, out, depth);
}
}  // namespace

namespace {
Scenes::CameraSizeRule& SizeRule() {
    static Scenes::CameraSizeRule rule;
    return rule;
}
// Empty unless a PreparingScene is alive and its scene has a main camera.
std::optional<float>& Prepared() {
    static std::optional<float> size;
    return size;
}
// The first object tagged MainCamera with a Camera, depth first, as the
// load's objects will have it.
std::optional<float> MainCameraSize(const std::string& scene, const std::vector<ObjectDesc>& objects) {
    for (const ObjectDesc& o : objects) {
        if (o.tag == "MainCamera")
            for (const ComponentDesc& c : o.components) {
                if (!c.type || c.type->name != "Camera") continue;
                float size = 5;  // the camera's own default
                if (Yaml v = c.fields.IsMap() ? c.fields["orthographicSize"] : Yaml(); v.IsScalar())
                    size = std::strtof(v.Scalar().c_str(), nullptr);
                return SizeRule() ? SizeRule()(scene, o.name, size) : size;
            }
        // Tests whether a size was found, not its value, so a size of 0 also ends the search.
        if (auto size = MainCameraSize(scene, o.children)) return size;
    }
    return std::nullopt;
}
}  // namespace

void Scenes::SetCameraSizeRule(CameraSizeRule rule) { SizeRule() = std::move(rule); }
std::optional<float> Scenes::PreparedCameraSize() { return Prepared(); }

// The former size is saved before the body overwrites it, so nested scopes give back the outer
// scene's size as they end.
PreparingScene::PreparingScene(const std::string& name, const SceneDesc& desc) : before_(Prepared()) {
    Prepared() = MainCameraSize(name, desc.roots);
}
PreparingScene::~PreparingScene() { Prepared() = before_; }

void Scenes::Prefetch(const std::string& name, PrefetchFor use) {
    if (BuildIndexOf(name) < 0) return;
    std::vector<std::string> assets;
    std::shared_ptr<SceneDesc> desc;
    try {
        CollectAssets(Yaml::ParseFile(ScenePath(name)), assets, 1);
        desc = ParseSceneFile(ScenePath(name));
    } catch (const std::exception&) {
        return;  // the load itself will report it
    }
    // unique drops only neighbouring duplicates, hence the sort: b/x, a/y, b/x becomes a/y, b/x.
    std::sort(assets.begin(), assets.end());
    assets.erase(std::unique(assets.begin(), assets.end()), assets.end());
    // Has to stay alive through the loop, since its destructor puts the former camera size back.
    PreparingScene preparing(name, *desc);  // decoded for the scene's own camera
    for (auto& a : assets) Resources::Prefetch(a, use);
}

AsyncOp Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!CheckName(name)) {
        // The caller gets an operation already finished with an error, not a null one.
        op->Complete("scene '" + name + "' is not in the scene catalogue");
        return op;
    }
    World::Get().RequestLoad({name, mode, op, Time::frameCount});
    return op;
}

bool Scenes::LoadNow(const std::string& name, LoadMode mode) { return World::Get().LoadSceneNow(name, mode); }

Scene* Scenes::ActiveScene() { return World::Get().active(); }
bool Scenes::isUnloading() { return World::Get().unloading(); }

// The pointers stay owned by World; the persistent scene is kept apart from this list and is not
// among them.
std::vector<Scene*> Scenes::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : World::Get().scenes()) out.push_back(s.get());
    return out;
}

int Scenes::OnSceneLoaded(std::function<void(Scene&, LoadMode)> fn) {
    return World::Get().AddSceneLoaded(std::move(fn));
}
int Scenes::OnSceneWaking(std::function<void(Scene&, LoadMode)> fn) {
    return World::Get().AddSceneWaking(std::move(fn));
}
int Scenes::OnLoadRequested(std::function<void(const std::string&)> fn) {
    return World::Get().AddLoadRequested(std::move(fn));
}

int Scenes::OnLoadFailed(std::function<void(const std::string&)> fn) {
    return World::Get().AddLoadFailed(std::move(fn));
}
void Scenes::RemoveSceneLoaded(int id) { World::Get().RemoveSceneLoaded(id); }

}  // namespace eng
