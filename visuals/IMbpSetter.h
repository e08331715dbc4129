#pragma once
// Gives one renderer its own values of a shader's properties without creating a new material.

namespace Tovik {

class IMbpSetter {
public:
    virtual ~IMbpSetter() = default;
    /// Writes the setter's values into the renderer's property block of its material slot.
    virtual void SetPropertyBlock() = 0;
    /// Reads the values back from the renderer's shared material (an editor button).
    virtual void GetPropertiesFromShader() = 0;
};

}  // namespace Tovik
