#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/HitKeeper.h"
#include "platform/physics/ProbeFilter.h"

namespace ch {

class Collider;

/// Bullet sweep callback shared by the cast probes and the character body: filters by `ProbeFilter`,
/// sees mesh front faces only, and keeps the nearest hit or the nearest hit of every collider.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
  public:
    enum class StartOverlap {
        Drop,           ///< Probes: a collider the shape already overlaps at the start is not reported.
        KeepIfOpposing  ///< Character: a touch at the start counts when the motion presses into it.
    };
    struct Hit {
        Collider* collider = nullptr;
        btScalar fraction = 1;
        btVector3 normal{0, 0, 0};
        btVector3 point{0, 0, 0};
    };

    SweepCollector(const ProbeFilter& filter, bool all, const btVector3& direction, StartOverlap start);

    /// Sweeps against one collider known in advance (the character's candidates), already filtered.
    void only(Collider* c) { only_ = c; }

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    bool found() const { return kept_.nearest().collider != nullptr; }
    const Hit& nearest() const { return kept_.nearest(); }
    const std::vector<Hit>& hits() const { return kept_.hits(); }

  private:
    const ProbeFilter& filter_;
    btVector3 direction_;
    StartOverlap start_;
    Collider* only_ = nullptr;
    HitKeeper<Hit> kept_;
};

}  // namespace ch
