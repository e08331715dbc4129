/*
 * Stores parameters in a vector and searches it from the front, which keeps insertion order at the
 * cost of a linear lookup.
 */
#include "framework/analytics/ParameterMap.h"

#include <algorithm>
#include <stdexcept>

namespace Norvane::Framework::Analytics {

ParameterMap::ParameterMap(std::initializer_list<Entry> entries) {
    // Goes through Add, so a repeated key in the list throws as well.
    for (const auto& [key, value] : entries) Add(key, value);
}

void ParameterMap::Add(const std::string& key, ParameterValue value) {
    if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    entries_.emplace_back(key, std::move(value));
}

bool ParameterMap::ContainsKey(const std::string& key) const { return Find(key) != nullptr; }

const ParameterValue* ParameterMap::Find(const std::string& key) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    // The pointer refers into the vector; a later Add may move the entries and leave it dangling.
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace Norvane::Framework::Analytics
