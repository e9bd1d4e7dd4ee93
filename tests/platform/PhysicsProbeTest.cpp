/*
 * Checks rays, lines, swept shapes and overlap queries against a row of known targets, along with
 * collider bounds, closest points and the exactness of hit normals. Most tests use a fixture that
 * puts each target on its own x position, so a probe along z meets one target at a distance that
 * can be worked out by hand. A probe returns whether it hit and fills a hit record, and the tests
 * look at both, also after a miss. Several tests move or switch colliders and probe again without
 * a step in between, since probes have to see such changes at once.
 */
#include <cmath>

#include "PhysicsTestScene.h"

namespace ch::test {
namespace {

/// One line of targets along +z, each 10 m in front of its own start point on the x axis.
class ProbeScene : public PhysicsScene {
  protected:
    // The 2 m shapes have their near side at z = 9 and the 0.5 m capsule at z = 9.5, while the
    // flat triangle lies at z = 10 itself. The tests count their distances from these places.
    void SetUp() override {
        World::BuildScope scope(world);
        box("Box", {0, 0, 10}, {2, 2, 2});
        sphere("Sphere", {10, 0, 10}, 1);
        capsule("Capsule", {20, 0, 10}, 0.5f, 2);
        mesh("Mesh", {30, 0, 10}, TriangleMesh::Box({2, 2, 2}));
        box("Trigger", {40, 0, 10}, {2, 2, 2}, true);
        box("Layer5", {50, 0, 10}, {2, 2, 2}, false, 5);
        box("Layer2", {60, 0, 10}, {2, 2, 2}, false, kIgnoreProbesLayer);
        // One triangle facing -z (towards the start points).
        mesh("Quad", {70, 0, 10},
             std::make_shared<const TriangleMesh>(std::vector<Vector3>{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}},
                                                  std::vector<int32_t>{0, 1, 2}));
    }
    /// A record full of leftovers, to see that a probe clears it.
    RaycastHit staleRecord() {
        // Each field gets a value that differs from a cleared record, so a field that a probe
        // leaves alone shows up in the checks after a miss.
        RaycastHit h;
        h.point = {1, 2, 3};
        h.normal = {0, 1, 0};
        h.distance = 7;
        h.collider = world.find("Box")->getComponent<Collider>();
        h.isTrigger = true;
        return h;
    }
};

// One ray and its expected result. The distance is compared only when expected names an object.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float length;
    LayerMask mask;
    QueryTriggers triggers;
    const char* expected;  // object hit, or null for a miss
    float distance;
};

