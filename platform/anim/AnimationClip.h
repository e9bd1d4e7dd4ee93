#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ClipPose.h"

namespace ch {

class Component;

/// An authored clip: a length, a loop flag, events at clip times and the bone motion it plays (its
/// pose, optional). The game's logic depends on timing and events; the bones that the poses move are
/// what the viewer draws and what hand and foot trackers read.
struct AnimationClip {
    /// A named, argument-free method called on the components of the animated object.
    struct Event {
        float time = 0.0f;  // seconds into the clip
        std::string method;
    };

    /// Shortest length used for timing, so that an empty clip never divides by zero.
    static constexpr float kMinLength = 1e-4f;
    /// Loops walked through in one advance at most (a tiny looping clip and a long frame).
    static constexpr int kMaxLoopsPerAdvance = 64;

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Event> events;
    std::shared_ptr<const ClipPose> pose = nullptr;

    float safeLength() const;
    /// Normalised time of a play head at `seconds` (unwrapped: loop n covers n..n+1).
    float normalizedTime(double seconds) const;
    /// Appends the events the play head crosses moving from `from` to `to` (clip seconds, unwrapped,
    /// either direction), each occurrence once, in the order they are crossed. An event exactly at
    /// `from` counts only with `includeFrom` (the first advance of a fresh start); one exactly at
    /// `to` counts, so that end-of-clip events fire in the advance that reaches the end.
    /// A non-looping clip has one occurrence of each event; a looping one one per loop.
    void crossedEvents(double from, double to, bool includeFrom, std::vector<const Event*>& out) const;

    /// Sends each event to every component of `animating`'s object (switched-off ones too), stopping
    /// as soon as `animating` no longer runs (a handler switched it or its object off).
    /// Methods are passed by value: a handler may change the clip data that named them.
    static void fire(Component& animating, const std::vector<std::string>& methods, uint64_t& fired,
                     uint64_t& unhandled);
    static std::vector<std::string> methodsOf(const std::vector<const Event*>& events);
};

}  // namespace ch
