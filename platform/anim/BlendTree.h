#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ClipPose.h"

namespace ch {

/// A state's poses blended by one parameter (a float, an int, or a bool read as 0 or 1): each motion
/// sits at a threshold, and a value between two neighbours weighs them linearly; below the first or
/// above the last, that one plays alone. A motion is a pose or another tree (idle, walk and run by
/// speed, standing or crouched). Every motion plays at the state's normalised time.
struct BlendTree {
    struct Motion {
        float threshold = 0.0f;
        std::shared_ptr<const ClipPose> pose;
        std::shared_ptr<const BlendTree> tree;  // instead of a pose
    };

    std::string parameter;
    std::vector<Motion> motions;  // by increasing threshold

    Motion& add(float threshold, std::shared_ptr<const ClipPose> pose) {
        return motions.emplace_back(Motion{threshold, std::move(pose), nullptr});
    }
    Motion& add(float threshold, std::shared_ptr<const BlendTree> tree) {
        return motions.emplace_back(Motion{threshold, nullptr, std::move(tree)});
    }

    /// Calls `out(pose, weight)` for every pose with a weight above 0, the weights adding up to
    /// `weight`; `value(name)` reads a parameter.
    template <typename Value, typename Out>
    void weigh(const Value& value, float weight, Out&& out, int depth = 0) const {
        if (motions.empty() || weight <= 0.0f || depth > kMaxDepth) return;
        float v = value(parameter);
        if (!std::isfinite(v)) v = 0.0f;
        size_t hi = 0;
        while (hi < motions.size() && motions[hi].threshold < v)
            ++hi;
        if (hi == 0 || hi == motions.size()) {
            emit(motions[hi == 0 ? 0 : motions.size() - 1], value, weight, out, depth);
            return;
        }
        const Motion& a = motions[hi - 1];
        const Motion& b = motions[hi];
        const float span = b.threshold - a.threshold;
        const float f = span > 1e-6f ? std::clamp((v - a.threshold) / span, 0.0f, 1.0f) : 1.0f;
        emit(a, value, weight * (1.0f - f), out, depth);
        emit(b, value, weight * f, out, depth);
    }

    /// The rate a state of clip length `length` plays at: its length over the weighted lengths of the
    /// poses that play (each pose's own, or `length` where it has none).
    template <typename Value>
    float rate(const Value& value, float length) const {
        float weighted = 0.0f, total = 0.0f;
        weigh(value, 1.0f, [&](const ClipPose& pose, float w) {
            weighted += w * (pose.length > 0.0f ? pose.length : length);
            total += w;
        });
        if (!(total > 0.0f) || !(weighted > 1e-6f)) return 1.0f;
        const float r = length * total / weighted;
        return std::isfinite(r) ? r : 1.0f;
    }

    /// Trees nest this deep at most (a tree that holds itself stops there).
    static constexpr int kMaxDepth = 4;

    /// Every pose the tree can play, once per appearance.
    template <typename Out>
    void forEachPose(Out&& out, int depth = 0) const {
        if (depth > kMaxDepth) return;
        for (const Motion& m : motions) {
            if (m.pose) out(*m.pose);
            if (m.tree) m.tree->forEachPose(out, depth + 1);
        }
    }

  private:
    template <typename Value, typename Out>
    static void emit(const Motion& m, const Value& value, float weight, Out& out, int depth) {
        if (weight <= 0.0f) return;
        if (m.pose) out(*m.pose, weight);
        if (m.tree) m.tree->weigh(value, weight, out, depth + 1);
    }
};

}  // namespace ch
