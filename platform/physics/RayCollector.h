#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/HitKeeper.h"
#include "platform/physics/ProbeFilter.h"

namespace ch {

class Collider;

/// Bullet ray callback for our probes: filters by `ProbeFilter`, sees mesh front faces only, and keeps
/// either the nearest hit or the nearest hit of every collider.
class RayCollector : public btCollisionWorld::RayResultCallback {
  public:
    struct Hit {
        Collider* collider = nullptr;
        btScalar fraction = 1;
        btVector3 normal{0, 0, 0};
    };

    RayCollector(const ProbeFilter& filter, bool all, const btVector3& direction);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    const Hit& nearest() const { return kept_.nearest(); }
    /// With `all`: one hit per collider, unsorted.
    const std::vector<Hit>& hits() const { return kept_.hits(); }

  private:
    const ProbeFilter& filter_;
    btVector3 direction_;
    HitKeeper<Hit> kept_;
};

}  // namespace ch
