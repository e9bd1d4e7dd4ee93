/*
 * Checks rigid bodies and joints by stepping a small world and comparing positions, velocities and
 * angles with values worked out by hand. Scenes are built inside a BuildScope, then changed
 * through forces, velocities or transform writes, and the results are read after one or more
 * steps. A fixed step lasts 0.02 s, so 50 steps make one second, and most expected distances
 * follow from that. Tolerances are tight for free motion and wider where contacts or joints have
 * to settle.
 */
#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/physics/BallJoint.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"

namespace ch::test {
namespace {

/// Adds one force from its frame step, on the frame it is told to.
class Pusher final : public Component {
    CH_COMPONENT(Pusher)
  public:
    Vector3 force;
    ForceMode mode = ForceMode::Force;
    bool pending = true;
    void onFrame() override {
        // The flag is cleared before the push, which makes it a single push however many frames
        // follow. Leaving it set would add the force again in later frames and hide how long one
        // call acts.
        if (!pending) return;
        pending = false;
        // Needs a RigidBody on the same object, since the result is used without a check.
        object().getComponent<RigidBody>()->addForce(force, mode);
    }
};

struct ForceCase {
    ForceMode mode;
    float mass;
    float expected;  // velocity after the step, metres per second
};

TEST_F(PhysicsScene, ForceModesChangeVelocityAsTheyShouldInTheNextStep) {
    const float dt = World::kFixedDeltaTime;
    // Force and Acceleration are scaled by the step time, Impulse and VelocityChange are not;
    // Force and Impulse are divided by mass. A force of 10 on mass 5 gives 10 * 0.02 / 5 = 0.04
    // m/s, an impulse of 10 on the same mass gives 2 m/s.
    const ForceCase cases[] = {
        {ForceMode::Force, 1, 10 * dt},        {ForceMode::Force, 5, 10 * dt / 5},
        {ForceMode::Acceleration, 1, 10 * dt}, {ForceMode::Acceleration, 5, 10 * dt},
        {ForceMode::Impulse, 1, 10},           {ForceMode::Impulse, 5, 2},
        {ForceMode::VelocityChange, 1, 10},    {ForceMode::VelocityChange, 5, 10},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << ", mass " << c.mass);
        // A new world for each case, so no velocity or pending force carries over from the one
        // before.
        World w;
        RigidBody* body;
        {
            World::BuildScope scope(w);
            SceneObject& o = w.createObject("Body");
            o.addComponent<SphereCollider>();
            body = &o.addComponentWith<RigidBody>([&](RigidBody& b) {
                b.setMass(c.mass);
                // Gravity and drag are kept out, so the push is the sole source of velocity.
                b.setUseGravity(false);
                b.setAngularDrag(0);
            });
            o.addComponentWith<Pusher>([&](Pusher& p) {
                p.force = {10, 0, 0};
                p.mode = c.mode;
            });
        }
        w.frame(dt);  // the push comes from this frame's frame step, after its physics step
        // A force added during the frame step waits for the next physics step, so the body is
        // still at rest here.
        EXPECT_EQ(body->velocity(), Vector3::zero());
        w.frame(dt);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f);
        // The position advances with the velocity already updated in this step, which gives the
        // full v * dt and not half of it.
        EXPECT_NEAR(body->transform().position().x, c.expected * dt, 1e-5f);
        w.frame(dt);  // it acted in one step only
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f);
    }
}

