#pragma once

#include <cstdint>
#include <string>

namespace ch {

class World;

/// Status lines and the end-of-run summary of a headless run. The state hash covers every object's
/// name, active flag and pose, so two runs agree on it exactly when they played out the same.
class RunReport {
  public:
    explicit RunReport(World& world) : world_(world) {}
    /// Called after every frame.
    void sample();
    std::string statusLine() const;
    std::string summary() const;
    uint64_t stateHash() const;

  private:
    World& world_;
};

}  // namespace ch
