/*
 * Turns stick deflection into impulses on the rope bone, then limits `Rope_Speed` for the next
 * frame.
 */
#include "hero/RopeMechanics.h"

#include "contract/InputNames.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"

namespace ch {

void RopeMechanics::onFrame() {
    const TouchInput& input = world().input();
    const float horizontal = input.getAxis(InputAxes::Horizontal);
    const float vertical = input.getAxis(InputAxes::Vertical);
    if (horizontal != 0.0f || vertical != 0.0f) {
        bool mirrored;
        if (Set_Direction) {
            mirrored = !Forward;
        } else {
            // Until latched, the sign follows the stick: (0, -1) is mirrored to a push along +z,
            // as is zero vertical with its sideways part reversed.
            Forward = vertical > 0.0f;
            mirrored = !Forward;
        }
        Vector3 push(horizontal, 0.0f, vertical);
        if (const SceneObject* frame = Player_Follow.get())
            push = frame->transform().transformDirection(push);
        if (mirrored) push = -push;
        if (RigidBody* bone = Rope_Bone.get())
            bone->addForce(push * (Rope_Speed * world().deltaTime()), ForceMode::Impulse);
    }
    // Limits apply after the push, so a starting 3 becomes 30 from the second frame.
    Rope_Speed = Mathf::Clamp(Rope_Speed, kMinRopeSpeed, kMaxRopeSpeed);
}

}  // namespace ch
