// Physics figures: our ray probe against Bullet's own rayTest, our character move against Bullet's
// kinematic character controller, one full physics step of a busy city block against the same
// bodies in plain Bullet and against the frame budget, and a step of the still city against an empty
// world's. Each figure is printed as "ratio <name> <value>" (ours divided by the reference; lower is
// better), from the best of five repetitions; the heap allocations of a steady step are counted too.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace ch;
using ch::bench::BestTimes;

constexpr int kBuildings = 2000;
// Centres lie 12 m apart and buildings are 8 m wide, which leaves gaps of 4 m.
constexpr float kSpacing = 12.0f;
constexpr float kDt = World::kFixedDeltaTime;

struct Building {
    Vector3 centre, size;
};

/// A grid of 2,000 buildings on a ground slab, the same for every benchmark.
std::vector<Building> cityLayout() {
    // The fixed seed gives the same heights on each call, so the city built through World and the
    // one built in plain Bullet match.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> height(6.0f, 40.0f);
    std::vector<Building> out;
    // The root of 2,000 is about 44.7, so a row holds 45 buildings; 44 full rows take 1,980 and
    // the last row gets the other 20.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(kBuildings))));
    for (int i = 0; i < kBuildings; ++i) {
        float h = height(rng);
        // A centre at half the height puts the base at y = 0. Columns run from (0 - 22.5) * 12 =
        // -270 to (44 - 22.5) * 12 = 258.
        Vector3 c((static_cast<float>(i % side) - side * 0.5f) * kSpacing, h * 0.5f,
                  (static_cast<float>(i / side) - side * 0.5f) * kSpacing);
        out.push_back({c, {8, h, 8}});
    }
    return out;
}

void buildCity(World& world) {
    World::BuildScope scope(world);
    SceneObject& ground = world.createObject("Ground");
    // The slab is 1 m thick, so a centre at -0.5 puts its top at y = 0, where the buildings stand.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({1000, 1, 1000}); });
    for (const Building& b : cityLayout()) {
        SceneObject& o = world.createObject("Building");
        o.transform().setPosition(b.centre);
        o.addComponentWith<BoxCollider>([&](BoxCollider& c) { c.setSize(b.size); });
    }
}

struct Ray {
    Vector3 origin, direction;
};

std::vector<Ray> streetRays() {
    // Seeded apart from the city but just as fixed: both ray benchmarks shoot the same 1,024 rays.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> across(-250.0f, 250.0f), up(1.0f, 30.0f), angle(0.0f, 6.2831853f);
    std::vector<Ray> rays;
    for (int i = 0; i < 1024; ++i) {
        float a = angle(rng);
        // Start in the street between two rows of buildings.
        Vector3 o(std::round(across(rng) / kSpacing) * kSpacing + kSpacing * 0.5f, up(rng), across(rng));
        // The slight downward slope costs about 3 m of height over the 60 m length, so a low ray
        // that meets no wall ends on the ground.
        rays.push_back({o, Vector3(std::cos(a), -0.05f, std::sin(a)).normalized()});
    }
    return rays;
}

constexpr float kRayLength = 60.0f;

// ---------------------------------------------------------------------------------------------------
// Ray probes

void BM_RayOurs(benchmark::State& state) {
    World world;
    buildCity(world);
    // One frame runs untimed, so that what the first step has to set up stays out of the figure.
    world.frame(kDt);
    auto rays = streetRays();
    size_t i = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // The mask wraps the index only because the ray count is a power of two: 1,024 & 1023 is
        // 0. Change the count in streetRays and both masks together.
        const Ray& r = rays[i++ & 1023];
        hits += Physics::raycast(world, r.origin, r.direction, hit, kRayLength, kDefaultMask) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    // i has gone up once per iteration, so this is the share of rays that hit. Compare it with the
    // other probe's share: if they differ much, the two times are not for the same work.
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(i);
}

