/*
 * Loads one service's log into memory, one JSON object per line in file order, and filters such a
 * list by call name. A file that cannot be opened gives an empty list, while a malformed line
 * throws.
 */
#pragma once
// Reads the analytics services' JSON-lines records of a data folder.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

inline std::vector<nlohmann::ordered_json> ReadRecord(const std::filesystem::path& dataFolder, const std::string& service) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(dataFolder / "analytics" / (service + ".jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

// A record without a "call" key counts as having an empty name.
inline std::vector<nlohmann::ordered_json> CallsNamed(const std::vector<nlohmann::ordered_json>& lines,
                                                      const std::string& call) {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& l : lines)
        if (l.value("call", "") == call) out.push_back(l);
    return out;
}
