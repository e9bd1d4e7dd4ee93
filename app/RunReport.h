#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace ch {

class World;

/// Status lines and the end-of-run summary of a headless run, with what the hero did. The state hash
/// covers every object's name, active flag and pose, so two runs agree on it exactly when they
/// played out the same.
class RunReport {
  public:
    explicit RunReport(World& world) : world_(world) {}
    /// Called after every frame.
    void sample();
    std::string statusLine() const;
    std::string summary() const;
    uint64_t stateHash() const;

    double distance() const { return distance_; }
    int jumps() const { return jumps_; }
    int landings() const { return landings_; }

  private:
    SceneObject* hero();

    World& world_;
    Ref<SceneObject> hero_;
    bool havePrevious_ = false;
    Vector3 previous_;
    float speed_ = 0.0f;  // horizontal, units per second
    double distance_ = 0.0;
    bool airborne_ = false;
    float lastVerticalSpeed_ = 0.0f;
    int jumps_ = 0;
    int landings_ = 0;
};

}  // namespace ch
