#pragma once
// Shader property names ("_Color", "_MainTex", ...) turned into small integer ids once, so that
// hot code sets material values by id instead of by string.
#include <string>
#include <string_view>

namespace Engine {

class ShaderPropertyId {
public:
    /// The id of a property name; the same name always gives the same id within a process.
    static int Of(std::string_view name);
    /// The name behind an id; empty for an unknown id.
    static const std::string& NameOf(int id);
};

}  // namespace Engine
