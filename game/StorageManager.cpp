/*
 * Reads and writes the persistent progress through the preference store and keeps the running
 * level's counters in members. Getters of stored numbers go through LoadStored, which repairs
 * impossible values and leaves missing keys to LoadOrCreateKeyInt. The counter setters change
 * their state first and fire afterwards, so a listener that reads back sees the new value.
 */
#include "game/StorageManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PreferenceStore.h"
#include "game/PresentationSignals.h"

namespace Zelbo {

void StorageManager::Describe(Engine::TypeBuilder<StorageManager>& t) {
    t.Inject("_signalBus", &StorageManager::_signalBus);
}

// Const for this object only: a missing key is written to the store on the first read.
int StorageManager::LoadOrCreateKeyInt(const std::string& key, int defaultValue) const {
    auto& prefs = Engine::PreferenceStore::Current();
    if (prefs.HasKey(key)) return prefs.GetInt(key, defaultValue);
    prefs.SetInt(key, defaultValue);
    return defaultValue;
}

int StorageManager::LoadStored(const std::string& key, int defaultValue, int lowest) const {
    auto& prefs = Engine::PreferenceStore::Current();
    if (prefs.HasKey(key)) {
        // A fallback below the range makes a value of another kind (a float, a text) impossible too.
        const int value = prefs.GetInt(key, lowest - 1);
        // For the level, lowest is 1 and the fallback 0, so an unreadable value gives 0, fails
        // this test and is reset to 1.
        if (value >= lowest) return value;
        Engine::Log::Warning("Stored progress: \"" + key + "\" holds an impossible value; reset to " +
                             std::to_string(defaultValue));
        prefs.SetInt(key, defaultValue);
        return defaultValue;
    }
    return LoadOrCreateKeyInt(key, defaultValue);
}

int StorageManager::CurrentLevel() const {
    return LoadStored(LEVEL_KEY, 1, 1);
}
void StorageManager::SetCurrentLevel(int value) {
    Engine::PreferenceStore::Current().SetInt(LEVEL_KEY, value);
}
int StorageManager::Currency() const {
    return LoadStored(CURRENCY_KEY, 0, 0);
}
void StorageManager::SetCurrency(int value) {
    Engine::PreferenceStore::Current().SetInt(CURRENCY_KEY, value);
}
int StorageManager::HighScore() const {
    // A missing score starts at 1, yet a stored 0 is accepted as valid.
    return LoadStored(HIGHSCORE_KEY, 1, 0);
}
void StorageManager::SetHighScore(int value) {
    Engine::PreferenceStore::Current().SetInt(HIGHSCORE_KEY, value);
}

void StorageManager::SetCurrentScore(int value) {
    _currentScore = value;
    // Only a strictly higher score is stored: on a fresh store, where HighScore yields 1, a score
    // of 1 writes nothing more and 2 becomes the new best. This precedes the signal so that
    // listeners can read the new best.
    if (HighScore() < value) SetHighScore(value);
    _signalBus->Fire(ScoreUpdateSignal{});
}

void StorageManager::SetCurrentEntity(int value) {
    // With a total of 5, a value of 7 becomes 5 and -1 becomes 0. The inner max keeps the upper
    // bound from dropping below the lower one, which std::clamp does not allow, if the total is
    // negative.
    _currentEntity = std::clamp(value, 0, std::max(0, _totalEntities));
    _signalBus->Fire(EntityUpdateSignal{});
}

void StorageManager::SetTotalEntities(int value) {
    _totalEntities = value;
    _signalBus->Fire(EntityUpdateSignal{});
}

bool StorageManager::GameDataAvailable() const {
    return Engine::PreferenceStore::Current().HasKey(GAMEDATA_KEY);
}

void StorageManager::SaveGameData(const std::string& jsonString) {
    Engine::PreferenceStore::Current().SetString(GAMEDATA_KEY, jsonString);
}

std::optional<std::string> StorageManager::LoadGameData() const {
    auto& prefs = Engine::PreferenceStore::Current();
    // Testing the key first lets a caller tell a saved empty text from no saved text.
    if (!prefs.HasKey(GAMEDATA_KEY)) return std::nullopt;
    return prefs.GetString(GAMEDATA_KEY);
}

ZELBO_TYPE(StorageManager, "StorageManager");

}  // namespace Zelbo
