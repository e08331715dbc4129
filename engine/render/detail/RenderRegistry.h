#pragma once
// The render components that are enabled right now, in the order they were enabled. Components add
// themselves when enabled and leave when disabled or destroyed, so that building a frame visits only
// what draws.
#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
class RenderRegistry {
public:
    static void Add(T* item) {
        auto& l = List();
        if (std::find(l.begin(), l.end(), item) == l.end()) l.push_back(item);
    }
    static void Remove(T* item) { std::erase(List(), item); }
    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace Engine
