#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/present/TrailEmitter.h"
#include "support/TestWorld.h"
#include "viewer/TrailRibbons.h"

namespace ch {
namespace {

// A trail of 0.45 s, 0.4 m wide and red at its head, narrowing to nothing and fading to clear blue,
// on an object that the test moves between frames of 0.1 s.
struct TrailScene {
    test::TestWorld world;
    SceneObject* holder = nullptr;
    TrailEmitter* trail = nullptr;
    TrailRibbons ribbons;

    TrailScene() {
        world.build([this](World& w) {
            holder = &w.createObject("Right_Hand_Tracker");
            trail = &holder->addComponentWith<TrailEmitter>([](TrailEmitter& t) {
                t.time = 0.45f;
                t.startWidth = 0.4f;
                t.endWidth = 0.0f;
                t.startColor = Color::red();
                t.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
            });
        });
    }
    // Moves the holder, runs a frame and records it, as a drawn frame does.
    void frame(Vector3 move = {}) {
        holder->transform().setPosition(holder->transform().position() + move);
        world.step(1, 0.1f);
        ribbons.record(world.world());
    }
    size_t points() const {
        const auto* p = ribbons.pointsOf(*trail);
        return p ? p->size() : 0;
    }
    std::vector<ShapeGeometry::ColorVertex> build() const {
        std::vector<ShapeGeometry::ColorVertex> v;
        ribbons.addRibbons({2.0f, 0.0f, -10.0f}, v);
        return v;
    }
};

void expectColour(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

TEST(TrailRibbonsTest, RibbonRunsFromTheObjectBackAlongItsPathNarrowingAndFading) {
    TrailScene s;
    for (int i = 0; i < 4; ++i)
        s.frame({1.0f, 0.0f, 0.0f});
    const auto* points = s.ribbons.pointsOf(*s.trail);
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR((*points)[i].position.x, static_cast<float>(i + 1), 1e-5f) << "oldest first";

    std::vector<ShapeGeometry::ColorVertex> v = s.build();
    ASSERT_EQ(v.size(), 18u);  // three segments of two triangles
    // The head, at the object: full width and the start colour.
    EXPECT_NEAR(v[0].position.x, 4.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(v[0].position, v[1].position), 0.4f, 1e-5f);
    expectColour(v[0].color, Color::red());
    // The oldest point, 0.3 s old: two thirds of the way to the end width and colour.
    const auto& tailA = v[14];
    const auto& tailB = v[17];
    EXPECT_NEAR(tailA.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(tailA.position, tailB.position), 0.4f / 3.0f, 1e-4f);
    expectColour(tailA.color, {1.0f / 3.0f, 0.0f, 2.0f / 3.0f, 1.0f / 3.0f});

    // Switched off, it adds nothing and its points age out.
    s.trail->emitting = false;
    s.frame({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(s.points(), 4u);
    s.frame();
    EXPECT_EQ(s.points(), 3u);
    s.frame();
    s.frame();
    EXPECT_EQ(s.points(), 1u);
    EXPECT_TRUE(s.build().empty()) << "one point makes no ribbon";
    s.frame();
    EXPECT_EQ(s.points(), 0u);
}

TEST(TrailRibbonsTest, PauseHoldsTheTrailWhileClearAndSwitchingOffDropIt) {
    TrailScene s;
    for (int i = 0; i < 3; ++i)
        s.frame({1.0f, 0.0f, 0.0f});
    // Paused, frames keep coming but no time passes: the head follows the object, nothing piles up.
    s.world->setTimeScale(0.0f);
    for (int i = 0; i < 20; ++i)
        s.frame({0.0f, 1.0f, 0.0f});
    ASSERT_EQ(s.points(), 3u);
    EXPECT_NEAR(s.ribbons.pointsOf(*s.trail)->back().position.y, 20.0f, 1e-4f);
    s.world->setTimeScale(1.0f);

    s.trail->clear();
    s.frame({1.0f, 0.0f, 0.0f});
    ASSERT_EQ(s.points(), 1u) << "only the point of this frame";
    EXPECT_NEAR(s.ribbons.pointsOf(*s.trail)->front().position.x, 4.0f, 1e-5f);

    s.frame({1.0f, 0.0f, 0.0f});
    s.holder->setActive(false);
    s.frame();
    EXPECT_EQ(s.ribbons.pointsOf(*s.trail), nullptr);
    s.holder->setActive(true);
    s.frame();
    EXPECT_EQ(s.points(), 1u) << "back on, a new trail starts";
    s.trail->setEnabled(false);
    s.frame();
    EXPECT_EQ(s.ribbons.pointsOf(*s.trail), nullptr);
    s.trail->setEnabled(true);

    s.frame({1.0f, 0.0f, 0.0f});
    s.frame({1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(s.build().empty());
    s.world->remove(*s.holder);
    s.frame();
    EXPECT_TRUE(s.build().empty()) << "a removed emitter's trail goes with it";
}

}  // namespace
}  // namespace ch
