#include "engine/core/RuntimeModule.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<std::pair<int, RuntimeModules::Factory>>& Factories() {
    static std::vector<std::pair<int, RuntimeModules::Factory>> f;
    return f;
}
}  // namespace

bool RuntimeModules::Register(int order, Factory factory) {
    Factories().emplace_back(order, std::move(factory));
    return true;
}

std::vector<std::unique_ptr<RuntimeModule>> RuntimeModules::CreateAll() {
    auto sorted = Factories();
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::unique_ptr<RuntimeModule>> out;
    for (auto& [order, f] : sorted) out.push_back(f());
    return out;
}

}  // namespace Engine
