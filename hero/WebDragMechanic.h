#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/present/AudioClip.h"

namespace ch {

class AudioSource;
class DragEnemyDetection;
class EnemyAI;
class Renderer;
class RigidBody;

/// The web drag ("Web Drag"): on the ground it pulls the criminal in the drag sensor, as a ragdoll, to
/// a spot in front of the hero; in the air it gives a small boost, opens the long air combo and holds
/// the hero at the criminal's air spot while the punches keep coming.
///
/// Choices of ours:
/// - The air fight's release latches are re-armed only while there is a target, so the hero is let go
///   once when the target is lost, not in every airborne frame (which would tear it off the rope).
/// - A criminal this drag pulled gets its ragdoll back to physics whenever it stops being the target,
///   whether the sensor replaced it or let it go.
class WebDragMechanic : public Component {
    CH_COMPONENT(WebDragMechanic)
  public:
    static constexpr float kAirAnimTime = 0.3f;       // s of the air pull animation
    static constexpr float kDragSpeed = 13.0f;        // m/s the ragdoll is pulled at
    static constexpr float kPlaceDistance = 1.0f;     // m from the drag spot where it is put down
    static constexpr float kDownDistance = 0.2f;      // m from the floor spot where the drag ends
    static constexpr float kAirFightSpeed = 18.0f;    // m/s the hero homes in on the air spot
    static constexpr float kAirFoughtTime = 0.5f;     // s the criminal is held as air-fought
    static constexpr float kDraggedSkyFight = 1.89f;  // s of the air combo after a drag

    Ref<SceneObject> secondaryGroundDetector;  // the hero's `GroundDetection`
    Ref<SceneObject> enemyDetected;
    Ref<SceneObject> oldEnemyDetected;
    Ref<SceneObject> enemyDetector;             // not read
    Ref<DragEnemyDetection> dragEnemyDetector;  // the drag target's sensor; the enemies read it too
    Ref<SceneObject> dragSpot;
    Ref<SceneObject> dragSpotFloor;
    Ref<SceneObject> finishedDragSpot;  // not read
    bool dragged = false;               // a ground drag of the target is running
    float dragDistance = 1.0f;
    float dragDistanceFloor = 1.0f;
    bool allowRagdoll = true;
    bool enemyPlaced = false;  // not used in play
    float positionTime = 0.2f;
    float enemyDistance = 0.0f;
    Ref<AudioSource> webSound;
    std::vector<std::shared_ptr<AudioClip>> webClips;
    Ref<Renderer> grappleDragMesh;  // the web gadget on the hand
    Ref<SceneObject> ropeDragMesh;  // the drag line
    Ref<SceneObject> ropeDragPos;   // the right hand
    float settingRopeDirection = 0.0f;
    Ref<SceneObject> playerCamera;  // not read
    bool wasOnAir = false;
    float skyfightTime = 0.0f;
    bool unParentPlayer1 = false;
    float playingWebDragAirAnim = 0.0f;  // s left of the air pull animation
    bool unParentPlayer2 = true;         // the release on losing the target is done
    bool unParentPlayer3 = false;        // the release on a closed melee window is done

    void onFrame() override;
    void onLateFrame() override;

  private:
    void poseAndInput();
    void poseHold(SceneObject* target);
    void drag();
    void pull(SceneObject& target, EnemyAI& enemy);
    void dragLine();
    void release();
    SceneObject* sensorTarget() const;
    SceneObject* sensorOldTarget() const;
    bool airborne() const;

    Ref<SceneObject> pulled_;  // the criminal this drag last held kinematic
};

}  // namespace ch
