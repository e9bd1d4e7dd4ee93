/*
 * Drives the rope visual, the web line and the web sound from the state of `WebMechanics`. Each
 * frame takes one of three paths: a swing turns the rope, shows the line after a delay and plays
 * one clip; a zip sets the line's visibility; otherwise the rope returns to its rest pose and the
 * line is hidden. The physics step places the line during a zip and the late step places it the
 * rest of the time, with `Left` and `Was_Left` carrying the side between them.
 */
#include "hero/BuildingDetection.h"

#include <string_view>

#include "contract/AnimationNames.h"
#include "hero/GroundDetection.h"
#include "hero/WebMechanics.h"
#include "hero/WebRays.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"
#include "platform/present/LineRenderer.h"

namespace ch {

namespace {

void copyRotation(const Ref<SceneObject>& to, const Ref<SceneObject>& from) {
    SceneObject* t = to.get();
    const SceneObject* f = from.get();
    if (t && f) t->transform().setRotation(f->transform().rotation());
}

void aim(const Ref<SceneObject>& part, const Ref<SceneObject>& target) {
    SceneObject* p = part.get();
    const SceneObject* t = target.get();
    if (p && t) p->transform().lookAt(t->transform().position());
}

// Looks at animator layer 0 alone; a pole swing on another layer does not count.
bool inPoleSwing(const Animator& animator) {
    static constexpr std::string_view kPoleStates[] = {"Prop_Swing_Left", "Prop_Swing_Right",
                                                       "Prop_Swing_Left_Let_Go", "Prop_Swing_Right_Let_Go"};
    const AnimatorStateInfo state = animator.getCurrentAnimatorStateInfo(0);
    for (std::string_view name : kPoleStates)
        if (state.isName(name)) return true;
    return false;
}

}  // namespace

WebMechanics* BuildingDetection::web() const {
    const SceneObject* hero = playerController.get();
    return hero ? hero->getComponent<WebMechanics>() : nullptr;
}

WebRays* BuildingDetection::rays() const {
    const SceneObject* o = Web_Rays.get();
    return o ? o->getComponent<WebRays>() : nullptr;
}

bool BuildingDetection::zipping() const {
    const WebMechanics* w = web();
    return w && w->Web_Zipped;
}

void BuildingDetection::onFrame() {
    const WebMechanics* w = web();
    const float dt = world().deltaTime();
    if (w && w->Webbing) {
        SceneObject* turning = Rope_Object.get();
        const SceneObject* aimed = Rope_Raw.get();
        // Covers a share of the remaining angle: at 60 frames a second, 12 / 60 = 0.2 of it per
        // frame.
        if (turning && aimed)
            turning->transform().setRotation(Quaternion::Slerp(
                turning->transform().rotation(), aimed->transform().rotation(), dt * kTurnRate));
        // Until the delay has run out the line's visibility is not touched, so it stays as the
        // frames before the swing left it.
        if (Mesh_Time > 0.0f)
            Mesh_Time -= dt;
        else
            ApplyVisibility();
        // The flag means "already played in this swing". It is set even without a source or clips,
        // so nothing is retried until the next swing.
        if (!Play_Web_Sound) {
            AudioSource* sound = Web_Sound.get();
            if (sound && !Web_Clips.empty()) {
                const int last = static_cast<int>(Web_Clips.size()) - 1;
                sound->clip = Web_Clips[static_cast<size_t>(world().random().range(0, last))];
                sound->play();
            }
            Play_Web_Sound = true;
        }
        return;
    }

    if (!zipping()) {
        // Without `WebRays` the rest pose is the one for the right side.
        const WebRays* r = rays();
        TakeRestPose(r && r->Left);
        ShowLine(false);
    } else {
        if (w && GroundDetection::reportsGround(w->Secondary_Ground_Detector.get()))
            ShowLine(false);
        else
            ApplyVisibility();
    }
    // Frames outside a swing, zips included, re-arm the delay and the sound for the next swing.
    Mesh_Time = kMeshDelay;
    Play_Web_Sound = false;
}

void BuildingDetection::onPhysicsStep() {
    // `Was_Left` is not updated during a zip, so the line keeps the hand it had before the zip
    // began.
    if (zipping()) PlaceLine(Was_Left);
}

void BuildingDetection::onLateFrame() {
    if (!zipping()) {
        PlaceLine(Left);
        if (SceneObject* fx = Web_Start_Left.get()) fx->setActive(Left);
        if (SceneObject* fx = Web_Start_Right.get()) fx->setActive(!Left);
        Was_Left = Left;
    }
    if (SceneObject* line = Rope_Mesh.get()) {
        // `lookAt` sets the direction; the roll about the line is then cleared, whichever step
        // placed it.
        const Vector3 e = line->transform().eulerAngles();
        line->transform().setEulerAngles({e.x, e.y, 0.0f});
    }
}

void BuildingDetection::TakeRestPose(bool left) {
    copyRotation(Rope_Turn, left ? Rope_Turn_Back : Rope_Turn_Forward);
    aim(Rope_Raw, left ? Left_Look : Right_Look);
    copyRotation(Rope_Object, left ? Rope_Initial_Back : Rope_Initial_Forward);
    Left = left;
}

void BuildingDetection::ApplyVisibility() {
    const SceneObject* hero = playerController.get();
    const Animator* animator = hero ? hero->getComponent<Animator>() : nullptr;
    if (animator && inPoleSwing(*animator)) {
        ShowLine(false);
        return;
    }
    ShowLine(true);
    if (SceneObject* line = Rope_Mesh.get())
        if (auto* lineAnimator = line->getComponent<Animator>()) lineAnimator->play(AnimStates::WebStart);
}

void BuildingDetection::PlaceLine(bool left) {
    SceneObject* line = Rope_Mesh.get();
    const SceneObject* hand = (left ? Left_Web_Mesh_Pos : Right_Web_Mesh_Pos).get();
    const WebRays* r = rays();
    const SceneObject* target = r ? (left ? r->Left_Ray : r->Right_Ray).get() : nullptr;
    if (!line || !hand || !target) return;
    const Vector3 from = hand->transform().position();
    const Vector3 to = target->transform().position();
    // The position has to come first, because `lookAt` measures its direction from it.
    line->transform().setPosition(from);
    line->transform().lookAt(to);
    if (auto* renderer = line->getComponent<LineRenderer>()) renderer->setPositions({from, to});
}

void BuildingDetection::ShowLine(bool on) {
    if (SceneObject* line = Rope_Mesh.get()) line->setActive(on);
}

}  // namespace ch
