#include "app/RunReport.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/core/World.h"

namespace ch {

namespace {
void mix(uint64_t& h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}
void mixFloat(uint64_t& h, float f) {
    if (f == 0.0f) f = 0.0f;  // -0 and +0 hash alike
    mix(h, &f, sizeof f);
}
}  // namespace

void RunReport::sample() {}

uint64_t RunReport::stateHash() const {
    uint64_t h = 1469598103934665603ull;
    for (const auto& o : world_.objects()) {
        mix(h, o->name().data(), o->name().size());
        bool active = o->activeInHierarchy();
        mix(h, &active, sizeof active);
        Vector3 p = o->transform().position();
        Quaternion q = o->transform().rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w})
            mixFloat(h, f);
    }
    return h;
}

std::string RunReport::statusLine() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "t=%7.2fs scene=%s objects=%zu physics-steps=%" PRIu64,
                  world_.unscaledTime(), world_.sceneName().c_str(), world_.objectCount(),
                  world_.physicsStepCount());
    return buf;
}

std::string RunReport::summary() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "summary: simulated=%.2fs frames=%" PRIu64 " physics-steps=%" PRIu64
                  " objects=%zu scene=%s state-hash=%016" PRIx64,
                  world_.unscaledTime(), world_.frameCount(), world_.physicsStepCount(), world_.objectCount(),
                  world_.sceneName().c_str(), stateHash());
    return buf;
}

}  // namespace ch
