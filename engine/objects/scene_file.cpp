/*
 * Reads YAML scene files into descriptions, builds object trees from those and clones live trees.
 * Parsing checks structure, component types and field names, and throws SceneFileError with the
 * file and line; component field values, apart from enabled, are read later, while building.
 * Building makes the whole tree before it runs deferred work, so a reference by path can reach an
 * object written further down. Cloning likewise copies the whole tree before it redirects
 * references to the copies. Both return trees that are not yet attached to the world. The layer
 * name table at the top serves the parser.
 */
#include "engine/objects/scene_file.h"

#include <array>

#include "engine/objects/registry.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace eng {

// ---- layers -----------------------------------------------------------

namespace {
// Slots without a name, such as 3, stay empty and can still be used by number.
std::array<std::string, 32>& Layers() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

// Empty slots are skipped, so an empty name gives -1 instead of the first unnamed layer. If two
// layers share a name, the lower index wins.
int LayerFromName(const std::string& name) {
    for (int i = 0; i < 32; ++i)
        if (!Layers()[i].empty() && Layers()[i] == name) return i;
    return -1;
}

// An index outside 0 to 31 is ignored without a message.
void SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Layers()[layer] = std::move(name);
}

// The reference points into the table, so a later SetLayerName for the same layer changes the text
// the caller sees.
const std::string& LayerName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Layers()[layer] : none;
}

// ---- parsing ----------------------------------------------------------

namespace {

// Holds nothing but the file name for messages; results go into the descriptions passed in, so the
// recursion shares no changing state.
struct Parser {
    std::string file;

    // Gives messages like "a.yaml:12: object 'Canvas/Button': unknown key 'x'". The line is left
    // out when the node has none, and the object part when no path is known yet.
    [[noreturn]] void Fail(const Yaml& at, const std::string& path, const std::string& msg) const {
        std::string where = file;
        if (at.line() > 0) where += ":" + std::to_string(at.line());
        throw SceneFileError(where + ": " + (path.empty() ? "" : "object '" + path + "': ") + msg);
    }

    // minCount lets a file write fewer than three numbers: two for position and scale, one for
    // rotation.
    Vec3 Vec(const Yaml& n, const std::string& path, const char* key, int minCount) const {
        try {
            return detail::ReadVec(n, minCount, 3);
        } catch (const FieldError& e) {
            Fail(n, path, std::string(key) + ": " + e.what());
        }
    }

    void Object(const Yaml& n, const std::string& parentPath, ObjectDesc& out) const {
        if (!n.IsMap()) Fail(n, parentPath, "an object must be a map with at least a name");
        out.line = n.line();
        // Fetched ahead of the loop because the path in every later message needs it, wherever the
        // name stands in the map.
        Yaml name = n["name"];
        if (!name || !name.IsScalar()) Fail(n, parentPath, "an object needs a name");
        out.name = name.Scalar();
        std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        for (auto it : n) {
            std::string key = it.first.Scalar();
            const Yaml& v = it.second;
            if (key == "name") continue;
            if (key == "tag") out.tag = v.Scalar();
            else if (key == "layer") {
                // Names are tried before numbers: "UI" gives 5, while "12" matches no default name
                // and is read as the number 12. A layer renamed to "12" would win over that
                // number.
                int layer = LayerFromName(v.Scalar());
                if (layer < 0) {
                    try {
                        layer = detail::ReadInt(v);
                    } catch (const FieldError&) {
                        Fail(v, path, "unknown layer '" + v.Scalar() + "'");
                    }
                }
                // Needed for numbers, since -1 or 32 reads well as an integer but has no slot in
                // the table.
                if (layer < 0 || layer > 31) Fail(v, path, "layer must be 0 to 31");
                out.layer = layer;
            } else if (key == "active") {
                try {
                    out.active = detail::ReadBool(v);
                } catch (const FieldError& e) {
                    Fail(v, path, std::string("active: ") + e.what());
                }
            } else if (key == "position") out.position = Vec(v, path, "position", 2);
            else if (key == "rotation") out.rotation = Quat::Euler(Vec(v, path, "rotation", 1));
            else if (key == "scale") out.scale = Vec(v, path, "scale", 2);
            else if (key == "components") Components(v, path, out);
            else if (key == "children") {
                if (!v.IsSequence()) Fail(v, path, "children must be a list");
                // Sized once up front, so the element each recursive call fills does not move
                // while it is being written.
                out.children.resize(v.size());
                for (size_t i = 0; i < v.size(); ++i) Object(v[i], path, out.children[i]);
            } else {
                Fail(it.first, path, "unknown key '" + key + "'");
            }
        }
        // A flat scale such as [2, 3] that left z at 0 becomes (2, 3, 1), so the object keeps its
        // depth. An explicit [2, 3, 0] has three entries and keeps its 0.
        if (out.scale.z == 0 && n["scale"] && n["scale"].size() == 2) out.scale.z = 1;
    }

