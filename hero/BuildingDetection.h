#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/present/AudioClip.h"

namespace ch {

class AudioSource;
class WebMechanics;
class WebRays;

/// The visible web: turns the rope visual toward the side the web goes, and shows the web line from
/// the hero's hand to the attachment point during a swing (from 0.15 s after its start) and during an
/// airborne zip, never while a pole swing plays. The line is `Rope_Mesh`'s `LineRenderer`, drawn in
/// world space from the hand to the attachment point whenever the line is placed.
class BuildingDetection : public Component {
    CH_COMPONENT(BuildingDetection)
  public:
    static constexpr float kTurnRate = 12.0f;   // of the rope visual, per second
    static constexpr float kMeshDelay = 0.15f;  // s into a swing before the line shows

    Ref<SceneObject> playerController;  // the hero root
    Ref<SceneObject> Rope_Raw;          // the aimed part of the rope visual
    Ref<SceneObject> Rope_Object;       // the turning part of the rope visual
    Ref<SceneObject> Left_Raycast;      // not read
    Ref<SceneObject> Right_Raycast;     // not read
    Ref<SceneObject> Web_Rays;          // carries `WebRays`
    Ref<SceneObject> Rope_Turn;
    Ref<SceneObject> Rope_Turn_Forward;  // rest poses for a web to the right ...
    Ref<SceneObject> Rope_Turn_Back;     // ... and to the left
    Ref<SceneObject> Rope_Initial_Forward;
    Ref<SceneObject> Rope_Initial_Back;
    float Mesh_Time = 1.0f;      // s
    Ref<SceneObject> Rope_Mesh;  // the web line, with its own animator
    Ref<SceneObject> Left_Look;  // aim targets of `Rope_Raw`
    Ref<SceneObject> Right_Look;
    Ref<SceneObject> Left_Web_Mesh_Pos;  // the line's start at each hand
    Ref<SceneObject> Right_Web_Mesh_Pos;
    Ref<SceneObject> Web_Start_Left;  // hand effects
    Ref<SceneObject> Web_Start_Right;
    bool Play_Web_Sound = false;
    bool Play_Web_Sound_2 = false;  // not read
    Ref<AudioSource> Web_Sound;
    std::vector<std::shared_ptr<AudioClip>> Web_Clips;
    bool Left = false;
    bool Was_Left = false;

    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

  private:
    WebMechanics* web() const;
    WebRays* rays() const;
    bool zipping() const;
    void TakeRestPose(bool left);
    void ApplyVisibility();
    void PlaceLine(bool left);
    void ShowLine(bool on);
};

}  // namespace ch
