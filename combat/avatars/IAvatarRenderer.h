#pragma once
// The look of a stickman that can be greyed out on death.

namespace Tovik_Elimination {

class IAvatarRenderer {
public:
    virtual ~IAvatarRenderer() = default;
    virtual void SetDead() = 0;
};

}  // namespace Tovik_Elimination
