#pragma once

#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace ch {

/// The bone motion of a clip: per bone, keyframed local rotations and (for the hips) local
/// positions, at normalised clip times 0..1 in increasing order. Between keys a rotation is
/// interpolated spherically and a position linearly; before the first and after the last key the
/// nearest key holds, except that a looping clip runs from its last key back to its first.
/// Shared read-only by the clips and states that play it.
struct ClipPose {
    struct RotationKey {
        float time = 0.0f;  // normalised
        Quaternion rotation;
    };
    struct PositionKey {
        float time = 0.0f;  // normalised
        Vector3 position;
    };
    struct Track {
        std::string bone;  // the bone's object name
        std::vector<RotationKey> rotations;
        std::vector<PositionKey> positions;
    };

    std::vector<Track> tracks;
    /// Seconds of one loop when a blend tree plays it (a walk and a run keep their own step rates);
    /// 0 takes the state's clip length.
    float length = 0.0f;

    /// The track of `bone`, made when missing.
    Track& track(const std::string& bone);

    /// The sample at normalised time `t` (any value; a looping clip wraps it).
    static Quaternion sample(const std::vector<RotationKey>& keys, float t, bool loop);
    static Vector3 sample(const std::vector<PositionKey>& keys, float t, bool loop);
};

}  // namespace ch
