#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace ch {

class RigidBody;

/// Stick steering of the swinging rope, on the rope rig (so it runs only while the hero swings). The
/// stick pushes the rope bone with impulses in the frame of `Player_Follow`; the way the stick points
/// early in a swing becomes "forward" for the rest of it (`DirectionTimer` latches it).
class RopeMechanics : public Component {
    CH_COMPONENT(RopeMechanics)
  public:
    static constexpr float kMinRopeSpeed = 30.0f;  // N s per s of full stick
    static constexpr float kMaxRopeSpeed = 35.0f;  // N s per s of full stick

    Ref<SceneObject> Player_Follow;  // its axes are the stick's frame
    Vector3 movDir;                  // not read
    Ref<RigidBody> Rope_Bone;
    bool Set_Velocity = false;          // not read
    float Rope_Speed = 3.0f;            // impulse per second of full stick; 30..35 once the rig runs
    Ref<SceneObject> playerController;  // not read
    bool Set_Direction = false;         // the push direction is latched
    bool Forward = false;               // the latched direction is the stick's own

    void onFrame() override;
};

}  // namespace ch
