#pragma once
// The build's scene list (assets/build.json): index 0 the splash scene, level scenes at the index equal
// to their number, then "Main" and "UI". Scene files live in assets/Scenes/NAME.json.
#include <string>
#include <vector>

namespace Engine {

class BuildList {
public:
    /// Reads assets/build.json; throws LoadError when it is missing or malformed.
    void Load();
    const std::vector<std::string>& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }
    /// Build index of a scene name, or -1.
    int IndexOf(const std::string& name) const;
    /// Scene name at a build index, or "" when out of range.
    std::string NameAt(int index) const;
    void Set(std::vector<std::string> names) { names_ = std::move(names); }

private:
    std::vector<std::string> names_;
};

}  // namespace Engine