void BM_RayBullet(benchmark::State& state) {
    World world;
    buildCity(world);
    world.frame(kDt);
    // The reference queries the Bullet world inside our own World, so both probes search the same
    // shapes and the ratio shows what our layer adds.
    btDiscreteDynamicsWorld& bullet = *world.physics().bullet().dynamics;
    auto rays = streetRays();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = rays[i++ & 1023];
        btVector3 from(r.origin.x, r.origin.y, r.origin.z);
        // Bullet wants two end points where our probe takes a direction and a length; the
        // direction is of unit length, so this is the same segment.
        Vector3 end = r.origin + r.direction * kRayLength;
        btVector3 to(end.x, end.y, end.z);
        // Made anew for each ray, because the callback keeps the closest hit so far and would
        // carry it into the next query.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        bullet.rayTest(from, to, cb);
        hits += cb.hasHit() ? 1 : 0;
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(i);
}

// ---------------------------------------------------------------------------------------------------
// Character walk: across the city at 6 m/s, turning every 2 s, so that it keeps meeting buildings.

Vector3 walkVelocity(size_t step) {
    // The integer division holds one heading for 100 steps, then turns by 2.1 rad: step 250 gives
    // 2 * 2.1 = 4.2 rad. Both walkers take their velocity from here and so follow the same plan.
    float a = static_cast<float>(step / 100) * 2.1f;
    return Vector3(std::cos(a), 0.0f, std::sin(a)) * 6.0f;
}

// 3,000 steps are 60 s of walking, or 30 headings. The reset keeps a long run from wandering off
// the city.
constexpr size_t kWalkSteps = 3000;  // then back to the start
const Vector3 kWalkStart(kSpacing * 0.5f, 0.0f, 0.0f);

void BM_WalkOurs(benchmark::State& state) {
    World world;
    buildCity(world);
    CharacterBody* hero;
    {
        World::BuildScope scope(world);
        SceneObject& o = world.createObject("Hero");
        o.transform().setPosition(kWalkStart + Vector3(0, 0.08f, 0));
        hero = &o.addComponentWith<CharacterBody>([](CharacterBody& c) {
            c.setCenter({0, 1, 0});
            c.setStepOffset(0.35f);
        });
    }
    world.frame(kDt);
    size_t i = 0;
    Vector3 fall;
    for (auto _ : state) {
        if (++i % kWalkSteps == 0) hero->transform().setPosition(kWalkStart + Vector3(0, 0.08f, 0));
        // On the ground a steady 1 m/s downwards keeps the body pressed to the floor. In the air
        // the fall speeds up by 9.81 * 0.02, about 0.2 m/s a step, starting from that 1 m/s.
        fall = hero->isGrounded() ? Vector3(0, -1, 0) : fall + Vector3(0, -9.81f * kDt, 0);
        // move takes a displacement, not a velocity, hence the factor kDt.
        benchmark::DoNotOptimize(hero->move((walkVelocity(i) + fall) * kDt));
    }
    // The height of the feet at the end; the Bullet walk reports the same measure, so a walker
    // that climbed or fell shows up beside the other.
    state.counters["height"] = hero->transform().position().y;
}

