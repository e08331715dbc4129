/*
 * Rejects empty save keys by throwing, before typed access touches stored text.
 */
#include "framework/ISaveSystem.h"

#include <stdexcept>

namespace Norvane::Framework {

void ISaveSystem::ValidateKey(const std::string& key) {
    if (key.empty()) throw std::invalid_argument("Key cannot be null or empty!");
}

}  // namespace Norvane::Framework
