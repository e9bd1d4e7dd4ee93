/*
 * Pins down the conventions and edge cases of the math types and the random generator: rotation
 * order and signs, clamping, tolerances, and inputs such as zero vectors, zero times and flat
 * scales that would otherwise lead to a division by zero. The tests work on plain values and need
 * no world.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

using namespace ch;

namespace {
void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, EulerConventions) {
    // Yaw +90 turns forward into right; positive pitch looks down; roll tips right to up.
    expectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // Roll first, then pitch, then yaw.
    Quaternion q = Quaternion::Euler(30, 60, 45);
    // In a product the rightmost rotation acts on a vector first, so the roll factor stands last.
    Quaternion composed =
        Quaternion::Euler(0, 60, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 45);
    EXPECT_TRUE(q == composed);
}

TEST(Math, EulerReadBackIsInZeroTo360) {
    struct Case {
        // Negative and oversized angles come back wrapped: -90 as 270, 450 as 90.
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{0, -90, 0}, {0, 270, 0}},         {{-30, 0, 0}, {330, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 450, 0}, {0, 90, 0}},          {{0, 0, -10}, {0, 0, 350}},
        {{45, 180, 0}, {45, 180, 0}}, {{-45, -45, -45}, {315, 315, 315}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        for (int i = 0; i < 3; ++i) {
            // The range is checked exactly, because the tolerance used below would accept -0.001
            // as 0.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        expectNear(e, c.out, 2e-3f);
    }
    // Straight down folds roll into yaw but keeps the rotation.
    Quaternion down = Quaternion::Euler(90, 30, 20);
    // At this pitch several sets of angles describe one rotation, so the rotations are compared
    // and not the angles.
    EXPECT_TRUE(Quaternion::Euler(down.eulerAngles()) == down);
}

TEST(Math, LookRotationAndHelpers) {
    // A zero direction has no heading and gives the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
    expectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    Quaternion up = Quaternion::LookRotation({0, 1, 0});  // forward parallel to up must still be valid
    expectNear(up * Vector3::forward(), {0, 1, 0});
    EXPECT_TRUE(up.isFinite());
    expectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, -1}) * Vector3::right(), {0, 0, -1});
    // Opposite vectors have a zero cross product, so the turning axis cannot come from it and
    // another perpendicular one has to be used.
    expectNear(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3::right(), {-1, 0, 0});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The fraction is clamped, so 2 ends at the target and does not turn on to 180 degrees.
    EXPECT_TRUE(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 2.0f) ==
                Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f) ==
                Quaternion::Euler(0, 45, 0));
}

TEST(Math, VectorRules) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);  // shorter than 1e-5
    EXPECT_NEAR(Vector3(3, 0, 4).normalized().magnitude(), 1.0f, 1e-6f);
    // No angle is defined for a zero vector; the result is 0 and not NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
    // The sign follows the yaw convention: turning from forward to right about up is positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    expectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    expectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, -1.0f), {0, 0, 0});
    expectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0});
    // Direction and length are blended separately: halfway is 45 degrees between the axes, with
    // length 1.5 between 1 and 2.
    expectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f),
               Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 1.5f);
    expectNear(Vector3::ProjectOnPlane({1, 1, 0}, Vector3::up()), {1, 0, 0});
    // Equality allows for rounding: a difference of 1e-6 passes, 0.001 does not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3 + 1e-6f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));
    // Dividing by zero gives the zero vector, so no infinity spreads into later sums.
    EXPECT_EQ(Vector3(1, 1, 1) / 0.0f, Vector3::zero());
}

TEST(Math, SmoothDampClampsSmoothTimeAndNeverOvershoots) {
    float v = 0.0f;
    // The velocity is passed by reference and carries the motion from call to call. It must belong
    // to one motion only, which is why it is reset before the next run.
    float x = Mathf::SmoothDamp(0.0f, 10.0f, v, 0.0f, 0.02f);  // smoothing time 0 behaves as 1e-4
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    v = 0.0f;
    float pos = 0.0f;
    // 200 steps of 0.02 s are 4 s, over thirteen smoothing times, enough to settle on the target.
    for (int i = 0; i < 200; ++i) {
        pos = Mathf::SmoothDamp(pos, 1.0f, v, 0.3f, 0.02f);
        EXPECT_LE(pos, 1.0f);
    }
    EXPECT_NEAR(pos, 1.0f, 1e-3f);
    Vector3 vel;
    // Both the smoothing time and the time step are zero, and neither may put NaN into the
    // position or the velocity.
    Vector3 p = Vector3::SmoothDamp({}, {5, 0, 0}, vel, 0.0f, 0.0f);
    EXPECT_TRUE(p.isFinite() && vel.isFinite());
}

TEST(Math, AngleHelpers) {
    // The shorter way from 350 to 10 leads through 0, so it is +20 and not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    // Half of the +20 is added to 350, and the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    // The range is empty, so there is nothing to divide by and the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
}

TEST(Math, AffineInverseRoundTrips) {
    // Unequal scales together with a rotation catch an inverse that undoes the parts in the wrong
    // order.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 3});
    Vector3 p{4, -5, 6};
    expectNear(m.inverseAffine().multiplyPoint3x4(m.multiplyPoint3x4(p)), p);
    // A scale of zero on x flattens space and has no inverse, so the result only has to be finite.
    Matrix4x4 singular = Matrix4x4::TRS({}, Quaternion::identity(), {0, 1, 1});
    EXPECT_TRUE(singular.inverseAffine().multiplyPoint3x4(p).isFinite());
}

TEST(Random, WholeNumbersIncludeBothEndsAndRepeatPerSeed) {
    Random r(42);
    int seen[4] = {};
    for (int i = 0; i < 4000; ++i) {
        int v = r.range(1, 3);
        // These stop the test before a bad value could index outside the array; slot 0 stays
        // unused.
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        ++seen[v];
    }
    for (int v = 1; v <= 3; ++v)
        EXPECT_GT(seen[v], 1100);
    EXPECT_EQ(r.range(5, 5), 5);
    Random a(7), b(7), c(8);
    int same = 0, differ = 0;
    for (int i = 0; i < 50; ++i) {
        // Each generator is drawn from once per round, which keeps the sequences in step for the
        // comparison.
        int x = a.range(0, 1000000);
        same += x == b.range(0, 1000000);
        differ += x != c.range(0, 1000000);
    }
    EXPECT_EQ(same, 50);
    // A few equal numbers may turn up by chance between different seeds, so not all 50 have to
    // differ.
    EXPECT_GT(differ, 45);
}
