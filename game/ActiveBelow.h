#pragma once
// The components of a type on an object and below it whose objects are active themselves all the way
// up to it. Unlike a search of the active hierarchy, this also works while the scene is still being
// activated (in a creation phase), when the children are not marked active yet.
#include <vector>

#include "engine/core/SceneObject.h"

namespace Zelbo {

template <class T>
std::vector<T*> ActiveComponentsBelow(const Engine::SceneObject& root) {
    std::vector<T*> out;
    for (T* c : root.GetComponentsInChildren<T>(true)) {
        bool active = true;
        for (const Engine::SceneObject* o = c->Object(); o && active; o = o->Parent()) {
            active = o->ActiveSelf();
            if (o == &root) break;
        }
        if (active) out.push_back(c);
    }
    return out;
}

}  // namespace Zelbo
