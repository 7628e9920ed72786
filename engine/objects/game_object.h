#pragma once
// Scene objects: named, tagged nodes of a tree, each with a transform and
// components in declaration order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/object_memory.h"
#include "engine/objects/transform.h"

namespace eng {

class Component;
class GameObject;
class Scene;
struct TypeInfo;

// Child and component lists live beside the objects of the load that made
// them, so a walk down the tree stays in the same memory.
using ObjectList = std::vector<std::unique_ptr<GameObject>, ObjectAllocator<std::unique_ptr<GameObject>>>;
using ComponentList = std::vector<std::unique_ptr<Component>, ObjectAllocator<std::unique_ptr<Component>>>;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    ENG_OBJECT_MEMORY
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an active object: under `parent`, else at the root of the
    // active scene. Components added to it wake at once.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const ObjectList& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Re-parents; with worldPositionStays the world position, rotation and
    // scale are kept, else the local values are. nullptr moves to the root.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject* ancestor) const;
    GameObject* root();
    // Child by name or slash path ("a/b/c"), inactive children included.
    GameObject* FindChild(std::string_view nameOrPath) const;
    // "root/child/grandchild"
    std::string Path() const;
    Scene* scene() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Components
    template <class T> T* AddComponent();
    Component* AddComponent(const std::string& typeName);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth first over this object and its descendants.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const ComponentList& components() const { return components_; }
    // Calls a registered method by name on every component that has it.
    void SendMessage(std::string_view method);

    // Scene-wide queries over loaded scenes, in tree order.
    // Active objects only; a slash path is matched from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    // Every root of the loaded scenes, persistent ones first.
    static void ForEachRoot(const std::function<void(GameObject*)>& fn);

    const LifeToken& Life() const { return life_; }
    bool destroyed() const { return destroyed_; }
    Handle<GameObject> handle() { return Handle<GameObject>(this); }

private:
    friend class World;
    friend class Component;
    friend class ObjectBuilder;

    Component* AttachComponent(std::unique_ptr<Component> c, const TypeInfo* type);
    Component* FindComponent(std::type_index type, bool (*is)(const Component*)) const;
    // Switched on itself, not destroyed, and under an active parent (or a
    // root of a scene): what activeInHierarchy should read.
    bool ShouldBeActive() const;
    void RefreshActive();  // recomputes activeInHierarchy down the tree
    void SetActiveInHierarchy(bool active);

    Transform transform_{this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    bool tearingDown_ = false;  // its destroy hooks are running
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    ObjectList children_;
    ComponentList components_;
    LifeToken life_ = std::allocate_shared<char>(ObjectAllocator<char>{}, 0);
};

template <class T> T* GameObject::FindObjectOfType(bool includeInactive) {
    T* hit = nullptr;
    ForEachRoot([&](GameObject* r) {
        if (!hit && !r->destroyed_) hit = r->GetComponentInChildren<T>(includeInactive);
    });
    return hit;
}

template <class T> T* Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : nullptr; }

template <class T> T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AttachComponent(std::make_unique<T>(), TypeOf<T>()));
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
        for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace eng
