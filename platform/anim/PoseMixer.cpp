/*
 * Blends clip poses into bone transforms. bind resolves each pose's tracks to slots, one per bone
 * name; then for each layer beginLayer clears the sums, add accumulates weighted samples and
 * endLayer folds their average into the slot's result, and apply writes the results out after the
 * last layer. A slot's index links slots_, names_ and the lists in tracks_, so bind rebuilds all
 * three together.
 */
#include "platform/anim/PoseMixer.h"

#include <cmath>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Transform.h"
#include "platform/physics/RigidBody.h"

namespace ch {

namespace {

template <typename Out>
void forEachPose(const AnimatorController& c, Out&& out) {
    for (const auto& layer : c.layers)
        for (const auto& state : layer.states) {
            if (state.clip.pose) out(*state.clip.pose);
            if (state.blend) state.blend->forEachPose(out);
        }
}

}  // namespace

// Looks below the model first, then below the root. The rest pose is whatever the transform holds
// at this moment; a bone not found gives -1 and no slot.
int PoseMixer::slotOf(const std::string& bone, Transform& root, Transform* model) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == bone) return static_cast<int>(i);
    Transform* t = model ? model->findDeep(bone) : nullptr;
    if (!t) t = root.findDeep(bone);
    if (!t) return -1;
    names_.push_back(bone);
    Slot s;
    s.bone = &t->object();
    s.restRotation = t->localRotation();
    s.restPosition = t->localPosition();
    slots_.push_back(s);
    return static_cast<int>(slots_.size() - 1);
}

void PoseMixer::bind(const AnimatorController* controller, Transform& root, Transform* model) {
    // A bone that is bound again keeps the rest pose it had when it first bound, not the pose the
    // last clip left it in.
    std::vector<Slot> old = std::move(slots_);
    std::vector<std::string> oldNames = std::move(names_);
    slots_.clear();
    names_.clear();
    tracks_.clear();
    root_ = &root;
    if (!controller) return;
    forEachPose(*controller, [&](const ClipPose& pose) {
        std::vector<int>& slots = tracks_[&pose];
        // A pose shared by several states is resolved once.
        if (!slots.empty() || pose.tracks.empty()) return;
        for (const ClipPose::Track& track : pose.tracks) {
            const int s = slotOf(track.bone, root, model);
            // Misses are stored too, since add pairs slots with tracks by index.
            slots.push_back(s);
            if (s < 0) continue;
            slots_[static_cast<size_t>(s)].rotates |= !track.rotations.empty();
            slots_[static_cast<size_t>(s)].moves |= !track.positions.empty();
        }
    });
    // Matches by object rather than by name, so a name that now finds another object uses that
    // object's own rest pose.
    for (Slot& s : slots_)
        for (size_t i = 0; i < old.size(); ++i)
            if (old[i].bone.get() && old[i].bone.get() == s.bone.get()) {
                s.restRotation = old[i].restRotation;
                s.restPosition = old[i].restPosition;
            }
}

std::vector<int>& PoseMixer::tracksOf(const ClipPose& pose) {
    static std::vector<int> none;
    auto it = tracks_.find(&pose);
    return it == tracks_.end() ? none : it->second;
}

void PoseMixer::beginLayer() {
    for (Slot& s : slots_) {
        s.q[0] = s.q[1] = s.q[2] = s.q[3] = 0.0f;
        s.p = Vector3::zero();
        s.weight = 0.0f;
        s.named = false;
    }
}

void PoseMixer::add(const ClipPose* pose, float t, bool loop, float weight) {
    // The negated test also turns away a NaN weight.
    if (!(weight > 0.0f) || slots_.empty()) return;
    static const ClipPose rest;
    if (!pose) pose = &rest;
    const std::vector<int>& slots = tracksOf(*pose);
    anyPose_ = true;
    // Rest first for every bone, then the tracks replace theirs.
    thread_local std::vector<char> tracked;
    tracked.assign(slots_.size(), 0);
    auto addRotation = [&](Slot& s, Quaternion q) {
        // Blend on one hemisphere, that of the rest pose.
        const float sign = Quaternion::Dot(q, s.restRotation) < 0.0f ? -1.0f : 1.0f;
        // q and -q are the same rotation; without the sign, two such samples at equal weight would
        // cancel to zero.
        s.q[0] += q.x * sign * weight;
        s.q[1] += q.y * sign * weight;
        s.q[2] += q.z * sign * weight;
        s.q[3] += q.w * sign * weight;
    };
    for (size_t i = 0; i < slots.size() && i < pose->tracks.size(); ++i) {
        if (slots[i] < 0) continue;
        Slot& s = slots_[static_cast<size_t>(slots[i])];
        const ClipPose::Track& track = pose->tracks[i];
        tracked[static_cast<size_t>(slots[i])] = 1;
        s.named = true;
        addRotation(s, track.rotations.empty() ? s.restRotation : ClipPose::sample(track.rotations, t, loop));
        s.p +=
            (track.positions.empty() ? s.restPosition : ClipPose::sample(track.positions, t, loop)) * weight;
        s.weight += weight;
    }
    // Bones without a track add their rest pose, so a clip at 0.25 that puts x at 2 over a rest of
    // 0 gives 0.5 beside a clip at 0.75 that has no track for the bone.
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (tracked[i]) continue;
        Slot& s = slots_[i];
        addRotation(s, s.restRotation);
        s.p += s.restPosition * weight;
        s.weight += weight;
    }
}

void PoseMixer::endLayer(float weight, bool first) {
    for (Slot& s : slots_) {
        if (!(s.weight > 0.0f)) continue;
        Quaternion q{s.q[0], s.q[1], s.q[2], s.q[3]};
        const float len = std::sqrt(Quaternion::Dot(q, q));
        // Dividing by the length also removes the weight sum; near zero no direction is left, so
        // the rest rotation stands in.
        q = len > 1e-6f ? Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : s.restRotation;
        const Vector3 p = s.p / s.weight;
        // The first result is taken whole, whatever the weight. Later layers change only bones
        // their poses name: x 1 under x 3 at weight 0.5 gives 2.
        if (first || !s.set) {
            s.rotation = q;
            s.position = p;
            s.set = true;
        } else if (s.named) {
            s.rotation = Quaternion::Slerp(s.rotation, q, weight);
            s.position = Vector3::Lerp(s.position, p, weight);
        }
    }
}

void PoseMixer::apply() {
    if (!anyPose_) return;
    anyPose_ = false;
    for (Slot& s : slots_) {
        if (!s.set) continue;
        // Cleared before the checks below, so that a skipped bone carries no old result into the
        // next round.
        s.set = false;
        SceneObject* bone = s.bone.get();
        if (!bone) continue;
        // A ragdolled bone belongs to the physics: its object (and its renderer) follows its body.
        if (const RigidBody* body = bone->getComponent<RigidBody>();
            body && body->isActiveAndEnabled() && !body->isKinematic())
            continue;
        Transform& t = bone->transform();
        // Only the parts some bound pose has keys for are written, so a bone without position keys
        // keeps its local position.
        if (s.rotates) t.setLocalRotation(s.rotation);
        if (s.moves) t.setLocalPosition(s.position);
    }
}

}  // namespace ch