TEST_F(ProbeScene, RayCasesHitOrMissAsTheRulesSay) {
    const float inf = Mathf::Infinity;
    const LayerMask all = LayerMask::everything();
    const QueryTriggers collide = QueryTriggers::Collide, ignore = QueryTriggers::Ignore;
    // A 2 m box centred 10 m away is hit at 10 - 1 = 9, so a length of 8.9 misses it. With
    // direction (0, 0, 5) and length 9.5 the hit is still at 9, which shows that length and
    // distance are in metres and not in multiples of the direction. The ray at x = 70 meets the
    // triangle right on its slanted edge and counts as a hit.
    const RayCase cases[] = {
        {"box from outside", {0, 0, 0}, {0, 0, 1}, inf, kDefaultMask, collide, "Box", 9},
        {"start inside box", {0, 0, 10}, {0, 0, 1}, inf, kDefaultMask, collide, nullptr, 0},
        {"start inside sphere", {10, 0, 10}, {0, 0, 1}, inf, kDefaultMask, collide, nullptr, 0},
        {"start inside capsule", {20, 0, 10}, {0, 0, 1}, inf, kDefaultMask, collide, nullptr, 0},
        {"start inside closed mesh", {30, 0, 10}, {0, 0, 1}, inf, kDefaultMask, collide, nullptr, 0},
        {"mesh front face", {30, 0, 0}, {0, 0, 1}, inf, kDefaultMask, collide, "Mesh", 9},
        {"single triangle from its front", {70, 0, 0}, {0, 0, 1}, inf, kDefaultMask, collide, "Quad", 10},
        {"single triangle from behind", {70, 0, 20}, {0, 0, -1}, inf, kDefaultMask, collide, nullptr, 0},
        {"trigger reported", {40, 0, 0}, {0, 0, 1}, inf, kDefaultMask, collide, "Trigger", 9},
        {"trigger skipped", {40, 0, 0}, {0, 0, 1}, inf, kDefaultMask, ignore, nullptr, 0},
        {"layer in mask", {50, 0, 0}, {0, 0, 1}, inf, LayerMask::only(5), collide, "Layer5", 9},
        {"layer not in mask", {50, 0, 0}, {0, 0, 1}, inf, kDefaultMask.without(5), collide, nullptr, 0},
        {"default mask skips layer 2", {60, 0, 0}, {0, 0, 1}, inf, kDefaultMask, collide, nullptr, 0},
        {"full mask sees layer 2", {60, 0, 0}, {0, 0, 1}, inf, all, collide, "Layer2", 9},
        {"too short", {0, 0, 0}, {0, 0, 1}, 8.9f, kDefaultMask, collide, nullptr, 0},
        {"direction need not be unit", {0, 0, 0}, {0, 0, 5}, 9.5f, kDefaultMask, collide, "Box", 9},
        {"zero length", {0, 0, 0}, {0, 0, 1}, 0, kDefaultMask, collide, nullptr, 0},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, inf, kDefaultMask, collide, nullptr, 0},
        {"not finite", {NAN, 0, 0}, {0, 0, 1}, inf, kDefaultMask, collide, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled afresh for each case, so that a miss is not judged by a record that an earlier
        // case had already cleared.
        RaycastHit hit = staleRecord();
        bool found = Physics::raycast(world, c.origin, c.direction, hit, c.length, c.mask, c.triggers);
        // A miss must also wipe the record, so callers cannot read the result of an earlier probe
        // by mistake.
        if (!c.expected) {
            EXPECT_FALSE(found);
            EXPECT_EQ(hit.point, Vector3::zero());
            EXPECT_EQ(hit.normal, Vector3::zero());
            EXPECT_TRUE(hit.collider.empty());
            EXPECT_FALSE(hit.isTrigger);
            EXPECT_EQ(hit.distance, 0.0f);
            continue;
        }
        // A failed assertion leaves the whole test, not just this case, because the checks below
        // use the hit object.
        ASSERT_TRUE(found);
        ASSERT_NE(hit.object(), nullptr);
        EXPECT_EQ(hit.object()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // Adding the distance to z works because each case that hits runs along +z. For the same
        // reason the normal of the face it meets points to -z.
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        EXPECT_EQ(hit.isTrigger, std::string(c.expected) == "Trigger");
    }
}

TEST_F(ProbeScene, SweptShapesFollowTheSameRules) {
    RaycastHit hit = staleRecord();
    // A sphere of radius 0.5 meets the box face at z = 9 when its centre is at 8.5.
    ASSERT_TRUE(Physics::sphereCast(world, {0, 0, 0}, 0.5f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.object()->name(), "Box");
    EXPECT_NEAR(hit.distance, 8.5f, 2e-3f);
    EXPECT_NEAR(hit.point.z, 9.0f, 2e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // Already overlapping at the start: not reported, and the record is cleared.
    hit = staleRecord();
    // The sphere reaches z = 8.8 + 0.5 = 9.3, already 0.3 m inside the box.
    EXPECT_FALSE(Physics::sphereCast(world, {0, 0, 8.8f}, 0.5f, {0, 0, 1}, hit, 5));
    EXPECT_EQ(hit.point, Vector3::zero());
    EXPECT_TRUE(hit.collider.empty());

    // The two points are the centres of the capsule's end caps. It stands upright and moves
    // sideways, so its radius alone counts: 9 - 0.25 = 8.75.
    ASSERT_TRUE(Physics::capsuleCast(world, {0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.object()->name(), "Box");
    EXPECT_NEAR(hit.distance, 8.75f, 2e-3f);

    // The closed mesh is hit from outside like a box. The lone triangle below is passed from
    // behind, so facing matters for sweeps as it does for rays.
    EXPECT_TRUE(Physics::sphereCast(world, {30, 0, 0}, 0.5f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.object()->name(), "Mesh");
    EXPECT_FALSE(Physics::sphereCast(world, {70, 0, 20}, 0.5f, {0, 0, -1}, hit, 20)) << "back of a triangle";
    EXPECT_FALSE(Physics::sphereCast(world, {40, 0, 0}, 0.5f, {0, 0, 1}, hit, 20, kDefaultMask,
                                     QueryTriggers::Ignore));
    EXPECT_FALSE(Physics::sphereCast(world, {0, 0, 0}, 0.5f, {0, 0, 1}, hit, 0));
}

TEST_F(ProbeScene, AllHitsComeSortedByDistance) {
    {
        World::BuildScope scope(world);
        // Created in the order Near, Far, Middle, so a list in creation order would fail the
        // checks for order by distance.
        box("Near", {100, 0, 5}, {1, 1, 1});
        box("Far", {100, 0, 15}, {1, 1, 1});
        box("Middle", {100, 0, 10}, {1, 1, 1}, true);
    }
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits)
            out.push_back(h.object()->name());
        return out;
    };
    // The near faces are at 4.5, 9.5 and 14.5, and the trigger in the middle counts unless the
    // call says to ignore triggers.
    auto hits = Physics::raycastAll(world, {100, 0, 0}, {0, 0, 1}, 100);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);
    EXPECT_TRUE(hits[1].isTrigger);
    EXPECT_EQ(
        names(Physics::raycastAll(world, {100, 0, 0}, {0, 0, 1}, 100, kDefaultMask, QueryTriggers::Ignore)),
        (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(names(Physics::sphereCastAll(world, {100, 0, 0}, 0.2f, {0, 0, 1}, 100)),
              (std::vector<std::string>{"Near", "Middle", "Far"}));
    // From inside the near box it is left out.
    EXPECT_EQ(names(Physics::raycastAll(world, {100, 0, 5}, {0, 0, 1}, 100)),
              (std::vector<std::string>{"Middle", "Far"}));
    EXPECT_TRUE(Physics::raycastAll(world, {100, 0, 0}, {0, 0, 1}, 0).empty());
}

TEST_F(ProbeScene, LinecastRunsBetweenTwoPoints) {
    RaycastHit hit;
    // The box's face is at z = 9: a line that ends at 9.5 crosses it and one that ends at 8.5
    // stops short.
    EXPECT_TRUE(Physics::linecast(world, {0, 0, 0}, {0, 0, 9.5f}, hit));
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    EXPECT_FALSE(Physics::linecast(world, {0, 0, 0}, {0, 0, 8.5f}, hit));
    // Leaving the box from inside finds nothing; the reverse line enters through its face.
    EXPECT_FALSE(Physics::linecast(world, {0, 0, 10}, {0, 0, 0}, hit));
    EXPECT_TRUE(Physics::linecast(world, {0, 0, 0}, {0, 0, 10}, hit));
    // A line between two equal points has no length and finds nothing, like a ray of length 0.
    EXPECT_FALSE(Physics::linecast(world, {0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(ProbeScene, OverlapsListCollidersInCreationOrder) {
    auto names = [](const std::vector<Ref<Collider>>& list) {
        std::vector<std::string> out;
        for (const auto& c : list)
            out.push_back(c->object().name());
        return out;
    };
    // The sphere reaches the box (x <= 1) and the sphere collider (x >= 9) but not the capsule.
    EXPECT_EQ(names(Physics::overlapSphere(world, {5, 0, 10}, 4.2f)),
              (std::vector<std::string>{"Box", "Sphere"}));
    // With radius 3.8 the sphere covers x from 1.2 to 8.8 and stays 0.2 m clear of both
    // neighbours.
    EXPECT_TRUE(Physics::overlapSphere(world, {5, 0, 10}, 3.8f).empty());
    // Half extents of 5.5 cover x from 39.5 to 50.5, which reaches into Trigger (39 to 41) and
    // Layer5 (49 to 51).
    EXPECT_EQ(names(Physics::overlapBox(world, {45, 0, 10}, {5.5f, 1, 1})),
              (std::vector<std::string>{"Trigger", "Layer5"}));
    EXPECT_EQ(names(Physics::overlapBox(world, {45, 0, 10}, {5.5f, 1, 1}, Quaternion(), kDefaultMask,
                                        QueryTriggers::Ignore)),
              (std::vector<std::string>{"Layer5"}));
    // A mesh is a surface: a small sphere inside the closed mesh box touches nothing.
    EXPECT_TRUE(Physics::overlapSphere(world, {30, 0, 10}, 0.5f).empty());
    // The mesh walls are 1 m from the centre, so a radius of 1.2 reaches them where 0.5 did not.
    EXPECT_EQ(names(Physics::overlapSphere(world, {30, 0, 10}, 1.2f)), (std::vector<std::string>{"Mesh"}));
    // A capsule is solid, unlike a mesh, so a small sphere wholly inside it still counts as an
    // overlap.
    EXPECT_TRUE(Physics::checkSphere(world, {20, 0, 10}, 0.1f));
}

TEST_F(ProbeScene, ProbesSeeWritesAndSwitchesAtOnce) {
    Transform& t = world.find("Box")->transform();
    // No step runs anywhere in this test, so each probe has to pick up the change made just before
    // it. Moved to z = 20, the box has its near face at 19.
    t.setPosition({0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 19, 1e-3f);
    // A scale of 3 along z makes the half depth 3, so the near face comes forward to 20 - 3 = 17.
    t.setLocalScale({1, 1, 3});
    ASSERT_TRUE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 17, 1e-3f);

    Collider& c = *world.find("Box")->getComponent<Collider>();
    // Switching off the collider and switching off its whole object must each hide it from probes,
    // and switching back on must bring it back.
    c.setEnabled(false);
    EXPECT_FALSE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit));
    c.setEnabled(true);
    EXPECT_TRUE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit));
    c.object().setActive(false);
    EXPECT_FALSE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit));
    c.object().setActive(true);
    // As a trigger the box is skipped only by probes that ask to ignore triggers; a plain ray
    // still finds it and marks the hit.
    c.setTrigger(true);
    EXPECT_FALSE(
        Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit, 100, kDefaultMask, QueryTriggers::Ignore));
    EXPECT_TRUE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(hit.isTrigger);
}

/// Moves the box in its physics step and probes right after.
class MoveThenProbe final : public Component {
    CH_COMPONENT(MoveThenProbe)
  public:
    // Stays at -1 when no probe has hit, a value that no real distance can have.
    float seen = -1;
    void onPhysicsStep() override {
        // Puts the near face at z = 4. A probe working from the position before this write would
        // report 9.
        world().find("Box")->transform().setPosition({0, 0, 5});
        RaycastHit hit;
        if (Physics::raycast(world(), {0, 0, 0}, {0, 0, 1}, hit)) seen = hit.distance;
    }
};

TEST_F(ProbeScene, ProbesInAPhysicsStepSeeThatStepsWrites) {
    // The component sits on an object of its own without a collider, so the ray from the origin
    // can meet nothing but the box.
    auto& probe = world.createObject("Prober").addComponent<MoveThenProbe>();
    step();
    EXPECT_NEAR(probe.seen, 4, 1e-3f);
}

TEST_F(PhysicsScene, ProbesNameTheChildColliderOfABody) {
    SceneObject* root;
    {
        World::BuildScope scope(world);
        root = &object("Car", {0, 0, 10});
        // The positions are in world space, not relative to the parent: Front stands at z = 12 and
        // Back at z = 8, on either side of the root at 10.
        object("Front", {0, 0, 12}, &root->transform()).addComponent<BoxCollider>();
        object("Back", {0, 0, 8}, &root->transform()).addComponent<SphereCollider>();
        root->addComponentWith<RigidBody>([](RigidBody& b) { b.setKinematic(true); });
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(world, {0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object()->name(), "Back");
    // The hit names the child that owns the collider, while rigidBody() leads to the body on the
    // parent.
    EXPECT_EQ(hit.rigidBody(), root->getComponent<RigidBody>());
    ASSERT_TRUE(Physics::raycast(world, {0, 0, 20}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.object()->name(), "Front");
    // On another layer than the body's own object: the child's own layer counts.
    world.find("Front")->setLayer(5);
    // A length of 7.6 ends the ray at z = 12.4, just inside Front and well short of Back. A longer
    // ray would pass the masked Front and hit Back, and the check for a miss would fail.
    EXPECT_FALSE(Physics::raycast(world, {0, 0, 20}, {0, 0, -1}, hit, 7.6f, kDefaultMask.without(5)));
    EXPECT_TRUE(Physics::raycast(world, {0, 0, 20}, {0, 0, -1}, hit, 7.6f, kDefaultMask));
}

}  // namespace
}  // namespace ch::test

namespace ch::test {
namespace {

TEST_F(ProbeScene, BoundsAndClosestPointsFollowTheShapes) {
    const Collider& boxC = *world.find("Box")->getComponent<Collider>();
    // The box is 2 m wide around (0, 0, 10), so its bounds reach 1 m to each side of that point.
    EXPECT_EQ(boxC.bounds().min(), Vector3(-1, -1, 9));
    EXPECT_EQ(boxC.bounds().max(), Vector3(1, 1, 11));
    EXPECT_EQ(boxC.closestPoint({0, 5, 10}), Vector3(0, 1, 10));
    EXPECT_EQ(boxC.closestPoint({0.5f, 0, 10}), Vector3(0.5f, 0, 10)) << "inside: the point itself";
    const Collider& capsuleC = *world.find("Capsule")->getComponent<Collider>();
    // The radius of 0.5 gives a width of 1, and the height of 2 already includes the round ends,
    // so the top is at y = 1.
    EXPECT_EQ(capsuleC.bounds().size(), Vector3(1, 2, 1));
    EXPECT_EQ(capsuleC.closestPoint({20, 5, 10}), Vector3(20, 1, 10));
    const Collider& meshC = *world.find("Mesh")->getComponent<Collider>();
    // The point lies within the mesh box, yet the answer is on the nearest wall, at z = 9. The
    // solid box above gives such a point back unchanged.
    EXPECT_EQ(meshC.closestPoint({30, 0, 9.5f}), Vector3(30, 0, 9)) << "a mesh has no inside";

    CharacterBody& body = character("Hero", {100, 0, 0});
    body.transform().setLocalScale({2, 1, 2});
    Bounds b = body.bounds();
    // With a y scale of 1 the height stays 2, from 0.08 to 2.08 above the object's position.
    EXPECT_NEAR(b.min().y, 0.08f, 1e-4f);
    EXPECT_NEAR(b.max().y, 2.08f, 1e-4f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-4f) << "radius scales with the wider of x and z";
    body.transform().setEulerAngles({90, 0, 0});
    EXPECT_NEAR(body.bounds().size().y, 2.0f, 1e-4f) << "the capsule stays upright";
    EXPECT_EQ(body.attachedRigidBody(), nullptr);
}

}  // namespace
TEST_F(PhysicsScene, NormalsOfRotatedBoxesHaveNoRoundingNoise) {
    for (float roll : {30.0f, -30.0f}) {
        SceneObject& ramp = world.createObject("Ramp");
        // The two ramps stand 20 m apart and each reaches a little under 5 m to either side. The x
        // values up to 1.3 below therefore land on the first ramp, and 18 and 22.5 on the one with
        // the opposite roll.
        ramp.transform().setPosition({roll > 0 ? 0.0f : 20.0f, 0, 0});
        ramp.transform().setRotation(Quaternion::Euler(0, 0, roll));
        ramp.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({10, 1, 4}); });
    }
    // Faces of a box rolled about z have normals with no z at all, wherever the ray lands.
    for (float x : {-2.0f, -0.7f, 0.0f, 1.3f, 18.0f, 22.5f})
        for (float z : {-0.3f, 0.0f, 0.2f, 1.1f}) {
            RaycastHit hit;
            // The ray starts at y = 5, above the highest point of the ramps at about 2.9, and runs
            // straight down.
            ASSERT_TRUE(Physics::raycast(world, {x, 5, z}, {0, -1, 0}, hit)) << x << "," << z;
            // Compared exactly and not with a tolerance, because a tiny leftover in z is just what
            // this test is there to catch.
            EXPECT_EQ(hit.normal.z, 0.0f) << x << "," << z;
            EXPECT_NEAR(hit.normal.magnitude(), 1.0f, 1e-6f);
        }
}

}  // namespace ch::test

namespace ch::test {

// Short line and ray probes against a box turned about world z land on its faces with their exact
// normals: no component that should be 0 carries noise (before, about 2e-4 on many short probes).
TEST_F(PhysicsScene, ShortProbesOnARotatedBoxGiveItsExactFaceNormals) {
    const Quaternion turn = Quaternion::Euler(0, 0, 73.0f);
    {
        World::BuildScope scope(world);
        SceneObject& ramp = world.createObject("SteepRamp");
        ramp.transform().setRotation(turn);
        ramp.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({6, 0.5f, 6}); });
    }
    // The box's own up direction in world space, which is the normal expected from each probe
    // below.
    const Vector3 face = turn * Vector3::up();
    int probes = 0;
    // The 1600 points form a grid from -2.5 to 2.375 on both axes of the face. The face reaches 3
    // m each way, so the probes stay clear of its edges.
    for (int a = 0; a < 40; ++a)
        for (int b = 0; b < 40; ++b) {
            // Points on the face, probed from 0.25 off it, some straight and some slanted.
            const Vector3 along = turn * Vector3(-2.5f + 0.125f * a, 0.25f, -2.5f + 0.125f * b);
            const Vector3 from = along + face * 0.25f;
            // Ends 0.25 m under the face, in the middle of the 0.5 m thick box. The z offset runs
            // through -0.1, 0 and 0.1 as b goes up, which gives the straight and slanted probes.
            const Vector3 to = along - face * 0.25f + Vector3(0, 0, (b % 3 - 1) * 0.1f);
            RaycastHit hit;
            // Lines and rays take turns like the squares of a chessboard. A slanted ray meets the
            // face after about 0.255 m, so the length of 0.5 is enough although the whole way to
            // the end point is slightly longer.
            const bool found = (a + b) % 2 == 0 ? Physics::linecast(world, from, to, hit)
                                                : Physics::raycast(world, from, to - from, hit, 0.5f);
            ASSERT_TRUE(found) << a << "," << b;
            ++probes;
            EXPECT_EQ(hit.normal.z, 0.0f) << a << "," << b;
            EXPECT_NEAR(Vector3::Angle(hit.normal, face), 0.0f, 1e-3f) << a << "," << b;
        }
    EXPECT_EQ(probes, 1600);
}

}  // namespace ch::test
