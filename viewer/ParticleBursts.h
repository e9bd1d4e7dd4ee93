#pragma once

#include <vector>

#include "viewer/ShapeGeometry.h"

namespace ch {

class ParticleEffect;
class SceneObject;
class World;

/// What the viewer shows of a particle effect, which the game keeps as timing only: while it is alive,
/// a small burst of soft round particles at its object that fly out, grow and fade. Particle i of
/// `kParticles` is born at i / kParticles of the effect's duration (again every duration while a
/// looping effect emits; none after a stop) and lives `startLifetime` seconds, so the burst follows
/// the effect's own timing and nothing else. Its colour is the effect's renderer's material colour,
/// else one by the kind its object's name tells; an effect whose renderer is switched off shows
/// nothing.
class ParticleBursts {
  public:
    struct Particle {
        Vector3 position;
        float size;   // m from the centre to the rim
        Color color;  // its alpha runs down to 0 over its life
    };

    static constexpr int kParticles = 8;
    /// m: how far a particle flies from the effect over its life.
    static constexpr float kSpread = 0.8f;
    /// m: a particle's radius when it is born and when it dies.
    static constexpr float kStartSize = 0.1f;
    static constexpr float kEndSize = 0.22f;

    /// The live particles of one effect (none when it is not alive).
    static void add(const ParticleEffect& effect, std::vector<Particle>& out);
    /// The live particles of every effect in the world.
    static void collect(const World& world, std::vector<Particle>& out);
    /// Each particle as a disc facing the view (spanned by `right` and `up`), opaque in its middle
    /// and clear at its rim.
    static void addDiscs(const std::vector<Particle>& particles, Vector3 right, Vector3 up,
                         std::vector<ShapeGeometry::ColorVertex>& out);
    /// The colour of the effect on this object.
    static Color colourOf(const SceneObject& object);
};

}  // namespace ch
