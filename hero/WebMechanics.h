#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/present/AudioClip.h"

namespace ch {

class AudioSource;
class PlayerController;
class RigidBody;

/// The web swing, on the hero root next to the movement controller. While the web key is held with a
/// climbable building in reach it hangs the hero on the rope rig (a real pendulum: the rope bone is a
/// rigid body on a ball joint) and lets go when the key is released; a short press zips instead.
///
/// It also owns the controller's air and landing tuning: in every physics step without a web it
/// rewrites the speeds, gravity and falling cap. Other abilities keep their own values only by
/// clearing one of the veto flags below (`Allow_Movement` ... `Allow_Movement_7`, `allowGravity`,
/// `Allow_Falling_Speed`, `Allow_Falling_Speed2`) while they hold the controller.
///
/// Choices of ours:
/// - The web key is held while key 326 or E is held, and released in the frame in which neither is
///   held any more and one of them went up.
/// - A missing ground sensor reads as airborne, a missing `WebTouch` as not pressed against a
///   building, a missing `WebRays` as no building in reach (and the web to the right).
/// - The rope is longer than its anchor is high and the hero's capsule is off while it hangs, so a
///   swing from low down would carry the hero through the street: after each physics step of a swing
///   the hero is kept on whatever lies under the rope's end (it skims the street, the rope swings on).
///   For the same reason a swing can carry the hero into a building or a ramp; let go in there, its
///   capsule would be pushed out through the nearest face, often under the street. It is let go
///   where the swing last had it free instead.
class WebMechanics : public Component {
    CH_COMPONENT(WebMechanics)
  public:
    static constexpr float kSwingForce = 870.0f;        // N on the rope bone, along the hero's forward
    static constexpr float kZipPressLength = 0.3f;      // s: a press no longer than this zips
    static constexpr float kHeldTimeCap = 0.4f;         // s the held time counts up to
    static constexpr float kZipTime = 0.35f;            // s a zip drives the hero
    static constexpr float kZipSpeed = 37.0f;           // m/s of the controller's speeds during a zip
    static constexpr float kZipGravity = 45.0f;         // m/s^2 during a zip
    static constexpr float kGravity = 20.0f;            // m/s^2 otherwise
    static constexpr float kSwingFallingCap = 2.0f;     // m/s falling at most on the rope
    static constexpr float kFallingCap = 40.0f;         // m/s falling at most off the rope
    static constexpr float kDraggedFallingCap = 10.0f;  // m/s falling at most while web-dragged
    static constexpr float kGroundForwardSpeed = 6.0f;  // m/s forward once down
    static constexpr float kGroundSideSpeed = 5.5f;     // m/s sideways and back once down
    static constexpr float kRopeFallSpeedMin = 20.0f;   // m/s of the controller's speeds in a swing
    static constexpr float kRopeFallSpeedMax = 25.0f;   // m/s, reached by chained swings
    static constexpr float kRopeFallSpeedStep = 2.0f;   // m/s more per chained swing
    static constexpr float kRopeSpeedRest = 30.0f;      // N s per s of full stick on the rope bone
    static constexpr float kRopeSpeedStep = 4.0f;       // N s per s more per chained swing
    static constexpr float kLetGoFade = 0.1f;           // of the let-go state's length
    /// m above the rope's end from which the surface under a hanging hero is looked for: more than the
    /// rope's end sinks in one physics step.
    static constexpr float kStreetProbeHeight = 1.0f;

    Ref<SceneObject> Rope_Object;   // the rope rig, on only while swinging; carries `RopeMechanics`
    Ref<SceneObject> Rope_Bone;     // the swinging bone, with its rigid body
    Ref<SceneObject> Rope_Initial;  // the bone's rest pose
    Ref<SceneObject> Player_Stay;   // where the hero hangs on the bone
    Ref<SceneObject> Rope_Pivot;    // the rope visual's pivot (`BuildingDetection`)
    bool Webbing = false;           // the web is held and attached
    bool Set_Web = false;           // this swing's start is done
    bool Jump_Off = false;          // the release after the last swing is done
    Ref<SceneObject> Web_Rays;      // carries `WebRays`
    bool Play_Let_Go_Anim = true;   // this fall's let-go animation is chosen
    bool Play_Movement_Anim = false;
    Ref<SceneObject> Secondary_Ground_Detector;  // the hero's `GroundDetection`
    int Which_Let_Go_Anim = 0;                   // 0..8
    Ref<AudioSource> Web_Move_Sound;
    std::vector<std::shared_ptr<AudioClip>> Web_Move_Clips;
    Ref<SceneObject> Web_Touch;  // carries `WebTouch`
    bool Web_Zipped = false;     // the current or last press is a zip; the zip boost runs while set
    bool Allow_Movement = true;
    bool Allow_Movement_2 = true;
    bool Allow_Movement_3 = true;
    bool Allow_Movement_4 = true;
    bool Allow_Movement_5 = true;
    bool Allow_Movement_6 = true;
    bool Allow_Movement_7 = true;
    float Rope_Fall_Speed = 20.0f;  // the hero's speed while and after swinging, 20..25
    bool Revert_Rope_Fall = false;  // this touchdown's reset of the rope speeds is done
    bool Allow_Web_Input_1 = true;
    bool Allow_Web_Input_2 = true;
    bool Was_Left = false;          // the current swing's web went to the left
    int Which_Web_Swing_Anim = 0;   // 0..3
    bool Testing_Web_Anim = false;  // swing without its animations
    bool Webbed = false;            // a swing happened since the last touchdown
    float Jumped_Air_Speed = 7.0f;
    float Web_Held_Time = 0.0f;  // s, 0..0.4
    float Web_Zip_Time = 0.35f;  // s of zip boost left
    bool Set_Web_Zip_Jump = false;
    bool Double_Jumped = false;  // "Jump" pressed since the last swing or touchdown
    bool Allow_Falling_Speed = true;
    bool Allow_Falling_Speed2 = true;
    bool allowGravity = true;
    bool webDragged = false;

    void onPhysicsStep() override;
    bool onAnimationEvent(std::string_view method) override;
    /// Animation event: a random whoosh.
    void Web_Move();

  private:
    void ReadWebKey();
    void Swing(PlayerController* controller);
    void StartSwing(PlayerController* controller);
    void NotSwinging(PlayerController* controller);
    void LetGo(PlayerController* controller);
    void RestRopeBone();
    void ChooseFallAnimation(bool grounded);
    void Zip(PlayerController* controller);
    void Land(PlayerController* controller);
    bool groundSensorGrounded() const;
    bool swungOnPole() const;
    bool allMovementAllowed() const;
    RigidBody* boneBody() const;
    Routine KeepAboveStreet();
    void liftAboveStreet();
    bool bodyBlockedAt(Vector3 feet);

    RoutineId streetGuard_ = 0;
    Vector3 lastFreeHang_;  // where the swing last had the hero's capsule clear of everything solid
};

}  // namespace ch
