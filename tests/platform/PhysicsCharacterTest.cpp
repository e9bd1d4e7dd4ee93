/*
 * Moves a character capsule against simple boxes, ramps and poles and checks where it stops, what
 * it reports and whom it touches. Most tests share GroundScene, which lays the floor; place() puts
 * the hero on it, and walk() adds a component that moves the hero in each physics step. Other
 * tests call move() directly or build a world of their own. Expected positions are obstacle faces
 * minus 0.58 m, the capsule's reach with its skin.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsTestScene.h"

namespace ch::test {
namespace {

/// Moves its character body by a fixed displacement in every physics step.
class Walker final : public Component {
    CH_COMPONENT(Walker)
  public:
    Vector3 perStep;
    CollisionFlags last;
    // Overwrites the flags on each step, so after a run they describe the final move. Needs a
    // CharacterBody on the same object.
    void onPhysicsStep() override { last = object().getComponent<CharacterBody>()->move(perStep); }
};

/// Flat ground with its top at y = 0.
class GroundScene : public PhysicsScene {
  protected:
    CharacterBody* body = nullptr;
    ContactLog* log = nullptr;

    void SetUp() override { box("Ground", {0, -0.5f, 0}, {60, 1, 60}); }
    /// The body with its skin's bottom at `feet`, settled on whatever is below.
    void place(Vector3 feet, float stepOffset = 0.3f) {
        body = &character("Hero", feet, stepOffset);
        log = &logOn(body->object());
        // A tiny move down makes the body find its ground before the test starts. It can log
        // contacts of its own, so the log is cleared after it and not before.
        body->move({0, -0.01f, 0});
        log->hits.clear();
    }
    // The transform rests one skin width above the ground, so that width is taken off to compare
    // with surface heights.
    Vector3 feet() const { return body->transform().position() - Vector3(0, body->skinWidth(), 0); }
    Walker& walk(Vector3 perStep) {
        return body->object().addComponentWith<Walker>([&](Walker& w) { w.perStep = perStep; });
    }
};

TEST_F(GroundScene, SlidesAlongAWallKeepingTheTangentialPart) {
    box("Wall", {2, 1, 0}, {1, 4, 40});  // face at x = 1.5
    place({0, 0, 0});
    Walker& w = walk({0.1f, -0.01f, 0.1f});  // 45 degrees into the wall
    step(30);
    // The wall stops x at 1.5 - 0.58 = 0.92, while z covers the full 30 * 0.1 = 3 m.
    EXPECT_NEAR(body->transform().position().x, 1.5f - 0.58f, 0.005f);
    EXPECT_NEAR(body->transform().position().z, 3.0f, 0.01f) << "the whole tangential part is kept";
    EXPECT_NEAR(feet().y, 0.0f, 0.005f);
    EXPECT_TRUE(w.last.sides());
    EXPECT_TRUE(w.last.below());
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.01f);
    // The velocity is what was really travelled: 0.1 m in 0.02 s along the wall, and nothing into
    // it.
    EXPECT_NEAR(body->velocity().z, 5.0f, 0.01f);

    // Points into the log's own list, so it stays valid while no further step adds hits. The last
    // wall contact wins.
    const CharacterHit* wall = nullptr;
    for (const auto& h : log->hits)
        if (h.object()->name() == "Wall") wall = &h;
    ASSERT_NE(wall, nullptr);
    EXPECT_NEAR(wall->normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(wall->point.x, 1.5f, 0.01f);
    // The reported direction leaves out the small downward part. With it the value would be about
    // 0.705, outside the tolerance.
    EXPECT_NEAR(wall->moveDirection.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_EQ(wall->body.get(), body);
}

struct StepCase {
    float height;
    float perStep;
    bool climbs;
};

TEST_F(GroundScene, ClimbsStepsUpToItsStepOffset) {
    // The offset set below is 0.35, so the two heights lie just under and just over it. Both
    // speeds are tried because a slow walker gains very little ground in a single move and could
    // get stuck on the edge.
    const StepCase cases[] = {
        {0.3f, 0.05f, true}, {0.3f, 0.01f, true}, {0.4f, 0.05f, false}, {0.4f, 0.01f, false}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.height << " at " << c.perStep << " per move");
        World w;
        BoxCollider* ground;
        CharacterBody* hero;
        {
            World::BuildScope scope(w);
            ground = &w.createObject("Ground").addComponentWith<BoxCollider>([](BoxCollider& b) {
                b.setSize({20, 1, 20});
            });
            ground->transform().setPosition({0, -0.5f, 0});
            SceneObject& step = w.createObject("Step");
            step.transform().setPosition({2, c.height / 2, 0});
            step.addComponentWith<BoxCollider>([&](BoxCollider& b) {
                b.setSize({2, c.height, 4});
            });  // face at x = 1
            SceneObject& o = w.createObject("Hero");
            // Starts one skin width above the floor, the height at which a standing body rests.
            o.transform().setPosition({0, 0.08f, 0});
            hero = &o.addComponentWith<CharacterBody>([](CharacterBody& b) {
                b.setCenter({0, 1, 0});
                b.setStepOffset(0.35f);
            });
        }
        hero->move({0, -0.01f, 0});
        // Ends after about 2 m of requested travel at either speed: 40 moves of 0.05 or 200 of
        // 0.01.
        for (int i = 0; i * c.perStep < 2.0f; ++i)
            hero->move({c.perStep, -0.02f, 0});
        float feetY = hero->transform().position().y - 0.08f;
        if (c.climbs) {
            EXPECT_NEAR(feetY, c.height, 0.01f);
            EXPECT_GT(hero->transform().position().x, 1.5f);
        } else {
            // The skin's bottom sphere (radius 0.58) rests against the step's top edge.
            float reach = std::sqrt(0.58f * 0.58f - (0.58f - c.height) * (0.58f - c.height));
            EXPECT_NEAR(feetY, 0.0f, 0.01f);
            EXPECT_NEAR(hero->transform().position().x, 1.0f - reach, 0.01f);
        }
    }
}

TEST_F(GroundScene, WalksUnderARoofLowerThanItsStepLiftButNotUnderOneLowerThanItself) {
    // The body with its skin stands 2.16 m; lifted for a step it would meet the roof's face.
    const struct {
        float underside;
        // Lifted by its step offset of 0.3 the body would need 2.46 m, more than either roof it
        // has to pass under. At 2.1 it does not fit even without the lift.
        bool passes;
    } cases[] = {{2.25f, true}, {2.4f, true}, {2.1f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.underside);
        SceneObject& roof =
            box("Roof", {4, c.underside + 0.15f, 0}, {5, 0.3f, 4}).object();  // mouth at x = 1.5
        place({0, 0, 0});
        Walker& w = walk({0.05f, -0.01f, 0});
        step(60);
        const float x = body->transform().position().x;
        if (c.passes)
            EXPECT_GT(x, 2.9f) << "under the roof";
        else
            EXPECT_LT(x, 1.3f) << "its head against the roof's edge";
        EXPECT_NEAR(feet().y, 0.0f, 0.005f);
        world.remove(body->object());
        world.remove(roof);
        // Removal waits for the end of the frame, so the walker may still run in the coming step.
        // It is stopped first, while the reference to it is still good.
        w.perStep = {};
        // Carries out both removals, so the next case does not meet this roof or hero.
        step();
    }
}

TEST_F(GroundScene, DoesNotTunnelThroughAThinWallAtSpeed) {
    box("Thin", {5, 1, 0}, {0.2f, 4, 4});  // face at x = 4.9
    place({0, 0, 0});
    // One step covers 0.8 m, four times the wall's thickness. Testing the end position alone could
    // miss the wall.
    walk({40 * World::kFixedDeltaTime, -0.01f, 0});
    step(25);
    EXPECT_NEAR(body->transform().position().x, 4.9f - 0.58f, 0.005f);
}

TEST_F(GroundScene, ReportsTheGroundInEveryStepOfATinyDownwardMove) {
    place({0, 0, 0});
    Walker& w = walk({0, -0.0005f, 0});
    for (int i = 0; i < 10; ++i) {
        // Emptied before each step, so the size check means exactly one ground contact per step,
        // neither missing nor doubled.
        log->hits.clear();
        step();
        ASSERT_EQ(log->hits.size(), 1u);
        EXPECT_EQ(log->hits[0].object()->name(), "Ground");
        EXPECT_NEAR(log->hits[0].normal.y, 1.0f, 1e-3f);
        EXPECT_TRUE(w.last.below());
        EXPECT_TRUE(body->isGrounded());
    }
    EXPECT_NEAR(feet().y, 0.0f, 0.002f);
}

TEST_F(GroundScene, ASwitchedOffBodyDoesNothingAndIsNothing) {
    place({0, 0, 0});
    // A trigger zone around the standing hero gives one overlapping pair to count.
    logOn(box("Zone", {0, 2.1f, 0}, {4, 4, 4}, true).object());
    step();
    EXPECT_EQ(world.physics().triggerPairCount(), 1u);
    body->setEnabled(false);
    // The pair goes as soon as the body is switched off, without waiting for a step.
    EXPECT_EQ(world.physics().triggerPairCount(), 0u);
    Vector3 before = body->transform().position();
    log->hits.clear();
    EXPECT_TRUE(body->move({3, 0, 0}).none());
    EXPECT_EQ(body->transform().position(), before);
    EXPECT_TRUE(log->hits.empty());
    RaycastHit hit;
    const LayerMask all = LayerMask::everything();
    // The ray runs at chest height from x = -3 to the hero's axis. Triggers are ignored because
    // the zone also lies in its path.
    EXPECT_FALSE(Physics::raycast(world, {-3, 1, 0}, {1, 0, 0}, hit, 3.0f, all, QueryTriggers::Ignore));
    body->setEnabled(true);
    EXPECT_TRUE(Physics::raycast(world, {-3, 1, 0}, {1, 0, 0}, hit, 3.0f, all, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider.get(), body);
}

TEST_F(GroundScene, RidesItsParentWithoutContactsAndTeleportsOnWrites) {
    SceneObject& platform = object("Platform", {0, 0, 0});
    place({0, 0, 0});
    body->transform().setParent(&platform.transform());
    // Cleared after the parenting, so what is checked below comes from the ride alone.
    log->hits.clear();
    for (int i = 0; i < 10; ++i) {
        // The platform is a bare object without a collider. Ten moves of 0.1 m should carry the
        // hero to x = 1 without a single contact.
        platform.transform().translate({0.1f, 0, 0}, Space::World);
        step();
    }
    EXPECT_NEAR(body->transform().position().x, 1.0f, 1e-4f);
    EXPECT_TRUE(log->hits.empty());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(world, {1, 5, 0}, {0, -1, 0}, hit, 10, LayerMask::everything()));
    EXPECT_EQ(hit.collider.get(), body) << "the physics sees it where its parent took it";

    // A direct write does not sweep from the old place to the new one, so it logs no hits, and the
    // ray still finds the body there.
    body->transform().setPosition({-5, 3, 0});
    step();
    EXPECT_TRUE(log->hits.empty());
    ASSERT_TRUE(Physics::raycast(world, {-5, 10, 0}, {0, -1, 0}, hit, 10, LayerMask::everything()));
    EXPECT_EQ(hit.collider.get(), body);
}

struct FlagCase {
    const char* name;
    Vector3 feet;
    Vector3 move;
    uint32_t flags;
};

TEST_F(GroundScene, CollisionFlagsTellWhichSidesWereTouched) {
    box("Wall", {20, 2, 0}, {1, 4, 4});         // face at x = 19.5
    box("Ceiling", {-20, 2.8f, 0}, {4, 1, 4});  // underside at y = 2.3
    // The wall case starts with the capsule's side at 18.9 + 0.58 = 19.48, just short of the face,
    // so a move of 0.2 meets it. Under the ceiling a body 2.16 m tall has 0.14 m to rise before it
    // touches.
    const FlagCase cases[] = {
        {"lands", {0, 0.5f, 0}, {0, -1, 0}, CollisionFlags::Below},
        {"walks on flat ground", {0, 0, 0}, {0.1f, -0.01f, 0}, CollisionFlags::Below},
        {"walks into a wall",
         {18.9f, 0, 0},
         {0.2f, -0.01f, 0},
         CollisionFlags::Sides | CollisionFlags::Below},
        {"rises into a ceiling", {-20, 0, 0}, {0, 0.5f, 0}, CollisionFlags::Above},
        {"in the air", {10, 5, 0}, {0.1f, -0.1f, 0}, CollisionFlags::None},
        {"zero move", {0, 0, 0}, {0, 0, 0}, CollisionFlags::None},
    };
    place({0, 0, 0});
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to the transform, so reaching the start of a case cannot add contacts.
        // The skin width is added so that `feet` names the lowest point.
        body->transform().setPosition(c.feet + Vector3(0, body->skinWidth(), 0));
        EXPECT_EQ(body->move(c.move).bits, c.flags);
        EXPECT_EQ(body->collisionFlags().bits, c.flags);
        EXPECT_EQ(body->isGrounded(), (c.flags & CollisionFlags::Below) != 0);
    }
}

TEST_F(GroundScene, PushesOutOfWhatADirectWriteLeftItIn) {
    box("Crate", {1, 1, 0}, {1, 2, 1});  // face at x = 0.5
    place({0.2f, 0, 0});                 // capsule reaches x = 0.78: overlaps the crate
    // The overlap of 0.28 m is resolved by a move, even one that goes nowhere sideways; the hero
    // ends at 0.5 - 0.58 = -0.08.
    body->move({0, -0.01f, 0});
    EXPECT_NEAR(body->transform().position().x, 0.5f - 0.58f, 0.005f);
    EXPECT_NEAR(feet().y, 0.0f, 0.005f);
}

// Left on a pole's axis (the pole swing holds the hero there with its capsule off), the body is pushed
// out across the pole, not along it to the ground; a capsule crossing the body's axis likewise.
TEST_F(GroundScene, PushesOutOfACapsuleOnItsAxisAcrossIt) {
    struct Case {
        const char* name;
        Quaternion tilt;
    } cases[] = {
        {"upright pole", Quaternion::identity()},
        {"pole lying across", Quaternion::Euler(0.0f, 0.0f, 90.0f)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter sets the poles 10 m apart, at x = 10.3 and 20.3, so the one lying along x
        // with its length of 7 m does not reach the first.
        const Vector3 at{10.0f * static_cast<float>(++n) + 0.3f, 2.0f, 3.3f};
        CapsuleCollider& pole = capsule(std::string("Pole") + c.name, at, 0.15f, 7.0f);
        pole.transform().setRotation(c.tilt);
        place(at + Vector3(0.0f, -0.9f, 0.0f));
        // place() ends with a move, which may already have pushed the body out. Writing the pose
        // again puts it back on the axis for the move under test.
        body->transform().setPosition(at + Vector3(0.0f, -0.9f, 0.0f));
        const float height = body->transform().position().y;
        body->move({0.0f, 0.01f, 0.0f});
        const Vector3 p = body->transform().position();
        Vector3 across = p - at;
        // Measures the horizontal distance alone; the height has its own check.
        across.y = 0.0f;
        EXPECT_NEAR(p.y, height + 0.01f, 0.02f) << "no push along the pole";
        EXPECT_GT(across.magnitude(), 0.15f + body->radius() - 0.01f) << "clear of the pole";
    }
}

TEST_F(GroundScene, SimpleMoveFallsUnderGravityThenWalks) {
    place({0, 2, 0});
    step();  // outside a step, the simple move uses the last frame's time
    int stepsToLand = 0;
    // The call returns true once the body stands on the ground. The cap of 200 keeps a body that
    // never lands from looping for ever.
    while (stepsToLand < 200 && !body->simpleMove({1, 5, 0}))
        ++stepsToLand;  // y is ignored
    // Two metres at 9.81 take about 0.64 s.
    EXPECT_NEAR(stepsToLand * world.deltaTime(), 0.64f, 0.04f);
    EXPECT_NEAR(feet().y, 0.0f, 0.01f);
    float x = body->transform().position().x;
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(body->simpleMove({1, 0, 0}));
    // Fifty calls at 1 m/s cover one metre: the argument is a speed, not a displacement as with
    // move().
    EXPECT_NEAR(body->transform().position().x - x, 50 * 1.0f * world.deltaTime(), 1e-3f);
}

TEST_F(GroundScene, WalksUpGentleSlopesButNotSteepOnes) {
    for (float angle : {30.0f, 60.0f}) {
        SCOPED_TRACE(angle);
        World w;
        CharacterBody* hero;
        {
            World::BuildScope scope(w);
            SceneObject& ground = w.createObject("Ground");
            ground.transform().setPosition({0, -0.5f, 0});
            ground.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({40, 1, 40}); });
            // A long slab turned about z, its upper face rising from x = 1.
            SceneObject& ramp = w.createObject("Ramp");
            float a = angle * Mathf::Deg2Rad;
            ramp.transform().setEulerAngles({0, 0, angle});
            // From the foot of the slope at (1, 0), go 5 m up along the face to its middle, then 1
            // m back along its normal to the slab's centre. For 30 degrees that is about (5.83,
            // 1.63).
            ramp.transform().setPosition(
                Vector3(1 + 5 * std::cos(a) + std::sin(a), 5 * std::sin(a) - std::cos(a), 0));
            ramp.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({10, 2, 6}); });
            SceneObject& o = w.createObject("Hero");
            o.transform().setPosition({0, 0.08f, 0});
            hero = &o.addComponentWith<CharacterBody>([](CharacterBody& b) { b.setCenter({0, 1, 0}); });
        }
        hero->move({0, -0.01f, 0});
        // Asks for 3 m of travel, enough to get well onto the ramp. The equal downward part
        // presses the hero against the slope.
        for (int i = 0; i < 60; ++i)
            hero->move({0.05f, -0.05f, 0});
        float rise = hero->transform().position().y - 0.08f;
        if (angle < 45.0f)
            EXPECT_GT(rise, 0.8f);
        else
            EXPECT_LT(rise, 0.35f);
    }
}

TEST_F(GroundScene, MovingIntoATriggerEntersIt) {
    // The zone gets a list of its own, so its lines do not mix with the hero's.
    auto zone = std::make_shared<std::vector<std::string>>();
    logOn(box("Zone", {3, 1.1f, 0}, {2, 2, 2}, true).object(), zone);
    place({0, 0, 0});
    walk({0.1f, -0.01f, 0});
    step(60);
    EXPECT_EQ(zone->front(), "Zone trigger-enter Hero");
    // Sixty moves of 0.1 m carry the hero through the zone, which spans x = 2 to 4, and out at the
    // far side. Exactly one enter and one leave shows that the overlap is not announced again
    // while it lasts.
    EXPECT_EQ(std::count(log->lines->begin(), log->lines->end(), "Hero trigger-enter Zone"), 1);
    EXPECT_EQ(std::count(log->lines->begin(), log->lines->end(), "Hero trigger-leave Zone"), 1);
}

}  // namespace
}  // namespace ch::test
