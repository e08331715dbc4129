#pragma once
// The framework's persistent key-value store: values of any JSON-serialisable type, kept as JSON text.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Norvane::Framework {

/// Typed access (GetValue, SetValue, ValueContains) sits on top of text primitives that a store
/// implements; a key must not be empty ("Key cannot be null or empty!", std::invalid_argument).
class ISaveSystem {
public:
    using SavedCallback = std::function<void()>;
    virtual ~ISaveSystem() = default;

    /// The value under `key`, or the type's empty value when absent or not readable as a `T`.
    template <typename T>
    T GetValue(const std::string& key) {
        return GetValue<T>(key, T{});
    }

    /// The value under `key`, or `defaultValue` when absent or not readable as a `T`.
    template <typename T>
    T GetValue(const std::string& key, T defaultValue) {
        return TryGetValue<T>(key).value_or(std::move(defaultValue));
    }

    /// The value under `key`, or nothing when absent or not readable as a `T` (for a number type: a
    /// number that is not integral where `T` is, or out of `T`'s range).
    template <typename T>
    std::optional<T> TryGetValue(const std::string& key) {
        ValidateKey(key);
        const std::optional<std::string> text = RawValue(key);
        if (!text) return std::nullopt;
        try {
            return Convert<T>(nlohmann::json::parse(*text));
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

    virtual bool HasKey(const std::string& key) const = 0;

    /// Stores the JSON text of `value` under `key`, then saves.
    template <typename T>
    void SetValue(const std::string& key, const T& value, SavedCallback savedToFileCallback = {}, bool forced = false) {
        ValidateKey(key);
        SetRawValue(key, nlohmann::json(value).dump(), std::move(savedToFileCallback), forced);
    }

    virtual void RemoveKey(const std::string& key, SavedCallback savedToFileCallback = {}, bool forced = false) = 0;
    virtual void RemoveKeys(const std::vector<std::string>& keys) = 0;
    virtual void RemoveAllData() = 0;

    /// Whether the sequence stored under `key` holds an element equal to `search`.
    template <typename T>
    bool ValueContains(const std::string& key, const T& search) {
        const auto sequence = GetValue<std::vector<T>>(key);
        return std::find(sequence.begin(), sequence.end(), search) != sequence.end();
    }

    virtual void SaveData(SavedCallback savedToFileCallback = {}, bool forced = false) = 0;

    /// Throws std::invalid_argument("Key cannot be null or empty!") for an empty key.
    static void ValidateKey(const std::string& key);

protected:
    template <typename T>
    static std::optional<T> Convert(const nlohmann::json& j) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (!j.is_number()) return std::nullopt;
            const double d = j.get<double>();
            if constexpr (std::is_integral_v<T>) {
                using Limits = std::numeric_limits<T>;
                if (j.is_number_unsigned()) {
                    if (j.get<uint64_t>() > static_cast<uint64_t>(Limits::max())) return std::nullopt;
                } else if (j.is_number_integer()) {
                    const int64_t i = j.get<int64_t>();
                    if (i < static_cast<int64_t>(Limits::min()) ||
                        static_cast<uint64_t>(std::max<int64_t>(i, 0)) > static_cast<uint64_t>(Limits::max()))
                        return std::nullopt;
                } else if (d != std::trunc(d) || d < static_cast<double>(Limits::min()) ||
                           d >= static_cast<double>(Limits::max()) + 1.0) {
                    return std::nullopt;
                } else {
                    return static_cast<T>(d);
                }
            } else if (!std::isfinite(static_cast<T>(d))) {
                return std::nullopt;
            }
        }
        return j.get<T>();
    }

    /// The stored JSON text under `key`, if any.
    virtual std::optional<std::string> RawValue(const std::string& key) const = 0;
    /// Replaces the text under `key` and saves.
    virtual void SetRawValue(const std::string& key, std::string text, SavedCallback savedToFileCallback,
                             bool forced) = 0;
};

}  // namespace Norvane::Framework
