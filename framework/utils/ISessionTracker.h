#pragma once
// Per-installation session context for analytics.
#include <cstdint>

#include "framework/DateTime.h"

namespace Norvane::Framework::Utils {

/// The current analytics session and the installation's session count and install time.
class ISessionTracker {
public:
    virtual ~ISessionTracker() = default;
    /// Elapsed time of the current analytics session, in milliseconds.
    virtual float SessionTime() const = 0;
    virtual int64_t SessionId() const = 0;
    /// 1 for the first start of the game on this installation.
    virtual int SessionNumber() const = 0;
    virtual DateTime InstallTime() const = 0;
};

}  // namespace Norvane::Framework::Utils
