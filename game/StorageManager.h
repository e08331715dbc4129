#pragma once
// The game's progress: the level number, the coin balance and the best score in the preference store,
// and the per-level score and entity counters in memory. Writing a counter fires its signal.
#include <optional>
#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/di/SignalHub.h"

namespace Zelbo {

/// One per process, created by the game installer and shared through the project-wide container.
class StorageManager {
public:
    static constexpr const char* LEVEL_KEY = "LEVELKEY";
    static constexpr const char* CURRENCY_KEY = "CURRENCYKEY";
    static constexpr const char* HIGHSCORE_KEY = "HIGHSCOREKEY";
    static constexpr const char* GAMEDATA_KEY = "GAMEDATAKEY";

    static void Describe(Engine::TypeBuilder<StorageManager>& t);

    // Stored values: a read creates the key with its default; a write fires nothing.
    int CurrentLevel() const;
    void SetCurrentLevel(int value);
    int Currency() const;
    void SetCurrency(int value);
    int HighScore() const;
    void SetHighScore(int value);

    // In-memory counters of the level being played.
    int CurrentScore() const { return _currentScore; }
    /// Also stores the value as the high score when it beats the stored one; fires ScoreUpdateSignal.
    void SetCurrentScore(int value);
    int CurrentEntity() const { return _currentEntity; }
    /// Clamped to 0..TotalEntities; fires EntityUpdateSignal.
    void SetCurrentEntity(int value);
    int TotalEntities() const { return _totalEntities; }
    /// Not clamped, and the current entity count is left as it is; fires EntityUpdateSignal.
    void SetTotalEntities(int value);

    // Free-form game data as one JSON text.
    bool GameDataAvailable() const;
    void SaveGameData(const std::string& jsonString);
    /// The stored text, or nothing when none was saved (the key is not created).
    std::optional<std::string> LoadGameData() const;

    /// The int under `key`; a missing key is created with `defaultValue`.
    int LoadOrCreateKeyInt(const std::string& key, int defaultValue) const;

private:
    /// LoadOrCreateKeyInt, and a stored value below `lowest` (or not an int) is reset to the default
    /// with a warning.
    int LoadStored(const std::string& key, int defaultValue, int lowest) const;

    Engine::SignalHub* _signalBus = nullptr;
    int _currentScore = 0;
    int _currentEntity = 0;
    int _totalEntities = 0;
};

}  // namespace Zelbo
