/*
 * Places blocks and characters into a trigger box and out of it, and checks what the hero's
 * sensors report and for how long. The fixture makes one sensor object at the origin; further
 * detectors added to it share its trigger. Contacts change in physics steps, while timed holds
 * also need frames, so a test picks the kind of step to fit the sensor. Objects are moved by
 * setting their position, and the sensor notices at the next physics step.
 */
#include <gtest/gtest.h>

#include "content/Layers.h"
#include "hero/DragEnemyDetection.h"
#include "hero/GroundDetection.h"
#include "hero/HeightTrack.h"
#include "hero/SideDetector.h"
#include "hero/SimpleGroundDetection.h"
#include "hero/SurfaceDetection.h"
#include "hero/WallDetection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/MeshCollider.h"
#include "support/SceneFixtures.h"
#include "support/TestWorld.h"
#include "world/EnemyAI.h"

using namespace ch;
using namespace ch::test;

namespace {

/// A sensor trigger at the origin and solid blocks placed into or out of it.
struct SensorFixture {
    TestWorld t;
    SceneObject* sensor = nullptr;

    SensorFixture() { Layers::registerNames(t->physics()); }

    template <class Sensor>
    Sensor& makeSensor(Vector3 size = {1, 0.2f, 1}) {
        Sensor* s = nullptr;
        // The trigger is in place before the detector is added. The fixture keeps one sensor
        // object, so a second call would leave the first one in the world without a pointer to it.
        t.build([&](World& w) {
            sensor = &w.createObject("Sensor");
            sensor->setLayer(Layers::IgnoreProbes);
            sensor->addComponentWith<BoxCollider>([&](BoxCollider& b) {
                b.setSize(size);
                b.setTrigger(true);
            });
            s = &sensor->addComponent<Sensor>();
        });
        return *s;
    }

    SceneObject& block(Vector3 at, int layer, const char* tag = "Untagged", const char* name = "Block") {
        SceneObject* o = nullptr;
        t.build([&](World& w) { o = &addBox(w, name, at, {0.5f, 0.5f, 0.5f}, tag, false, layer); });
        return *o;
    }
};

const Vector3 kInside{0, 0, 0};
// 50 units lie far outside the largest sensor used here, so a move to this point ends the contact.
const Vector3 kFarAway{0, 0, 50};

}  // namespace

TEST(HeroSensors, GroundLayers) {
    struct Case {
        int layer;
        bool secondary;
        bool ground;        // GroundDetection
        bool simpleGround;  // SimpleGroundDetection
    } cases[] = {
        {Layers::Default, false, true, true},       {Layers::Building, false, true, true},
        {Layers::Vehicle, false, true, true},       {Layers::NPC, false, false, false},
        {Layers::NPC, true, true, false},           {Layers::Water, true, false, false},
        {Layers::NearBuilding, true, false, false}, {Layers::Ragdoll, false, false, false},
    };
    // An NPC counts as ground just for GroundDetection with secondaryDetection on, while water and
    // near buildings don't count even then. A new fixture for each row keeps contacts from
    // carrying over.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " secondary " << c.secondary);
        SensorFixture f;
        auto& ground = f.makeSensor<GroundDetection>();
        ground.secondaryDetection = c.secondary;
        auto& simple = f.sensor->addComponent<SimpleGroundDetection>();
        f.block(kInside, c.layer);
        f.t.physicsSteps(2);
        EXPECT_EQ(ground.isGrounded, c.ground);
        EXPECT_EQ(simple.isGrounded, c.simpleGround);
    }
}

