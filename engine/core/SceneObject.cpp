/*
 * Maintains the object tree: ownership, transforms, activation and the components on each node. A
 * parent owns its children and components, while parent_ and scene_ only point back, so a move has
 * to take the object out of one owner and give it to the next. Transform setters just mark the
 * subtree dirty, and world poses are worked out when read. Attaching an object links it and sets
 * its scene before activation, since activation depends on both and runs component phases that may
 * change the tree again.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/StructureVersion.h"
#include "engine/core/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name)
    : name_(std::move(name)), subtreeVersion_(StructureVersion::Next()) {}

SceneObject::~SceneObject() {
    life_->alive = false;
    // Children first, then components, so that nothing outlives what it belongs to.
    children_.clear();
    // All tokens are marked dead before the first component is freed, so a destructor that checks
    // a sibling's token already finds it dead.
    for (auto& c : components_) c->life_->alive = false;
    components_.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root takes its scene's loaded state in place of a parent's activity; an object in no scene
    // stays inactive whatever activeSelf_ says.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->IsLoaded());
    PropagateActivation(parentActive);
}

// Appends each object whose flag flips, parent before children. A child switched off by its own
// activeSelf_ stays out of the list when its parent is activated, and so does its subtree.
void SceneObject::UpdateActiveFlags(bool parentActive, std::vector<SceneObject*>& changed) {
    const bool now = parentActive && activeSelf_ && !destroyed_ && scene_ && scene_->IsLoaded();
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (auto& child : children_) child->UpdateActiveFlags(now, changed);
}

void SceneObject::PropagateActivation(bool parentActive) {
    // The whole subtree's flags change first, so that a creation or enable phase already sees its
    // children active; then the phases run in hierarchy order.
    std::vector<SceneObject*> changed;
    UpdateActiveFlags(parentActive, changed);
    if (changed.empty() || !World::Exists()) return;
    World& world = World::Current();
    // The first entry speaks for the whole list: below an object that turns active flags can only
    // turn on, and below one that turns inactive only off.
    const bool now = changed.front()->activeInHierarchy_;
    for (SceneObject* o : changed) {
        // Components may add components or children from their phases; iterate by index.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            if (o->activeInHierarchy_ != now) break;  // a phase changed this object's activation again
            SceneComponent* c = o->components_[i].get();
            if (c->destroyed_) continue;
            if (now)
                world.RunAwakeAndEnable(c);
            else
                world.RunDisable(c);
        }
    }
}

void SceneObject::MarkTransformDirty() {
    // Counted before the early return, so an object moved twice between two reads of its pose
    // still shows two changes.
    ++transformVersion_;
    // Below a dirty object everything is dirty already: a world pose is only computed after its
    // parent's, so cleaning never leaves a clean object under a dirty one.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->MarkTransformDirty();
}

void SceneObject::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkTransformDirty();
}
void SceneObject::SetLocalRotation(const Quat& q) {
    localRotation_ = q;
    MarkTransformDirty();
}
void SceneObject::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkTransformDirty();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (worldDirty_) {
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        // Scale applies first, then rotation, then translation: with local position (5,0,0) and
        // scale 2, the point (1,0,0) lands at (7,0,0), and at (17,0,0) under a parent that is only
        // shifted by (10,0,0). The call on the parent also refreshes its worldRotation_, which the
        // next statement reads.
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        // The same product, root first, that walking up the parents would give.
        worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
        worldDirty_ = false;
        inverseDirty_ = true;
    }
    return localToWorld_;
}

const Mat4& SceneObject::WorldToLocal() const {
    // Must come before the test below, because recomputing the world matrix is what sets
    // inverseDirty_.
    const Mat4& toWorld = LocalToWorld();
    if (inverseDirty_ || !worldToLocal_) {
        // Objects moved by physics under a still parent ask for the same inverse every step.
        if (!worldToLocal_) worldToLocal_ = std::make_unique<Mat4>();
        *worldToLocal_ = glm::inverse(toWorld);
        inverseDirty_ = false;
    }
    return *worldToLocal_;
}

// A root's local position is already its world position, so no matrix is needed; otherwise column
// 3 of the matrix holds the translation.
Vec3 SceneObject::Position() const {
    return parent_ ? Vec3(LocalToWorld()[3]) : localPosition_;
}

Quat SceneObject::Rotation() const {
    if (!parent_) return localRotation_;
    if (worldDirty_) LocalToWorld();
    return worldRotation_;
}

// Multiplies the scales axis by axis up the parents and ignores rotations between them: 2 on the
// parent's x and 3 on the child's give 6.
Vec3 SceneObject::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void SceneObject::SetRotation(const Quat& q) {
    // Takes the parent's rotation off from the left: under a parent turned 90 degrees, a world
    // turn of 120 about the same axis is stored as 30.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

Vec3 SceneObject::TransformPoint(const Vec3& p) const {
    return Vec3(LocalToWorld() * Vec4(p, 1.0f));
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& p) const {
    return Vec3(WorldToLocal() * Vec4(p, 1.0f));
}

// An object counts as a child of itself. SetParent relies on this walk to refuse a parent from the
// object's own subtree, which would close a loop.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    // Bumped while parent_ still leads to the old parent; SetParent bumps again once the object
    // sits in its new place.
    StructureVersion::Bump(this);
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
        // Relies on the rule that an object with a parent_ is in that parent's children_, so the
        // search result is used without a check.
        std::unique_ptr<SceneObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    if (scene_) return scene_->TakeRoot(this);
    return nullptr;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world pose has to be read before detaching, since these getters go through the old
    // parent.
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    Scene* targetScene = parent ? parent->scene_ : scene_;
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (!self) return;
    if (parent) {
        parent_ = parent;
        SetSceneRecursive(targetScene);
        parent->children_.push_back(std::move(self));
    } else {
        targetScene->AddRoot(std::move(self));
    }
    StructureVersion::Bump(this);
    if (keepWorldPose) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * worldRot : worldRot;
        const Vec3 ps = parent_ ? parent_->LossyScale() : Vec3(1);
        // Undoes LossyScale's product: a world scale of 6 under a parent scale of 2 gives 3
        // locally. A parent axis of 0 gives 0 instead of a division by zero.
        localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    MarkTransformDirty();
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->IsLoaded());
    // AddRoot has already passed activation on for a new root, so this normally finds no change
    // there; under a new parent it is the call that runs the phases.
    PropagateActivation(parentActive);
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    raw->parent_ = this;
    StructureVersion::Bump(raw);
    raw->SetSceneRecursive(scene_);
    children_.push_back(std::move(child));
    raw->MarkTransformDirty();
    raw->PropagateActivation(activeInHierarchy_);
    return raw;
}

// Follows the first live child of each name and does not go back: with two children named "Hero",
// "Hero/Arrow" looks only in the first. An empty path gives the object itself, and inactive
// objects are found too.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : cur->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

SceneComponent* SceneObject::AddComponent(std::unique_ptr<SceneComponent> component, const TypeInfo* type) {
    SceneComponent* c = component.get();
    c->object_ = this;
    c->type_ = type;
    c->ClassIndex();  // numbered here, on the thread that builds the scene, before any lookup reads it
    components_.push_back(std::move(component));
    StructureVersion::Bump(this);
    if (World::Exists()) {
        World& world = World::Current();
        world.RegisterComponent(c);
        if (scene_ && scene_->IsLoaded() && scene_->GetInjector() && !c->injected_) {
            World::SafeCall(c, "injection", [&] {
                scene_->GetInjector()->InjectComponent(*c);
                // Set only after InjectComponent returns, so a throw leaves it false for the check
                // below.
                c->injected_ = true;
            });
            // A component without its collaborators never runs.
            if (!c->injected_) world.QueueDestroy(c);
        }
        if (activeInHierarchy_) world.RunAwakeAndEnable(c);
    }
    return c;
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    if (World::Exists()) World::Current().QueueDestroy(this);
}

}  // namespace Engine
