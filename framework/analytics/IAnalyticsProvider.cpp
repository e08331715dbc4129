/*
 * Adds the provider's prefix and logs at info level, or does nothing when switched off.
 */
#include "framework/analytics/IAnalyticsProvider.h"

#include "engine/core/Log.h"

namespace Norvane::Framework::Analytics {

// Callers build the text even when logging is off.
void ProviderLog::operator()(const std::string& text) const {
    if (enabled_) Engine::Log::Info(prefix_ + text);
}

}  // namespace Norvane::Framework::Analytics
