#pragma once

#include <vector>

namespace ch {

/// Keeps what one probe found: the nearest hit, or with `all` the nearest hit of each collider.
/// `Hit` has `collider` and `fraction` members.
template <class Hit>
class HitKeeper {
  public:
    explicit HitKeeper(bool all) : all_(all) {}

    /// Returns whether the hit is now the nearest one kept (never in `all` mode).
    bool offer(const Hit& hit) {
        if (all_) {
            for (Hit& h : hits_)
                if (h.collider == hit.collider) {
                    if (hit.fraction < h.fraction) h = hit;
                    return false;
                }
            hits_.push_back(hit);
            return false;
        }
        if (nearest_.collider && hit.fraction >= nearest_.fraction) return false;
        nearest_ = hit;
        return true;
    }
    const Hit& nearest() const { return nearest_; }
    const std::vector<Hit>& hits() const { return hits_; }

  private:
    bool all_;
    Hit nearest_;
    std::vector<Hit> hits_;
};

}  // namespace ch
