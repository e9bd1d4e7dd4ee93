#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/physics/CharacterBody.h"
#include "platform/physics/ProbeFilter.h"

namespace ch {

class PhysicsWorld;

/// One move of a character body: depenetration, then the up / side / down passes on Bullet sweeps of
/// the capsule grown by its skin (see `CharacterBody`).
class CharacterMover {
  public:
    /// The body's capsule at a world scale (metres).
    struct Capsule {
        float radius = 0;
        float halfSegment = 0;  // half the distance between the cap centres
    };
    static Capsule capsuleOf(const CharacterBody& body, Vector3 scale);

    explicit CharacterMover(CharacterBody& body);
    CollisionFlags move(Vector3 displacement);

  private:
    struct Sweep {
        bool hit = false;
        float distance = 0;
        Vector3 point, normal;
        Collider* collider = nullptr;
    };
    struct Touch {
        Collider* collider;
        Vector3 point, normal, direction;
        float travelled;
    };
    /// The outcome of one run of the passes.
    struct Attempt {
        Vector3 centre;
        uint32_t flags = CollisionFlags::None;
        std::vector<Touch> touches;
        bool invalidStep = false;
    };

    /// Everything the move may meet, gathered once for all passes.
    void gatherCandidates(Vector3 centre, float reach);
    Sweep sweep(Vector3 from, Vector3 direction, float length) const;
    Vector3 depenetrate(Vector3 centre) const;
    Attempt runPasses(Vector3 start, Vector3 displacement, bool lift) const;
    void sidePass(Vector3 horizontal, float bottom, Attempt& a) const;
    bool walkable(Vector3 normal) const;
    bool steepUnder(const Sweep& landing, Vector3 centre) const;
    static void touch(Attempt& a, const Sweep& s, Vector3 direction, float travelled);
    void report(const std::vector<Touch>& touches) const;

    CharacterBody& body_;
    PhysicsWorld& world_;
    ProbeFilter filter_;
    std::vector<Collider*> candidates_;
    btCapsuleShape shape_;  // the capsule grown by the skin
    float bottom_;          // from the centre down to the bottom of the skin
    float cosSlope_;
};

}  // namespace ch