TEST_F(PhysicsScene, BallJointPendulumSwingsWithTheTextbookPeriod) {
    const float length = 4, start = 10 * Mathf::Deg2Rad;
    RigidBody* bob;
    {
        World::BuildScope scope(world);
        // The pivot is the world origin, and the bob starts 10 degrees to the side at about (0.69,
        // -3.94). Since the bob is not rotated, the anchor -p lands on the origin.
        Vector3 p(length * std::sin(start), -length * std::cos(start), 0);
        SceneObject& o = object("Bob", p);
        o.addComponentWith<SphereCollider>([](SphereCollider& s) { s.setRadius(0.1f); });
        bob = &o.addComponentWith<RigidBody>([](RigidBody& b) { b.setAngularDrag(0); });
        o.addComponentWith<BallJoint>([&](BallJoint& j) { j.anchor = -p; });
    }
    // Times at which the bob crosses the lowest point moving towards -x.
    std::vector<double> crossings;
    float previous = bob->transform().position().x;
    for (int i = 0; i < 800; ++i) {
        step();
        float x = bob->transform().position().x;
        if (previous > 0 && x <= 0)
            crossings.push_back(world.time() - World::kFixedDeltaTime * x / (x - previous));
        previous = x;
        ASSERT_NEAR((bob->transform().position() - Vector3::zero()).magnitude(), length, 0.02f);
    }
    // The expected period is about 4 s and the run lasts 16 s. Three crossings give at least two
    // full swings to average, and they guard the division below.
    ASSERT_GE(crossings.size(), 3u);
    double period = (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
    double expected = 2 * M_PI * std::sqrt(length / 9.81);
    EXPECT_NEAR(period, expected, 0.05 * expected);
}

TEST_F(PhysicsScene, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    RigidBody* crate;
    RigidBody* pusher;
    {
        World::BuildScope scope(world);
        box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        crate = &dynamicBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
        pusher = &dynamicBox("Pusher", {-2, 0.5f, 0}, {1, 2, 2});
        pusher->setKinematic(true);
    }
    for (int i = 0; i < 150; ++i) {
        pusher->transform().translate({0.02f, 0, 0}, Space::World);  // 1 m/s
        step();
    }
    // 150 moves of 0.02 m take the pusher from -2 to 1. Its front face ends at 1.5, so a crate of
    // half width 0.5 should be near x = 2; the next check leaves 0.15 for overlap.
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-3f);
    EXPECT_GT(crate->transform().position().x, 1.85f);
    EXPECT_NEAR(pusher->velocity().x, 1.0f, 0.01f) << "the transform's motion is the body's velocity";
}

