/*
 * Turns the timing of running effects into coloured triangles, keeping no state from frame to
 * frame. `collect` walks the world and passes each effect to `add`, which works out where every
 * particle is from the effect's clock alone, so the same clock gives the same picture. `addDiscs`
 * then spreads the particles into triangles for the caller to upload. The functions append to the
 * caller's vectors, so the caller clears them between frames.
 */
#include "viewer/ParticleBursts.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/core/World.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/Renderer.h"

namespace ch {

namespace {

// Effects without a material of their own, told apart by their object's name; the first match wins.
struct Kind {
    std::string_view word;
    Color color;
};
constexpr Kind kKinds[] = {
    {"Blood", {0.55f, 0.02f, 0.03f}},  {"Web", {0.92f, 0.92f, 0.95f}},
    {"Landing", {0.62f, 0.58f, 0.5f}},                                     // dust
    {"Jump", {0.7f, 0.85f, 1.0f}},     {"KnockOut", {1.0f, 0.88f, 0.3f}},  // stars
};
constexpr Color kSparks{1.0f, 0.95f, 0.8f};

constexpr size_t kRim = 6;  // corners of a particle's disc

// Where the particles fly: spread round the effect on a spiral, most of them upwards.
const std::array<Vector3, ParticleBursts::kParticles>& directions() {
    static const std::array<Vector3, ParticleBursts::kParticles> table = [] {
        std::array<Vector3, ParticleBursts::kParticles> d{};
        constexpr float kGoldenAngle = 2.39996323f;  // rad
        for (size_t i = 0; i < d.size(); ++i) {
            // Runs from 0.925 for the first of 8 particles down to -0.125 for the last, so only
            // that one flies slightly downwards. The radius below completes each direction to unit
            // length, which makes them all fly equally far.
            const float y = 1.0f - 1.2f * (static_cast<float>(i) + 0.5f) / static_cast<float>(d.size());
            const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
            const float a = kGoldenAngle * static_cast<float>(i);
            d[i] = {r * std::cos(a), y, r * std::sin(a)};
        }
        return d;
    }();
    return table;
}

bool usable(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f;
}

}  // namespace

// A material wins over the name even when the name holds one of the words; a renderer without a
// material falls through to the names.
Color ParticleBursts::colourOf(const SceneObject& object) {
    if (const Renderer* r = object.getComponent<Renderer>())
        if (std::shared_ptr<Material> m = r->sharedMaterial()) return m->color;
    for (const Kind& k : kKinds)
        if (object.name().find(k.word) != std::string::npos) return k.color;
    return kSparks;
}

void ParticleBursts::add(const ParticleEffect& effect, std::vector<Particle>& out) {
    // The lifetime is a divisor further down, so zero, negative and non-finite values have to be
    // turned away here.
    if (!effect.isActiveAndEnabled() || !effect.isAlive(false) || !usable(effect.startLifetime)) return;
    const SceneObject& o = effect.object();
    if (const Renderer* r = o.getComponent<Renderer>(); r && !r->enabled()) return;
    const Color colour = colourOf(o);
    // Written as a negation so that a NaN alpha is dropped too.
    if (!(colour.a > 0.0f)) return;

    const float age = effect.age();
    const float life = effect.startLifetime;
    // Births reach as far as the emission has gone; a looping effect starts its burst again every cycle.
    const float emitted = std::min(age, effect.emissionTime());
    // Without a usable duration a looping effect repeats once per lifetime, while a one-shot
    // effect gets 0, which makes all its particles start together.
    const float cycle = usable(effect.duration) ? effect.duration : (effect.loop ? life : 0.0f);
    const Vector3 at = o.transform().position();
    const Quaternion turn = o.transform().rotation();
    for (int i = 0; i < kParticles; ++i) {
        const float offset = cycle * static_cast<float>(i) / kParticles;
        if (emitted < offset) continue;
        float born = offset;
        // Moves the birth to the latest cycle begun: with a cycle of 2 s, an offset of 0.5 s and 5
        // s emitted, floor(4.5 / 2) = 2 gives a birth at 4.5 s. Only this latest birth is drawn,
        // so a lifetime longer than the cycle is cut short by the next one.
        if (effect.loop && cycle > 0.0f) born += std::floor((emitted - offset) / cycle) * cycle;
        const float u = (age - born) / life;
        if (!(u >= 0.0f && u < 1.0f)) continue;
        // Halfway through its life a particle has flown 0.8 * 0.5 * 1.5 = 0.6 m, three quarters of
        // its way.
        const float flown = kSpread * u * (2.0f - u);  // fast out, slowing down
        out.push_back({at + turn * directions()[static_cast<size_t>(i)] * flown,
                       kStartSize + (kEndSize - kStartSize) * u,
                       {colour.r, colour.g, colour.b, colour.a * (1.0f - u)}});
    }
}

void ParticleBursts::collect(const World& world, std::vector<Particle>& out) {
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->removalPending()) continue;
        if (const ParticleEffect* p = o->getComponent<ParticleEffect>()) add(*p, out);
    }
}

void ParticleBursts::addDiscs(const std::vector<Particle>& particles, Vector3 right, Vector3 up,
                              std::vector<ShapeGeometry::ColorVertex>& out) {
    // The extra entry repeats the first corner, so `corner(i + 1)` closes the disc at the last
    // triangle without wrapping the index.
    static const std::array<std::array<float, 2>, kRim + 1> rim = [] {
        std::array<std::array<float, 2>, kRim + 1> r{};
        for (size_t i = 0; i <= kRim; ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kRim;
            r[i] = {std::cos(a), std::sin(a)};
        }
        return r;
    }();
    for (const Particle& p : particles) {
        // The rim keeps the particle's own red, green and blue, so blending towards it fades the
        // disc without darkening it.
        const Color edge{p.color.r, p.color.g, p.color.b, 0.0f};
        auto corner = [&](size_t i) {
            return ShapeGeometry::ColorVertex{p.position + (right * rim[i][0] + up * rim[i][1]) * p.size,
                                              edge};
        };
        for (size_t i = 0; i < kRim; ++i) {
            out.push_back({p.position, p.color});
            out.push_back(corner(i));
            out.push_back(corner(i + 1));
        }
    }
}

}  // namespace ch