void BM_WalkBullet(benchmark::State& state) {
    World world;
    buildCity(world);
    world.frame(kDt);
    btDiscreteDynamicsWorld& bullet = *world.physics().bullet().dynamics;
    btGhostPairCallback ghostPairs;
    // The controller sweeps against the ghost's own list of overlapping objects, and this callback
    // is what fills that list. Set it before the ghost is added, or the walker would meet no
    // buildings.
    bullet.getBroadphase()->getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    btPairCachingGhostObject ghost;
    // Bullet's capsule height leaves out the caps: 0.5 + 1.0 + 0.5 makes 2 m in all. The centre is
    // 1 m above the feet, so a start at 1.08 matches the 0.08 of our hero.
    btCapsuleShape shape(0.5f, 1.0f);
    ghost.setCollisionShape(&shape);
    ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
    ghost.setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(kWalkStart.x, 1.08f, kWalkStart.z)));
    // Same broadphase group and layer as our moving bodies, so that the static city pairs with it.
    ghost.setUserIndex2(0);
    bullet.addCollisionObject(&ghost, 1, 1 | 2);
    // The step height repeats the 0.35 given to our character; change both together.
    btKinematicCharacterController controller(&ghost, &shape, 0.35f);
    controller.setGravity(btVector3(0, -9.81f, 0));
    size_t i = 0;
    for (auto _ : state) {
        if (++i % kWalkSteps == 0) controller.warp(btVector3(kWalkStart.x, 1.08f, kWalkStart.z));
        // setWalkDirection expects the move for one step, not a speed: 6 m/s becomes 0.12 m. The
        // fall is left to the controller's own gravity.
        Vector3 v = walkVelocity(i) * kDt;
        controller.setWalkDirection(btVector3(v.x, v.y, v.z));
        // The controller needs its ghost's pairs brought up to date, as a world step would.
        bullet.updateSingleAabb(&ghost);
        bullet.getBroadphase()->calculateOverlappingPairs(bullet.getDispatcher());
        controller.updateAction(&bullet, kDt);
        benchmark::DoNotOptimize(ghost.getWorldTransform());
    }
    // Taking off the 1 m from capsule centre to feet makes this comparable with the height of our
    // walk.
    state.counters["height"] = ghost.getWorldTransform().getOrigin().y() - 1.0f;
    // The ghost and the callback are locals that die before the world does, so the world must let
    // go of both. The ghost goes first, while the callback is still there to clear its pairs.
    bullet.removeCollisionObject(&ghost);
    bullet.getBroadphase()->getOverlappingPairCache()->setInternalGhostPairCallback(nullptr);
}

// ---------------------------------------------------------------------------------------------------
// A full physics step: the city, 100 moving bodies and 50 trigger sensors (half riding on bodies).

/// Keeps a body driving round in circles, as traffic does, and counts its sensor's callbacks.
class Driver final : public Component {
    CH_COMPONENT(Driver)
  public:
    float phase = 0;
    uint64_t callbacks = 0;
    // At 5 m/s and 0.7 rad/s the path is a circle of about 7 m radius, one lap in 9 s. The
    // vertical speed is kept so that gravity still acts. The body is used without a test, so a
    // Driver needs a RigidBody on its own object. The drive lambda in BM_StepBullet repeats this
    // formula; keep the two alike.
    void onPhysicsStep() override {
        auto* body = object().getComponent<RigidBody>();
        float t = static_cast<float>(world().time()) * 0.7f + phase;
        Vector3 v(std::cos(t) * 5.0f, body->velocity().y, std::sin(t) * 5.0f);
        body->setVelocity(v);
    }
    void onTriggerStay(Collider&) override { ++callbacks; }
    void onTriggerEnter(Collider&) override { ++callbacks; }
    void onTriggerLeave(Collider&) override { ++callbacks; }
};

Vector3 bodyStart(int i) {
    return Vector3((static_cast<float>(i % 10) - 5.0f) * kSpacing + kSpacing * 0.5f, 0.6f,
                   (static_cast<float>(i / 10) - 5.0f) * kSpacing * 0.5f);
}