    void Components(const Yaml& list, const std::string& path, ObjectDesc& out) const {
        if (!list.IsSequence()) Fail(list, path, "components must be a list");
        out.components.reserve(list.size());
        for (Yaml entry : list) {
            ComponentDesc c;
            c.line = entry.line();
            std::string typeName;
            // A bare type name leaves fields undefined, and "Type:" with nothing after it gives
            // null; both mean a component with its default values.
            if (entry.IsScalar()) {
                typeName = entry.Scalar();
            } else if (entry.IsMap() && entry.size() == 1) {
                typeName = entry.KeyAt(0).Scalar();
                c.fields = entry.ValueAt(0);
            } else {
                Fail(entry, path, "a component is written as 'Type' or 'Type: { field: value }'");
            }
            c.type = Registry::Find(typeName);
            if (!c.type) Fail(entry, path, "unknown component type '" + typeName + "'");
            if (c.fields.IsDefined() && !c.fields.IsNull()) {
                if (!c.fields.IsMap()) Fail(entry, path, typeName + ": fields must be a map");
                for (auto f : c.fields) {
                    std::string field = f.first.Scalar();
                    // Reserved for the component's own switch and handled before the field lookup,
                    // so a registered field with this name could not be set from a file.
                    if (field == "enabled") {
                        try {
                            c.enabled = detail::ReadBool(f.second);
                        } catch (const FieldError& e) {
                            Fail(f.second, path, typeName + ".enabled: " + e.what());
                        }
                        continue;
                    }
                    // Only the name is checked here. ObjectBuilder::Make relies on it, as it uses
                    // the lookup result without testing it.
                    if (!c.type->FindField(field))
                        Fail(f.first, path, "component " + typeName + " has no field '" + field + "'");
                }
            }
            out.components.push_back(std::move(c));
        }
    }
};

}  // namespace

// Empty text and an empty objects key both give a description with no roots, not an error. YAML
// syntax errors are rethrown as SceneFileError, so callers see one kind of failure.
std::shared_ptr<SceneDesc> ParseSceneText(const std::string& text, const std::string& fileName) {
    Parser p{fileName};
    Yaml root;
    try {
        root = Yaml::Parse(text);
    } catch (const YamlError& e) {
        throw SceneFileError(fileName + ":" + std::to_string(e.line) + ": " + e.what());
    }
    auto desc = std::make_shared<SceneDesc>();
    desc->file = fileName;
    if (root.IsNull()) return desc;  // an empty scene
    if (!root.IsMap()) p.Fail(root, "", "a scene file is a map with a list of objects");
    // Refuses unknown top-level keys, so a misspelt "objects" is an error and not a silently empty
    // scene.
    for (auto it : root) {
        if (it.first.Scalar() != "objects") p.Fail(it.first, "", "unknown key '" + it.first.Scalar() + "'");
    }
    Yaml objects = root["objects"];
    if (!objects || objects.IsNull()) return desc;
    if (!objects.IsSequence()) p.Fail(objects, "", "objects must be a list");
    desc->roots.resize(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) p.Object(objects[i], "", desc->roots[i]);
    return desc;
}

std::shared_ptr<SceneDesc> ParseSceneFile(const std::string& path) {
    std::string error;
    auto text = Files::ReadAll(path, &error);
    if (!text) throw SceneFileError(error);
    return ParseSceneText(*text, path);
}

// ---- building ---------------------------------------------------------

class ObjectBuilder : public FieldReader {
public:
    // Keeps a reference, so the description must outlive the builder.
    explicit ObjectBuilder(const SceneDesc& d) : desc_(d) {}

    std::vector<std::unique_ptr<GameObject>> Build() {
        std::vector<std::unique_ptr<GameObject>> roots;
        for (auto& od : desc_.roots) roots.push_back(Make(od, nullptr));
        // Resolve searches this list, so it works only from deferred functions, once all roots
        // exist. The pointer is to a local and means nothing after Build returns.
        roots_ = &roots;
        // A deferred function must not call Defer, since growing the vector would invalidate this
        // loop.
        for (auto& d : deferred_) {
            // Restores the place that asked for the deferral, so a failure names that field and
            // not the last one read.
            site_ = d.site;
            try {
                d.fn();
            } catch (const FieldError& e) {
                Fail(e);
            }
        }
        return roots;
    }