TEST_F(PhysicsScene, ADynamicBodyLeadsItsChildrenAndIgnoresItsParent) {
    SceneObject* parent;
    RigidBody* body;
    SceneObject* marker;
    {
        World::BuildScope scope(world);
        parent = &object("Parent", {0, 0, 0});
        body = &dynamicBox("Body", {0, 5, 0}, {1, 1, 1}, 1, false);
        body->transform().setParent(&parent->transform());
        marker = &object("Marker", {1, 5, 0}, &body->transform());
    }
    body->setVelocity({1, 0, 0});
    step(50);
    EXPECT_NEAR(body->transform().position().x, 1.0f, 1e-3f);
    // The marker started one metre ahead of the body in x and keeps that offset, though it has no
    // body of its own.
    EXPECT_NEAR(marker->transform().position().x, 2.0f, 1e-3f);

    parent->transform().setPosition({0, 0, 10});
    step();
    // The parent moved 10 m in z, yet neither the body nor its marker follows: while simulated,
    // the body's world pose comes from the physics. Its x still grows by one step's 0.02 m.
    EXPECT_NEAR(body->transform().position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(marker->transform().position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(body->transform().position().x, 1.02f, 1e-3f);

    // Writing the body's own transform teleports it and keeps its velocity.
    body->transform().setPosition({-5, 5, 3});
    step();
    // One step of 0.02 m from the written x of -5, so the motion goes on from the new place.
    EXPECT_NEAR(body->transform().position().x, -4.98f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
}

// A collider put under a moving body mid-run rides with it; taken off again it stays where it was let go.
TEST_F(PhysicsScene, AColliderMovedUnderABodyAndOffAgainFollowsItOnlyWhileUnderIt) {
    RigidBody* body;
    BoxCollider* plate;
    {
        World::BuildScope scope(world);
        body = &dynamicBox("Body", {0, 5, 0}, {1, 1, 1}, 1, false);
        plate = &box("Plate", {0, 10, 0}, {0.5f, 0.2f, 0.5f});
    }
    body->setVelocity({1, 0, 0});
    // The body has already moved when the plate is attached, so the plate joins a body in motion.
    step();
    plate->transform().setParent(&body->transform());
    step(50);
    const float attachedX = plate->transform().position().x;
    EXPECT_NEAR(attachedX, 1.0f, 1e-2f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(world, {attachedX, 20, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.object(), &plate->object());
    EXPECT_EQ(hit.rigidBody(), body);
    // At the plate's old place the ray may miss or meet something else, but it must not meet the
    // plate. A shape left behind by the reparenting would show up here.
    EXPECT_FALSE(Physics::raycast(world, {0, 20, 0}, Vector3::down(), hit) &&
                 hit.object() == &plate->object());

    plate->transform().setParent(nullptr);
    step(50);
    // The body goes on for another second and about a metre, while the released plate stays within
    // a tenth of a millimetre.
    EXPECT_NEAR(plate->transform().position().x, attachedX, 1e-4f);
    EXPECT_GT(body->transform().position().x, attachedX + 0.9f);
    ASSERT_TRUE(Physics::raycast(world, {attachedX, 20, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.object(), &plate->object());
    // Once off the body, the plate's collider belongs to no rigid body.
    EXPECT_EQ(hit.rigidBody(), nullptr);
}

TEST_F(PhysicsScene, GravityDragFreezesAndSleep) {
    RigidBody* body;
    {
        World::BuildScope scope(world);
        body = &dynamicBox("Body", {0, 10, 0}, {1, 1, 1});
    }
    step(10);
    // Ten steps are 0.2 s, so the speed is 9.81 * 0.2, about 1.96 m/s downwards.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.2f, 1e-3f);
    body->setUseGravity(false);
    body->setVelocity(Vector3::zero());
    step(10);
    EXPECT_EQ(body->velocity(), Vector3::zero());

    body->setDrag(5);
    body->setVelocity({10, 0, 0});
    step();
    // Drag divides the velocity by 1 + drag * dt: 10 / 1.1 is about 9.09 m/s. In this form even a
    // very large drag cannot turn the velocity round.
    EXPECT_NEAR(body->velocity().x, 10.0f / (1.0f + 5.0f * World::kFixedDeltaTime), 1e-3f);
    body->setDrag(0);

    body->setConstraints(RigidBody::FreezeRotation | RigidBody::FreezePositionX);
    body->setVelocity({0, 0, 0});
    // Applied half a metre off the centre, this would spin a free body. The frozen rotation leaves
    // the linear part, 50 m/s in z for this body.
    body->addForceAtPosition({0, 0, 50}, body->position() + Vector3(0.5f, 0, 0), ForceMode::Impulse);
    // Aimed along the frozen x axis, so it must leave no velocity at all.
    body->addForce({30, 0, 0}, ForceMode::VelocityChange);
    step();
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_NEAR(body->velocity().z, 50.0f, 1e-3f);

    body->setUseGravity(true);
    // Gravity is back on and the body still has its speed in z, so staying in exactly the same
    // place below is due to sleep alone.
    body->sleep();
    EXPECT_TRUE(body->isSleeping());
    Vector3 resting = body->transform().position();
    step(5);
    EXPECT_EQ(body->transform().position(), resting);
    body->wakeUp();
    step(5);
    EXPECT_FALSE(body->isSleeping());
    EXPECT_LT(body->transform().position().y, resting.y);

    // Nothing that is not finite gets through.
    body->addForce({NAN, 0, 0});
    body->setVelocity({0, INFINITY, 0});
    step();
    EXPECT_TRUE(body->transform().position().isFinite());
    // No refused pose write means the bad values were stopped before they could reach the
    // transform, not caught at the last moment.
    EXPECT_EQ(world.refusedPoseWrites(), 0u);
}

TEST_F(PhysicsScene, RestingBodiesFallAsleepAndWakeWhenSomethingReachesThem) {
    RigidBody* crate;
    RigidBody* pusher;
    CharacterBody* hero;
    {
        World::BuildScope scope(world);
        box("Ground", {0, -0.5f, 0}, {20, 1, 20});
        crate = &dynamicBox("Crate", {0, 0.6f, 0}, {1, 1, 1});
        pusher = &dynamicBox("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
        pusher->setKinematic(true);
        hero = &character("Hero", {0, 0, 3});
    }
    // Five seconds are enough for the crate to drop its 0.1 m, settle and fall asleep.
    step(250);
    EXPECT_TRUE(crate->isSleeping());
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);

    // A character walking up to it wakes it (it does not push: the body only stops the walk).
    for (int i = 0; i < 50; ++i) {
        hero->move({0, -0.01f, -0.05f});
        step();
    }
    // The crate's face is at z = 0.5 and the character with its skin reaches 0.58 from its axis.
    // Its 50 moves would otherwise have carried it from 3 to 0.5.
    EXPECT_NEAR(hero->transform().position().z, 0.5f + 0.58f, 0.01f);
    EXPECT_FALSE(crate->isSleeping());
    step(250);
    // The crate must be asleep again, or the pusher would be shown moving a body that was awake
    // anyway.
    ASSERT_TRUE(crate->isSleeping());

    // A kinematic body moved into it pushes it.
    for (int i = 0; i < 100; ++i) {
        pusher->transform().translate({0.03f, 0, 0}, Space::World);
        step();
    }
    EXPECT_GT(crate->transform().position().x, 0.4f);
    // Once the pusher stops, it stands still.
    step(2);
    EXPECT_EQ(pusher->velocity(), Vector3::zero());
}

TEST_F(PhysicsScene, HingeAndConeTwistHoldTheirLimits) {
    RigidBody* door;
    HingeJoint* hinge;
    RigidBody* arm;
    {
        World::BuildScope scope(world);
        door = &dynamicBox("Door", {0.5f, 1, 0}, {1, 2, 0.1f}, 1, false);
        hinge = &door->object().addComponentWith<HingeJoint>([](HingeJoint& h) {
            // The hinge line runs through the door's edge at (0, 1, 0). The centre must stay 0.5 m
            // from it throughout, which the loop checks after each step.
            h.anchor = {-0.5f, 0, 0};
            h.axis = Vector3::up();
            h.useLimits = true;
            h.minAngle = -30;
            h.maxAngle = 30;
        });
        arm = &dynamicBox("Arm", {10, -1, 0}, {0.2f, 2, 0.2f});
        arm->object().addComponentWith<ConeTwistJoint>([](ConeTwistJoint& c) {
            // Puts the shoulder at (10, 0, 0), one metre above the arm's centre.
            c.anchor = {0, 1, 0};
            c.twistAxis = Vector3::down();
            c.swingSpan1 = c.swingSpan2 = 20;
        });
    }
    door->addTorque({0, 5, 0}, ForceMode::VelocityChange);
    arm->addForce({8, 0, 0}, ForceMode::VelocityChange);
    float widest = 0, widestSwing = 0;
    for (int i = 0; i < 100; ++i) {
        step();
        widest = std::max(widest, std::fabs(hinge->angle()));
        // The arm's downward direction is its up vector reversed. Its angle to world down is the
        // swing away from rest.
        widestSwing = std::max(widestSwing, Vector3::Angle(Vector3::down(), arm->transform().up() * -1.0f));
        ASSERT_NEAR((door->transform().position() - Vector3(0, 1, 0)).magnitude(), 0.5f, 0.02f);
        ASSERT_NEAR((arm->transform().position() - Vector3(10, 0, 0)).magnitude(), 1.0f, 0.02f);
    }
    // The lower bounds prove that the pushes drove both joints close to their limits of 30 and 20
    // degrees; the upper ones allow a few degrees of give.
    EXPECT_GT(widest, 25.0f);
    EXPECT_LT(widest, 33.0f);
    EXPECT_GT(widestSwing, 15.0f);
    EXPECT_LT(widestSwing, 24.0f);
}

TEST_F(PhysicsScene, JointsAnchorAtThePoseTheyAreSwitchedOnIn) {
    RigidBody* bob;
    RigidBody* other;
    BallJoint* joint;
    {
        World::BuildScope scope(world);
        bob = &dynamicBox("Bob", {0, -2, 0}, {0.2f, 0.2f, 0.2f});
        other = &dynamicBox("Other", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 1, false);
        other->setKinematic(true);
        joint = &bob->object().addComponentWith<BallJoint>([&](BallJoint& j) {
            // Two metres above the bob is the world origin, where the connected body sits.
            j.anchor = {0, 2, 0};
            j.connectedBody = other;
        });
    }
    step(20);
    EXPECT_TRUE(joint->isConnected());
    EXPECT_NEAR(bob->transform().position().y, -2.0f, 0.02f);

    // Moved while off: the joint holds the new pose once it is back on.
    joint->setEnabled(false);
    bob->transform().setPosition({3, -1, 0});
    bob->setVelocity(Vector3::zero());
    // With gravity off and the velocity cleared, any drift would come from the joint pulling
    // towards its old anchor.
    bob->setUseGravity(false);
    // Switched on after the pose is written, so the anchor is taken anew at (3, -1, 0) + (0, 2, 0)
    // = (3, 1, 0).
    joint->setEnabled(true);
    step(20);
    EXPECT_NEAR((bob->transform().position() - Vector3(3, -1, 0)).magnitude(), 0.0f, 0.02f);

    // The anchor now sits 2 m over the bob, held in the connected body's frame: lifting that body
    // lifts the bob along the arm.
    for (int i = 0; i < 20; ++i) {
        other->transform().translate({0, 0.05f, 0}, Space::World);
        step();
    }
    // Twenty moves of 0.05 m lift the connected body by one metre, so the bob rises from y = -1 to
    // 0.
    EXPECT_NEAR((bob->transform().position() - Vector3(3, 0, 0)).magnitude(), 0.0f, 0.05f);

    world.remove(other->object());
    step();
    // The joint outlives the body it was tied to: it lets go and stays readable.
    EXPECT_FALSE(joint->isConnected());
}

}  // namespace
}  // namespace ch::test
