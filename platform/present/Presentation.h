#pragma once

namespace ch {

/// World-wide presentation state (placeholder until the presentation layer lands).
class Presentation {
public:
    Presentation() = default;
};

}  // namespace ch
