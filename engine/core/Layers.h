#pragma once
// The 32 named layers of the project (assets/layers.json), used by layer masks and collision filtering.
#include <array>
#include <string>

namespace Engine {

class Layers {
public:
    static constexpr int kCount = 32;
    /// Layer index of a name, or -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    /// Restores the built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void ResetToDefaults();
};

}  // namespace Engine
