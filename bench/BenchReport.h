#pragma once
// The last line every bench prints: its headline figures and the goals they are held to, as one JSON
// object, {"bench": NAME, "figures": {KEY: number}, "goals": {KEY: {"max"|"min": number}}}, a goal keyed
// like the figure it applies to.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace Bench {

class Report {
public:
    explicit Report(std::string name) {
        json_ = {{"bench", std::move(name)},
                 {"figures", nlohmann::json::object()},
                 {"goals", nlohmann::json::object()}};
    }
    void Figure(const std::string& key, double value) { json_["figures"][key] = value; }
    void AtMost(const std::string& key, double value, double max) {
        Figure(key, value);
        json_["goals"][key] = {{"max", max}};
    }
    void AtLeast(const std::string& key, double value, double min) {
        Figure(key, value);
        json_["goals"][key] = {{"min", min}};
    }
    void Print() const { std::printf("%s\n", json_.dump().c_str()); }

private:
    nlohmann::json json_;
};

}  // namespace Bench
