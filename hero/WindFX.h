#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Animator;
class AudioSource;
class ClipPlayer;

/// The wind of swings and falls, on the hero root: the wind effect's animator bool "Blow" and the wind
/// sound's volume, which follows its target smoothly over about a second. Quiet for the first 0.4 s of
/// a swing, then loud; after a release or a jump quiet for 2 s, then a softer wind until touchdown;
/// quiet on the ground, while climbing, beside a wall-run building and while hovering in flight.
class WindFX : public Component {
    CH_COMPONENT(WindFX)
  public:
    static constexpr float kSwingVolume = 0.9f;    // of full volume, on the rope
    static constexpr float kFallVolume = 0.7f;     // of full volume, falling after a swing
    static constexpr float kBeginWindTime = 0.4f;  // s of a swing before the wind
    static constexpr float kQuietTime = 2.0f;      // s quiet after a release or a jump
    static constexpr float kSmoothTime = 1.0f;     // s the volume takes to follow

    float Wind_Volume = 0.0f;    // target volume
    float Wind_Volume_V = 0.0f;  // smoothing velocity
    float Current_Wind_Volume = 0.0f;
    Ref<Animator> Wind_FX;
    float Wind_Time = 0.0f;  // s of quiet left
    bool Set_Wind_Time = false;
    Ref<SceneObject> Secondary_Ground_Detector;  // the hero's `GroundDetection`
    Ref<ClipPlayer> Wind_Let_Go_Anim;
    bool Jumped = false;
    Ref<AudioSource> Wind_Sound;
    float Begin_Wind_Time = 0.4f;  // s

    void onFrame() override;

  private:
    void Blow(float volume);
    void Calm();
    bool besideWallRunBuilding() const;
};

}  // namespace ch