TEST(HeroSensors, OneOfTwoGroundsLeavesGroundedAgainNextStep) {
    SensorFixture f;
    auto& ground = f.makeSensor<GroundDetection>();
    SceneObject& a = f.block({-0.3f, 0, 0}, Layers::Default);
    f.block({0.3f, 0, 0}, Layers::Building);
    f.t.physicsSteps(2);
    ASSERT_TRUE(ground.isGrounded);
    // The leaving block clears the flag although the other still touches; the other's stay sets it
    // again one step later, so the flag isn't a count of contacts.
    a.transform().setPosition(kFarAway);
    f.t.physicsSteps(1);  // the leave comes after the other's stay in this step
    EXPECT_FALSE(ground.isGrounded);
    f.t.physicsSteps(1);
    EXPECT_TRUE(ground.isGrounded);
}

TEST(HeroSensors, PushOffAnNpcForFiftyMillisecondsAfterTheLastContact) {
    SensorFixture f;
    SceneObject* hero = nullptr;
    f.t.build([&](World& w) {
        hero = &w.createObject("PlayerController");
        hero->setLayer(Layers::IgnoreProbes);
        // 5 units up, clear of the block at the origin, so that what moves the hero is the
        // sensor's push.
        hero->transform().setPosition({0, 5, 0});
        hero->addComponentWith<CharacterBody>([](CharacterBody& b) {
            b.setHeight(1.8f);
            b.setRadius(0.27f);
            b.setCenter({0, 0.9f, 0});
        });
    });
    auto& ground = f.makeSensor<GroundDetection>();
    ground.playerController = hero;
    ground.secondaryDetection = true;
    SceneObject& npc = f.block(kInside, Layers::NPC);
    f.t.step(3);
    EXPECT_TRUE(ground.isGrounded);
    EXPECT_GT(ground.movePlayerFromEnemy, 0.0f);
    // Read while the contact still lasts, so the next comparison shows that the push goes on
    // without it.
    float startZ = hero->transform().position().z;
    npc.transform().setPosition(kFarAway);
    f.t.physicsSteps(1);  // last contact gone
    float pushed = hero->transform().position().z;
    EXPECT_LT(pushed, startZ);  // backwards (the hero faces +z)
    f.t.physicsSteps(3);        // 0.06 s: the hold is over
    EXPECT_LE(ground.movePlayerFromEnemy, 0.0f);
    float settled = hero->transform().position().z;
    // Three more steps show that the push has ended rather than slowed down.
    f.t.physicsSteps(3);
    EXPECT_FLOAT_EQ(hero->transform().position().z, settled);
}

TEST(HeroSensors, SurfaceAndWallHolds) {
    SensorFixture f;
    auto& surface = f.makeSensor<SurfaceDetection>({2, 2, 2});
    auto& wall = f.sensor->addComponent<WallDetection>();
    SceneObject& building = f.block(kInside, Layers::NearBuilding, "Vines");
    f.t.physicsSteps(1);
    EXPECT_TRUE(surface.Surface_Detected);
    f.t.step(1, 0.02f);
    EXPECT_TRUE(wall.touchingWall);
    building.transform().setPosition(kFarAway);
    // Frames of 0.05 s: the surface hold of 0.2 s ends on the frame its timer reaches 0.
    int surfaceFrames = 0, wallFrames = 0;
    // 20 frames make 1 s, longer than both holds. Each flag adds 1 for a frame in which it is up:
    // 4 x 0.05 gives 0.2 s for the surface, 11 or 12 frames give 0.55 to 0.6 s for the wall.
    for (int i = 0; i < 20; ++i) {
        f.t.step(1, 0.05f);
        surfaceFrames += surface.Surface_Detected;
        wallFrames += wall.touchingWall;
    }
    EXPECT_EQ(surfaceFrames, 4);
    EXPECT_GE(wallFrames, 11);
    EXPECT_LE(wallFrames, 12);
    EXPECT_FALSE(wall.touchingWall);

    // Only layers 0 and 8 count as walls.
    f.block(kInside, Layers::Building, "Untagged", "OtherLayer");
    // The wall's hold has run out before this block comes, so a flag that is up now could come
    // from the new block alone.
    f.t.step(5, 0.02f);
    EXPECT_FALSE(wall.touchingWall);
}

