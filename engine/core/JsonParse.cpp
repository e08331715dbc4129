/*
 * Parses text into a JSON document while a parser callback watches the nesting depth, and turns
 * the library's exceptions into JsonError.
 */
#include "engine/core/JsonParse.h"

#include <string>

namespace Engine {

nlohmann::json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // The outermost array or object starts at depth 0, so 256 nested levels pass and the 257th
        // throws.
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw JsonError("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        // True keeps the parsed value; false would drop it from the document.
        return true;
    };
    try {
        return nlohmann::json::parse(text, limitDepth);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large for a double (1e999) alike.
        throw JsonError(e.what());
    }
}

}  // namespace Engine
