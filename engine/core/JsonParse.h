#pragma once
// Parsing of JSON text from files: one error type for bad syntax, numbers out of range and nesting too
// deep for the recursive readers (scene building, copying, printing) to walk safely.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// Why a text is not acceptable JSON; the message does not name the file (the caller adds it).
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Deepest nesting of arrays and objects that a file may have.
inline constexpr int kMaxJsonDepth = 256;

/// The document in `text`; throws JsonError.
nlohmann::json ParseJson(std::string_view text);

}  // namespace Engine