/// The busy block: the city with the moving bodies and sensors, run past its first second.
void buildBusyBlock(World& world) {
    buildCity(world);
    {
        World::BuildScope scope(world);
        for (int i = 0; i < 100; ++i) {
            SceneObject& car = world.createObject("Car");
            car.transform().setPosition(bodyStart(i));
            // The plain Bullet cars use the half extents of this box, 0.9, 0.6 and 0.9. Half its
            // height is also the y that bodyStart returns, so a new size has to be changed in all
            // three places.
            car.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({1.8f, 1.2f, 1.8f}); });
            car.addComponentWith<RigidBody>([](RigidBody& r) { r.setMass(800); });
            car.addComponentWith<Driver>([&](Driver& d) { d.phase = static_cast<float>(i); });
            // Every fourth car gets a sensor, 25 in all. As a child of the car it travels along,
            // so its overlaps keep changing.
            if (i % 4 == 0) {
                SceneObject& sensor = world.createObject("CarSensor", &car.transform());
                sensor.transform().setLocalPosition({0, 0, 1.5f});
                sensor.setLayer(kIgnoreProbesLayer);
                sensor.addComponentWith<SphereCollider>([](SphereCollider& s) {
                    s.setRadius(1.5f);
                    s.setTrigger(true);
                });
            }
        }
        for (int i = 0; i < 25; ++i) {
            SceneObject& zone = world.createObject("Zone");
            // Picks cars 1, 5, 9 and so on, which carry no sensor. The zone is 3 m deep on either
            // side of its centre and sits 3 m further along z, so its edge runs through the car's
            // start.
            zone.transform().setPosition(bodyStart(i * 4 + 1) + Vector3(0, 1, 3));
            zone.setLayer(kIgnoreProbesLayer);
            zone.addComponentWith<BoxCollider>([](BoxCollider& b) {
                b.setSize({6, 3, 6});
                b.setTrigger(true);
            });
        }
    }
    for (int i = 0; i < 50; ++i)
        world.frame(kDt);
}

void BM_StepOurs(benchmark::State& state) {
    World world;
    buildBusyBlock(world);
    for (auto _ : state)
        world.frame(kDt);
    // Read after the run, these show how many pairs the last step had to handle, and so how busy
    // the timed block was.
    state.counters["trigger_pairs"] = static_cast<double>(world.physics().triggerPairCount());
    state.counters["collision_pairs"] = static_cast<double>(world.physics().collisionPairCount());
}

/// The same bodies in a plain Bullet world, driven the same way, without triggers or callbacks.
void BM_StepBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps plain pointers to the four helpers above, so they are declared first and
    // destroyed after it.
    btDiscreteDynamicsWorld bullet(&dispatcher, &broadphase, &solver, &config);
    bullet.setGravity(btVector3(0, -9.81f, 0));
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    auto addStatic = [&](Vector3 c, Vector3 size) {
        // btBoxShape takes half extents, hence the 0.5: a building 8 m wide is passed as 4.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)));
        // The mask clears the static bit, so the 2,001 fixed boxes never form pairs with each
        // other, only with the cars.
        bullet.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        statics.push_back(std::move(o));
    };
    addStatic({0, -0.5f, 0}, {1000, 1, 1000});
    for (const Building& b : cityLayout())
        addStatic(b.centre, b.size);
    btBoxShape carShape(btVector3(0.9f, 0.6f, 0.9f));
    btVector3 inertia;
    // The inertia must be worked out and passed on, since Bullet reads zero inertia as a body that
    // cannot turn. All the cars share this one shape.
    carShape.calculateLocalInertia(800, inertia);
    std::vector<std::unique_ptr<btRigidBody>> cars;
    for (int i = 0; i < 100; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(800, nullptr, &carShape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        Vector3 p = bodyStart(i);
        // Without a motion state nothing else places the body, so its start is set here, before it
        // joins the world.
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        bullet.addRigidBody(body.get());
        cars.push_back(std::move(body));
    }
    double time = 0;
    auto drive = [&] {
        time += kDt;
        for (size_t i = 0; i < cars.size(); ++i) {
            float t = static_cast<float>(time) * 0.7f + static_cast<float>(i);
            btVector3 v = cars[i]->getLinearVelocity();
            cars[i]->setLinearVelocity(btVector3(std::cos(t) * 5.0f, v.y(), std::sin(t) * 5.0f));
            // Setting a velocity does not wake a sleeping body; without this a car that had come
            // to rest would drop out of the simulation and make the reference too cheap.
            cars[i]->activate(true);
        }
        // With zero substeps allowed, Bullet advances by exactly the time given, so each call of
        // drive is one step of kDt.
        bullet.stepSimulation(kDt, 0, kDt);
    };
    for (int i = 0; i < 50; ++i)
        drive();
    for (auto _ : state)
        drive();
    // The cars, the fixed objects and their shapes were declared after the world and so are
    // destroyed before it; they are taken out while they still exist.
    for (auto& c : cars)
        bullet.removeRigidBody(c.get());
    for (auto& o : statics)
        bullet.removeCollisionObject(o.get());
}

