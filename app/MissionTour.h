#pragma once

#include <vector>

#include "app/StepTour.h"
#include "content/City.h"
#include "platform/core/Ref.h"
#include "platform/input/TouchInput.h"

namespace ch {

class MissionCompletion;
class SceneObject;
class SideMissionSystem;
class World;

/// The mission tour's steps, in order.
enum class MissionStep { FindWin, WalkToWin, Win, FindFail, WalkToFail, Stray, WaitFail, Done };

/// The side missions: walks along the streets to the nearest live mission spot, stays there while
/// the autoplay fights the mission's criminals until the mission is won, then walks to another live
/// spot, starts its mission and strays out of its bounds until the countdown fails it.
class MissionTour final : public StepTour<MissionStep> {
  public:
    explicit MissionTour(const CityLayout& city) : city_(city) {}
    /// Plays the tour's part of the frame; false once the tour is over (or gave up).
    bool fill(InputFrame& frame, World& world, SceneObject& hero) override;
    /// On the way to the mission it fails, and while it strays, the criminals are left alone.
    bool facesCriminals() const override {
        return step_ == Step::WalkToFail || step_ == Step::Stray || step_ == Step::WaitFail;
    }

    /// While it wins a mission, its criminals are fought one after another.
    bool fightsWithoutPause() const override { return step_ == Step::Win; }

    /// Missions won and failed so far.
    int won() const { return won_; }
    int failed() const { return failed_; }

  private:
    using Step = MissionStep;

    /// The nearest live spot to the hero, other than `not`.
    SideMissionSystem* nearestLive(World& world, const SceneObject& hero, const SceneObject* notThis) const;
    /// Plans a way along the streets' centre lines from the hero to `target`.
    void planRoute(const SceneObject& hero, Vector3 target);
    /// Walks the planned way; true once at its end.
    bool followRoute(InputFrame& frame, World& world, const SceneObject& hero);

    CityLayout city_;
    Ref<SceneObject> spot_;
    Ref<SceneObject> wonSpot_;       // the last spot whose mission ended
    Ref<MissionCompletion> record_;  // the running mission's record
    std::vector<Vector3> route_;
    size_t leg_ = 0;
    Vector3 target_;
    bool columnFirst_ = false;  // the way turns at the hero's column rather than at the target's
    float closest_ = 1e9f;      // m, the closest the hero has come to the current waypoint
    float stuckTime_ = 0.0f;    // s without getting closer
    int hopFrames_ = 0;         // frames spent blocked
    bool replan_ = false;       // a new way from where the hero let go of a wall
    int won_ = 0, failed_ = 0;
};

}  // namespace ch
