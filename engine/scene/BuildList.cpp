/*
 * Reads the scene names from the build document and converts between a name and its position, by
 * linear search one way and a bounds check the other.
 */
#include "engine/scene/BuildList.h"

#include "engine/scene/Resources.h"

namespace Engine {

void BuildList::Load() {
    const auto doc = Resources::LoadJson("build");
    const std::string file = Resources::DisplayName(Resources::FileOf("build"));
    if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array())
        throw LoadError(file + ": expected {\"scenes\": [names...]}");
    names_.clear();
    for (const auto& n : (*doc)["scenes"]) {
        if (!n.is_string() || n.get<std::string>().empty())
            throw LoadError(file + ": field 'scenes': expected scene names");
        names_.push_back(n.get<std::string>());
    }
}

int BuildList::IndexOf(const std::string& name) const {
    // A name listed twice resolves to its first position, so IndexOf(NameAt(i)) can be smaller
    // than i.
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string BuildList::NameAt(int index) const {
    if (index < 0 || index >= Count()) return "";
    return names_[static_cast<size_t>(index)];
}

}  // namespace Engine
