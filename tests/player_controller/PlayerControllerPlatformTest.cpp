#include <gtest/gtest.h>

#include "ControllerFixtures.h"

using namespace ch;
using namespace ch::test;

namespace {

std::vector<SceneObject*> connectors(World& w) {
    std::vector<SceneObject*> found;
    for (const auto& o : w.objects())
        if (o->name() == PlayerController::kConnectorName && !o->removalPending()) found.push_back(o.get());
    return found;
}

struct PlatformScene {
    TestWorld t;
    Hero hero;
    BodyPusher* pusher = nullptr;
    SceneObject* platform = nullptr;

    explicit PlatformScene(Vector3 platformScale = Vector3::one()) {
        t.build([&](World& w) {
            platform = &addBox(w, "PlatformA", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}, "Platform");
            platform->transform().setLocalScale(platformScale);
            hero = buildHero(w, {.configure = withoutGravity});
            pusher = &hero.root->addComponent<BodyPusher>();
        });
        t.physicsSteps(2);
    }
    PlayerController& pc() { return *hero.controller; }
    Transform* heroParent() { return hero.root->transform().parent(); }
};

}  // namespace

// Touching a platform hangs the hero under one connector below it; the platform then carries the hero
// without any contact, until the frame step after the fifth contact-free physics step takes it off.
TEST(PlayerControllerPlatform, RideWithoutContactsThenDetachAfterFiveFreeSteps) {
    PlatformScene s;
    pressDown(s.t, *s.pusher);
    std::vector<SceneObject*> made = connectors(s.t.world());
    ASSERT_EQ(made.size(), 1u);
    SceneObject& connector = *made[0];
    EXPECT_EQ(connector.transform().parent(), &s.platform->transform());
    EXPECT_EQ(s.heroParent(), &connector.transform());
    EXPECT_EQ(s.pc().emptyObject.get(), &connector);

    const float startX = s.hero.root->transform().position().x;
    for (int step = 1; step <= 4; ++step) {
        s.platform->transform().translate({0.25f, 0.0f, 0.0f}, Space::World);
        s.t.physicsSteps(1);
        EXPECT_EQ(s.heroParent(), &connector.transform()) << "free step " << step;
    }
    EXPECT_NEAR(s.hero.root->transform().position().x, startX + 1.0f, 1e-4f);
    EXPECT_EQ(s.pc().noCollisionWithPlatformTimer, 4.0f);

    s.t.physicsSteps(1);
    EXPECT_EQ(s.heroParent(), nullptr);
    EXPECT_NEAR(s.hero.root->transform().position().x, startX + 1.0f, 1e-4f);  // taken off in place
    EXPECT_TRUE(s.pc().emptyObject.empty());
    EXPECT_TRUE(connectors(s.t.world()).empty());
}

TEST(PlayerControllerPlatform, ReachingASecondPlatformWithinFiveStepsKeepsTheConnector) {
    PlatformScene s;
    SceneObject* second = nullptr;
    s.t.build([&](World& w) {
        second = &addBox(w, "PlatformB", {10.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 2.0f}, "Platform", true);
    });
    pressDown(s.t, *s.pusher);
    ASSERT_EQ(connectors(s.t.world()).size(), 1u);
    SceneObject* connector = connectors(s.t.world())[0];
    s.t.physicsSteps(3);

    // The second platform (a tilted trigger volume) reaches the hero; the hand-over leaves it in place.
    const Vector3 before = s.hero.root->transform().position();
    second->transform().setPositionAndRotation(before + Vector3(0.0f, 0.9f, 0.0f),
                                               Quaternion::Euler(0.0f, 0.0f, 30.0f));
    s.t.physicsSteps(1);
    EXPECT_EQ(s.hero.root->transform().position(), before);
    EXPECT_EQ(connectors(s.t.world()), std::vector<SceneObject*>{connector});
    EXPECT_EQ(connector->transform().parent(), &second->transform());
    EXPECT_EQ(s.heroParent(), &connector->transform());
    EXPECT_EQ(s.pc().noCollisionWithPlatformTimer, 0.0f);

    second->getComponent<BoxCollider>()->setEnabled(false);
    s.t.physicsSteps(4);
    EXPECT_EQ(s.heroParent(), &connector->transform());
    s.t.physicsSteps(1);
    EXPECT_EQ(s.heroParent(), nullptr);
    EXPECT_TRUE(connectors(s.t.world()).empty());
}