/// The physics of one step (simulation and contacts) of the city with nothing moving: it should cost
/// what an empty world's does.
void physicsSteps(World& world, benchmark::State& state) {
    world.frame(kDt);
    for (auto _ : state) {
        // Calls the two physics stages directly and not world.frame, so the rest of a frame's work
        // stays out of both still-world figures.
        world.physics().simulate(kDt);
        world.physics().dispatchContacts();
    }
}

void BM_StepStillCity(benchmark::State& state) {
    World world;
    buildCity(world);
    physicsSteps(world, state);
}

void BM_StepEmptyWorld(benchmark::State& state) {
    World world;
    physicsSteps(world, state);
}

// Each of the five repetitions reports under the same function name, and the shared reporter keeps
// the fastest. printRatios finds the times by these names, so a renamed benchmark must be renamed
// there as well.
BENCHMARK(BM_RayOurs)->Repetitions(5);
BENCHMARK(BM_RayBullet)->Repetitions(5);
BENCHMARK(BM_WalkOurs)->Repetitions(5);
BENCHMARK(BM_WalkBullet)->Repetitions(5);
BENCHMARK(BM_StepOurs)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_StepBullet)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_StepStillCity)->Repetitions(5);
BENCHMARK(BM_StepEmptyWorld)->Repetitions(5);

/// Heap allocations of one steady physics step of the busy block (a frame of 0.02 s runs exactly one).
void printAllocations() {
    World world;
    buildBusyBlock(world);
    // 200 steps are 4 s of driving, enough to even out steps in which contacts come and go. The
    // block is built before the first reading, so its own allocations are not counted.
    constexpr int kSteps = 200;
    uint64_t before = ch::bench::allocationCount();
    for (int i = 0; i < kSteps; ++i)
        world.frame(kDt);
    uint64_t made = ch::bench::allocationCount() - before;
    std::printf("allocations_per_physics_step %.1f\n", static_cast<double>(made) / kSteps);
}

void printRatios(const BestTimes& best) {
    // A benchmark that was filtered out on the command line has no entry and reads as 0.
    auto t = [&](const std::string& name) {
        auto it = best.find(name);
        return it == best.end() ? 0.0 : it->second;
    };
    auto ratio = [&](const char* name, const std::string& ours, const std::string& reference) {
        // Prints only when both times exist, which also keeps the division away from zero. 300 ns
        // against 200 ns prints 1.500.
        if (t(ours) > 0.0 && t(reference) > 0.0) std::printf("ratio %s %.3f\n", name, t(ours) / t(reference));
    };
    ratio("physics_raycast_vs_bullet_raytest", "BM_RayOurs", "BM_RayBullet");
    ratio("physics_character_move_vs_bullet_kinematic_controller", "BM_WalkOurs", "BM_WalkBullet");
    ratio("physics_step_vs_bullet_step", "BM_StepOurs", "BM_StepBullet");
    ratio("physics_still_city_step_vs_empty_world_step", "BM_StepStillCity", "BM_StepEmptyWorld");
    // The best times are in nanoseconds whatever unit the table shows: a step of 1,000,000 ns
    // prints 0.0600 of a 60 fps frame.
    if (t("BM_StepOurs") > 0.0)
        std::printf("ratio physics_step_vs_frame_budget %.4f\n", t("BM_StepOurs") / (1e9 / 60.0));
    // Runs whatever was filtered, as it builds its own world and needs no recorded time.
    printAllocations();
}

}  // namespace

// Interleaving is on here because the ratios set our times against a reference from the same run.
const ch::bench::Program ch::bench::kProgram{true, printRatios};
