/*
 * Collects rotation and hip keys in the order they are written and turns them into a sorted clip
 * pose. The key calls only append, expanding a two-sided line into two keys by swapping the bone's
 * side and mirroring its angles. Sorting, clamping to 0..1 and conversion to quaternions wait
 * until build, which works on copies, so a builder can be built again or mirrored afterwards.
 */
#include "content/PoseAuthoring.h"

#include <algorithm>
#include <cmath>

#include "content/HumanoidRig.h"
#include "contract/BoneNames.h"

namespace ch {

namespace {

/// A mirror image across the figure's middle plane keeps pitch and flips yaw and roll.
Vector3 mirroredEuler(Vector3 e) {
    // For example {-70, 0, -8} on the left thigh becomes {-70, 0, 8} on the right: the same swing
    // forward, spread to the other side.
    return {e.x, -e.y, -e.z};
}

// Changes the first match only; on false the string is untouched, so the caller can go on to try
// another pair.
bool replace(std::string& s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    if (at == std::string::npos) return false;
    s.replace(at, from.size(), to);
    return true;
}

}  // namespace

std::string PoseBuilder::otherSide(const std::string& bone) {
    std::string s = bone;
    // The chain must stop at the first success: after "Left" became "Right", the next call would
    // turn it back.
    if (replace(s, "Left", "Right") || replace(s, "Right", "Left") || replace(s, "left", "right") ||
        replace(s, "right", "left"))
        return s;
    return bone;
}

void PoseBuilder::add(float time, std::string bone, Vector3 euler) {
    // A NaN time would break the ordering that the sort in build relies on, so such keys are
    // dropped here.
    if (!std::isfinite(time)) return;
    keys_.push_back({time, std::move(bone), euler});
}

PoseBuilder& PoseBuilder::key(float time, const char* bone, Vector3 euler, PoseKey::Side side) {
    if (!bone) return *this;
    add(time, bone, euler);
    if (side == PoseKey::Side::Both) add(time, otherSide(bone), mirroredEuler(euler));
    if (side == PoseKey::Side::Stride) {
        const float later = time + 0.5f;
        // Keeping only the fraction wraps the key into the loop: 0.75 gives 1.25 and lands at
        // 0.25.
        add(later - std::floor(later), otherSide(bone), mirroredEuler(euler));
    }
    return *this;
}

PoseBuilder& PoseBuilder::keys(std::span<const PoseKey> table) {
    for (const PoseKey& k : table)
        key(k.time, k.bone, k.euler, k.side);
    return *this;
}

PoseBuilder& PoseBuilder::hips(float time, Vector3 offset) {
    if (std::isfinite(time)) hips_.push_back({time, offset});
    return *this;
}

PoseBuilder& PoseBuilder::hips(std::span<const HipsKey> table) {
    for (const HipsKey& k : table)
        hips(k.time, k.offset);
    return *this;
}

PoseBuilder& PoseBuilder::length(float seconds) {
    length_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

PoseBuilder PoseBuilder::mirrored() const {
    PoseBuilder m;
    m.length_ = length_;
    for (const Key& k : keys_)
        m.add(k.time, otherSide(k.bone), mirroredEuler(k.euler));
    // The middle plane is x = 0, so a sideways offset changes sign while height and depth stay.
    for (const HipsKey& h : hips_)
        m.hips_.push_back({h.time, {-h.offset.x, h.offset.y, h.offset.z}});
    return m;
}

std::shared_ptr<const ClipPose> PoseBuilder::build() const {
    auto pose = std::make_shared<ClipPose>();
    pose->length = length_;
    std::vector<Key> sorted = keys_;
    // The sort has to be stable: among keys of equal time the one written last must stay last to
    // win below.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    for (const Key& k : sorted) {
        auto& keys = pose->track(k.bone).rotations;
        const ClipPose::RotationKey key{std::clamp(k.time, 0.0f, 1.0f), Quaternion::Euler(k.euler)};
        // A later line at the same time replaces the earlier one.
        if (!keys.empty() && keys.back().time == key.time)
            keys.back() = key;
        else
            keys.push_back(key);
    }
    if (!hips_.empty()) {
        const HumanoidBone* hipsBone = humanoidBone(Bones::Hips);
        // Hip keys are authored as offsets, while the track takes positions in the parent's frame,
        // so the rest position is added.
        const Vector3 rest = hipsBone ? hipsBone->offset : Vector3::zero();
        std::vector<HipsKey> sortedHips = hips_;
        std::stable_sort(sortedHips.begin(), sortedHips.end(),
                         [](const HipsKey& a, const HipsKey& b) { return a.time < b.time; });
        auto& keys = pose->track(Bones::Hips).positions;
        for (const HipsKey& h : sortedHips)
            keys.push_back({std::clamp(h.time, 0.0f, 1.0f), rest + h.offset});
    }
    return pose;
}

}  // namespace ch
