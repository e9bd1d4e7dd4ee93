#include "viewer/TrailRibbons.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "viewer/RibbonBuilder.h"

namespace ch {

namespace {

/// s a point of this trail lives; 0 keeps none.
float lifetime(const TrailEmitter& t) {
    return std::isfinite(t.time) && t.time > 0.0f ? t.time : 0.0f;
}

}  // namespace

void TrailRibbons::record(const World& world) {
    now_ = world.time();
    ++recordings_;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->removalPending()) continue;
        TrailEmitter* t = o->getComponent<TrailEmitter>();
        if (!t || !t->enabled()) continue;
        Trail& trail = trails_[t];
        // A new emitter, or a new one where a removed one lived: it starts without points.
        if (trail.emitter.get() != t) {
            trail.emitter = t;
            trail.clears = t->clearCount();
            trail.points.clear();
        }
        trail.seen = recordings_;
        if (trail.clears != t->clearCount()) {
            trail.clears = t->clearCount();
            trail.points.clear();
        }
        const double keep = lifetime(*t);
        std::erase_if(trail.points, [&](const Point& p) { return now_ - p.time >= keep || p.time > now_; });
        if (!t->emitting || keep <= 0.0) continue;
        const Point head{o->transform().position(), now_};
        // No time has passed since the last point (a paused game): the head moves instead of piling up.
        if (!trail.points.empty() && trail.points.back().time >= now_) {
            trail.points.back() = head;
            continue;
        }
        if (trail.points.size() >= kMaxPoints) trail.points.erase(trail.points.begin());
        trail.points.push_back(head);
    }
    std::erase_if(trails_, [&](const auto& entry) { return entry.second.seen != recordings_; });
}

void TrailRibbons::addRibbons(Vector3 eye, std::vector<ShapeGeometry::ColorVertex>& out) const {
    for (const auto& [key, trail] : trails_) {
        const TrailEmitter* t = trail.emitter.get();
        const float keep = t ? lifetime(*t) : 0.0f;
        if (keep <= 0.0f) continue;
        const std::vector<Point>& points = trail.points;
        const size_t n = points.size();
        // From the newest point, at the object, back along the path.
        RibbonBuilder::add(
            n,
            [&](size_t i) {
                const Point& p = points[n - 1 - i];
                const float age = std::clamp(static_cast<float>(now_ - p.time) / keep, 0.0f, 1.0f);
                return RibbonBuilder::Point{p.position, t->startWidth + (t->endWidth - t->startWidth) * age,
                                            Color::Lerp(t->startColor, t->endColor, age)};
            },
            eye, out);
    }
}

const std::vector<TrailRibbons::Point>* TrailRibbons::pointsOf(const TrailEmitter& emitter) const {
    auto it = trails_.find(&emitter);
    if (it == trails_.end() || it->second.emitter.get() != &emitter) return nullptr;
    return &it->second.points;
}

}  // namespace ch
