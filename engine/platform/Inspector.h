#pragma once
// The live inspector of development builds, drawn beside the debug panel (F1): configuration records and
// the selected scene object's components with their described fields, editable while the game runs, and
// their by-name methods as buttons (the editor buttons, since the desktop build has no editor). A small
// tree of the loaded scenes selects the object. Changing a field runs its value-changed hook.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

class SceneObject;

class Inspector {
public:
    /// Shows `record` (described by `type`) under `title`, in place of what was shown under that title;
    /// the inspector keeps the record alive while it shows it.
    static void ShowRecord(std::string title, const TypeInfo& type, std::shared_ptr<void> record);

    static void Select(SceneObject* object);
    static SceneObject* Selected();

    /// Sets a field from its file form; `field` may name a nested record's field with dots
    /// ("visualSettings.saturation"). Runs the field's value-changed hook. Returns false with a logged
    /// error naming the field when it does not exist or the value does not fit.
    static bool SetField(const TypeInfo& type, void* object, std::string_view field,
                         const nlohmann::json& value);
    /// The field's value in its file form (null when there is no such field).
    static nlohmann::json GetField(const TypeInfo& type, const void* object, std::string_view field);
    /// Presses the named method's button (with `argument` for a method that takes a number).
    static bool Press(const TypeInfo& type, void* object, std::string_view method, float argument = 0);

    /// Draws the inspector window inside the current ImGui frame (the debug panel calls it when shown).
    static void Draw();
};

}  // namespace Engine
