/*
 * Checks the timing of particle effects, the sharing of materials between renderers, and the
 * limits of render textures and lines. An effect emits for its duration, and its last particles
 * then live on for their lifetime, so playing and being alive end at different times. Effect tests
 * step the world in eighths of a second, which add up exactly, so these ends fall on known frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/RenderTexture.h"
#include "platform/present/Renderer.h"

namespace ch {
namespace {

struct EffectScene {
    World world;
    SceneObject* root = nullptr;
    ParticleEffect* fist = nullptr;
    ParticleEffect* sparks = nullptr;  // a child effect

    EffectScene() {
        World::BuildScope scope(world);
        root = &world.createObject("Left_Hand_Skill_Attack");
        fist = &root->addComponentWith<ParticleEffect>([](ParticleEffect& p) {
            // Automatic start is off so that the test alone decides when the clock begins.
            p.playOnAwake = false;
            p.duration = 0.5f;
            p.startLifetime = 0.25f;
        });
        SceneObject& child = world.createObject("Sparks", &root->transform());
        sparks = &child.addComponentWith<ParticleEffect>([](ParticleEffect& p) {
            // The child runs longer than its parent, 1.0 + 0.5 s against 0.5 + 0.25 s, so the two
            // can be told apart.
            p.playOnAwake = false;
            p.duration = 1.0f;
            p.startLifetime = 0.5f;
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(0.125f);
    }
};

TEST(EffectsTest, ParticlesPlayForTheirDurationAndLiveOnForTheirLifetime) {
    EffectScene s;
    EXPECT_FALSE(s.fist->isAlive());
    s.fist->play();
    EXPECT_TRUE(s.sparks->isPlaying());  // children play along
    // After 0.375 s the parent still emits; the next frame reaches its duration of 0.5 s.
    s.frames(3);
    EXPECT_TRUE(s.fist->isPlaying());
    s.frames(1);
    EXPECT_FALSE(s.fist->isPlaying());
    // Passing false asks about this effect alone; without it the children count as well.
    EXPECT_TRUE(s.fist->isAlive(false));
    // Two more frames make 0.75 s, the parent's duration plus its particle lifetime.
    s.frames(2);
    EXPECT_FALSE(s.fist->isAlive(false));
    EXPECT_TRUE(s.fist->isAlive());  // the child still emits
    // Stopping ends emission for the child too but leaves its particles. They last another 0.5 s,
    // so they are there after three frames and gone after four.
    s.fist->stop();
    EXPECT_FALSE(s.sparks->isPlaying());
    s.frames(3);
    EXPECT_TRUE(s.fist->isAlive());
    s.frames(1);
    EXPECT_FALSE(s.fist->isAlive());

    s.fist->loop = true;
    // Passing false starts the parent without its children. Twenty frames are 2.5 s, five times
    // the duration, so only looping keeps it going.
    s.fist->play(false);
    s.frames(20);
    EXPECT_TRUE(s.fist->isPlaying());
    EXPECT_FALSE(s.sparks->isPlaying());
    s.root->setActive(false);  // switching off clears it
    s.root->setActive(true);
    EXPECT_FALSE(s.fist->isAlive(false));
}

TEST(EffectsTest, ChangingARenderersMaterialLeavesOtherRenderersAlone) {
    World world;
    auto suit = std::make_shared<Material>("Suit");
    auto skin = std::make_shared<Texture>("Skin_2", 512, 512);
    Renderer* a = nullptr;
    Renderer* b = nullptr;
    SceneObject* hero = nullptr;
    {
        World::BuildScope scope(world);
        hero = &world.createObject("Hero");
        // Both renderers start with the same material object, which is what makes an unwanted
        // shared change visible.
        a = &hero->addComponentWith<Renderer>([&](Renderer& r) { r.sharedMaterials = {suit}; });
        b = &world.createObject("Other").addComponentWith<Renderer>(
            [&](Renderer& r) { r.sharedMaterials = {suit}; });
    }
    // Asking for the renderer's own material must separate it from the shared one first; otherwise
    // the new texture would show on the other renderer and in the suit itself.
    a->material().setMainTexture(skin);
    // Looking up by numeric id and by name must lead to the same texture.
    EXPECT_EQ(a->material().getTexture(Material::propertyToId("_MainTex")), skin);
    EXPECT_EQ(a->material().getTexture("_MainTex"), skin);
    EXPECT_EQ(b->sharedMaterial()->mainTexture(), nullptr);
    EXPECT_EQ(suit->mainTexture(), nullptr);

    // A spawned copy starts from the same look but owns its own material once changed.
    Renderer* copy = world.spawn(*hero).getComponent<Renderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial()->mainTexture(), skin);
    // Clears the texture on the copy only; the hero it was spawned from has to keep its skin.
    copy->material().setMainTexture(nullptr);
    EXPECT_EQ(a->material().mainTexture(), skin);
}

TEST(EffectsTest, RenderTexturesAndLinesKeepTheirBounds) {
    // Both bad values are brought into range: width 0 becomes 1 and depth 32 becomes 24.
    RenderTexture rt(0, 300, 32);
    EXPECT_EQ(rt.width(), 1);
    EXPECT_EQ(rt.depth(), 24);
    EXPECT_FALSE(rt.isCreated());
    rt.create();
    // Creating again while already created does nothing, so the count stays at 1.
    rt.create();
    EXPECT_TRUE(rt.isCreated());
    EXPECT_EQ(rt.createCount(), 1);
    rt.release();
    EXPECT_FALSE(rt.isCreated());

    World world;
    auto& line = world.createObject("Web_Line").addComponent<LineRenderer>();
    line.setPositionCount(2);
    line.setPosition(1, {1, 2, 3});
    // With two points the valid indexes are 0 and 1, so this write is ignored.
    line.setPosition(2, {9, 9, 9});
    // A NaN position is refused, and the point keeps its starting value of zero.
    line.setPosition(0, {std::nanf(""), 0, 0});
    EXPECT_EQ(line.getPosition(1), Vector3(1, 2, 3));
    EXPECT_EQ(line.getPosition(0), Vector3::zero());
    EXPECT_EQ(line.getPosition(-1), Vector3::zero());
    line.setPositionCount(-3);
    EXPECT_EQ(line.positionCount(), 0);
}

// A one-shot copy spawned from a template removes its object once its particles are gone (after
// duration plus lifetime), and not before; the template itself stays.
TEST(EffectsTest, AOneShotCopyRemovesItselfOnceNothingOfItIsAlive) {
    World world;
    SceneObject* tmpl = nullptr;
    {
        World::BuildScope scope(world);
        tmpl = &world.createTemplate("Dust");
        tmpl->addComponentWith<ParticleEffect>([](ParticleEffect& p) {
            p.duration = 0.25f;
            p.startLifetime = 0.25f;
            p.removeWhenDone = true;
        });
    }
    SceneObject& copy = world.spawn(*tmpl, Vector3{}, Quaternion::identity());
    // Unlike the plain reference, this handle can be asked after the object is gone and then gives
    // null.
    Ref<SceneObject> ref = &copy;
    for (int i = 0; i < 3; ++i)
        world.frame(0.125f);
    EXPECT_FALSE(ref.get() == nullptr);  // 0.375 s: particles still alive
    // The fourth frame reaches 0.25 + 0.25 = 0.5 s; one more is allowed before the object must be
    // gone.
    world.frame(0.125f);
    world.frame(0.125f);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(world.findTemplate("Dust"), tmpl);
}

}  // namespace
}  // namespace ch
