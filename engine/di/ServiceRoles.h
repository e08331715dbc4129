#pragma once
// Roles a plain service held by a container can take: initialised when its container starts, ticked
// every frame after the frame phase, disposed when its container is torn down.

namespace Engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine
