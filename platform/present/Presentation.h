#pragma once

namespace ch {

/// World-wide presentation state (placeholder until the presentation layer lands).
class Presentation {
  public:
    Presentation() = default;
    void setQualityLevel(int level, bool applyExpensiveChanges) {
        qualityLevel_ = level;
        (void)applyExpensiveChanges;
        ++qualityChanges_;
    }
    int qualityLevel() const { return qualityLevel_; }
    int qualityChanges() const { return qualityChanges_; }

  private:
    int qualityLevel_ = 0;
    int qualityChanges_ = 0;
};

}  // namespace ch
