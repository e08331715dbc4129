/*
 * Turns JSON documents into object trees and live trees back into JSON. Building takes two passes:
 * the first creates objects, components and plain fields depth first and queues the references,
 * and the second looks the queued paths up among the finished roots. A template is built by a
 * nested builder, which resolves its own references before the instance's overrides, transform,
 * components and children are laid on top. The describing half writes the format the builder
 * reads; pointers that leave the tree go into a list and are written as "$ext:N".
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Layers.h"
#include "engine/core/SceneComponent.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

using nlohmann::json;

// Deepest object tree a file may build, templates included: far beyond any authored scene, well inside
// the stack that building and destroying the tree recursively needs.
constexpr int kMaxObjectDepth = 100;

constexpr std::string_view kObjectKeys[] = {"name",     "tag",      "layer",    "active",
                                            "position", "rotation", "scale",    "components",
                                            "children", "template", "overrides"};

// Holds the state of one document. After building, the caller puts the root objects in `roots`,
// keeps them alive and calls ResolveAll; until then the references are unset.
class Builder : public ResourceReadContext {
public:
    /// `templates` are the template paths being built around this file (outermost first), `depth` the
    /// object depth at which its roots sit.
    Builder(std::string file, const std::vector<void*>* external, std::vector<std::string> templates = {},
            int depth = 0)
        : file_(std::move(file)), external_(external), templates_(std::move(templates)), depth_(depth) {}

    std::unique_ptr<SceneObject> Build(const json& o, const std::string& parentPath, int depth = 0);
    void ResolveAll();
    std::vector<SceneObject*> roots;

    // The target may come later in the file, so the path and setter wait in the queue, with a copy
    // of where_ so that a failure found in ResolveAll still names the component holding the
    // reference.
    void ResolveObject(const std::string& path, std::function<void(SceneObject*)> assign) override {
        pending_.push_back(Pending{path, where_, true, std::move(assign), nullptr});
    }
    void ResolveComponent(const std::string& path, std::type_index,
                          std::function<bool(SceneComponent*)> accept) override {
        pending_.push_back(Pending{path, where_, false, nullptr, std::move(accept)});
    }
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw LoadError(file_ + ": " + where + ": " + what);
    }

private:
    struct Pending {
        std::string path;
        std::string where;
        bool isObject;
        std::function<void(SceneObject*)> assignObject;
        std::function<bool(SceneComponent*)> accept;
    };

    SceneObject* FindPath(const std::string& path) const;
    void ReadTransform(SceneObject& obj, const json& o, const std::string& where);
    void ReadComponents(SceneObject& obj, const json& list, const std::string& where);
    void ApplyOverrides(SceneObject& root, const json& overrides, const std::string& where);
    void ReadFieldsOf(SceneComponent& c, const ComponentType& type, const json& cj, const std::string& where);

    std::string file_;
    const std::vector<void*>* external_;
    std::vector<Pending> pending_;
    // Set by ReadFieldsOf before it reads, because the reference callbacks are given no location
    // of their own.
    std::string where_;
    std::vector<std::string> templates_;
    int depth_;
};

std::string ObjectWhere(const std::string& path) {
    return "object '" + path + "'";
}

// The first segment names a root and the rest is searched below it. Roots may share a name: for
// "Hall/Door", a first "Hall" without a "Door" is passed over and the next "Hall" is tried. A path
// without a slash takes the first root of that name.
SceneObject* Builder::FindPath(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (SceneObject* r : roots) {
        if (r->Name() != root) continue;
        if (slash == std::string::npos) return r;
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Applies the keys that are present and leaves the rest alone, so a template instance keeps the
// template's values for whatever it does not mention.
void Builder::ReadTransform(SceneObject& obj, const json& o, const std::string& where) {
    auto field = [&](const char* key, auto& value) {
        const auto it = o.find(key);
        if (it == o.end()) return false;
        try {
            FieldCodec<std::decay_t<decltype(value)>>::Read(*it, value, *this);
        } catch (const FieldError& e) {
            Fail(where, std::string("field '") + key + "': " + e.what());
        }
        return true;
    };
    std::string text;
    if (field("name", text)) obj.SetName(text);
    if (field("tag", text)) obj.SetTag(text);
    if (const auto it = o.find("layer"); it != o.end()) {
        const json& l = *it;
        // Stays -1 for a value that is neither integer nor string, such as 2.5 or true, so the
        // range check below rejects it too.
        int layer = -1;
        if (l.is_number_integer())
            layer = l.get<int>();
        else if (l.is_string())
            layer = Layers::NameToLayer(l.get<std::string>());
        if (layer < 0 || layer >= Layers::kCount) Fail(where, "field 'layer': unknown layer " + l.dump());
        obj.SetLayer(layer);
    }
    bool active = true;
    if (field("active", active)) obj.SetActive(active);
    Vec3 v;
    if (field("position", v)) obj.SetLocalPosition(v);
    Quat q;
    if (field("rotation", q)) obj.SetLocalRotation(q);
    if (field("scale", v)) obj.SetLocalScale(v);
}

void Builder::ReadFieldsOf(SceneComponent& c, const ComponentType& type, const json& cj,
                           const std::string& where) {
    where_ = where;
    // Every field but "type" and "enabled"; the fields are copied only to leave "enabled" out.
    const json* fields = &cj;
    json withoutEnabled;
    if (const auto it = cj.find("enabled"); it != cj.end()) {
        if (!it->is_boolean()) Fail(where, "field 'enabled': expected true or false");
        c.SetEnabled(it->get<bool>());
        withoutEnabled = cj;
        withoutEnabled.erase("enabled");
        fields = &withoutEnabled;
    }
    try {
        // The cast to void* gives the start of the most derived object, which can differ from the
        // address of its SceneComponent base.
        ReadDescribedFields(dynamic_cast<void*>(&c), *type.info, *fields, *this, true);
    } catch (const FieldError& e) {
        Fail(where, e.what());
    }
}

void Builder::ReadComponents(SceneObject& obj, const json& list, const std::string& where) {
    if (!list.is_array()) Fail(where, "field 'components': expected a list");
    for (const json& cj : list) {
        const auto typeIt = cj.is_object() ? cj.find("type") : cj.end();
        if (typeIt == cj.end() || !typeIt->is_string())
            Fail(where, "field 'components': each component needs a \"type\"");
        const std::string& typeName = typeIt->get_ref<const std::string&>();
        const ComponentType* type = TypeRegistry::FindComponent(typeName);
        if (!type) Fail(where, "unknown component type '" + typeName + "'");
        std::unique_ptr<SceneComponent> c = type->create();
        SceneComponent* raw = c.get();
        obj.AddComponent(std::move(c), type->info);
        ReadFieldsOf(*raw, *type, cj, where + ", component '" + typeName + "'");
    }
}

// Keys are split at the last colon. Unlike reference paths, the path starts below the root and
// leaves its name out: "Arm/Hand:Light" reaches Hand under Arm, and ":Light" has an empty path and
// means the root itself. With several components of that type, the first is changed.
void Builder::ApplyOverrides(SceneObject& root, const json& overrides, const std::string& where) {
    if (!overrides.is_object()) Fail(where, "field 'overrides': expected an object");
    for (const auto& [target, fields] : overrides.items()) {
        const size_t colon = target.rfind(':');
        if (colon == std::string::npos)
            Fail(where, "override '" + target + "': expected \"path:ComponentType\"");
        const std::string path = target.substr(0, colon);
        const std::string typeName = target.substr(colon + 1);
        SceneObject* obj = path.empty() ? &root : root.Find(path);
        if (!obj) Fail(where, "override '" + target + "': no object '" + path + "' in the template");
        SceneComponent* comp = nullptr;
        for (const auto& c : obj->Components())
            if (c->TypeName() == typeName) {
                comp = c.get();
                break;
            }
        if (!comp) Fail(where, "override '" + target + "': no component '" + typeName + "'");
        if (!fields.is_object()) Fail(where, "override '" + target + "': expected an object of fields");
        // Read through the including file's builder, so a reference in an override is queued here
        // and looked up among this file's roots, not inside the template alone.
        ReadFieldsOf(*comp, *TypeRegistry::FindComponent(typeName), fields,
                     where + ", override '" + target + "'");
    }
}

std::unique_ptr<SceneObject> Builder::Build(const json& o, const std::string& parentPath, int depth) {
    const std::string guessName = o.is_object() && o.contains("name") && o["name"].is_string()
                                      ? o["name"].get<std::string>()
                                      : std::string("?");
    const std::string path = parentPath.empty() ? guessName : parentPath + "/" + guessName;
    const std::string where = ObjectWhere(path);
    if (!o.is_object()) Fail(where, "expected an object");
    // Depth goes on counting through templates: an instance at depth 3 gives the inner builder
    // depth_ 3, so a child of the template's root counts as 4. Depths 0 to 99 pass. Testing before
    // the recursion turns very deep nesting into a LoadError instead of a stack overflow.
    if (depth_ + depth >= kMaxObjectDepth)
        Fail(where, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    for (const auto& [key, value] : o.items()) {
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
            Fail(where, "unknown key '" + key + "'");
    }

    std::unique_ptr<SceneObject> obj;
    if (o.contains("template")) {
        if (!o["template"].is_string()) Fail(where, "field 'template': expected a template path");
        TemplateRef tmpl;
        try {
            tmpl = Resources::LoadTemplate(o["template"].get<std::string>());
        } catch (const LoadError& e) {
            Fail(where, std::string("field 'template': ") + e.what());
        }
        // Catches cycles through several files: with A and B being built, a B that includes A
        // again is reported as "A -> B -> A".
        if (std::find(templates_.begin(), templates_.end(), tmpl.path) != templates_.end()) {
            std::string chain;
            for (const std::string& t : templates_) chain += t + " -> ";
            Fail(where,
                 "field 'template': \"" + tmpl.path + "\" includes itself (" + chain + tmpl.path + ")");
        }
        // A copy for this branch, so two siblings may use the same template; the cycle test sees
        // just the templates enclosing it.
        std::vector<std::string> chain = templates_;
        chain.push_back(tmpl.path);
        Builder inner(Resources::DisplayName(Resources::FileOf(tmpl.path)), external_, std::move(chain),
                      depth_ + depth);
        obj = inner.Build((*tmpl.doc)["object"], "");
        inner.roots.push_back(obj.get());
        // Has to come before ReadTransform, which may rename the root: the template's paths begin
        // with the root name written in the template. The inner builder and its queue also end
        // with this block.
        inner.ResolveAll();
        if (o.contains("overrides")) ApplyOverrides(*obj, o["overrides"], where);
    } else {
        obj = std::make_unique<SceneObject>(guessName == "?" ? "Object" : guessName);
        if (o.contains("overrides")) Fail(where, "field 'overrides' needs a 'template'");
    }
    // From here the steps are the same with or without a template, so listed components and
    // children are added to those the template brought.
    ReadTransform(*obj, o, where);
    if (const auto it = o.find("components"); it != o.end()) ReadComponents(*obj, *it, where);
    if (const auto it = o.find("children"); it != o.end()) {
        const json& children = *it;
        if (!children.is_array()) Fail(where, "field 'children': expected a list");
        for (const json& child : children) obj->AddChild(Build(child, path, depth + 1));
    }
    return obj;
}

void Builder::ResolveAll() {
    for (const Pending& p : pending_) {
        std::string objectPath = p.path;
        std::string typeName;
        if (!p.isObject) {
            const size_t colon = objectPath.rfind(':');
            // "Hall/Door:Hinge" splits into object "Hall/Door" and type "Hinge". Without a colon
            // the type stays empty and the first component that `accept` takes is used. The colon
            // in "$ext:0" belongs to the marker, hence the exception.
            if (colon != std::string::npos && objectPath.rfind("$ext:", 0) != 0) {
                typeName = objectPath.substr(colon + 1);
                objectPath = objectPath.substr(0, colon);
            }
        }
        if (objectPath.rfind("$ext:", 0) == 0 && external_) {
            const size_t index = std::stoul(objectPath.substr(5));
            // "$ext:2" gives index 2. An index past the end counts as null: an object field is
            // then assigned null, while a component field is left as it was.
            void* target = index < external_->size() ? (*external_)[index] : nullptr;
            // The casts have to name the very types Describer stored, SceneObject and
            // SceneComponent, since a void pointer keeps no type to adjust from.
            if (p.isObject)
                p.assignObject(static_cast<SceneObject*>(target));
            else if (target)
                p.accept(static_cast<SceneComponent*>(target));
            continue;
        }
        SceneObject* target = FindPath(objectPath);
        if (!target) Fail(p.where, "reference to a missing object '" + objectPath + "'");
        if (p.isObject) {
            p.assignObject(target);
            continue;
        }
        bool done = false;
        for (const auto& c : target->Components()) {
            if (!typeName.empty() && c->TypeName() != typeName) continue;
            if (p.accept(c.get())) {
                done = true;
                break;
            }
        }
        if (!done)
            Fail(p.where, "reference to '" + p.path + "': no component of the field's type" +
                              (typeName.empty() ? "" : " named '" + typeName + "'") + " on that object");
    }
    pending_.clear();
}

class Describer : public WriteContext {
public:
    Describer(const SceneObject& root, std::vector<void*>& external) : root_(root), external_(external) {}
    json Describe(const SceneObject& o) const;

    json ObjectPath(const SceneObject* o) override {
        if (!o) return nullptr;
        if (o->IsChildOf(&root_)) return RelativePath(o);
        // Pushed before the text is made, so size() - 1 is its own index, 0 for the first into an
        // empty list. A target met twice gets two entries.
        external_.push_back(const_cast<SceneObject*>(o));
        return "$ext:" + std::to_string(external_.size() - 1);
    }
    json ComponentPath(const SceneComponent* c) override {
        if (!c) return nullptr;
        if (c->Object()->IsChildOf(&root_)) return RelativePath(c->Object()) + ":" + c->TypeName();
        external_.push_back(const_cast<SceneComponent*>(c));
        return "$ext:" + std::to_string(external_.size() - 1);
    }
    json RecordPath(const void* record) override {
        const std::string p = Resources::PathOf(record);
        return p.empty() ? json() : json(p);
    }

private:
    // Climbs to root_, so `o` must be the root or below it. The root's name comes first because
    // FindPath matches it: Bulb under Arm in a tree "Lamp" gives "Lamp/Arm/Bulb".
    std::string RelativePath(const SceneObject* o) const {
        if (o == &root_) return root_.Name();
        return RelativePath(o->Parent()) + "/" + o->Name();
    }
    const SceneObject& root_;
    std::vector<void*>& external_;
};

json Describer::Describe(const SceneObject& o) const {
    auto& self = const_cast<Describer&>(*this);
    const Quat q = o.LocalRotation();
    json j = {{"name", o.Name()},
              {"tag", o.Tag()},
              {"layer", o.Layer()},
              {"active", o.ActiveSelf()},
              {"position", {o.LocalPosition().x, o.LocalPosition().y, o.LocalPosition().z}},
              {"rotation", {q.x, q.y, q.z, q.w}},
              {"scale", {o.LocalScale().x, o.LocalScale().y, o.LocalScale().z}}};
    json comps = json::array();
    for (const auto& c : o.Components()) {
        // ReadComponents fails on a type the registry does not know, so such a component is left
        // out here rather than making the whole copy impossible.
        if (c->IsDestroyed() || !c->Type() || !TypeRegistry::FindComponent(c->TypeName())) continue;
        json cj = WriteDescribedFields(dynamic_cast<const void*>(c.get()), *c->Type(), self);
        cj["type"] = c->TypeName();
        cj["enabled"] = c->Enabled();
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    json children = json::array();
    for (const auto& child : o.Children())
        if (!child->IsDestroyed()) children.push_back(Describe(*child));
    j["children"] = std::move(children);
    return j;
}

}  // namespace

// The trees stay in `built` until all references are resolved, so a LoadError frees them and the
// scene receives no objects. Roots may refer to each other in either order, because lookup waits
// until the whole list is built.
void SceneLoader::BuildScene(Scene& scene, const json& doc, const std::string& file) {
    Builder b(file, nullptr);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw LoadError(file + ": expected {\"objects\": [...]}");
    std::vector<std::unique_ptr<SceneObject>> built;
    for (const json& o : doc["objects"]) {
        built.push_back(b.Build(o, ""));
        b.roots.push_back(built.back().get());
    }
    b.ResolveAll();
    for (auto& o : built) scene.AddRoot(std::move(o));
}

std::unique_ptr<SceneObject> SceneLoader::BuildObject(const json& object, const std::string& file,
                                                      const std::vector<void*>* external) {
    Builder b(file, external);
    std::unique_ptr<SceneObject> root = b.Build(object, "");
    b.roots.push_back(root.get());
    b.ResolveAll();
    return root;
}

// Appends to `external`; the same list has to go to BuildObject, or the indices in the result mean
// nothing.
json SceneLoader::DescribeObject(const SceneObject& root, std::vector<void*>& external) {
    return Describer(root, external).Describe(root);
}

}  // namespace Engine
