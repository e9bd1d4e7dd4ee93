/*
 * Steps a small physics world and checks which contact callbacks arrive, in what order and with
 * what data, for triggers and for solid collisions. The tests set up boxes, spheres and bodies
 * inside a BuildScope, attach loggers with logOn, call step and compare the logged lines. Loggers
 * given the same list write into it in callback order, so a comparison checks the order across
 * objects as well as the lines. The list keeps growing between steps, so a test clears it before a
 * step it wants to look at alone.
 */
#include <algorithm>

#include "PhysicsTestScene.h"

namespace ch::test {
namespace {

using Lines = std::vector<std::string>;

/// Switches its object's collider off from inside a stay callback.
class SwitchOffOnStay final : public Component {
    CH_COMPONENT(SwitchOffOnStay)
  public:
    void onTriggerStay(Collider&) override { object().getComponent<Collider>()->setEnabled(false); }
};

/// A ground sensor (trigger) resting on two ground boxes, all logging into one list.
class SensorScene : public PhysicsScene {
  protected:
    // One list shared by the loggers of all three objects, so lines from different objects keep
    // their relative order.
    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    SceneObject* groundA = nullptr;
    SceneObject* groundB = nullptr;
    SceneObject* sensor = nullptr;

    void SetUp() override {
        World::BuildScope scope(world);
        // The ground tops lie at y = 0 and the sensor's underside at 0.2 - 0.5 = -0.3, so they
        // overlap by 0.3 m. The sensor spans x from -0.5 to 0.5 and reaches into both GroundA
        // (-0.8 to 0.2) and GroundB (-0.2 to 0.8).
        groundA = &box("GroundA", {-0.3f, -0.5f, 0}, {1, 1, 1}).object();
        groundB = &box("GroundB", {0.3f, -0.5f, 0}, {1, 1, 1}).object();
        sensor = &box("Sensor", {0, 0.2f, 0}, {1, 1, 1}, true).object();
        for (SceneObject* o : {groundA, groundB, sensor})
            logOn(*o, log);
    }
    /// The lines logged by the next frame.
    Lines next() {
        // Clearing first drops what earlier steps left behind. The result is a copy, so a later
        // call does not change it.
        log->clear();
        step();
        return *log;
    }
};

TEST_F(SensorScene, EntryStepSendsEnterThenStayToBothSides) {
    // The enters of both pairs come before the first stay, and within a pair the ground hears
    // before the sensor. Two pairs, two sides and two kinds of callback make eight lines.
    EXPECT_EQ(next(), (Lines{"GroundA trigger-enter Sensor", "Sensor trigger-enter GroundA",
                             "GroundB trigger-enter Sensor", "Sensor trigger-enter GroundB",
                             "GroundA trigger-stay Sensor", "Sensor trigger-stay GroundA",
                             "GroundB trigger-stay Sensor", "Sensor trigger-stay GroundB"}));
    // Nothing moves: the pairs keep staying without being tested again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(next(), (Lines{"GroundA trigger-stay Sensor", "Sensor trigger-stay GroundA",
                                 "GroundB trigger-stay Sensor", "Sensor trigger-stay GroundB"}));
}

TEST_F(SensorScene, ALeaveComesAfterTheOtherGroundsStay) {
    // Two steps put the enters behind, so the move below is the one change the next frame has to
    // report. GroundB then spans x from 4.5 to 5.5, clear of the sensor's side at 0.5.
    step(2);
    groundB->transform().setPosition({5, -0.5f, 0});
    EXPECT_EQ(next(), (Lines{"GroundA trigger-stay Sensor", "Sensor trigger-stay GroundA",
                             "GroundB trigger-leave Sensor", "Sensor trigger-leave GroundB"}));
    EXPECT_EQ(world.physics().triggerPairCount(), 1u);
}

TEST_F(SensorScene, SwitchingOffSendsNoLeaveAndSwitchingOnEntersAgain) {
    step(2);
    // Going inactive drops the pairs silently: no line is logged and the pair count falls to 0.
    // Because the pairs are forgotten, switching back on counts as a fresh entry with all eight
    // lines.
    sensor->setActive(false);
    EXPECT_EQ(next(), Lines{});
    EXPECT_EQ(world.physics().triggerPairCount(), 0u);
    sensor->setActive(true);
    Lines back = next();
    ASSERT_EQ(back.size(), 8u);
    EXPECT_EQ(back[1], "Sensor trigger-enter GroundA");

    // Switching off one collider ends its pair without a leave, while the other pair goes on
    // staying.
    groundA->getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(next(), (Lines{"GroundB trigger-stay Sensor", "Sensor trigger-stay GroundB"}));
    // Switched off inside a callback of the same step: its later callbacks are dropped.
    groundA->getComponent<Collider>()->setEnabled(true);
    // This step uses up the enter lines of the collider just switched on, so that next() sees
    // stays alone.
    step();
    // GroundA still logs its own stay before its collider goes off. The sensor's stay for the same
    // pair would come next and is the one dropped; the GroundB pair is not affected.
    groundA->addComponent<SwitchOffOnStay>();
    EXPECT_EQ(next(), (Lines{"GroundA trigger-stay Sensor", "GroundB trigger-stay Sensor",
                             "Sensor trigger-stay GroundB"}));
}

