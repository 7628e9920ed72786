#pragma once
// Scene files (YAML): object trees with components and authored fields.
// Templates use the same format. Parsing checks names (component types,
// field names); building reads values and resolves references.
//
//   objects:
//     - name: door
//       tag: Player            # optional
//       layer: 0               # index or name
//       active: false          # optional
//       position: [1, 2, 0]    # local
//       rotation: [0, 0, 90]   # Euler degrees, or one angle about z
//       scale: [1, 1, 1]
//       components:
//         - Door: { _doorNum: 2, _arrow: door/arrow, enabled: true }
//       children: [ { name: arrow } ]
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/yaml.h"

#include "engine/objects/game_object.h"

namespace eng {

struct TypeInfo;

struct SceneFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ComponentDesc {
    const TypeInfo* type = nullptr;
    Yaml fields;  // a map, or null
    bool enabled = true;
    int line = 0;
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    int line = 0;
};

struct SceneDesc {
    std::string file;
    std::vector<ObjectDesc> roots;
};

// Throw SceneFileError naming the file (and line, object path, field).
std::shared_ptr<SceneDesc> ParseSceneFile(const std::string& path);
std::shared_ptr<SceneDesc> ParseSceneText(const std::string& text, const std::string& fileName);
// Detached, not yet awake: the caller attaches the roots.
std::vector<std::unique_ptr<GameObject>> BuildObjects(const SceneDesc& desc);

// Holds Scenes::PreparedCameraSize() at the camera of scene `name`
// (described by `desc`) while it lives.
class PreparingScene {
public:
    PreparingScene(const std::string& name, const SceneDesc& desc);
    ~PreparingScene();
    PreparingScene(const PreparingScene&) = delete;
    PreparingScene& operator=(const PreparingScene&) = delete;

private:
    std::optional<float> before_;
};

// A deep copy, detached; references inside the copied tree point into it.
std::unique_ptr<GameObject> CloneTree(const GameObject& original);

// Layer names for scene files ("Default" is 0).
int LayerFromName(const std::string& name);  // -1 when unknown
void SetLayerName(int layer, std::string name);
const std::string& LayerName(int layer);

}  // namespace eng
