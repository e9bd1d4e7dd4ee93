#include <gtest/gtest.h>

#include "content/City.h"
#include "content/HeroRig.h"
#include "content/Layers.h"
#include "content/TemplateLibrary.h"
#include "contract/InputNames.h"
#include "contract/TemplateNames.h"
#include "platform/present/ParticleEffect.h"
#include "player_controller/PlayerController.h"
#include "support/TestWorld.h"

namespace ch::test {
namespace {

TEST(TemplateLibrary, BuildsEachTemplateOnceOutsideTheScene) {
    TestWorld t;
    for (const char* name :
         {TemplateNames::LandingEffect, TemplateNames::DoubleJumpEffect, TemplateNames::WebProjectile}) {
        SceneObject* first = templateFor(t.world(), name);
        ASSERT_NE(first, nullptr) << name;
        EXPECT_EQ(templateFor(t.world(), name), first) << name;
        EXPECT_EQ(t->find(name), nullptr) << name;  // templates are not in the scene
    }
    EXPECT_EQ(templateFor(t.world(), "NoSuchTemplate"), nullptr);
}

// The game's hero carries the effects: a jump's landing leaves a dust copy in the scene, which
// removes itself once played, so landings do not pile objects up.
TEST(TemplateLibrary, TheHerosLandingDustRemovesItselfOncePlayed) {
    TestWorld t;
    Layers::registerNames(t->physics());
    HeroRig rig;
    t.build([&](World& w) {
        buildGround(w, {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        rig = buildHeroRig(w, Vector3{0.0f, 0.05f, 0.0f});
    });
    auto* pc = rig.root->getComponent<PlayerController>();
    ASSERT_NE(pc->jumping.jumpLandingEffect.get(), nullptr);
    ASSERT_NE(pc->jumping.doubleJumpEffect.get(), nullptr);
    t.step(10);
    t.input().tap(InputButtons::Jump);
    int seenFrames = 0;
    for (int i = 0; i < 180; ++i) {
        t.step();
        if (t->find(TemplateNames::LandingEffect)) ++seenFrames;
    }
    EXPECT_GT(seenFrames, 0);
    EXPECT_EQ(t->find(TemplateNames::LandingEffect), nullptr);
}

}  // namespace
}  // namespace ch::test
