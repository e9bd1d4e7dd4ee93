/*
 * Holds the hero's poses as key tables and hangs them on states that the animator controller
 * already has. Tables are turned into clips by `PoseBuilder`; several can be layered into one
 * clip, and left-handed versions are mirrored for the right. `addHeroPoses` looks states up by
 * name and skips those it does not find, so it has to run after the states are added. Movement
 * gets a blend tree driven by speed and crouch instead of a single clip.
 */
#include "content/HeroPoses.h"

#include <string>

#include "content/PoseAuthoring.h"
#include "contract/AnimationNames.h"
#include "contract/BoneNames.h"
#include "platform/anim/AnimatorController.h"

namespace ch {

namespace {

namespace B = Bones;
using S = PoseKey::Side;

// Each table is one clip's keys; a looping clip runs from its last key back to its first.
// Negative pitch swings a limb forward (or lifts a knee); positive pitch bends a knee back.

const PoseKey kIdle[] = {
    {0.0f, B::LeftArm, {2, 0, -7}, S::Both},
    {0.0f, B::LeftForeArm, {-12, 0, 0}, S::Both},
    {0.0f, B::Spine1, {0, 0, 0}},
    {0.5f, B::Spine1, {-1.2f, 0, 0}},
    {0.5f, B::LeftArm, {2, 0, -9}, S::Both},
    {0.0f, B::Head, {-2, 0, 0}},
    {0.5f, B::Head, {1, 0, 0}},
    {0.0f, B::LeftUpLeg, {0, 0, -3}, S::Both},
};
// One slow breath: the hips sink by 0.008 at mid-loop as the chest tips back 1.2 degrees, and the
// loop's wrap brings both back.
const HipsKey kIdleHips[] = {{0.0f, {0, 0, 0}}, {0.5f, {0, -0.008f, 0}}};

// The left side is written out and `Stride` gives the right side the same keys half a loop later.
// At 0 the left thigh is forward (-26) while the left arm is back (24), so arms and legs swing in
// opposition. The knee bends most, 55, at 0.75, as the foot is carried forward. Hips and upper
// spine twist against each other to keep the chest facing ahead.
const PoseKey kWalk[] = {
    {0.0f, B::LeftUpLeg, {-26, 0, 0}, S::Stride},
    {0.5f, B::LeftUpLeg, {20, 0, 0}, S::Stride},
    {0.0f, B::LeftLeg, {6, 0, 0}, S::Stride},
    {0.25f, B::LeftLeg, {12, 0, 0}, S::Stride},
    {0.6f, B::LeftLeg, {22, 0, 0}, S::Stride},
    {0.75f, B::LeftLeg, {55, 0, 0}, S::Stride},
    {0.0f, B::LeftFoot, {-12, 0, 0}, S::Stride},
    {0.5f, B::LeftFoot, {18, 0, 0}, S::Stride},
    {0.0f, B::LeftArm, {24, 0, -6}, S::Stride},
    {0.5f, B::LeftArm, {-24, 0, -6}, S::Stride},
    {0.0f, B::LeftForeArm, {-12, 0, 0}, S::Stride},
    {0.5f, B::LeftForeArm, {-34, 0, 0}, S::Stride},
    {0.0f, B::Hips, {0, 7, 0}},
    {0.5f, B::Hips, {0, -7, 0}},
    {0.0f, B::Spine2, {0, -8, 0}},
    {0.5f, B::Spine2, {0, 8, 0}},
    {0.0f, B::Spine, {4, 0, 0}},
};
// Two bobs per loop, one for each step: lowest at 0 and 0.5, when the legs are furthest apart, and
// highest as one passes the other. Keep these times in step with the leg keys, or the feet lift
// off or sink into the ground.
const HipsKey kWalkHips[] = {
    {0.0f, {0, -0.025f, 0}}, {0.25f, {0, 0.01f, 0}}, {0.5f, {0, -0.025f, 0}}, {0.75f, {0, 0.01f, 0}}};

// The walk's pattern with longer strides: the knee folds to 105 as the foot comes through, and the
// elbows stay bent between 70 and 95. Like the walk it has the left leg forward at 0, which keeps
// the two in step when they are blended. The head's -8 takes back part of the forward lean.
const PoseKey kRun[] = {
    {0.0f, B::LeftUpLeg, {-55, 0, 0}, S::Stride},
    {0.5f, B::LeftUpLeg, {28, 0, 0}, S::Stride},
    {0.0f, B::LeftLeg, {25, 0, 0}, S::Stride},
    {0.2f, B::LeftLeg, {15, 0, 0}, S::Stride},
    {0.5f, B::LeftLeg, {35, 0, 0}, S::Stride},
    {0.72f, B::LeftLeg, {105, 0, 0}, S::Stride},
    {0.0f, B::LeftFoot, {-5, 0, 0}, S::Stride},
    {0.5f, B::LeftFoot, {30, 0, 0}, S::Stride},
    {0.0f, B::LeftArm, {45, 0, -10}, S::Stride},
    {0.5f, B::LeftArm, {-50, 0, -10}, S::Stride},
    {0.0f, B::LeftForeArm, {-70, 0, 0}, S::Stride},
    {0.5f, B::LeftForeArm, {-95, 0, 0}, S::Stride},
    {0.0f, B::Hips, {6, 10, 0}},
    {0.5f, B::Hips, {6, -10, 0}},
    {0.0f, B::Spine, {6, 0, 0}},
    {0.0f, B::Spine2, {4, -12, 0}},
    {0.5f, B::Spine2, {4, 12, 0}},
    {0.0f, B::Head, {-8, 0, 0}},
};
const HipsKey kRunHips[] = {
    {0.0f, {0, -0.06f, 0}}, {0.25f, {0, 0.03f, 0}}, {0.5f, {0, -0.06f, 0}}, {0.75f, {0, 0.03f, 0}}};

// Low, knees bent, leaning over them with the hands ready.
const PoseKey kCrouch[] = {
    {0.0f, B::LeftUpLeg, {-75, 0, -8}, S::Both},
    {0.0f, B::LeftLeg, {105, 0, 0}, S::Both},
    {0.0f, B::LeftFoot, {-30, 0, 0}, S::Both},
    {0.0f, B::Spine, {22, 0, 0}},
    {0.0f, B::Spine1, {10, 0, 0}},
    {0.0f, B::Head, {-25, 0, 0}},
    {0.0f, B::LeftArm, {-35, 0, -12}, S::Both},
    {0.0f, B::LeftForeArm, {-40, 0, 0}, S::Both},
};
// The hips drop to bring the feet of the bent legs back to the ground. Thigh, knee and foot pitch
// add up to zero (-75 + 105 - 30), which keeps the soles flat; a change to one of the three needs
// a matching change in another.
const HipsKey kCrouchHips[] = {{0.0f, {0, -0.38f, -0.08f}}};

// The thighs move between -95 and -55, so the knees stay deeply bent and the body stays low
// through the whole step. Feet and forearms hold still.
const PoseKey kCrouchWalk[] = {
    {0.0f, B::LeftUpLeg, {-95, 0, -8}, S::Stride},
    {0.5f, B::LeftUpLeg, {-55, 0, -8}, S::Stride},
    {0.0f, B::LeftLeg, {110, 0, 0}, S::Stride},
    {0.5f, B::LeftLeg, {95, 0, 0}, S::Stride},
    {0.0f, B::LeftFoot, {-25, 0, 0}, S::Both},
    {0.0f, B::Spine, {25, 0, 0}},
    {0.0f, B::Spine1, {10, 0, 0}},
    {0.0f, B::Head, {-28, 0, 0}},
    {0.0f, B::LeftArm, {-20, 0, -12}, S::Stride},
    {0.5f, B::LeftArm, {-45, 0, -12}, S::Stride},
    {0.0f, B::LeftForeArm, {-45, 0, 0}, S::Both},
};
// Moves between 0.4 and 0.37 down, close around the still crouch's 0.38, so starting to walk does
// not make the body jump in height.
const HipsKey kCrouchWalkHips[] = {{0.0f, {0, -0.4f, -0.08f}},
                                   {0.25f, {0, -0.37f, -0.08f}},
                                   {0.5f, {0, -0.4f, -0.08f}},
                                   {0.75f, {0, -0.37f, -0.08f}}};

// A spring off both feet, arms thrown up, then knees drawn up under the body.
const PoseKey kJump[] = {
    {0.0f, B::LeftUpLeg, {-45, 0, 0}, S::Both},   {0.0f, B::LeftLeg, {70, 0, 0}, S::Both},
    {0.0f, B::LeftArm, {30, 0, -10}, S::Both},    {0.0f, B::Spine, {15, 0, 0}},
    {0.2f, B::LeftUpLeg, {5, 0, 0}, S::Both},     {0.2f, B::LeftLeg, {5, 0, 0}, S::Both},
    {0.2f, B::LeftArm, {-150, 0, -15}, S::Both},  {0.2f, B::Spine, {-5, 0, 0}},
    {0.2f, B::LeftFoot, {35, 0, 0}, S::Both},     {0.6f, B::LeftUpLeg, {-60, 0, -5}, S::Both},
    {0.6f, B::LeftLeg, {85, 0, 0}, S::Both},      {0.6f, B::LeftArm, {-70, 0, -35}, S::Both},
    {0.6f, B::LeftForeArm, {-50, 0, 0}, S::Both}, {0.6f, B::Spine, {10, 0, 0}},
    {1.0f, B::LeftUpLeg, {-35, 0, -5}, S::Both},  {1.0f, B::LeftLeg, {50, 0, 0}, S::Both},
    {1.0f, B::LeftArm, {-40, 0, -50}, S::Both},   {1.0f, B::Spine, {5, 0, 0}},
};
// Undoes the take-off crouch: the hips are level again at 0.2, when the legs have straightened to
// 5 degrees. In the 0.6 second jump that is 0.12 seconds in.
const HipsKey kJumpHips[] = {{0.0f, {0, -0.2f, 0}}, {0.2f, {0, 0.0f, 0}}};

// A forward somersault, tucked.
const PoseKey kDoubleJump[] = {
    {0.0f, B::Hips, {0, 0, 0}},
    {0.3f, B::Hips, {120, 0, 0}},
    {0.55f, B::Hips, {240, 0, 0}},
    {0.8f, B::Hips, {360, 0, 0}},
    {0.1f, B::LeftUpLeg, {-110, 0, -8}, S::Both},
    {0.1f, B::LeftLeg, {120, 0, 0}, S::Both},
    {0.1f, B::LeftArm, {-60, 0, -10}, S::Both},
    {0.1f, B::LeftForeArm, {-90, 0, 0}, S::Both},
    {0.1f, B::Spine, {25, 0, 0}},
    {0.1f, B::Head, {30, 0, 0}},
    {0.8f, B::LeftUpLeg, {-100, 0, -8}, S::Both},
    {0.8f, B::LeftLeg, {110, 0, 0}, S::Both},
    {0.8f, B::Spine, {20, 0, 0}},
    {1.0f, B::LeftUpLeg, {-30, 0, -6}, S::Both},
    {1.0f, B::LeftLeg, {40, 0, 0}, S::Both},
    {1.0f, B::LeftArm, {-40, 0, -55}, S::Both},
    {1.0f, B::LeftForeArm, {-20, 0, 0}, S::Both},
    {1.0f, B::Spine, {0, 0, 0}},
    {1.0f, B::Head, {0, 0, 0}},
};

// Arms out for balance, legs treading.
const PoseKey kFalling[] = {
    {0.0f, B::LeftArm, {-40, 0, -70}, S::Both},
    {0.5f, B::LeftArm, {-30, 0, -80}, S::Both},
    {0.0f, B::LeftForeArm, {-25, 0, 0}, S::Both},
    {0.0f, B::LeftUpLeg, {-30, 0, -6}, S::Stride},
    {0.5f, B::LeftUpLeg, {-5, 0, -6}, S::Stride},
    {0.0f, B::LeftLeg, {35, 0, 0}, S::Stride},
    {0.5f, B::LeftLeg, {15, 0, 0}, S::Stride},
    {0.0f, B::Spine, {-5, 0, 0}},
    {0.0f, B::Head, {15, 0, 0}},
};

// Touchdown deep in the knees, rising to stand.
const PoseKey kLand[] = {
    {0.0f, B::LeftUpLeg, {-70, 0, -10}, S::Both},
    {0.0f, B::LeftLeg, {100, 0, 0}, S::Both},
    {0.0f, B::LeftFoot, {-30, 0, 0}, S::Both},
    {0.0f, B::Spine, {30, 0, 0}},
    {0.0f, B::LeftArm, {-25, 0, -40}, S::Both},
    {0.0f, B::LeftForeArm, {-30, 0, 0}, S::Both},
    {0.0f, B::Head, {-25, 0, 0}},
    {1.0f, B::LeftUpLeg, {0, 0, 0}, S::Both},
    {1.0f, B::LeftLeg, {0, 0, 0}, S::Both},
    {1.0f, B::LeftFoot, {0, 0, 0}, S::Both},
    {1.0f, B::Spine, {0, 0, 0}},
    {1.0f, B::LeftArm, {2, 0, -7}, S::Both},
    {1.0f, B::LeftForeArm, {-12, 0, 0}, S::Both},
    {1.0f, B::Head, {0, 0, 0}},
};
// The hips rise as the legs straighten. The soles start flat, as in the crouch (-70 + 100 - 30 =
// 0), and end flat with all three angles at zero.
const HipsKey kLandHips[] = {{0.0f, {0, -0.35f, -0.08f}}, {1.0f, {0, 0, 0}}};

// Swings on a web held in the left hand (the right versions are mirror images): the arm up the
// rope, the body trailing behind on the downswing and the legs swinging through ahead on the rise.
const PoseKey kSwingArm[] = {
    {0.0f, B::LeftArm, {-168, 0, 8}},
    {0.0f, B::LeftForeArm, {-12, 0, 0}},
    {0.0f, B::LeftShoulder, {0, 0, -10}},
    {0.0f, B::Head, {-15, 0, 0}},
};
// Layered over `kSwingArm`, so the four swing tables leave the left arm, left shoulder and head
// alone; keys for them here would compete with the grip on the rope. Both legs trail at 25 and
// swing through to -50 by mid-loop.
const PoseKey kSwing1[] = {
    {0.0f, B::LeftUpLeg, {25, 0, -4}, S::Both},
    {0.5f, B::LeftUpLeg, {-50, 0, -4}, S::Both},
    {0.0f, B::LeftLeg, {20, 0, 0}, S::Both},
    {0.5f, B::LeftLeg, {35, 0, 0}, S::Both},
    {0.0f, B::RightArm, {30, 0, 55}},
    {0.5f, B::RightArm, {-30, 0, 65}},
    {0.0f, B::RightForeArm, {-30, 0, 0}},
    {0.0f, B::Spine, {-12, 0, 0}},
    {0.5f, B::Spine, {8, 0, 0}},
};
// The right arm goes up beside the left, so both hands are on the line. The knees stay drawn up,
// and the shins open from 110 to 80 at mid-swing.
const PoseKey kSwing2[] = {
    {0.0f, B::RightArm, {-160, 0, -8}},
    {0.0f, B::RightForeArm, {-25, 0, 0}},
    {0.0f, B::LeftUpLeg, {-80, 0, -10}, S::Both},
    {0.5f, B::LeftUpLeg, {-100, 0, -10}, S::Both},
    {0.0f, B::LeftLeg, {110, 0, 0}, S::Both},
    {0.5f, B::LeftLeg, {80, 0, 0}, S::Both},
    {0.0f, B::Spine, {15, 0, 0}},
    {0.5f, B::Spine, {5, 0, 0}},
};
// Running in the air: the legs alternate through `Stride` while the free right arm swings from
// back to front.
const PoseKey kSwing3[] = {
    {0.0f, B::LeftUpLeg, {-60, 0, 0}, S::Stride},
    {0.5f, B::LeftUpLeg, {25, 0, 0}, S::Stride},
    {0.0f, B::LeftLeg, {30, 0, 0}, S::Stride},
    {0.72f, B::LeftLeg, {100, 0, 0}, S::Stride},
    {0.0f, B::RightArm, {40, 0, 30}},
    {0.5f, B::RightArm, {-50, 0, 30}},
    {0.0f, B::RightForeArm, {-70, 0, 0}},
    {0.0f, B::Spine, {-5, 0, 0}},
};
// A split with each leg keyed on its own, since the sides differ: the thighs start 100 degrees
// apart (-70 and 30) and close to 45 apart at mid-loop, while the chest twists further to one
// side.
const PoseKey kSwing4[] = {
    {0.0f, B::Spine1, {0, -20, 0}},      {0.5f, B::Spine1, {0, -35, 0}},
    {0.0f, B::LeftUpLeg, {-70, 0, -15}}, {0.0f, B::RightUpLeg, {30, 0, 15}},
    {0.5f, B::LeftUpLeg, {-40, 0, -15}}, {0.5f, B::RightUpLeg, {5, 0, 15}},
    {0.0f, B::LeftLeg, {20, 0, 0}},      {0.0f, B::RightLeg, {60, 0, 0}},
    {0.0f, B::RightArm, {-20, 0, 80}},   {0.5f, B::RightArm, {10, 0, 70}},
};

// Releases: tricks in the air, left-handed (the right ones are mirror images), ending in the fall.
const PoseKey kLetGoSpread[] = {
    {0.0f, B::LeftArm, {-160, 0, 10}},
    {0.3f, B::LeftArm, {-20, 0, -100}, S::Both},
    {0.3f, B::LeftUpLeg, {-20, 0, -25}, S::Both},
    {0.3f, B::LeftLeg, {20, 0, 0}, S::Both},
    {0.3f, B::Spine, {-15, 0, 0}},
    {1.0f, B::LeftArm, {-40, 0, -70}, S::Both},
    {1.0f, B::LeftUpLeg, {-20, 0, -6}, S::Both},
    {1.0f, B::LeftLeg, {25, 0, 0}, S::Both},
    {1.0f, B::Spine, {-5, 0, 0}},
};
// Has no hips keys, so a flip can be layered on it. The legs stay folded until 0.8, after the
// flips finish at 0.75, and then open towards the falling pose.
const PoseKey kTuck[] = {
    {0.15f, B::LeftUpLeg, {-110, 0, -8}, S::Both},
    {0.15f, B::LeftLeg, {125, 0, 0}, S::Both},
    {0.15f, B::LeftArm, {-50, 0, -10}, S::Both},
    {0.15f, B::LeftForeArm, {-100, 0, 0}, S::Both},
    {0.15f, B::Spine, {25, 0, 0}},
    {0.8f, B::LeftUpLeg, {-100, 0, -8}, S::Both},
    {0.8f, B::LeftLeg, {110, 0, 0}, S::Both},
    {1.0f, B::LeftUpLeg, {-30, 0, -6}, S::Both},
    {1.0f, B::LeftLeg, {35, 0, 0}, S::Both},
    {1.0f, B::LeftArm, {-40, 0, -65}, S::Both},
    {1.0f, B::LeftForeArm, {-25, 0, 0}, S::Both},
    {1.0f, B::Spine, {0, 0, 0}},
};
// The turn is split into steps of 120 degrees. A single step from 0 to 360 would begin and end in
// the same orientation, and steps under half a turn leave no doubt about the direction. 360 leaves
// the body upright for the fall.
const PoseKey kFlipForward[] = {
    {0.0f, B::Hips, {0, 0, 0}},
    {0.25f, B::Hips, {120, 0, 0}},
    {0.5f, B::Hips, {240, 0, 0}},
    {0.75f, B::Hips, {360, 0, 0}},
};
// The same turn with the signs reversed, which makes it a backward flip.
const PoseKey kFlipBack[] = {
    {0.0f, B::Hips, {0, 0, 0}},
    {0.25f, B::Hips, {-120, 0, 0}},
    {0.5f, B::Hips, {-240, 0, 0}},
    {0.75f, B::Hips, {-360, 0, 0}},
};
// A full turn about the upright axis with the forearms folded in, the arms opening again as the
// turn ends at 0.75. Mirroring reverses a yaw, so the right version spins the other way.
const PoseKey kSpin[] = {
    {0.0f, B::Hips, {0, 0, 0}},
    {0.25f, B::Hips, {0, -120, 0}},
    {0.5f, B::Hips, {0, -240, 0}},
    {0.75f, B::Hips, {0, -360, 0}},
    {0.1f, B::LeftArm, {-10, 0, -15}, S::Both},
    {0.1f, B::LeftForeArm, {-120, 0, 0}, S::Both},
    {0.1f, B::LeftUpLeg, {-5, 0, 0}, S::Both},
    {0.75f, B::LeftArm, {-40, 0, -70}, S::Both},
    {1.0f, B::LeftForeArm, {-25, 0, 0}, S::Both},
};
// The turn is a roll, which mirroring also reverses. Arms go overhead and legs spread by 0.1,
// early in the turn, and they come back after it.
const PoseKey kCartwheel[] = {
    {0.0f, B::Hips, {0, 0, 0}},
    {0.25f, B::Hips, {0, 0, -120}},
    {0.5f, B::Hips, {0, 0, -240}},
    {0.75f, B::Hips, {0, 0, -360}},
    {0.1f, B::LeftArm, {0, 0, -150}, S::Both},
    {0.1f, B::LeftUpLeg, {0, 0, -35}, S::Both},
    {0.8f, B::LeftArm, {-40, 0, -70}, S::Both},
    {1.0f, B::LeftUpLeg, {-20, 0, -6}, S::Both},
};
// The body tips 55 degrees head down by 0.3, with the head lifted 45 to look ahead, and is level
// again at the end. The swimming state uses this table too, so an edit here changes both.
const PoseKey kDive[] = {
    {0.0f, B::LeftArm, {-165, 0, 5}},
    {0.3f, B::LeftArm, {-170, 0, -10}, S::Both},
    {0.3f, B::Hips, {55, 0, 0}},
    {0.3f, B::LeftUpLeg, {10, 0, -4}, S::Both},
    {0.3f, B::Head, {-45, 0, 0}},
    {0.3f, B::Spine, {-15, 0, 0}},
    {0.7f, B::Hips, {45, 0, 0}},
    {1.0f, B::Hips, {0, 0, 0}},
    {1.0f, B::LeftArm, {-40, 0, -70}, S::Both},
    {1.0f, B::LeftUpLeg, {-25, 0, -6}, S::Both},
    {1.0f, B::Head, {0, 0, 0}},
    {1.0f, B::Spine, {0, 0, 0}},
};
// A scissor kick: the left leg leads at 0.25 (-80 against 30) and the right at 0.55 (-80 against
// 20). The leading knee is almost straight at 10 while the other is bent. The left arm starts at
// -160, near the grip of the swing, so the release follows on from it.
const PoseKey kKick[] = {
    {0.0f, B::LeftArm, {-160, 0, 10}},
    {0.25f, B::LeftArm, {-170, 0, -20}, S::Both},
    {0.25f, B::LeftUpLeg, {-80, 0, 0}},
    {0.25f, B::RightUpLeg, {30, 0, 0}},
    {0.25f, B::LeftLeg, {10, 0, 0}},
    {0.25f, B::RightLeg, {70, 0, 0}},
    {0.55f, B::LeftUpLeg, {20, 0, 0}},
    {0.55f, B::RightUpLeg, {-80, 0, 0}},
    {0.55f, B::LeftLeg, {60, 0, 0}},
    {0.55f, B::RightLeg, {10, 0, 0}},
    {1.0f, B::LeftArm, {-40, 0, -70}, S::Both},
    {1.0f, B::LeftUpLeg, {-20, 0, -6}, S::Both},
    {1.0f, B::LeftLeg, {25, 0, 0}, S::Both},
};

// The zip: both hands pull along the line, knees up, then reach for the wall ahead.
const PoseKey kZip[] = {
    {0.0f, B::LeftArm, {-120, 0, -5}, S::Both},  {0.0f, B::LeftForeArm, {-20, 0, 0}, S::Both},
    {0.4f, B::LeftArm, {-60, 0, -15}, S::Both},  {0.4f, B::LeftForeArm, {-100, 0, 0}, S::Both},
    {0.0f, B::LeftUpLeg, {-30, 0, -5}, S::Both}, {0.4f, B::LeftUpLeg, {-90, 0, -5}, S::Both},
    {0.4f, B::LeftLeg, {110, 0, 0}, S::Both},    {0.0f, B::Spine, {10, 0, 0}},
    {1.0f, B::LeftArm, {-40, 0, -60}, S::Both},  {1.0f, B::LeftForeArm, {-25, 0, 0}, S::Both},
    {1.0f, B::LeftUpLeg, {-30, 0, -6}, S::Both}, {1.0f, B::LeftLeg, {40, 0, 0}, S::Both},
};

// Builds a clip from one table, with optional hips movement and a length in seconds; the movement
// clips pass their own loop lengths.
std::shared_ptr<const ClipPose> pose(std::span<const PoseKey> keys, std::span<const HipsKey> hips = {},
                                     float length = 0.0f) {
    return PoseBuilder().keys(keys).hips(hips).length(length).build();
}

// Searches the layers in order and returns the first state of that name, or null. The pointer
// leads into the controller's own storage, so use it at once and do not keep it while states are
// added.
AnimatorController::State* state(AnimatorController& c, const std::string& name) {
    for (auto& layer : c.layers)
        for (auto& s : layer.states)
            if (s.name == name) return &s;
    return nullptr;
}

void setPose(AnimatorController& c, const std::string& name, std::shared_ptr<const ClipPose> p) {
    // A name without a state is skipped silently: a misspelt or not yet added state shows up as a
    // missing pose, not as an error.
    if (AnimatorController::State* s = state(c, name)) s->clip.pose = std::move(p);
}

/// A sided pair from the left version's tables.
void setSided(AnimatorController& c, const std::string& stem, int number, const PoseBuilder& left) {
    // Numbers count from 1, as in the state names. `left` stays as it is, since the mirrored clip
    // is built from a separate result.
    setPose(c, AnimStates::sided(stem, number, true), left.build());
    setPose(c, AnimStates::sided(stem, number, false), left.mirrored().build());
}

/// Idle, walk and run by speed (the controller's speed, m/s); crouched or not by the crouch bool.
std::shared_ptr<const BlendTree> movementTree() {
    auto standing = std::make_shared<BlendTree>();
    standing->parameter = AnimParams::Speed;
    // Each entry pairs a speed with the clip that suits it. At 4.5, halfway between 2.5 and 6.5,
    // walk and run count equally.
    standing->add(0.0f, pose(kIdle, kIdleHips, 3.0f));
    // Speed and length belong together: the walk covers 2.5 * 1.05 = 2.6 metres per loop and the
    // run 6.5 * 0.66 = 4.3. Changing one without the other makes the feet slide.
    standing->add(2.5f, pose(kWalk, kWalkHips, 1.05f));
    standing->add(6.5f, pose(kRun, kRunHips, 0.66f));
    auto crouched = std::make_shared<BlendTree>();
    crouched->parameter = AnimParams::Speed;
    crouched->add(0.0f, pose(kCrouch, kCrouchHips, 3.0f));
    // The crouched tree ends at 2.0, its fastest clip, where one loop covers 1.8 metres.
    crouched->add(2.0f, pose(kCrouchWalk, kCrouchWalkHips, 0.9f));
    auto tree = std::make_shared<BlendTree>();
    // The crouch bool serves as a number here: 0 picks the standing tree and 1 the crouched one,
    // and both read the same speed.
    tree->parameter = AnimParams::Crouch;
    tree->add(0.0f, std::shared_ptr<const BlendTree>(standing));
    tree->add(1.0f, std::shared_ptr<const BlendTree>(crouched));
    return tree;
}

}  // namespace

void addHeroPoses(AnimatorController& c) {
    const std::shared_ptr<const BlendTree> movement = movementTree();
    // Both states share one tree, so switching between them does not change how a given speed
    // looks.
    for (const char* walkOrRun : {AnimStates::Movement, AnimStates::Run})
        if (AnimatorController::State* s = state(c, walkOrRun)) s->blend = movement;
    setPose(c, AnimStates::Jump, pose(kJump, kJumpHips));
    setPose(c, AnimStates::DoubleJump, pose(kDoubleJump));
    setPose(c, AnimStates::Falling, pose(kFalling));
    setPose(c, AnimStates::Land, pose(kLand, kLandHips));
    setPose(c, AnimStates::WebZip, pose(kZip));

    const std::span<const PoseKey> swings[] = {kSwing1, kSwing2, kSwing3, kSwing4};
    // The bound of 4 protects the `swings` array. If the count of swing states grows, the added
    // ones get no pose until a table is added and the bound raised. The holding arm is layered
    // under each swing.
    for (int i = 0; i < AnimStates::kWebSwingCount && i < 4; ++i)
        setSided(c, AnimStates::WebSwingStem, i + 1, PoseBuilder().keys(kSwingArm).keys(swings[i]));

    // Nine releases from six tricks: some share a trick and differ in what the body does with it.
    const PoseBuilder letGos[] = {
        PoseBuilder().keys(kLetGoSpread),
        PoseBuilder().keys(kTuck).keys(kFlipForward),
        PoseBuilder().keys(kSpin),
        PoseBuilder().keys(kDive),
        PoseBuilder().keys(kTuck).keys(kFlipBack),
        PoseBuilder().keys(kCartwheel),
        PoseBuilder().keys(kTuck),
        PoseBuilder().keys(kKick),
        PoseBuilder().keys(kLetGoSpread).keys(kSpin),
    };
    // Release 1 takes `letGos[0]`, so the order of the array decides which trick a numbered state
    // plays: number 5 is the tuck with the backward flip. The bound of 9 must follow the array's
    // size.
    for (int i = 0; i < AnimStates::kLetGoCount && i < 9; ++i)
        setSided(c, AnimStates::LetGoStem, i + 1, letGos[i]);

    // Round a pole: hanging from the reaching arm as on the rope, thrown off spread; along a wall: the run.
    const PoseBuilder poleSwing = PoseBuilder().keys(kSwingArm).keys(kSwing1);
    // The pole swing is the same pose as web swing 1, so changes to `kSwing1` show in both.
    setPose(c, AnimStates::PropSwingLeft, poleSwing.build());
    setPose(c, AnimStates::PropSwingRight, poleSwing.mirrored().build());
    setPose(c, AnimStates::PropSwingLeftLetGo, letGos[0].build());
    setPose(c, AnimStates::PropSwingRightLetGo, letGos[0].mirrored().build());
    // One clip serves both sides. The run's two halves are mirror images, so mirroring it would
    // merely shift it by half a loop.
    setPose(c, AnimStates::SideRunLeft, pose(kRun, kRunHips, 0.66f));
    setPose(c, AnimStates::SideRunRight, pose(kRun, kRunHips, 0.66f));
    setPose(c, AnimStates::Swimming, pose(kDive));
}

}  // namespace ch
