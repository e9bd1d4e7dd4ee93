#include "player_controller/PlayerController.h"

#include <cmath>

#include "platform/core/World.h"

// Moving platforms: the hero hangs under a connector object that is a child of the platform, so the
// platform carries it while its own moves go on inside the connector.

namespace ch {

namespace {

// A flattened platform axis cannot be undone; leaving it alone keeps the connector finite.
float counterScale(float platformScale) {
    if (!std::isfinite(platformScale) || std::fabs(platformScale) < 1e-6f) return 1.0f;
    return 1.0f / platformScale;
}

}  // namespace

void PlayerController::PlatformAttach(SceneObject& platform) {
    // A platform tag inside the hero's own rig would make the hero its own ancestor.
    if (&platform == &object() || platform.transform().isChildOf(transform())) return;

    noCollisionWithPlatformTimer = 0.0f;
    if (!emptyObject) {
        SceneObject& created = world().createObject(kConnectorName);
        created.transform().setPosition(platform.transform().position());
        emptyObject = &created;
    }
    Transform& connector = emptyObject->transform();
    emptyObject->setName(kConnectorName);
    // Moving over to another platform re-hangs the connector; the hero lets go meanwhile so that the
    // connector's new scale and rotation do not carry it off.
    if (connector.parent() != &platform.transform() && transform().parent() == &connector)
        transform().setParent(nullptr);
    connector.setParent(&platform.transform());
    FollowPlatform(connector, platform.transform());
    transform().setParent(&connector);
}

void PlayerController::FollowPlatform(Transform& connector, const Transform& platform) {
    const Vector3 scale = platform.localScale();
    connector.setLocalScale({counterScale(scale.x), counterScale(scale.y), counterScale(scale.z)});
    connector.setLocalRotation(Quaternion::identity());
}

void PlayerController::MovingPlatformParenting() {
    noCollisionWithPlatformTimer += 1.0f;

    SceneObject* connector = emptyObject.get();
    Transform* platform = connector ? connector->transform().parent() : nullptr;
    emptyObjectParent = platform ? &platform->object() : nullptr;
    if (platform) FollowPlatform(connector->transform(), *platform);

    // While the hero hangs under the connector its earlier parent is forgotten.
    Transform* parent = transform().parent();
    const bool underConnector = connector && parent == &connector->transform();
    oldParent = parent && !underConnector ? &parent->object() : nullptr;
}

void PlayerController::PlatformDetach() {
    if (!allowMovingPlatformSupport || noCollisionWithPlatformTimer < 5.0f) return;
    SceneObject* connector = emptyObject.get();
    if (!connector) return;

    Transform* previousParent = oldParent ? &oldParent->transform() : nullptr;
    Transform& link = connector->transform();
    if (transform().parent() == &link) transform().setParent(previousParent);

    Transform* parent = transform().parent();
    if (parent != &link && link.childCount() == 0 && (parent == previousParent || parent == nullptr)) {
        transform().setParent(nullptr);
        world().remove(*connector);
        emptyObject = nullptr;
        transform().setParent(previousParent);
    }
}

}  // namespace ch
