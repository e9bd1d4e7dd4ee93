#include "platform/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace ch {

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
