#pragma once
// The usage example's simple event keys.
#include <cstdint>
#include <string_view>

/// Simple event keys of the usage example.
enum class SomeEvents : int32_t { GameStarted = 0, GameEnded = 1 };

inline std::string_view EventKeyName(SomeEvents key) {
    return key == SomeEvents::GameStarted ? "GameStarted" : "GameEnded";
}