    // Right only while a component's fields are being read. By the time deferred functions run it
    // is the last object made, so they must capture the one they need.
    GameObject* Self() override { return self_; }
    void Defer(std::function<void()> fn) override { deferred_.push_back({site_, std::move(fn)}); }
    // "/Canvas/Button" and "Canvas/Button" mean the same: find a root named Canvas, then ask it
    // for "Button". When roots share a name, a miss in one moves on to the next.
    GameObject* Resolve(const std::string& path) override {
        std::string_view p = path;
        if (!p.empty() && p.front() == '/') p.remove_prefix(1);
        size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        for (auto& r : *roots_) {
            if (r->name != first) continue;
            if (slash == std::string_view::npos) return r.get();
            if (GameObject* hit = r->FindChild(p.substr(slash + 1))) return hit;
        }
        return nullptr;
    }

private:
    // Makes one object, reads its components, then recurses into the children. Since the children
    // come last, they may overwrite self_ and site_ without disturbing this object's reads.
    std::unique_ptr<GameObject> Make(const ObjectDesc& od, GameObject* parent) {
        auto go = std::make_unique<GameObject>(od.name);
        go->tag = od.tag;
        go->layer = od.layer;
        go->activeSelf_ = od.active;
        go->parent_ = parent;
        Transform& t = go->transform();
        t.SetLocalPosition(od.position);
        t.SetLocalRotation(od.rotation);
        t.SetLocalScale(od.scale);
        self_ = go.get();
        go->components_.reserve(od.components.size());
        go->children_.reserve(od.children.size());
        for (auto& cd : od.components) {
            Component* c = go->AttachComponent(cd.type->create(), cd.type);
            c->enabled_ = cd.enabled;
            if (!cd.fields.IsDefined() || cd.fields.IsNull()) continue;
            for (auto f : cd.fields) {
                const std::string& name = f.first.Scalar();
                if (name == "enabled") continue;
                const FieldInfo* fi = cd.type->FindField(name);
                // Set before the read, because both Fail and Defer take the current place from it.
                site_ = {f.first.line(), go.get(), cd.type, fi};
                try {
                    fi->read(*c, f.second, *this);
                } catch (const FieldError& e) {
                    Fail(e);
                }
            }
        }
        for (auto& ch : od.children) go->children_.push_back(Make(ch, go.get()));
        return go;
    }

    // Where a field is read; the message is only built when it fails.
    struct Site {
        int line = 0;
        const GameObject* object = nullptr;
        const TypeInfo* type = nullptr;
        const FieldInfo* field = nullptr;
    };
    // Needs site_ to be filled in with a live object, which holds during field reads and deferred
    // calls, its only two uses.
    [[noreturn]] void Fail(const FieldError& e) const {
        throw SceneFileError(desc_.file + ":" + std::to_string(site_.line) + ": object '" + site_.object->Path() +
                             "': field " + site_.type->name + "." + site_.field->name + ": " + e.what());
    }

    // Carries its own place, as site_ has moved on to other fields by the time fn runs.
    struct Deferred {
        Site site;
        std::function<void()> fn;
    };
    const SceneDesc& desc_;
    std::vector<Deferred> deferred_;
    std::vector<std::unique_ptr<GameObject>>* roots_ = nullptr;
    GameObject* self_ = nullptr;
    Site site_;

public:
    // ---- copying live objects ----
    static std::unique_ptr<GameObject> CopyTree(const GameObject& src, GameObject* parent, ObjectMap& map,
                                                std::vector<std::pair<const Component*, Component*>>& comps) {
        auto go = std::make_unique<GameObject>(src.name);
        go->tag = src.tag;
        go->layer = src.layer;
        go->activeSelf_ = src.activeSelf_;
        go->parent_ = parent;
        go->transform().SetLocalPosition(src.transform().localPosition());
        go->transform().SetLocalRotation(src.transform().localRotation());
        go->transform().SetLocalScale(src.transform().localScale());
        // Records which copy stands for which original; CloneTree hands the finished map to the
        // fields that need redirecting.
        map[&src] = go.get();
        for (auto& c : src.components_) {
            if (c->destroyed_) continue;
            const TypeInfo* type = c->type_;
            // Without type information there is no way to create or copy the component, so it is
            // logged and left out while the rest of the tree is still copied.
            if (!type) {
                Log::Error("Instantiate: a component of '" + src.Path() +
                           "' has an unregistered type and is not copied");
                continue;
            }
            Component* copy = go->AttachComponent(type->create(), type);
            copy->enabled_ = c->enabled_;
            // Copies values as they are, so a reference into the source tree may still mean the
            // original until CloneTree remaps it.
            for (auto& f : type->fields) f.copy(*copy, *c);
            comps.emplace_back(c.get(), copy);
        }
        for (auto& ch : src.children_)
            if (!ch->destroyed_) go->children_.push_back(CopyTree(*ch, go.get(), map, comps));
        return go;
    }
};

// Throws SceneFileError at the first bad field; the objects made so far are owned by unique
// pointers and are freed on the way out.
std::vector<std::unique_ptr<GameObject>> BuildObjects(const SceneDesc& desc) {
    ObjectBuilder b(desc);
    return b.Build();
}

std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
    ObjectMap map;
    std::vector<std::pair<const Component*, Component*>> comps;
    auto copy = ObjectBuilder::CopyTree(original, nullptr, map, comps);
    // Runs after the whole copy because a root's field may refer to a child, which is not yet in
    // the map while the root's own components are copied.
    for (auto& [src, dst] : comps)
        for (auto& f : dst->type()->fields)
            if (f.remap) f.remap(*dst, map);
    return copy;
}

}  // namespace eng
