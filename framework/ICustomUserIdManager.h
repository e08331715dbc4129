#pragma once
// Produces the analytics user id once per process.

namespace Norvane::Framework {

/// The user id manager's one operation.
class ICustomUserIdManager {
public:
    virtual ~ICustomUserIdManager() = default;
    virtual void GenerateCustomUserId() = 0;
};

}  // namespace Norvane::Framework
