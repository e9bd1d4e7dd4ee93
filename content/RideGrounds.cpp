#include "content/RideGrounds.h"

#include "content/ClimbingGrounds.h"
#include "content/SceneBlocks.h"
#include "content/world/PlatformMover.h"
#include "platform/core/World.h"

namespace ch {

/// Metres: thickness of the tunnel's walls and roof.
constexpr float kTunnelWall = 0.3f;

RideGrounds rideGrounds(const CityLayout& city) {
    RideGrounds grounds;
    grounds.street = climbingGrounds(city).street;  // the same start crossing
    return grounds;
}

void buildRideGrounds(World& world, const CityLayout& city) {
    const RideGrounds g = rideGrounds(city);
    SceneObject& root = world.createObject("RideGrounds");

    // The platform's collider is 2 x top x 2 before its (2, 1, 2) scale, so it stands 4 m square.
    SceneObject& platform =
        addBlock(world, root.transform(), "MovingPlatform",
                 g.street + Vector3(0.0f, g.platformTop * 0.5f, g.platformAlong), {2.0f, g.platformTop, 2.0f},
                 solidMaterial("Platform", {0.25f, 0.45f, 0.7f}), Tags::Platform);
    platform.transform().setLocalScale({2.0f, 1.0f, 2.0f});
    platform.addComponentWith<PlatformMover>([&](PlatformMover& m) {
        m.travel = {0.0f, 0.0f, g.platformTravel};
    });

    // The tunnel: two side walls and a roof whose underside is at `tunnelClearance`.
    const auto brick = solidMaterial("Tunnel", {0.5f, 0.32f, 0.26f});
    const float midZ = g.street.z + g.tunnelAlong - g.tunnelLength * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = g.street.x + side * (g.tunnelHalfWidth + kTunnelWall * 0.5f);
        addBlock(world, root.transform(), side < 0.0f ? "TunnelWallLeft" : "TunnelWallRight",
                 {x, g.tunnelClearance * 0.5f, midZ}, {kTunnelWall, g.tunnelClearance, g.tunnelLength},
                 brick);
    }
    addBlock(world, root.transform(), "TunnelRoof",
             {g.street.x, g.tunnelClearance + kTunnelWall * 0.5f, midZ},
             {2.0f * (g.tunnelHalfWidth + kTunnelWall), kTunnelWall, g.tunnelLength}, brick);
}

}  // namespace ch
