/*
 * Hands its own object to the current world on Awake, so that scene loads keep it.
 */
#include "framework/utils/KeepAcrossScenes.h"

#include "engine/core/World.h"

namespace Norvane::Framework::Utils {

void KeepAcrossScenes::Awake() { Engine::World::Current().KeepAcrossLoads(*Object()); }

}  // namespace Norvane::Framework::Utils

ZELBO_COMPONENT(Norvane::Framework::Utils::KeepAcrossScenes, "KeepAcrossScenes");