TEST(HeroSensors, SideDetectorNeedsTheMeshColliderOnAtEntry) {
    SensorFixture f;
    auto& side = f.makeSensor<SideDetector>({2, 2, 2});
    SceneObject* building = nullptr;
    f.t.build([&](World& w) {
        building = &w.createObject("Building");
        building->setTag("Vines");
        building->setLayer(Layers::Building);
        building->transform().setPosition(kFarAway);
        building->addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({1, 1, 1}); });
        auto& mesh = building->addComponentWith<MeshCollider>([](MeshCollider& m) {
            m.setMesh(TriangleMesh::Box({1, 1, 1}));
        });
        // Off before the first entry, so the box is the collider that enters and the building
        // isn't counted.
        mesh.setEnabled(false);
    });
    f.t.physicsSteps(1);
    building->transform().setPosition(kInside);
    f.t.physicsSteps(1);
    EXPECT_FALSE(side.Building_Detected);
    // The order leaves one collider inside: the mesh, which enters on its own when switched on,
    // with no move of the building.
    building->getComponent<MeshCollider>()->setEnabled(true);  // switched on while inside
    building->getComponent<BoxCollider>()->setEnabled(false);
    f.t.physicsSteps(2);
    // The mesh entering counts: its own enter happens with the mesh on.
    EXPECT_TRUE(side.Building_Detected);
    building->transform().setPosition(kFarAway);
    f.t.physicsSteps(1);
    EXPECT_FALSE(side.Building_Detected);
}

TEST(HeroSensors, DragTargets) {
    SensorFixture f;
    auto& drag = f.makeSensor<DragEnemyDetection>({4, 2, 4});
    auto criminal = [&](const char* name, Vector3 at) -> SceneObject& {
        SceneObject& o = f.block(at, Layers::NPC, "Criminal", name);
        o.addComponent<EnemyAI>();
        return o;
    };
    SceneObject& a = criminal("A", {-1, 0, 0});
    f.t.physicsSteps(1);
    // A step lies between the two so that their order is known: the newcomer becomes the target
    // and the former target moves to oldEnemyDetected.
    SceneObject& b = criminal("B", {1, 0, 0});
    f.t.physicsSteps(1);
    EXPECT_EQ(drag.enemyDetected.get(), &b);
    EXPECT_EQ(drag.oldEnemyDetected.get(), &a);

    SceneObject& dead = criminal("Dead", kFarAway);
    // Marked dead while still far away, or it would enter as a living target first.
    dead.getComponent<EnemyAI>()->dead = true;
    dead.transform().setPosition({0, 0, 1});
    f.t.physicsSteps(1);
    EXPECT_EQ(drag.enemyDetected.get(), &b);  // a dead entrant changes nothing

    // The target walks out of reach: let go of it.
    b.transform().setPosition(kFarAway);
    f.t.physicsSteps(1);
    // The target isn't replaced by the older one, although A is still in reach.
    EXPECT_FALSE(drag.enemyDetected);
    EXPECT_EQ(drag.oldEnemyDetected.get(), &a);

    // A new target dies: both references are cleared in the next frame.
    SceneObject& c = criminal("C", {0, 0, -1});
    f.t.physicsSteps(1);
    ASSERT_EQ(drag.enemyDetected.get(), &c);
    c.getComponent<EnemyAI>()->dead = true;
    f.t.physicsSteps(1);
    EXPECT_FALSE(drag.enemyDetected);
    EXPECT_FALSE(drag.oldEnemyDetected);
    EXPECT_TRUE(drag.resetEnemy);
    // resetEnemy is up for one step after the clearing.
    f.t.physicsSteps(1);
    EXPECT_FALSE(drag.resetEnemy);
}

TEST(HeroSensors, HeightTrackFollowsItsObject) {
    SensorFixture f;
    auto& h = f.makeSensor<HeightTrack>();
    f.sensor->transform().setPosition({3, 42.5f, 1});
    f.t.step();
    EXPECT_FLOAT_EQ(h.Current_Height, 42.5f);
}
