#pragma once
// A blade made of a line of pieces on its own object: it starts with five pieces, grows and is cut during
// play, and when the level is won adds 10 to the score per piece it still has.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "mechanics/expandable/ExpandableDiscreteLine.h"

namespace Zelbo {
class StorageManager;
struct GameConfig;
}  // namespace Zelbo

namespace Kestrow {

class ExpandableBladeBehaviour : public Engine::SceneComponent {
public:
    std::shared_ptr<Tovik_Expandable::ExpandableDiscreteLine> expandableBlade;

    static void Describe(Engine::TypeBuilder<ExpandableBladeBehaviour>& t);
    void Awake() override;

    void LevelCompleteCallback();
    void CutPieceCallback() { ++_piecesCut; }
    void Grow(int units);
    void RemoveBladesFrom(float localX);
    int TotalEntities() const { return expandableBlade ? expandableBlade->TotalEntities() : 0; }
    int PiecesCut() const { return _piecesCut; }

private:
    Zelbo::StorageManager* _storageManager = nullptr;  // injected
    Zelbo::GameConfig* _gameConfig = nullptr;          // injected
    int _piecesCut = 0;
};

}  // namespace Kestrow
