#pragma once
// Appends one JSON object per line to a record file in the data folder.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Norvane::Framework::Analytics {

/// The record of one analytics service: DATA/analytics/<service>.jsonl, one call per line.
class JsonLinesRecorder {
public:
    explicit JsonLinesRecorder(std::string service);

    /// Appends `line` (an object whose member order is kept) and flushes it.
    void Append(const nlohmann::ordered_json& line) const;
    /// Appends the line of a client call: {"call": name} followed by the members of `arguments`.
    void AppendCall(const char* name,
                    const nlohmann::ordered_json& arguments = nlohmann::ordered_json::object()) const;
    std::filesystem::path File() const;

private:
    std::string service_;
};

}  // namespace Norvane::Framework::Analytics
