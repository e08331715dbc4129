/*
 * Links a blade in the scene to the line record that manages its pieces. Awake initialises the
 * record with this object as root, after which BladePiece calls Grow, CutPieceCallback and
 * RemoveBladesFrom as contacts happen. When the level is won, the pieces still in the line are
 * turned into score.
 */
#include "mechanics/expandable/ExpandableBladeBehaviour.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"

namespace Kestrow {

void ExpandableBladeBehaviour::Describe(Engine::TypeBuilder<ExpandableBladeBehaviour>& t) {
    t.Inject("_storageManager", &ExpandableBladeBehaviour::_storageManager);
    t.Inject("_gameConfig", &ExpandableBladeBehaviour::_gameConfig, "", true);
    t.Listen<Zelbo::LevelCompleteSignal, &ExpandableBladeBehaviour::LevelCompleteCallback>();
    t.Field("expandableBlade", &ExpandableBladeBehaviour::expandableBlade);
    t.Method("LevelCompleteCallback", &ExpandableBladeBehaviour::LevelCompleteCallback);
    t.Method("CutPieceCallback", &ExpandableBladeBehaviour::CutPieceCallback);
}

void ExpandableBladeBehaviour::Awake() {
    // A missing record stops the setup here with the object's path, instead of leaving a blade
    // without pieces.
    if (!expandableBlade)
        throw std::invalid_argument("ExpandableBladeBehaviour on '" + Object()->Path() +
                                    "': field 'expandableBlade': not set");
    // These arguments overwrite the record's own UnitSize and StartSize, so values configured
    // there have no effect on this blade.
    expandableBlade->Init(Object(), 1, 5);
}

void ExpandableBladeBehaviour::LevelCompleteCallback() {
    // Added to the score already held: a blade with seven pieces left adds 70.
    _storageManager->SetCurrentScore(_storageManager->CurrentScore() + TotalEntities() * 10);
}

void ExpandableBladeBehaviour::Grow(int units) {
    if (expandableBlade) expandableBlade->Grow(units);
}

void ExpandableBladeBehaviour::RemoveBladesFrom(float localX) {
    if (expandableBlade) expandableBlade->RemoveEntitiesFrom(localX);
}

ZELBO_COMPONENT(ExpandableBladeBehaviour, "Kestrow.ExpandableBladeBehaviour");

}  // namespace Kestrow
