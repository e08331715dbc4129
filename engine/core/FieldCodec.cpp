/*
 * Reads colours and layer masks from JSON, and reads or writes whole objects through their field
 * descriptions. Input of the wrong form throws FieldError, and ReadDescribedFields puts the
 * field's name in front of the message as the error passes through.
 */
#include "engine/core/FieldCodec.h"

#include <cstdlib>

#include "engine/core/Layers.h"

namespace Engine {

void FieldCodec<ColorRGBA>::Read(const nlohmann::json& j, ColorRGBA& c, ReadContext&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            char* end = nullptr;
            const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
            // Parsing stops at the first character that is no hex digit, so "#12G456" does not
            // reach the end and is refused.
            if (end && *end == '\0') {
                const bool alpha = s.size() == 9;
                // Six digits get an opaque alpha appended: "#FF8000" becomes 0xFF8000FF, which is
                // red 1, green 128/255, blue 0, alpha 1.
                const unsigned long rgba = alpha ? v : (v << 8) | 0xFF;
                c = ColorRGBA(static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
                              static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                              static_cast<float>((rgba >> 8) & 0xFF) / 255.0f,
                              static_cast<float>(rgba & 0xFF) / 255.0f);
                return;
            }
        }
        throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw FieldError("expected a colour [r, g, b, a]");
    // Alpha stays 1 when only three numbers are given. The numbers are not clamped.
    float f[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw FieldError("expected a colour [r, g, b, a]");
        f[i] = j[i].get<float>();
    }
    c = ColorRGBA(f[0], f[1], f[2], f[3]);
}

void FieldCodec<LayerMask>::Read(const nlohmann::json& j, LayerMask& m, ReadContext&) {
    if (j.is_number_integer()) {
        // The integer is taken as raw bits, so -1 selects all 32 layers.
        m = LayerMask(static_cast<uint32_t>(j.get<long long>()));
        return;
    }
    if (!j.is_array()) throw FieldError("expected a layer mask (an integer or a list of layer names)");
    uint32_t v = 0;
    for (const auto& item : j) {
        if (!item.is_string()) throw FieldError("expected a layer name");
        const int layer = Layers::NameToLayer(item.get<std::string>());
        if (layer < 0) throw FieldError("unknown layer \"" + item.get<std::string>() + "\"");
        // Layers 0 and 3 give 1 | 8 = 9; an empty list gives 0.
        v |= 1u << static_cast<unsigned>(layer);
    }
    m = LayerMask(v);
}

}  // namespace Engine

#include "engine/core/TypeInfo.h"

namespace Engine {

void ReadDescribedFields(void* object, const TypeInfo& type, const nlohmann::json& j, ReadContext& ctx,
                         bool ignoreTypeKey) {
    // Fields without a key in `j` keep their value, and an unknown key is an error. Fields read
    // before a failure stay changed.
    for (const auto& [key, value] : j.items()) {
        if (ignoreTypeKey && key == "type") continue;
        const FieldInfo* f = type.FindField(key);
        if (!f) throw FieldError("field '" + key + "': no such field");
        try {
            f->read(object, value, ctx);
        } catch (const FieldError& e) {
            throw FieldError("field '" + key + "': " + e.what());
        }
    }
}

nlohmann::json WriteDescribedFields(const void* object, const TypeInfo& type, WriteContext& ctx) {
    nlohmann::json j = nlohmann::json::object();
    // Only described fields are written; a "type" key is left to the caller.
    for (const FieldInfo& f : type.fields) j[f.name] = f.write(object, ctx);
    return j;
}

}  // namespace Engine
