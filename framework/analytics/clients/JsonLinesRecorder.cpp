/*
 * Builds one JSON object per call and appends it to the service's file, reopening the file for
 * each line so nothing is held open between calls.
 */
#include "framework/analytics/clients/JsonLinesRecorder.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace Norvane::Framework::Analytics {

JsonLinesRecorder::JsonLinesRecorder(std::string service) : service_(std::move(service)) {}

std::filesystem::path JsonLinesRecorder::File() const {
    return Engine::DataFolder::Path() / "analytics" / (service_ + ".jsonl");
}

void JsonLinesRecorder::Append(const nlohmann::ordered_json& line) const {
    const auto file = File();
    std::error_code ec;
    // The error code keeps this from throwing; a folder that can't be made shows up as the stream
    // failure below.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced instead of throwing.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) Engine::Log::Warning("Could not record analytics call in " + file.string());
}

void JsonLinesRecorder::AppendCall(const char* name, const nlohmann::ordered_json& arguments) const {
    nlohmann::ordered_json line{{"call", name}};
    for (const auto& [key, value] : arguments.items()) line[key] = value;
    Append(line);
}

}  // namespace Norvane::Framework::Analytics
