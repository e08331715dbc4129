#include "engine/core/TypeInfo.h"

namespace Engine {
namespace {
int g_nextSignalId = 0;
}

int NextSignalId() { return g_nextSignalId++; }

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    const int i = MethodIndex(n);
    return i < 0 ? nullptr : &methods[static_cast<size_t>(i)];
}

int TypeInfo::MethodIndex(std::string_view n) const {
    // The most derived description comes last when a base is taken over; search from the back.
    for (size_t i = methods.size(); i-- > 0;)
        if (methods[i].name == n) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
