/*
 * Keeps pieces in a row along the root's local x, `gapBetween` apart. Grow appends at the end,
 * Reduce takes from the end and RemoveEntitiesFrom cuts off a side; each normally finishes with
 * AlignEntities, which closes gaps and then lets SyncEntities recentre the root. `_entities` holds
 * references that can go empty when a piece is destroyed elsewhere, so they are purged before the
 * list is indexed.
 */
#include "mechanics/expandable/ExpandableDiscreteLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "mechanics/expandable/ExpandableEntityBase.h"

namespace Tovik_Expandable {

using Engine::SceneObject;
using Engine::Vec3;

namespace {
const Engine::Quat kPieceRotation = Engine::EulerDegrees(Vec3(-90, 0, 0));

// Takes a reference, not a pointer, because the piece may be destroyed by something else during
// the wait.
Engine::Routine DestroyAfter(Engine::Ref<SceneObject> piece, double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (SceneObject* o = piece.Get()) o->Destroy();
}
}  // namespace

void ExpandableDiscreteLine::Describe(Engine::TypeBuilder<ExpandableDiscreteLine>& t) {
    t.Base<ExpandableBase>();
    t.Field("_oneSidedBlade", &ExpandableDiscreteLine::_oneSidedBlade);
    t.Field("entityTemplate", &ExpandableDiscreteLine::entityTemplate);
    t.Field("gapBetween", &ExpandableDiscreteLine::gapBetween);
}

float ExpandableDiscreteLine::LastLocalX() const {
    for (auto it = _entities.rbegin(); it != _entities.rend(); ++it)
        if (ExpandableEntityBase* e = it->Get()) return e->Object()->LocalPosition().x;
    // One gap before the origin, so that Grow places the first piece of an empty line at x = 0.
    return -gapBetween;
}

void ExpandableDiscreteLine::Init(SceneObject* root, float unitSize, int startSize) {
    ExpandableBase::Init(root, unitSize, startSize);
    // Only the references are dropped; the objects of an earlier initialisation are not destroyed
    // here.
    _entities.clear();
    _sync = {};
    Grow(StartSize);
}

void ExpandableDiscreteLine::Grow(int units) {
    // The product is truncated: with a UnitSize of 0.5, three units give one piece.
    const int n = static_cast<int>(UnitSize * static_cast<float>(units));
    SceneObject* root = Root.Get();
    for (int i = 0; i < n && root; ++i) {
        ExpandableEntityBase* piece =
            CopyPiece(entityTemplate, *root, kPieceRotation, "ExpandableDiscreteLine");
        // A template that fails once would fail for the remaining pieces too, so the loop stops;
        // pieces already added are still aligned.
        if (!piece) break;
        SceneObject* o = piece->Object();
        const Vec3 local = o->LocalPosition();
        o->SetLocalPosition(Vec3(LastLocalX() + gapBetween, local.y, local.z));
        o->SetLocalRotation(kPieceRotation);
        _entities.emplace_back(piece);
        ++CurrentSize;
    }
    AlignEntities();
}

void ExpandableDiscreteLine::Reduce(int units) {
    const int n = static_cast<int>(UnitSize * static_cast<float>(units));
    // Purged first so that each removal counts against a living piece.
    DropDeadEntities();
    for (int i = 0; i < n; ++i) {
        if (_entities.empty()) return;  // an empty line stays as it is, unaligned
        ExpandableEntityBase* last = _entities.back().Get();
        _entities.pop_back();
        --CurrentSize;
        if (last) last->Object()->Destroy();
    }
    AlignEntities();
}

// Each piece's place follows from its index: with a gap of 1, survivors at 0, 1 and 3 move to 0, 1
// and 2. Their y and z are left alone.
void ExpandableDiscreteLine::AlignEntities() {
    DropDeadEntities();
    for (size_t i = 0; i < _entities.size(); ++i) {
        SceneObject* o = _entities[i]->Object();
        const Vec3 local = o->LocalPosition();
        o->SetLocalPosition(Vec3(static_cast<float>(i) * gapBetween, local.y, local.z));
    }
    SyncEntities();
}

void ExpandableDiscreteLine::SyncEntities() {
    SceneObject* root = Root.Get();
    DropDeadEntities();
    // A one-sided blade keeps its root in place and so extends to one side only; returning on an
    // empty list also avoids dividing by zero below.
    if (_oneSidedBlade || !root || _entities.empty()) return;
    float sum = 0;
    for (const auto& e : _entities) sum += e->Object()->LocalPosition().x;
    const float mean = sum / static_cast<float>(_entities.size());
    // A newer centring replaces one still running, so the two never pull the root against each other.
    _sync.Kill();
    // The root moves opposite to the mean: five pieces at 0 to 4 have a mean of 2, so the root
    // goes to local x = -2 and the row is centred on the root's parent.
    _sync = Engine::Tweens::LocalMoveAxisTo(root, Engine::Axis::X, -mean, 0.5f);
}

// Drops the given piece together with others less than 0.01 from its x, so pieces sharing a place
// fall together. It does not realign; RemoveEntitiesFrom does that once after its last removal.
void ExpandableDiscreteLine::RemoveEntity(ExpandableEntityBase* entity) {
    if (!entity) return;
    // Read before the loop, because detaching the piece changes its parent and with it the meaning
    // of its local position.
    const float x = entity->Object()->LocalPosition().x;
    std::vector<Engine::Ref<ExpandableEntityBase>> kept;
    for (const auto& ref : _entities) {
        ExpandableEntityBase* piece = ref.Get();
        if (!piece) continue;
        SceneObject* o = piece->Object();
        if (piece != entity && std::fabs(o->LocalPosition().x - x) >= 0.01f) {
            kept.push_back(ref);
            continue;
        }
        if (auto* body = o->GetComponent<Engine::Rigidbody>()) {
            body->SetUseGravity(true);
            body->SetConstraints(Engine::RigidbodyConstraints::None);
        }
        // Once detached, the piece has no blade as its parent, so BladePiece ignores its later
        // contacts.
        o->SetParent(nullptr, true);
        piece->StartRoutine(DestroyAfter(Engine::Ref<SceneObject>(o), 2.0));
    }
    _entities = std::move(kept);
}

void ExpandableDiscreteLine::RemoveEntitiesFrom(float xPos) {
    DropDeadEntities();
    // RemoveEntity replaces `_entities`, so the loop walks a copy.
    const std::vector<Engine::Ref<ExpandableEntityBase>> snapshot = _entities;
    for (const auto& ref : snapshot) {
        ExpandableEntityBase* piece = ref.Get();
        // One removal can take neighbours at the same x along, so a piece from the copy may
        // already be out of the line.
        if (!piece || std::find(_entities.begin(), _entities.end(), ref) == _entities.end()) continue;
        const float x = piece->Object()->LocalPosition().x;
        // The sign of `xPos` picks the side to cut, the limit included: with pieces at 0 to 4, an
        // `xPos` of 2 removes those at 2, 3 and 4, while -1 would remove only pieces at -1 or
        // below.
        if (xPos >= 0 ? x >= xPos : x <= xPos) RemoveEntity(piece);
    }
    AlignEntities();
}

void ExpandableDiscreteLine::DropDeadEntities() {
    std::erase_if(_entities, [](const Engine::Ref<ExpandableEntityBase>& e) { return !e; });
}

ZELBO_TYPE(ExpandableDiscreteLine, "Tovik_Expandable.ExpandableDiscreteLine");

}  // namespace Tovik_Expandable
