/*
 * Draws records and scene components as ImGui widgets and writes edits back through their type
 * descriptions. Values travel as JSON both ways: a field's write gives its file form, a widget
 * edits that, and Apply reads it back into the object and runs the change hook. SetField, GetField
 * and Press reach fields and methods by name without a window. The shown records and the selected
 * object are shared state behind S(), set by ShowRecord, Select and clicks in the scene tree, and
 * read by Draw.
 */
#include "engine/platform/Inspector.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"

namespace Engine {

namespace {

// The type description is held by plain pointer and must outlive the entry, while the record is
// kept alive by shared ownership.
struct RecordEntry {
    std::string title;
    const TypeInfo* type;
    std::shared_ptr<void> record;
};

struct State {
    std::vector<RecordEntry> records;
    Ref<SceneObject> selected;
};
State& S() {
    static State s;
    return s;
}

// Edited values may name other objects by path (in the loaded scenes) and records by resource path.
class LiveReadContext : public ResourceReadContext {
public:
    void ResolveObject(const std::string& path, std::function<void(SceneObject*)> assign) override {
        assign(FindObject(path));
    }
    void ResolveComponent(const std::string& path, std::type_index,
                          std::function<bool(SceneComponent*)> accept) override {
        // "Door:Hinge" splits at the first colon: "Door" is looked up as an object and "Hinge"
        // must equal a component's type name. Without a colon, the first component that accept
        // takes is used.
        const size_t colon = path.find(':');
        SceneObject* o = FindObject(path.substr(0, colon));
        // FindObject throws for an unknown name and gives null only for an empty one, so this line
        // refuses an empty path or one like ":Hinge".
        if (!o) throw FieldError("no object '" + path + "' in the loaded scenes");
        for (const auto& c : o->Components())
            if ((colon == std::string::npos || c->TypeName() == path.substr(colon + 1)) && accept(c.get()))
                return;
        throw FieldError("no component of the field's type on '" + path + "'");
    }

private:
    // An empty path means no object and gives null, which ResolveObject passes on to the field. An
    // unknown path throws, and Apply turns that into a logged error. Where several loaded scenes
    // hold the path, the first in scene order wins.
    static SceneObject* FindObject(const std::string& path) {
        if (path.empty()) return nullptr;
        for (const auto& scene : World::Current().Scenes())
            if (scene->IsLoaded())
                if (SceneObject* o = scene->Find(path)) return o;
        throw FieldError("no object '" + path + "' in the loaded scenes");
    }
};

class LiveWriteContext : public WriteContext {
public:
    nlohmann::json ObjectPath(const SceneObject* o) override {
        return o ? nlohmann::json(o->Path()) : nullptr;
    }
    nlohmann::json ComponentPath(const SceneComponent* c) override {
        // The same "object:type" form that LiveReadContext::ResolveComponent takes apart.
        return c ? nlohmann::json(c->Object()->Path() + ":" + c->TypeName()) : nullptr;
    }
    nlohmann::json RecordPath(const void* record) override {
        const std::string p = Resources::PathOf(record);
        // A record without a resource path becomes JSON null, not an empty string.
        return p.empty() ? nlohmann::json() : nlohmann::json(p);
    }
};

// Walks "a.b.c" down nested records; returns the last field and the object that holds it.
const FieldInfo* Walk(const TypeInfo& type, void*& object, std::string_view path) {
    // For "a.b" the first pass finds a, moves object to the address of a and continues with a's
    // type; the second finds b and returns it. Null means an unknown name or a step through a
    // field that is not a nested record, and object may by then have moved part of the way.
    const TypeInfo* t = &type;
    for (;;) {
        const size_t dot = path.find('.');
        const FieldInfo* f = t->FindField(path.substr(0, dot));
        if (!f || dot == std::string_view::npos) return f;
        if (!f->nested || !f->address) return nullptr;
        object = f->address(object);
        t = f->nested();
        path = path.substr(dot + 1);
    }
}

// A value that does not fit makes read throw; the exception ends here as a log line, so a bad edit
// does not break the frame. The hook runs only after a successful read and outside the try, so
// what it throws reaches the caller.
bool Apply(const FieldInfo& f, void* object, const nlohmann::json& value, std::string_view label) {
    try {
        LiveReadContext ctx;
        f.read(object, value, ctx);
    } catch (const std::exception& e) {
        Log::Error("Inspector: field '" + std::string(label) + "': " + e.what());
        return false;
    }
    if (f.changed) f.changed(object);
    return true;
}

// Declared early because DrawField and DrawRecord call each other for nested records.
void DrawRecord(const TypeInfo& type, void* object, const std::string& prefix);

// One field as a widget that suits its value; an edit applies at once.
void DrawField(const FieldInfo& f, void* object, const std::string& label) {
    // A nested record becomes a tree node, and its label grows with each level, as in
    // "Config.visual.", which keeps the ImGui ids of equally named fields apart.
    if (f.nested && f.address) {
        if (ImGui::TreeNode(label.c_str(), "%s", f.name.c_str())) {
            DrawRecord(*f.nested(), f.address(object), label + ".");
            ImGui::TreePop();
        }
        return;
    }
    LiveWriteContext wctx;
    // The value is read afresh each frame, so changes made by the running game show up at once.
    nlohmann::json v = f.write(object, wctx);
    bool edited = false;
    ImGui::PushID(label.c_str());
    if (v.is_boolean()) {
        bool b = v.get<bool>();
        edited = ImGui::Checkbox(f.name.c_str(), &b);
        v = b;
    } else if (v.is_number_integer()) {
        int i = v.get<int>();
        edited = ImGui::InputInt(f.name.c_str(), &i);
        v = i;
    } else if (v.is_number()) {
        float x = v.get<float>();
        edited = ImGui::DragFloat(f.name.c_str(), &x, 0.01f);
        v = x;
    } else if (v.is_array() && v.size() >= 2 && v.size() <= 4 &&
               std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        // The size test above keeps the loops within these four slots. An edit writes all elements
        // back as floats, even if they were integers.
        float xs[4] = {};
        for (size_t i = 0; i < v.size(); ++i) xs[i] = v[i].get<float>();
        edited =
            ImGui::DragScalarN(f.name.c_str(), ImGuiDataType_Float, xs, static_cast<int>(v.size()), 0.01f);
        for (size_t i = 0; i < v.size(); ++i) v[i] = xs[i];
    } else {
        // Texts, references and anything else in their file form.
        std::string text = v.is_string() ? v.get<std::string>() : v.dump();
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
        // The edit counts only on Enter, so a half-typed path or JSON text is not read at every
        // key.
        if (ImGui::InputText(f.name.c_str(), buffer, sizeof buffer, ImGuiInputTextFlags_EnterReturnsTrue)) {
            edited = true;
            // Parsing with exceptions off marks bad JSON as discarded. A field that held a text
            // stays a text, so typing 12 gives "12"; a field that held null takes the number 12,
            // and typing Door there falls back to the text "Door".
            const auto parsed = nlohmann::json::parse(buffer, nullptr, false);
            v = v.is_string() || parsed.is_discarded() ? nlohmann::json(buffer) : parsed;
        }
    }
    ImGui::PopID();
    if (edited) Apply(f, object, v, label);
}

void DrawMethods(const TypeInfo& type, void* object) {
    for (const MethodInfo& m : type.methods) {
        // The method's address serves as the id, since the argument boxes all share the hidden
        // label "##arg".
        ImGui::PushID(&m);
        if (m.callWith) {
            // ImGui does not store the typed number between frames, so it lives here, starting
            // from the method's described argument. The key is the method description, so objects
            // of the same type share one number.
            static std::map<const MethodInfo*, float> values;
            float& value = values.try_emplace(&m, m.argument).first->second;
            ImGui::SetNextItemWidth(80);
            ImGui::InputFloat("##arg", &value);
            ImGui::SameLine();
            if (ImGui::Button(m.name.c_str())) m.callWith(object, value);
        } else if (ImGui::Button(m.name.c_str())) {
            m.call(object);
        }
        ImGui::PopID();
    }
}

// A described object: its fields, then its methods as buttons.
void DrawRecord(const TypeInfo& type, void* object, const std::string& prefix) {
    for (const FieldInfo& f : type.fields) DrawField(f, object, prefix + f.name);
    DrawMethods(type, object);
}

void DrawTree(SceneObject& o) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (o.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (S().selected.Get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
    // The object's address is the node's id, which keeps siblings with the same name apart.
    const bool open =
        ImGui::TreeNodeEx(&o, flags, "%s%s", o.Name().c_str(), o.ActiveInHierarchy() ? "" : " (off)");
    // A click on the arrow only opens or closes the branch and leaves the selection alone.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) S().selected = Ref<SceneObject>(&o);
    if (!open) return;
    for (size_t i = 0; i < o.ChildCount(); ++i) DrawTree(*o.Child(i));
    ImGui::TreePop();
}

}  // namespace

void Inspector::ShowRecord(std::string title, const TypeInfo& type, std::shared_ptr<void> record) {
    auto& r = S().records;
    // The title is compared here before it is moved into the new entry below. A replaced record
    // moves to the end of the list.
    r.erase(std::remove_if(r.begin(), r.end(), [&](const RecordEntry& e) { return e.title == title; }),
            r.end());
    r.push_back({std::move(title), &type, std::move(record)});
}

void Inspector::Select(SceneObject* object) {
    S().selected = Ref<SceneObject>(object);
}

SceneObject* Inspector::Selected() {
    return S().selected.Get();
}

bool Inspector::SetField(const TypeInfo& type, void* object, std::string_view field,
                         const nlohmann::json& value) {
    void* holder = object;
    const FieldInfo* f = Walk(type, holder, field);
    // A nested record cannot be set as a whole, only the fields inside it.
    if (!f || f->nested) {
        Log::Error("Inspector: " + type.name + " has no field '" + std::string(field) + "'");
        return false;
    }
    return Apply(*f, holder, value, field);
}

nlohmann::json Inspector::GetField(const TypeInfo& type, const void* object, std::string_view field) {
    void* holder = const_cast<void*>(object);
    const FieldInfo* f = Walk(type, holder, field);
    if (!f) return nullptr;
    LiveWriteContext ctx;
    return f->write(holder, ctx);
}

bool Inspector::Press(const TypeInfo& type, void* object, std::string_view method, float argument) {
    const MethodInfo* m = type.FindMethod(method);
    // False means only that no such method exists. The argument is ignored for a method without
    // callWith.
    if (!m) return false;
    if (m->callWith)
        m->callWith(object, argument);
    else
        m->call(object);
    return true;
}

void Inspector::Draw() {
    ImGui::SetNextWindowPos(ImVec2(10, 300), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, 420), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.9f);
    // ImGui wants End after every Begin, also when Begin reports a collapsed window.
    if (!ImGui::Begin("Inspector")) {
        ImGui::End();
        return;
    }
    // Draws from a copy, since a method button may call ShowRecord and change the list during the
    // loop. The copy also keeps a replaced record alive until the loop ends.
    for (const RecordEntry& r : std::vector<RecordEntry>(S().records))
        if (ImGui::CollapsingHeader(r.title.c_str())) DrawRecord(*r.type, r.record.get(), r.title + ".");
    if (ImGui::CollapsingHeader("Scenes", ImGuiTreeNodeFlags_DefaultOpen) && World::Exists()) {
        for (const auto& scene : World::Current().Scenes()) {
            if (!scene->IsLoaded() || !ImGui::TreeNode(scene.get(), "%s", scene->Name().c_str())) continue;
            for (const auto& root : scene->Roots()) DrawTree(*root);
            ImGui::TreePop();
        }
    }
    if (SceneObject* o = S().selected.Get()) {
        ImGui::Separator();
        ImGui::TextUnformatted(o->Path().c_str());
        for (const auto& c : o->Components()) {
            if (c->IsDestroyed() || !c->Type()) continue;
            ImGui::PushID(c.get());
            if (ImGui::CollapsingHeader(c->TypeName().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
                bool enabled = c->Enabled();
                if (ImGui::Checkbox("enabled", &enabled)) c->SetEnabled(enabled);
                // Gives the start of the most derived object, which can differ from the address of
                // its SceneComponent part. The field accessors get a bare void*, so the address
                // has to be right before it is passed on.
                void* self = dynamic_cast<void*>(c.get());
                DrawRecord(*c->Type(), self, c->TypeName() + ".");
            }
            ImGui::PopID();
        }
    }
    ImGui::End();
}

}  // namespace Engine