TEST_F(SensorScene, MatrixAndIgnoredPairsKeepPairsApart) {
    // The grounds are kept from the sensor in two different ways, GroundA by an ignored collider
    // pair and GroundB by its layer. Both are set before the first step, so no pair has begun yet.
    world.physics().ignoreCollision(*groundA->getComponent<Collider>(), *sensor->getComponent<Collider>());
    groundB->setLayer(7);
    world.physics().setLayerCollision(0, 7, false);
    EXPECT_EQ(next(), Lines{});
    world.physics().ignoreCollision(*groundA->getComponent<Collider>(), *sensor->getComponent<Collider>(),
                                    false);
    // The layers are named in the opposite order from the call above, so this also checks that a
    // matrix entry holds for both orders.
    world.physics().setLayerCollision(7, 0, true);
    groundB->transform().setPosition({0.31f, -0.5f, 0});  // the matrix applies to pairs tested again
    EXPECT_EQ(next().size(), 8u);
}

TEST_F(PhysicsScene, TriggersPairWithTriggersAndWithMovedStaticColliders) {
    auto log = std::make_shared<Lines>();
    SceneObject* a;
    SceneObject* wall;
    {
        World::BuildScope scope(world);
        // The two spheres have radius 0.5 and centres 0.6 apart, so they overlap from the start.
        // SensorA alone carries a logger, which is why each event gives one line here and not two.
        a = &sphere("SensorA", {0, 0, 0}, 0.5f, true).object();
        sphere("SensorB", {0.6f, 0, 0}, 0.5f, true);
        wall = &box("Wall", {5, 0, 0}, {1, 4, 4}).object();
        logOn(*a, log);
    }
    step();
    EXPECT_EQ(*log, (Lines{"SensorA trigger-enter SensorB", "SensorA trigger-stay SensorB"}));
    // A sensor carried into a wall (as the hero's sensors are) enters; once still, it keeps staying.
    a->transform().setPosition({4.2f, 0, 0});
    log->clear();
    step();
    EXPECT_EQ(*log, (Lines{"SensorA trigger-enter Wall", "SensorA trigger-stay Wall",
                           "SensorA trigger-leave SensorB"}));
    log->clear();
    step(3);
    EXPECT_EQ(*log, (Lines(3, "SensorA trigger-stay Wall")));
    // A spawned copy overlapping the wall enters too.
    SceneObject& copy = world.spawn(*a);
    // Named before the step because the log lines carry the object's name. The copy stands where
    // SensorA stands and logs into the same list.
    copy.setName("Copy");
    log->clear();
    step();
    EXPECT_NE(std::find(log->begin(), log->end(), "Copy trigger-enter Wall"), log->end());
    EXPECT_NE(std::find(log->begin(), log->end(), "SensorA trigger-enter Copy"), log->end());
    (void)wall;
}

