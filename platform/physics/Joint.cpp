/*
 * Ties a joint's presence in the simulation to its component: switching it on hands it to the
 * physics world, while switching it off or destroying it takes it out, provided its runtime state
 * still names a world.
 */
#include "platform/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/PhysicsWorld.h"

namespace ch {

Joint::Joint() = default;

Joint::Joint(const Joint&) = default;

bool Joint::isConnected() const {
    return runtime_->constraint != nullptr;
}

Joint::~Joint() {
    if (runtime_->world) runtime_->world->removeJoint(*this);
}

void Joint::onSwitchOn() {
    world().physics().addJoint(*this);
}

void Joint::onSwitchOff() {
    if (runtime_->world) runtime_->world->removeJoint(*this);
}

}  // namespace ch
