/*
 * Samples keyframe lists at a normalised time. Both sample overloads let bracket pick two keys and
 * a fraction, then interpolate, or return the key itself when both are the same; an empty list
 * gives identity or zero.
 */
#include "platform/anim/ClipPose.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace ch {

namespace {

/// The two keys around `t` and the fraction between them; a loop runs from the last key through
/// 1 to the first key again.
template <typename Key>
bool bracket(const std::vector<Key>& keys, float t, bool loop, const Key*& a, const Key*& b, float& f) {
    if (keys.empty()) return false;
    if (!std::isfinite(t)) t = 0.0f;
    // Keeps only the fraction, so 1.25 becomes 0.25 and -0.25 becomes 0.75.
    if (loop) t -= std::floor(t);
    const Key& first = keys.front();
    const Key& last = keys.back();
    a = b = &first;
    f = 0.0f;
    if (keys.size() == 1) return true;
    if (t <= first.time || t >= last.time) {
        if (!loop) {
            a = b = t <= first.time ? &first : &last;
            return true;
        }
        // Wrapping from the last key to the first.
        float span = first.time + 1.0f - last.time;
        // With keys at 0.2 and 0.8 the gap is 0.4: t 0.9 lies 0.1 into it, f 0.25, and t 0.1 lies
        // 0.3 into it, f 0.75.
        float into = t >= last.time ? t - last.time : t + 1.0f - last.time;
        a = &last;
        b = &first;
        f = span > 1e-6f ? into / span : 0.0f;
        return true;
    }
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            a = &keys[i - 1];
            b = &keys[i];
            float span = b->time - a->time;
            // Keys this close would mean dividing by almost zero, so the later one is taken.
            f = span > 1e-6f ? (t - a->time) / span : 1.0f;
            return true;
        }
    a = b = &last;
    return true;
}

}  // namespace

// Reuses the track that has this bone name; the reference is good until another new track is
// added.
ClipPose::Track& ClipPose::track(const std::string& bone) {
    for (Track& t : tracks)
        if (t.bone == bone) return t;
    tracks.push_back({bone, {}, {}});
    return tracks.back();
}

Quaternion ClipPose::sample(const std::vector<RotationKey>& keys, float t, bool loop) {
    const RotationKey *a = nullptr, *b = nullptr;
    float f = 0.0f;
    if (!bracket(keys, t, loop, a, b, f)) return Quaternion::identity();
    return a == b ? a->rotation : Quaternion::Slerp(a->rotation, b->rotation, f);
}

Vector3 ClipPose::sample(const std::vector<PositionKey>& keys, float t, bool loop) {
    const PositionKey *a = nullptr, *b = nullptr;
    float f = 0.0f;
    if (!bracket(keys, t, loop, a, b, f)) return Vector3::zero();
    return a == b ? a->position : Vector3::Lerp(a->position, b->position, f);
}

}  // namespace ch
