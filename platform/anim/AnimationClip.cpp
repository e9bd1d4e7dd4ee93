/*
 * Turns a play head's move over a clip into calls on the animated object. The move becomes a time
 * window, the window is searched for event occurrences, their method names are copied, and each
 * name is then offered to the object's components. Every division by the length uses the floored
 * length. The crossed events are pointers into the clip's own list, so the names have to be copied
 * before any handler can change that list.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace ch {

float AnimationClip::safeLength() const {
    return std::isfinite(length) && length > kMinLength ? length : kMinLength;
}

float AnimationClip::normalizedTime(double seconds) const {
    double n = seconds / static_cast<double>(safeLength());
    return std::isfinite(n) ? static_cast<float>(n) : 0.0f;
}

namespace {

struct Occurrence {
    double at;
    size_t index;
};

bool inWindow(double at, double lo, double hi, bool includeLo) {
    return (includeLo ? at >= lo : at > lo) && at <= hi;
}

}  // namespace

void AnimationClip::crossedEvents(double from, double to, bool includeFrom,
                                  std::vector<const Event*>& out) const {
    if (events.empty() || !std::isfinite(from) || !std::isfinite(to)) return;
    const double len = safeLength();
    const bool forward = to >= from;
    // Work on a forward window; a backward move includes its end point instead of its start.
    double lo = forward ? from : to;
    double hi = forward ? to : from;
    bool includeLo = forward ? includeFrom : true;
    bool excludeHi = !forward && !includeFrom;
    // Only the loops nearest the end point are kept: with length 0.5, a forward move from 0 to 40
    // is searched from 8 on, as 64 loops last 32 seconds.
    if (loop && hi - lo > kMaxLoopsPerAdvance * len) {
        if (forward)
            lo = hi - kMaxLoopsPerAdvance * len;
        else
            hi = lo + kMaxLoopsPerAdvance * len;
    }
    std::vector<Occurrence> found;
    for (size_t i = 0; i < events.size(); ++i) {
        // An event placed past the end counts as one at the end.
        double t = std::clamp(static_cast<double>(events[i].time), 0.0, len);
        if (!loop) {
            if (inWindow(t, lo, hi, includeLo) && !(excludeHi && t == hi)) found.push_back({t, i});
            continue;
        }
        // Starts one loop early because an event at the clip's end falls on the next loop's start:
        // with length 2, moving back from 3 to 2 finds the event at 2 with k = 0, although floor(2
        // / 2) is 1.
        for (double k = std::floor(lo / len) - 1.0; k <= std::floor(hi / len); k += 1.0) {
            double at = k * len + t;
            if (inWindow(at, lo, hi, includeLo) && !(excludeHi && at == hi)) found.push_back({at, i});
        }
    }
    // Stable, so events at equal times keep the clip's order in both directions.
    std::stable_sort(found.begin(), found.end(), [forward](const Occurrence& a, const Occurrence& b) {
        return forward ? a.at < b.at : a.at > b.at;
    });
    for (const Occurrence& o : found)
        out.push_back(&events[o.index]);
}

std::vector<std::string> AnimationClip::methodsOf(const std::vector<const Event*>& events) {
    std::vector<std::string> methods;
    methods.reserve(events.size());
    for (const Event* e : events)
        methods.push_back(e->method);
    return methods;
}

void AnimationClip::fire(Component& animating, const std::vector<std::string>& methods, uint64_t& fired,
                         uint64_t& unhandled) {
    for (const std::string& method : methods) {
        // Checked between events only: the event under way still reaches the object's remaining
        // components.
        if (!animating.isActiveAndEnabled()) return;
        SceneObject& target = animating.object();
        bool handled = false;
        // By index: a handler may add components.
        for (size_t i = 0; i < target.components().size(); ++i) {
            Component& c = *target.components()[i];
            if (!c.removed() && c.onAnimationEvent(method)) handled = true;
        }
        ++fired;
        if (!handled) ++unhandled;
    }
}

}  // namespace ch
