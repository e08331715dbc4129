/*
 * Declares the GameAnalytics calls as an abstract client, with an implementation that writes them
 * to a record file instead of sending them. Callers hold the interface, so either kind of client
 * can stand behind it. The optional score and value are expressed as overloads, not as default
 * arguments.
 */
#pragma once
// The GameAnalytics client as the framework uses it.
#include <cstdint>
#include <string>

#include "framework/analytics/clients/JsonLinesRecorder.h"

namespace Norvane::Framework::Analytics {

/// Progression statuses of GameAnalytics.
enum class GAProgressionStatus : int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
// Returns a string literal, so the pointer stays valid for the whole run and must not be freed.
const char* ToString(GAProgressionStatus status);

/// User id, initialisation, progression and design events.
class IGameAnalyticsClient {
public:
    virtual ~IGameAnalyticsClient() = default;
    virtual void SetCustomId(const std::string& customId) = 0;
    virtual void Initialize() = 0;
    virtual void AddProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02) = 0;
    // The score is an int; leaving it out selects the overload above, which reports no score at
    // all.
    virtual void AddProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, int score) = 0;
    virtual void AddDesignEvent(const std::string& eventId, float eventValue) = 0;
    virtual void AddDesignEvent(const std::string& eventId) = 0;
};

/// Records each call in analytics/gameanalytics.jsonl.
class RecordingGameAnalyticsClient : public IGameAnalyticsClient {
public:
    void SetCustomId(const std::string& customId) override;
    void Initialize() override;
    void AddProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                             const std::string& progression02) override;
    void AddProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, int score) override;
    void AddDesignEvent(const std::string& eventId, float eventValue) override;
    void AddDesignEvent(const std::string& eventId) override;

private:
    // The name becomes the file name, so a second client object would append to the same file.
    JsonLinesRecorder recorder_{"gameanalytics"};
};

}  // namespace Norvane::Framework::Analytics
