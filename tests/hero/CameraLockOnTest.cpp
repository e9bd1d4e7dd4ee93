#include <gtest/gtest.h>

#include <cmath>

#include "CameraFixture.h"
#include "contract/CameraNames.h"
#include "contract/TemplateNames.h"
#include "hero/CameraController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/present/Renderer.h"
#include "player_controller/PlayerController.h"

namespace ch::test {
namespace {

// Far behind a criminal standing at z 5, so a parked wall does not cut the line of sight.
constexpr Vector3 kParked{0.0f, 1.0f, 50.0f};

CameraGround::Setup withCriminals(std::vector<Vector3> at) {
    CameraGround::Setup setup;
    setup.criminals = std::move(at);
    return setup;
}

void moveTo(SceneObject* o, Vector3 p) {
    o->transform().setPosition(p);
}

TEST(CameraLockOn, LocksWithinReachHoldsToTheLockOutAndLetsGoBeyond) {
    // The distances 8, 5, 8 and 10.5 show that taking and losing a target have different limits: 8
    // is too far to take one but still near enough to keep it.
    CameraGround g(withCriminals({{0.0f, 0.0f, 8.0f}}));
    SceneObject* criminal = g.criminals[0];
    g.steps(20);

    // Out of reach from following: engaged with no target, recentred behind the hero.
    g.holdLockOn();
    g.steps(2);
    EXPECT_TRUE(g.camera->lockedOn);
    EXPECT_FALSE(g.camera->following);
    EXPECT_FALSE(g.camera->lockedOnToTarget);
    expectNear(g.camera->lookDir, g.hero->transform().forward(), 1e-5f);

    moveTo(criminal, {0.0f, 0.0f, 5.0f});
    g.steps(2);
    EXPECT_TRUE(g.camera->lockedOnToTarget);
    EXPECT_EQ(g.camera->closestTarget.get(), criminal);
    const Vector3 hero = g.hero->transform().position();
    expectNear(g.camera->lookDir, (criminal->transform().position() - hero).normalized(), 1e-5f);

    // Once locked it holds on out to the lock-out distance.
    moveTo(criminal, {0.0f, 0.0f, 8.0f});
    g.steps(2);
    EXPECT_TRUE(g.camera->lockedOnToTarget);
    EXPECT_TRUE(g.camera->lockedOn);

    // Beyond it the camera follows again although the button is still held.
    moveTo(criminal, {0.0f, 0.0f, 10.5f});
    g.steps(1);
    EXPECT_FALSE(g.camera->lockedOn);
    EXPECT_FALSE(g.camera->lockedOnToTarget);
    EXPECT_TRUE(g.camera->following);
    // Further steps with the button held show that the camera does not engage again by itself.
    g.steps(5);
    EXPECT_FALSE(g.camera->lockedOn);
    EXPECT_TRUE(g.cameraPosition().isFinite());

    g.holdLockOn(false);
    // At 5 the criminal would be taken if the button were held, so only the release explains the
    // missing lock.
    moveTo(criminal, {0.0f, 0.0f, 5.0f});
    g.steps(2);
    EXPECT_FALSE(g.camera->lockedOn) << "locks only while the button is held";
}

class KeepTarget : public testing::TestWithParam<bool> {};

TEST_P(KeepTarget, ANearerCriminalTakesOverUnlessTheTargetIsKept) {
    const bool keep = GetParam();
    // The second criminal starts at 30, out of reach, so the first lock can only fall on criminal
    // 0.
    CameraGround g(withCriminals({{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 30.0f}}));
    g.camera->lockingOn.lockingOnToTags.targetSameObjectWhileLockedOn = keep;
    g.steps(10);
    g.holdLockOn();
    g.steps(2);
    ASSERT_TRUE(g.camera->lockedOnToTarget);
    ASSERT_EQ(g.camera->closestTarget.get(), g.criminals[0]);

    // About 3.16 from the hero, the square root of 1 + 9, and so nearer than the locked criminal
    // at 5.
    moveTo(g.criminals[1], {1.0f, 0.0f, 3.0f});
    g.steps(2);
    EXPECT_TRUE(g.camera->lockedOnToTarget);
    EXPECT_EQ(g.camera->closestTarget.get(), g.criminals[keep ? 0 : 1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepTarget, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "Kept" : "Switched";
});

// The ways a locked target is lost while its distance stays the same.
enum class Drop { RendererOff, Deactivated, WallBetween };

class DroppedTarget : public testing::TestWithParam<Drop> {};

TEST_P(DroppedTarget, IsLetGoAndTheCameraRecentres) {
    CameraGround::Setup setup = withCriminals({{0.0f, 0.0f, 5.0f}});
    setup.boxes = {{kParked, {10.0f, 10.0f, 0.5f}}};
    CameraGround g(setup);
    SceneObject* criminal = g.criminals[0];
    g.steps(10);
    g.holdLockOn();
    g.steps(2);
    ASSERT_TRUE(g.camera->lockedOnToTarget);

    switch (GetParam()) {
        case Drop::RendererOff:
            criminal->getComponent<Renderer>()->setEnabled(false);
            break;
        case Drop::Deactivated:
            criminal->setActive(false);
            break;
        case Drop::WallBetween:
            // Halfway between the hero at z 0 and the criminal at z 5, and large enough to cover
            // the line between them.
            moveTo(g.boxes[0], {0.0f, 1.0f, 2.5f});
            // The sight line is tested at the end of the step and counts from the next one.
            g.steps(1);
            EXPECT_TRUE(g.camera->lockedOnToTarget);
            EXPECT_FALSE(g.camera->notBlocked);
            break;
    }
    // For the wall this is the second step after the change, for the other two cases the first,
    // since they need no sight test to finish beforehand.
    g.steps(1);
    EXPECT_FALSE(g.camera->lockedOnToTarget);
    EXPECT_TRUE(g.camera->lockedOn) << "still engaged while the button is held";
    expectNear(g.camera->lookDir, g.hero->transform().forward(), 1e-5f);
}

std::string dropName(const testing::TestParamInfo<Drop>& info) {
    switch (info.param) {
        case Drop::RendererOff:
            return "RendererOff";
        case Drop::Deactivated:
            return "Deactivated";
        case Drop::WallBetween:
            break;
    }
    // Serves WallBetween, which breaks out of the switch, so that each path returns a name.
    return "WallBetween";
}

INSTANTIATE_TEST_SUITE_P(Cases, DroppedTarget,
                         testing::Values(Drop::RendererOff, Drop::Deactivated, Drop::WallBetween), dropName);

TEST(CameraLockOnPointer, ShowsOverATargetInReachAndGoesOutOfIt) {
    CameraGround g(withCriminals({{0.0f, 0.0f, 5.0f}}));
    SceneObject* criminal = g.criminals[0];
    g.steps(3);
    // Looked up by name in the scene and then compared with the camera's own reference, so both
    // have to mean the same live object and not the template.
    SceneObject* pointer = g.t->find(TemplateNames::LockOnPointer);
    ASSERT_NE(pointer, nullptr) << "a target in reach has its pointer without a lock-on";
    EXPECT_EQ(g.camera->pointer.get(), pointer);
    EXPECT_FALSE(pointer->isTemplate());

    // Over the capsule's top: its 1.8 height times 1.4, plus the bounce.
    g.steps(60);
    // That is 2.52 above the criminal's feet. The bounce goal below changes sign as it swings, so
    // only its size is fixed.
    EXPECT_NEAR(g.camera->height, 1.8f * 1.4f, 1e-4f);
    EXPECT_NEAR(std::fabs(g.camera->arrowPointerBounceHeight2), 0.15f, 1e-6f);
    expectNear(pointer->transform().position(), {0.0f, g.camera->height + g.camera->arrowBounciness, 5.0f},
               1e-4f);
    // Facing the camera, on top of the template's own turn.
    const Vector3 toCamera = (g.cameraPosition() - pointer->transform().position()).normalized();
    // The template's rotation is multiplied on the right, so it applies before the turn toward the
    // camera; the other order would tilt the pointer.
    const Quaternion template_ = g.camera->lockingOn.lockingOnToTags.arrowPointer->transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. A result
    // above 0.9999 means the two differ by less than about 1.6 degrees.
    EXPECT_GT(std::fabs(Quaternion::Dot(pointer->transform().rotation(),
                                        Quaternion::LookRotation(toCamera) * template_)),
              0.9999f);

    // A target whose collider is off shows its pointer only while its own renderer is on.
    criminal->getComponent<CapsuleCollider>()->setEnabled(false);
    g.steps(2);
    EXPECT_NE(g.t->find(TemplateNames::LockOnPointer), nullptr);
    criminal->getComponent<Renderer>()->setEnabled(false);
    g.steps(1);
    EXPECT_EQ(g.t->find(TemplateNames::LockOnPointer), nullptr);
    // The renderer is still off here, so the collider alone is enough to bring the pointer back.
    criminal->getComponent<CapsuleCollider>()->setEnabled(true);
    g.steps(1);
    EXPECT_NE(g.t->find(TemplateNames::LockOnPointer), nullptr) << "shown again";

    moveTo(criminal, {0.0f, 0.0f, 7.0f});
    g.steps(1);
    EXPECT_EQ(g.t->find(TemplateNames::LockOnPointer), nullptr) << "out of reach";
    EXPECT_FALSE(g.camera->pointer);
}

TEST(CameraLockOnPointer, TheBounceEasesTowardItsGoalAndTurnsNearIt) {
    CameraGround g(withCriminals({{0.0f, 0.0f, 5.0f}}));
    g.steps(2);
    ASSERT_TRUE(g.camera->pointer);
    // Local copies that repeat the camera's calculation step by step, starting from its current
    // values.
    float bounce = g.camera->arrowBounciness, goal = g.camera->arrowPointerBounceHeight2;
    int flips = 0;
    for (int i = 0; i < 100; ++i) {
        g.steps(1);
        // The turn is decided before the move. With a goal of 0.15 it comes once the bounce passes
        // 0.05, so the goal itself is not reached. From -0.05 the gap of 0.2 shrinks by 8% a step
        // and needs nine steps to fall below 0.1, which leaves room for several turns in 100
        // steps.
        if (std::fabs(goal - bounce) < 0.1f) {
            goal = -goal;
            ++flips;
        }
        bounce += (goal - bounce) * 4.0f * 0.02f;
        ASSERT_NEAR(g.camera->arrowBounciness, bounce, 1e-5f) << "step " << i;
        ASSERT_FLOAT_EQ(g.camera->arrowPointerBounceHeight2, goal);
    }
    EXPECT_GT(flips, 3);
}

TEST(CameraLockOn, TheLookHeightAndLiftUseTheChosenTargetsDistanceFromTheCamera) {
    // The far criminal is last in the list: its distance must not set the measure.
    CameraGround g(withCriminals({{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 40.0f}}));
    SceneObject* criminal = g.criminals[0];
    g.steps(10);
    g.holdLockOn();
    g.steps(2);
    ASSERT_TRUE(g.camera->lockedOnToTarget);

    struct Case {
        Vector3 camera, target;
        // Four times the distance between camera and target, but at least 25. In the second case
        // the distance is the square root of 1.5² + 2² + 1², about 2.69, which would give only
        // 10.8 and is raised to 25.
        float dist;
    };
    // 10 from the camera gives 40 (look-height factor 0.625); nearer than 6.25 gives the floor of 25.
    for (const Case& c : {Case{{0.0f, 6.0f, -3.0f}, {0.0f, 0.0f, 5.0f}, 40.0f},
                          Case{{0.0f, 2.0f, -1.0f}, {1.5f, 0.0f, 0.0f}, 25.0f}}) {
        moveTo(criminal, c.target);
        g.steps(1);
        // Placed after the step that takes in the moved target, because that step moves the camera
        // itself. The next step then measures from exactly this point.
        g.cameraObject->transform().setPosition(c.camera);
        g.steps(1);
        ASSERT_TRUE(g.camera->lockedOnToTarget);
        EXPECT_FLOAT_EQ(g.camera->dist, c.dist);
        const Vector3 hero = g.hero->transform().position();
        const Vector3 lookDir = (c.target - hero).normalized();
        // Behind the hero on the line away from the target, and lifted more as dist shrinks: 1.85
        // x 1.025 = 1.896 for 40 and 1.85 x 1.04 = 1.924 for 25.
        const Vector3 goal = hero - lookDir * (0.4f + g.camera->cameraDistance) +
                             Vector3{0.0f, 1.85f * (1.0f / c.dist + 1.0f), 0.0f};
        expectNear(g.camera->playerPos, goal, 1e-4f);
    }
}

TEST(CameraLockOn, EndsFirstPersonForTheCameraAndTheController) {
    CameraGround g(withCriminals({{0.0f, 0.0f, 5.0f}}));
    g.allowFirstPersonToggle();
    // Keeps "Fire3" from switching the orbit together with first person.
    g.camera->mouseOrbit.switchToMouseOrbitIfInputButtonPressed = false;
    g.steps(5);
    g.tapStep(InputButtons::Fire3);
    g.steps(1);
    ASSERT_TRUE(g.camera->inFirstPersonMode);
    ASSERT_TRUE(g.controller->inFirstPersonMode);

    g.holdLockOn();
    g.steps(1);
    EXPECT_TRUE(g.camera->lockedOnToTarget);
    // Includes the stored button states, not just the modes, because a press left over there could
    // bring the view back after the lock.
    for (bool state : {g.camera->inFirstPersonMode, g.camera->firstPersonButtonPressed,
                       g.camera->firstPersonStart, g.controller->inFirstPersonMode,
                       g.controller->firstPersonButtonPressed, g.controller->firstPersonStart})
        EXPECT_FALSE(state);

    // Letting go does not bring the toggled view back; the next press does.
    g.holdLockOn(false);
    g.steps(3);
    EXPECT_FALSE(g.camera->inFirstPersonMode);
    EXPECT_FALSE(g.controller->inFirstPersonMode);
    // A single press turns the view on, which shows that the lock reset the toggle; had it still
    // counted as on, this press would have turned it off.
    g.tapStep(InputButtons::Fire3);
    g.steps(1);
    EXPECT_TRUE(g.camera->inFirstPersonMode);
    EXPECT_TRUE(g.controller->inFirstPersonMode);
}

TEST(CameraLockOn, PermanentFirstPersonReturnsAsSoonAsTheButtonIsLetGo) {
    CameraGround g(withCriminals({{0.0f, 0.0f, 5.0f}}));
    g.camera->firstPerson.alwaysUseFirstPerson = true;
    // Permanent follow would keep the camera out of first person even with the permanent setting
    // on.
    g.camera->follow.alwaysFollow = false;
    g.steps(3);
    ASSERT_TRUE(g.camera->inFirstPersonMode);
    g.holdLockOn();
    g.steps(1);
    EXPECT_FALSE(g.camera->inFirstPersonMode);
    g.holdLockOn(false);
    // Unlike the toggled view, the permanent one needs no new press: one step after the release is
    // enough.
    g.steps(1);
    EXPECT_TRUE(g.camera->inFirstPersonMode);
}

}  // namespace
}  // namespace ch::test
