#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The hero's landing, on the hero root: an ordinary touchdown plays "Land" for 0.3 s and holds the
/// hero still for 0.5 s. Not on the first grounded frame of the scene, not with "Jump" held for 0.2 s
/// or more, not while frozen or dodging, not within 1 s after a climb, and not right after a zip
/// press (until its animation has run 0.5 s, or 0.5 s after touchdown). "Jump" held during the
/// landing, or the hero in the air in "Land", cuts the animation but not the hold.
///
/// Choices of ours:
/// - The scene's first grounded frame marks its touchdown handled and raises no landing flag, and so
///   does a touchdown with "Jump" held: neither plays a landing a frame later.
/// - Without a ground sensor the hero counts as airborne: no landing is ever played.
class PlayerLanding : public Component {
    CH_COMPONENT(PlayerLanding)
  public:
    static constexpr float kLandTime = 0.3f;           /// s of the landing animation
    static constexpr float kHoldTime = 0.5f;           /// s the hero is held still after a landing
    static constexpr float kSkyHoldCap = 0.3f;         /// s "Jump" held counts up to
    static constexpr float kSkyHoldSkip = 0.2f;        /// s of "Jump" held that skips the landing
    static constexpr float kWebTimeCap = 0.4f;         /// s of swinging counted
    static constexpr float kWebZipPress = 0.3f;        /// s of swinging up to which it counts as a zip
    static constexpr float kWebZipTimeCap = 1.0f;      /// s of "Web_Zip" counted
    static constexpr float kWebZipLandAfter = 0.5f;    /// s of "Web_Zip" after which landings play again
    static constexpr float kClimbLockTime = 1.0f;      /// s after a climb without landings
    static constexpr float kTurnOffWebZipTime = 0.5f;  /// s on the ground that clear the zip mark

    Ref<SceneObject> Secondary_Ground_Detector;  // the hero's ground sensor
    bool Play_Land_Anim = false;                 // this touchdown has been handled
    bool Was_Grounded = false;                   // a grounded frame has been seen
    float Playing_Land = 0.0f;
    float Disable_Movement_Time = 0.0f;
    float Sky_Hold_Time = 0.0f;  // s, 0..0.3
    float Set_Air_Time = 0.0f;   // not read
    float Web_Time = 0.0f;       // s, 0..0.4
    bool Web_Zipped = false;     // the zip mark
    float Web_Zip_Time = 0.0f;   // s, 0..1
    bool Allow_Land = false;
    bool Allow_Land_2 = true;
    bool Allow_Land_3 = true;
    float Allow_Land_2_Time = kClimbLockTime;
    float Turn_Off_Web_Zip_Time = kTurnOffWebZipTime;
    bool setLandAnimDetect = false;
    bool playingLandAnim = false;  // the landing animation plays
    float landAnimTime = kLandTime;

    void onFrame() override;

  private:
    void Landing(float dt);
    void LandAnimFlag(float dt);

    bool firstGround_ = false;  // this frame is the scene's first grounded one
};

}  // namespace ch