TEST_F(PhysicsScene, ABodyFallingThroughAZoneEntersStaysAndLeaves) {
    auto log = std::make_shared<Lines>();
    SceneObject* ball;
    {
        World::BuildScope scope(world);
        logOn(box("Zone", {0, 0, 0}, {4, 1, 4}, true).object(), log);
        ball = &object("Ball", {0, 2, 0});
        // The collider sits on a child at the body's own position, so that the callbacks for the
        // collider's object and for the body's object can be told apart.
        SceneObject& shape = object("BallShape", {0, 2, 0}, &ball->transform());
        shape.addComponentWith<SphereCollider>([](SphereCollider& s) { s.setRadius(0.25f); });
        ball->addComponent<RigidBody>();
        logOn(*ball, log);
        logOn(shape, log);
    }
    // Stays are left out because their number depends on how many steps the fall through the zone
    // takes.
    std::vector<std::string> firsts;
    for (int i = 0; i < 150; ++i) {
        log->clear();
        step();
        for (const auto& line : *log)
            if (line.find("stay") == std::string::npos) firsts.push_back(line);
    }
    // The collider's own object and its body's object both hear of it; the zone hears once.
    EXPECT_EQ(firsts, (Lines{"Zone trigger-enter BallShape", "BallShape trigger-enter Zone",
                             "Ball trigger-enter Zone", "Zone trigger-leave BallShape",
                             "BallShape trigger-leave Zone", "Ball trigger-leave Zone"}));
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(PhysicsScene, CollisionsCarryEveryContactPointWithNormalsTowardsTheReceiver) {
    RigidBody* crate;
    ContactLog* crateLog;
    ContactLog* groundLog;
    {
        World::BuildScope scope(world);
        groundLog = &logOn(box("Ground", {0, -0.5f, 0}, {10, 1, 10}).object());
        crate = &dynamicBox("Crate", {0, 1.5f, 0}, {1, 1, 1}, 2.0f);
        crateLog = &logOn(crate->object());
    }
    int frames = 0;
    // The crate's underside starts at y = 1 and falls 1 m to the ground's top at 0. The loop stops
    // at the first contact, while the impact speed can still be read, and gives up after 100
    // steps.
    while (crateLog->collisions.empty() && frames++ < 100)
        step();
    ASSERT_FALSE(crateLog->collisions.empty());
    // Refers into the crate's own log, so it is used only before the further steps below add to
    // that log.
    const Collision& first = crateLog->collisions.front();
    EXPECT_EQ(crateLog->lines->front(), "Crate collision-enter Ground");
    EXPECT_EQ(groundLog->lines->front(), "Ground collision-enter Crate");
    EXPECT_EQ(first.object()->name(), "Ground");
    EXPECT_TRUE(first.rigidBody.empty());
    // Relative velocity is the other side's minus the receiver's own. The ground stands still and
    // the crate moves down, so the crate reads a positive y and the ground a negative one.
    EXPECT_GT(first.relativeVelocity.y, 3.0f) << "the ground rushes up at the falling crate";
    EXPECT_LT(groundLog->collisions.front().relativeVelocity.y, -3.0f);
    for (const ContactPoint& p : first.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    }
    for (const ContactPoint& p : groundLog->collisions.front().contacts)
        EXPECT_NEAR(p.normal.y, -1.0f, 1e-3f);

    step(60);  // resting: four corners, a stay every step
    EXPECT_EQ(crateLog->lines->back(), "Crate collision-stay Ground");
    EXPECT_EQ(crateLog->collisions.back().contacts.size(), 4u);
    EXPECT_EQ(world.physics().collisionPairCount(), 1u);

    // At y = 5 the crate is clear of the ground, and the next step reports the end of the pair. A
    // leave carries no contact points.
    crate->transform().setPosition({0, 5, 0});
    crateLog->lines->clear();
    step();
    EXPECT_EQ(*crateLog->lines, (Lines{"Crate collision-leave Ground"}));
    EXPECT_TRUE(crateLog->collisions.back().contacts.empty());
}

/// Counts collisions; its subclass below overrides a trigger callback without a class macro of its own.
class CollisionCounter : public Component {
    CH_COMPONENT(CollisionCounter)
  public:
    int collisions = 0;
    void onCollisionStay(const Collision&) override { ++collisions; }
};
class TriggerCountingSubclass final : public CollisionCounter {
  public:
    int triggers = 0;
    void onTriggerStay(Collider&) override { ++triggers; }
};

TEST_F(PhysicsScene, ContactsReachOnlyTheirKindsReceiversButEveryOneOfThem) {
    RigidBody* crate;
    SceneObject* zone;
    {
        World::BuildScope scope(world);
        box("Ground", {0, -0.5f, 0}, {10, 1, 10});
        zone = &box("Zone", {0, 1.6f, 0}, {3, 3, 3}, true).object();
        // The crate's underside starts at 0.1, so it drops 0.1 m and must be resting after the ten
        // steps below for the counts to come out at one stay per step. The zone spans y from 0.1
        // to 3.1 and overlaps it all the while.
        crate = &dynamicBox("Crate", {0, 0.6f, 0}, {1, 1, 1}, 2.0f);
    }
    step(10);
    // The scene had no receiver when the contacts began: ones added later get the stays.
    auto& counter = crate->object().addComponent<TriggerCountingSubclass>();
    ContactLog& zoneLog = logOn(*zone);
    step(3);
    EXPECT_EQ(counter.collisions, 3);
    EXPECT_EQ(counter.triggers, 3) << "a subclass's own trigger callback is called";
    EXPECT_EQ(*zoneLog.lines,
              (Lines{"Zone trigger-stay Crate", "Zone trigger-stay Crate", "Zone trigger-stay Crate"}));
}

TEST_F(PhysicsScene, KinematicAndStaticCollidersSendNoCollisions) {
    ContactLog* log;
    {
        World::BuildScope scope(world);
        box("Ground", {0, -0.5f, 0}, {10, 1, 10});
        // The lift spans y from -0.5 to 0.5, half a metre deep in the ground whose top is at 0.
        // The shapes do overlap, so the empty log comes from neither of them being dynamic.
        RigidBody& lift = dynamicBox("Lift", {0, 0, 0}, {1, 1, 1});
        lift.setKinematic(true);
        log = &logOn(lift.object());
    }
    step(5);
    EXPECT_TRUE(log->lines->empty());
}

}  // namespace
}  // namespace ch::test