TEST(PlayerControllerPlatform, HeroOutlivesTheRemovalOfThePlatformItRides) {
    PlatformScene s;
    pressDown(s.t, *s.pusher);
    ASSERT_EQ(connectors(s.t.world()).size(), 1u);
    s.platform->transform().translate({3.0f, 1.0f, 0.0f}, Space::World);
    const Vector3 carried = s.hero.root->transform().position();

    s.t->remove(*s.platform);
    s.t.physicsSteps(1);
    ASSERT_NE(s.t->find("PlayerController"), nullptr);
    EXPECT_EQ(s.heroParent(), nullptr);
    EXPECT_EQ(s.hero.root->transform().position(), carried);
    EXPECT_TRUE(s.pc().emptyObject.empty());
    EXPECT_TRUE(connectors(s.t.world()).empty());

    // The next platform gets a connector of its own.
    SceneObject* next = nullptr;
    s.t.build([&](World& w) {
        next = &addBox(w, "PlatformC", carried - Vector3(0.0f, 0.5f, 0.0f), {4.0f, 1.0f, 4.0f}, "Platform");
    });
    pressDown(s.t, *s.pusher);
    ASSERT_EQ(connectors(s.t.world()).size(), 1u);
    EXPECT_EQ(connectors(s.t.world())[0]->transform().parent(), &next->transform());
}

// The connector cancels the platform's scale, so the hero keeps its size; a platform flattened to 0 on
// an axis leaves that axis alone rather than making the connector infinitely large.
TEST(PlayerControllerPlatform, ConnectorCancelsThePlatformScaleAndStaysFinite) {
    PlatformScene s({2.0f, 1.0f, 2.0f});
    pressDown(s.t, *s.pusher);
    ASSERT_EQ(connectors(s.t.world()).size(), 1u);
    Transform& connector = connectors(s.t.world())[0]->transform();
    EXPECT_EQ(connector.localScale(), Vector3(0.5f, 1.0f, 0.5f));
    EXPECT_EQ(s.hero.root->transform().lossyScale(), Vector3::one());

    s.platform->getComponent<BoxCollider>()->setEnabled(false);
    s.platform->transform().setLocalScale({2.0f, 0.0f, 2.0f});
    s.t.physicsSteps(1);
    EXPECT_EQ(connector.localScale(), Vector3(0.5f, 1.0f, 0.5f));
    EXPECT_TRUE(s.hero.root->transform().position().isFinite());
    EXPECT_EQ(s.t->refusedPoseWrites(), 0u);
}

TEST(PlayerControllerPlatform, WithoutPlatformSupportContactsMakeNoConnector) {
    PlatformScene s;
    s.pc().movingPlatforms.allowMovingPlatformSupport = false;
    s.t.physicsSteps(1);
    pressDown(s.t, *s.pusher);
    EXPECT_EQ(s.pc().noCollisionTimer, 0.0f);
    EXPECT_TRUE(connectors(s.t.world()).empty());
    EXPECT_EQ(s.heroParent(), nullptr);
}

// While riding, the upkeep records no earlier parent, so a hero that stood under another object before
// the ride comes off the platform with no parent at all, where it was carried to.
TEST(PlayerControllerPlatform, HeroThatHadAParentHasNoneAfterTheRide) {
    PlatformScene s({2.0f, 1.0f, 2.0f});
    SceneObject* holder = nullptr;
    s.t.build([&](World& w) { holder = &w.createObject("Holder"); });
    s.hero.root->transform().setParent(&holder->transform());
    s.t.physicsSteps(1);
    ASSERT_EQ(s.heroParent(), &holder->transform());

    pressDown(s.t, *s.pusher);
    ASSERT_EQ(connectors(s.t.world()).size(), 1u);
    const Vector3 start = s.hero.root->transform().position();
    for (int step = 0; step < 4; ++step) {
        s.platform->transform().translate({0.25f, 0.0f, 0.5f}, Space::World);
        s.t.physicsSteps(1);
    }
    // The platform's scale does not stretch the carry: the hero moved just as far as the platform.
    EXPECT_NEAR(s.hero.root->transform().position().x, start.x + 1.0f, 1e-4f);
    EXPECT_NEAR(s.hero.root->transform().position().z, start.z + 2.0f, 1e-4f);
    s.t.physicsSteps(1);
    EXPECT_EQ(s.heroParent(), nullptr);
    EXPECT_TRUE(connectors(s.t.world()).empty());
}
