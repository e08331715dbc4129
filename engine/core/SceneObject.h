#pragma once
// A node of the scene graph: transform, parent and children, active flag, name, tag, layer, components.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/StructureVersion.h"
#include "engine/math/Math.h"

namespace Engine {

class Scene;
class SceneComponent;
class TypeInfo;

class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// True when the object's layer is in the mask.
    bool InLayerMask(LayerMask mask) const { return mask.Contains(layer_); }

    // Activation. Changing it runs the enable or disable phase of every affected component once.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Transform, local to the parent.
    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 LocalEulerAngles() const { return ToEulerDegrees(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }

    // Transform in the world.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerDegrees(degrees)); }
    const Mat4& LocalToWorld() const;
    /// The inverse of LocalToWorld(), kept until the world transform changes.
    const Mat4& WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return Rotation() * d; }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    /// Counts every change of this object's world transform (for caches such as physics sync).
    uint64_t TransformVersion() const { return transformVersion_; }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    /// Moves the object under `parent` (nullptr: a root of its scene), keeping its world pose when asked.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// Takes ownership of a built object tree as the last child.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t i) const { return children_[i].get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    /// Finds a descendant by a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;
    /// The path of names from the scene root.
    std::string Path() const;
    bool IsChildOf(const SceneObject* ancestor) const;
    Scene* GetScene() const { return scene_; }
    /// The version of the last structural change in this subtree (see StructureVersion).
    uint64_t SubtreeVersion() const { return subtreeVersion_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    /// Adds an already constructed component. In a loaded scene it is injected at once, and on an active
    /// object its creation and enable phases run inside this call.
    SceneComponent* AddComponent(std::unique_ptr<SceneComponent> component, const TypeInfo* type);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<SceneComponent>>& Components() const { return components_; }

    /// Removes the object and its subtree at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    const std::shared_ptr<LifeToken>& LifeHandle() const { return life_; }

private:
    friend class Scene;
    friend class World;
    friend class StructureVersion;
    void MarkTransformDirty();
    void PropagateActivation(bool parentActive);
    void UpdateActiveFlags(bool parentActive, std::vector<SceneObject*>& changed);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromParent();
    template <class T>
    static void CollectInChildren(const SceneObject* o, bool includeInactive, std::vector<T*>& out,
                                  bool firstOnly);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true once placed in a loaded scene
    bool destroyed_ = false;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 localToWorld_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};  // kept with localToWorld_, valid when worldDirty_ is false
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;  // worldToLocal_ does not hold localToWorld_'s inverse
    uint64_t transformVersion_ = 0;
    uint64_t subtreeVersion_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<SceneComponent>> components_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    // The inverse of localToWorld_, made for the objects that are asked for it (parents of objects
    // placed in world space): kept apart so that the others stay small.
    mutable std::unique_ptr<Mat4> worldToLocal_;
};

}  // namespace Engine

#include "engine/core/SceneComponent.h"

namespace Engine {

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<SceneComponent, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponent(std::move(c), &ComponentTypeOf<T>());
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void SceneObject::CollectInChildren(const SceneObject* o, bool includeInactive, std::vector<T*>& out,
                                    bool firstOnly) {
    if (!includeInactive && !o->activeInHierarchy_) return;
    for (const auto& c : o->components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = ComponentCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : o->children_) {
        CollectInChildren(child.get(), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive || !GetScene(), out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive || !GetScene(), out, false);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!includeInactive && GetScene() && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace Engine
