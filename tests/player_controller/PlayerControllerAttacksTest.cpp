#include <gtest/gtest.h>

#include "MovementFixtures.h"
#include "contract/InputNames.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr const char* kAttack = InputButtons::Fire1;

/// Counts the attacks the combo starts: each one restarts `attackTimer`.
struct AttackCounter {
    HeroScene& s;
    int attacks = 0;
    float lastTimer;
    explicit AttackCounter(HeroScene& scene) : s(scene), lastTimer(scene.pc().attackTimer) {}
    void steps(int n) {
        for (int k = 0; k < n; ++k) {
            s.t.physicsSteps(1);
            if (s.pc().attackTimer < lastTimer) ++attacks;
            lastTimer = s.pc().attackTimer;
        }
    }
    /// A press of one physics step, then `after` steps with the button up.
    void press(int after = 0) {
        s.t.input().hold(kAttack);
        steps(1);
        s.t.input().release(kAttack);
        steps(after);
    }
};

void addFloor(World& w) {
    addBox(w, "Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
}

}  // namespace

// With the defaults (three ground attacks, a 0.5 s limit, a 0.2 s wait): presses 0.3 s apart show
// attacks 1, 2, 3 and then 1 again; a press after more than 0.5 s starts again at 1.
TEST(PlayerControllerAttacks, GroundPressesRunTheComboAndStartOver) {
    HeroScene s(addFloor);
    PlayerController& pc = s.pc();
    AttackCounter count(s);
    count.steps(5);
    std::vector<int> shown;
    for (int press = 0; press < 4; ++press) {
        count.press();
        shown.push_back(pc.currentAttackNumber);
        count.steps(14);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));
    count.steps(30);  // past the limit: the combo is over
    EXPECT_EQ(pc.currentAttackNumber, pc.totalAttackNumber);
    count.press();
    EXPECT_EQ(pc.currentAttackNumber, 1);
    EXPECT_EQ(count.attacks, 5);
    EXPECT_EQ(pc.attackState, 0);
}

// A press during the wait is kept (for up to 0.2 s) and served once the wait is over; holding the
// button makes one attack only.
TEST(PlayerControllerAttacks, EarlyPressWaitsAndAHeldPressAttacksOnce) {
    HeroScene s(addFloor);
    PlayerController& pc = s.pc();
    AttackCounter count(s);
    count.steps(5);
    count.press(4);  // attack 1, then 0.1 s
    ASSERT_EQ(count.attacks, 1);
    count.press();
    EXPECT_EQ(count.attacks, 1);  // still waiting
    int servedAfter = 0;
    while (count.attacks == 1 && servedAfter < 20) {
        count.steps(1);
        ++servedAfter;
    }
    EXPECT_EQ(count.attacks, 2);
    EXPECT_EQ(pc.currentAttackNumber, 2);
    EXPECT_GE(servedAfter, 5);
    EXPECT_LE(servedAfter, 7);

    s.t.input().hold(kAttack);
    count.steps(60);
    s.t.input().release(kAttack);
    count.steps(5);
    EXPECT_EQ(count.attacks, 3);
}

// In the air only one attack is made until landing; landing ends that combo, so the next ground press
// shows attack 1.
TEST(PlayerControllerAttacks, OneAirAttackUntilLanding) {
    HeroScene s(addFloor, {.position = {0.0f, 3.0f, 0.0f}, .configure = withoutGravity});
    PlayerController& pc = s.pc();
    AttackCounter count(s);
    count.steps(5);
    ASSERT_EQ(pc.attackState, 1);
    count.press(15);
    count.press(15);
    count.press(15);
    EXPECT_EQ(count.attacks, 1);
    EXPECT_TRUE(pc.attackedInMidAir);

    pc.gravity = 20.0f;
    ASSERT_GT(s.physicsStepsUntil([&] { return pc.grounded.currentlyGrounded; }, 120), 0);
    count.lastTimer = pc.attackTimer;
    count.steps(15);
    EXPECT_EQ(pc.attackState, 0);
    count.press();
    EXPECT_EQ(pc.currentAttackNumber, 1);
    EXPECT_EQ(count.attacks, 2);
}

// While a crouch key is held the combo stands still: no press is read and no timer runs.
TEST(PlayerControllerAttacks, HeldCrouchKeyFreezesTheCombo) {
    HeroScene s(addFloor);
    PlayerController& pc = s.pc();
    AttackCounter count(s);
    count.steps(5);
    s.t.input().holdKey(PlayerController::kCrouchKeyA);
    count.steps(3);
    const float timer = pc.attackTimer;
    count.press(10);
    EXPECT_EQ(pc.attackTimer, timer);
    EXPECT_EQ(count.attacks, 0);
    s.t.input().holdKey(PlayerController::kCrouchKeyA, false);
    count.steps(2);
    EXPECT_GT(pc.attackTimer, timer);
}

// Crouched, a press makes a crouch attack when more than 0.5 s have passed since the last attack;
// the count stays within the combo however many crouch attacks follow, and standing up in remember
// mode does not replay them.
TEST(PlayerControllerAttacks, CrouchAttacksAreSpacedAndStayWithinTheCombo) {
    HeroScene s(addFloor, {.configure = [](PlayerController& pc) {
                    pc.attacking.ground.rememberAttackButtonPresses = true;
                }});
    PlayerController& pc = s.pc();
    AttackCounter count(s);
    count.steps(5);
    s.t.input().tapKey(PlayerController::kCrouchKeyA);
    count.steps(30);  // crouched, and more than 0.5 s since any attack
    ASSERT_TRUE(pc.crouching);
    count.press(9);
    EXPECT_EQ(count.attacks, 1);
    EXPECT_EQ(pc.attackState, 2);
    count.press(14);  // 0.2 s after, and kept for 0.2 s: too soon
    EXPECT_EQ(count.attacks, 1);
    for (int k = 0; k < 4; ++k)
        count.press(30);
    EXPECT_EQ(count.attacks, 5);
    EXPECT_LE(pc.currentAttackNumber, pc.totalAttackNumber);

    s.t.input().tapKey(PlayerController::kCrouchKeyA);
    count.steps(100);
    ASSERT_FALSE(pc.crouching);
    EXPECT_EQ(count.attacks, 5);
}
