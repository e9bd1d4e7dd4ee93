#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/present/Material.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/Renderer.h"
#include "support/TestWorld.h"
#include "viewer/ParticleBursts.h"

namespace ch {
namespace {

using Particle = ParticleBursts::Particle;
constexpr Color kLook{1.0f, 0.5f, 0.1f, 0.8f};

// A strike effect with its own look: it emits for 0.2 s and each particle lives 0.4 s.
struct BurstScene {
    test::TestWorld world;
    SceneObject* object = nullptr;
    ParticleEffect* effect = nullptr;

    BurstScene() {
        world.build([this](World& w) {
            object = &w.createObject("Right_Hand_Skill_Attack");
            object->transform().setPosition({0.0f, 1.0f, 0.0f});
            auto look = std::make_shared<Material>("Burst");
            look->color = kLook;
            object->addComponent<Renderer>().setSharedMaterial(look);
            effect = &object->addComponentWith<ParticleEffect>([](ParticleEffect& p) {
                p.playOnAwake = false;
                p.duration = 0.2f;
                p.startLifetime = 0.4f;
            });
        });
        world.step();
    }
    std::vector<Particle> particles() {
        std::vector<Particle> out;
        ParticleBursts::collect(world.world(), out);
        return out;
    }
};

// Every particle is somewhere along one life: its fade tells how far, and its size and distance
// from the effect agree with it.
float lifeOf(const Particle& p, Vector3 centre) {
    const float u = 1.0f - p.color.a / kLook.a;
    EXPECT_NEAR(p.size,
                ParticleBursts::kStartSize + (ParticleBursts::kEndSize - ParticleBursts::kStartSize) * u,
                1e-4f);
    EXPECT_NEAR(Vector3::Distance(p.position, centre), ParticleBursts::kSpread * u * (2.0f - u), 1e-4f);
    EXPECT_EQ(p.color.r, kLook.r);
    EXPECT_EQ(p.color.b, kLook.b);
    return u;
}

TEST(ParticleBurstsTest, ABurstGrowsFadesAndSpreadsOverItsEffectsTimingAndThenIsGone) {
    BurstScene s;
    EXPECT_TRUE(s.particles().empty()) << "never played";
    s.effect->play();
    const Vector3 centre = s.object->transform().position();
    // Particle i is born at i / 8 of the 0.2 s emission.
    struct Case {
        float advance;  // s of world time before looking
        size_t count;
        float oldest;  // the oldest particle's share of its life
    };
    const Case cases[] = {
        {0.0f, 1, 0.0f},           // just started: one particle, at the effect, full size and colour
        {0.11f, 5, 0.11f / 0.4f},  // births so far
        {0.2f, 8, 0.31f / 0.4f},   // all born, none dead
        {0.2f, 3, 0.385f / 0.4f},  // the five oldest have died
        {0.1f, 0, 0.0f},           // past the last one's life: the effect is no longer alive
    };
    float at = 0.0f;
    for (const Case& c : cases) {
        if (c.advance > 0.0f) s.world.step(1, c.advance);
        at += c.advance;
        const std::vector<Particle> p = s.particles();
        ASSERT_EQ(p.size(), c.count) << "at " << at << " s";
        float oldest = 0.0f;
        for (const Particle& particle : p)
            oldest = std::max(oldest, lifeOf(particle, centre));
        if (c.count > 0) {
            EXPECT_NEAR(oldest, c.oldest, 1e-3f) << "at " << at << " s";
        }
    }
    EXPECT_FALSE(s.effect->isAlive(false));
}

TEST(ParticleBurstsTest, StopLoopAndTheRendererDecideWhatShows) {
    BurstScene s;
    s.effect->play();
    s.world.step(1, 0.11f);
    s.effect->stop();
    s.world.step(1, 0.2f);
    EXPECT_EQ(s.particles().size(), 5u) << "none is born after the stop";

    s.effect->play();
    s.world.step(1, 0.05f);
    ASSERT_FALSE(s.particles().empty());
    s.object->getComponent<Renderer>()->setEnabled(false);
    EXPECT_TRUE(s.particles().empty()) << "a switched-off look shows nothing";
    s.object->getComponent<Renderer>()->setEnabled(true);

    // Looping, the burst starts again every 0.2 s: after 1.01 s the particles of the last 0.1 s show.
    s.effect->loop = true;
    s.effect->startLifetime = 0.1f;
    s.effect->play();
    for (int i = 0; i < 5; ++i)
        s.world.step(1, 0.2f);
    s.world.step(1, 0.01f);
    const std::vector<Particle> p = s.particles();
    EXPECT_EQ(p.size(), 4u);
    for (const Particle& particle : p)
        EXPECT_LT(1.0f - particle.color.a / kLook.a, 1.0f);

    s.object->setActive(false);
    EXPECT_TRUE(s.particles().empty());
}

TEST(ParticleBurstsTest, ColourIsTheEffectsOwnElseOneByItsNamesKind) {
    struct Case {
        const char* name;
        bool material;
        Color want;
    };
    const Case cases[] = {
        {"Sword_Skill_Attack", true, {0.2f, 0.4f, 0.6f, 1.0f}},
        {"Blood_FX_Left", false, {0.55f, 0.02f, 0.03f}},
        {"Web_Start_Left", false, {0.92f, 0.92f, 0.95f}},
        {"JumpLandingEffect", false, {0.62f, 0.58f, 0.5f}},
        {"DoubleJumpEffect", false, {0.7f, 0.85f, 1.0f}},
        {"KnockOutFX", false, {1.0f, 0.88f, 0.3f}},
        {"Sparks", false, {1.0f, 0.95f, 0.8f}},
    };
    test::TestWorld world;
    for (const Case& c : cases) {
        SceneObject& o = world->createObject(c.name);
        if (c.material) {
            auto m = std::make_shared<Material>("Look");
            m->color = c.want;
            o.addComponent<Renderer>().setSharedMaterial(m);
        }
        EXPECT_EQ(ParticleBursts::colourOf(o), c.want) << c.name;
    }
}

}  // namespace
}  // namespace ch
