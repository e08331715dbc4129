/*
 * Interns strings as dense integer ids: a map answers name to id and a list answers id to name,
 * both held in one table built on first use.
 */
#include "engine/render/ShaderPropertyId.h"

#include <deque>
#include <unordered_map>

namespace Engine {

namespace {
struct Table {
    std::unordered_map<std::string, int> ids;
    // Appending to a deque leaves references to its elements valid, so a name returned by NameOf
    // stays usable.
    std::deque<std::string> names;
};
Table& GetTable() {
    static Table table;
    return table;
}
}  // namespace

int ShaderPropertyId::Of(std::string_view name) {
    Table& t = GetTable();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    const int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& ShaderPropertyId::NameOf(int id) {
    static const std::string empty;
    const Table& t = GetTable();
    if (id < 0 || static_cast<size_t>(id) >= t.names.size()) return empty;
    return t.names[static_cast<size_t>(id)];
}

}  // namespace Engine
