/*
 * Chooses the side the web goes to and moves its two attachment points onto nearby walls. Each
 * frame first works from the touches and distances the last probes left, then probes again for the
 * next frame. During a swing the probes are skipped, so those results stay frozen.
 */
#include "hero/WebRays.h"

#include "hero/SurfaceDetection.h"
#include "hero/WebMechanics.h"
#include "platform/physics/Physics.h"

namespace ch {

namespace {

void moveTo(const Ref<SceneObject>& point, Vector3 position) {
    if (SceneObject* o = point.get()) o->transform().setPosition(position);
}

void moveTo(const Ref<SceneObject>& point, const Ref<SceneObject>& place) {
    if (SceneObject* p = place.get()) moveTo(point, p->transform().position());
}

}  // namespace

void WebRays::onFrame() {
    const SceneObject* surface = Surface_Detector.get();
    const SurfaceDetection* reach = surface ? surface->getComponent<SurfaceDetection>() : nullptr;
    Building_Detected = reach && reach->Surface_Detected;

    // A right touch outranks a left one: a right wall at 25 m gives Left true, at 10 m false. With
    // no touch Left keeps its value.
    if (Right_Touching)
        Left = Right_Distance >= kSideDistance;
    else if (Left_Touching)
        Left = Left_Distance < kSideDistance;

    noBuildingsTouched = !Left_Touching && !Right_Touching;
    if (noBuildingsTouched) {
        moveTo(Left_Ray, leftDefault);
        moveTo(Right_Ray, rightDefault);
    }
    if (heroSwinging()) return;

    // The right side is probed only when the left one finds nothing, so a right touch may be stale.
    if (probe(true)) return;
    probe(false);
}

bool WebRays::probe(bool leftSide) {
    const Vector3 direction = leftSide ? -transform().right() : transform().right();
    RaycastHit hit;
    const bool touching = Physics::raycast(world(), transform().position(), direction, hit, kReach);
    (leftSide ? Left_Touching : Right_Touching) = touching;
    if (!touching) return false;
    // The flag was set before this ray, so the first hit after a frame without touches leaves the
    // point at rest and the next one moves it.
    if (!noBuildingsTouched) moveTo(leftSide ? Left_Ray : Right_Ray, hit.point);
    (leftSide ? Left_Distance : Right_Distance) = hit.distance;
    return true;
}

bool WebRays::heroSwinging() const {
    const SceneObject* hero = playerController.get();
    const WebMechanics* web = hero ? hero->getComponent<WebMechanics>() : nullptr;
    return web && web->Webbing;
}

}  // namespace ch
