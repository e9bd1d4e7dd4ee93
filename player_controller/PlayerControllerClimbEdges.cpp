/*
 * Finds where the climbable surface ends by casting short line probes forward from points placed
 * around the body. CheckClimbableEdges tests the bottom, the top, the right and then the left, and
 * leaves its answers in the reached flags, which the climbing move uses to block a direction.
 * Bottom and top ask whether a row of three probes is clear, while a side searches many points for
 * one find and calls the surface ended only on stronger evidence. The probes share the member
 * `hit`, so its content is that of the latest probe. DrawClimbingDetectors rebuilds part of the
 * same geometry from the profiles for display and does not affect the climb.
 */
#include "player_controller/PlayerController.h"

#include "contract/AnimationNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/DebugDraw.h"

// Climbing: where the surface ends (top, bottom and sides), the drop off at the bottom and the start of
// the pull-up; the debug drawing of the climbing detectors.

namespace ch {

namespace {

/// Weights of the top and bottom references for the side rows 1 (top) to 5 (bottom).
struct RowWeights {
    float top, bottom;
};
// Used when searching for the surface. The middle weights add up to 2/3, so that point lies below
// the midpoint: with references at 1.2 and 0.2 the rows stand at 1.2, 0.95, 0.47, 0.45 and 0.2,
// before the 0.99 scaling.
constexpr RowWeights kSideColumnRows[] = {
    {1.0f, 0.0f}, {0.75f, 0.25f}, {1.0f / 3.0f, 1.0f / 3.0f}, {0.25f, 0.75f}, {0.0f, 1.0f}};
// Used when confirming that a side is clear, and for drawing. Here each row's weights add up to 1,
// so the five points are evenly spaced between the references.
constexpr RowWeights kReleaseRows[] = {
    {1.0f, 0.0f}, {0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.0f, 1.0f}};
// Only the order of the search: it starts near the middle of the body, and the first find ends it.
constexpr int kDiagonalLevels[] = {3, 2, 1, 4, 5, 6};

}  // namespace

// What one edge probe met: nothing, something, or the climbing surface.
PlayerController::EdgeHit PlayerController::edgeProbe(Vector3 from, Vector3 to) {
    if (!lineProbe(from, to, noWaterCollisionLayers, hit)) return EdgeHit::Miss;
    return touchesClimbable(hit) ? EdgeHit::Climbable : EdgeHit::Other;
}

// A group is clear when all of it misses, or all of it hits things that are not the climbing surface.
bool PlayerController::edgeGroupClear(const Vector3* origins, int count) {
    // The reach is 1 m plus the working length, which is the profile's length minus 0.5; a profile
    // length of 0.5 therefore probes exactly 1 m.
    const Vector3 reach = transform().forward() * (1.0f + climbingSurfaceDetectorsLength2);
    int hits = 0;
    for (int k = 0; k < count; ++k) {
        const EdgeHit met = edgeProbe(origins[k], origins[k] + reach);
        if (met == EdgeHit::Climbable) return false;
        if (met == EdgeHit::Other) ++hits;
        // Once anything was hit, every probe so far must have hit. A miss followed by a hit gives
        // 1 against 2 and fails, and so does a hit followed by a miss. A mixed row thus counts as
        // not clear.
        if (hits != 0 && hits != k + 1) return false;
    }
    return true;
}

// `side` is 0 for the centre, 1 for right and -1 for left. With a profile height of 0 the working
// offset is 0.15, which puts the top row 1.275 m and the bottom row 0.3375 m up the body.
Vector3 PlayerController::edgeRowOrigin(bool top, float side) const {
    const Vector3 at = transform().position();
    const Vector3 across = transform().right() / 3.0f + topAndBottomNoSurfaceDetectorsWidth2;
    if (top) return at + transform().up() * 1.125f + topNoSurfaceDetectorHeight2 + across * side;
    return at + bottomNoSurfaceDetectorHeight2 + transform().up() * 0.1875f + across * side;
}

// An offset from the body's position, not a world point; callers add the position themselves. A
// profile side height of 0.15 makes the scale 1, level with the top row.
Vector3 PlayerController::topReference() const {
    return topNoSurfaceDetectorHeight2 + transform().up() * (1.125f * (1.0f + sideNoSurfaceDetectorsHeight2));
}

Vector3 PlayerController::bottomReference() const {
    return bottomNoSurfaceDetectorHeight2 + transform().up() * 0.1875f;
}

// Sets the two points between which the ceiling probe runs. If no usable body is found, both keep
// their previous values.
void PlayerController::RefreshColliderPoints() {
    const Vector3 up = transform().up();
    if (characterBodyInUse()) {
        colCenter = characterController->bounds().center;
        colTop = colCenter + up * (characterController->height() * 0.5f);
        return;
    }
    if (!rigidBody) return;
    const Collider* body = nullptr;
    // Triggers and disabled colliders do not stand for the solid body, and a CharacterBody was
    // dealt with above, so the first collider that is none of these gives the centre.
    for (const Collider* collider : object().getComponents<Collider>())
        if (collider->enabled() && !collider->isTrigger() && !dynamic_cast<const CharacterBody*>(collider)) {
            body = collider;
            break;
        }
    if (!body) return;
    colCenter = body->bounds().center;
    if (const auto* capsule = object().getComponent<CapsuleCollider>())
        colTop = colCenter + up * (capsule->height() * 0.5f);
    else if (const auto* sphere = object().getComponent<SphereCollider>())
        colTop = colCenter + up * sphere->radius();
    else if (const auto* box = object().getComponent<BoxCollider>())
        colTop = colCenter + up * (box->size().y * 0.5f);
}

void PlayerController::CheckClimbableEdges() {
    RefreshColliderPoints();
    // During a pull-up the reached flags stay as they were, since the body is then meant to pass
    // over the edge.
    if (pullingUp) return;

    const TouchInput& input = world().input();
    const float rawV = input.getAxisRaw(InputAxes::Vertical);
    const Vector3 reach = transform().forward() * (1.0f + climbingSurfaceDetectorsLength2);

    // Bottom: nothing climbable in front of the feet.
    const Vector3 bottomRow[] = {edgeRowOrigin(false, 0.0f), edgeRowOrigin(false, -1.0f),
                                 edgeRowOrigin(false, 1.0f)};
    if (edgeGroupClear(bottomRow, 3)) {
        reachedBottomPoint = true;
        // Besides the profile's consent, this takes a raw push down and a body that has not turned
        // since lastRot2 was stored, so a bottom row that swings clear in mid-turn does not drop
        // the climber.
        if (currentlyClimbingWall && dropOffAtBottom2 && wallIsClimbable &&
            transform().rotation() == lastRot2 && rawV < 0.0f) {
            LetGoOfClimb();
            if (Animator* a = animator.get()) {
                a->crossFade(AnimStates::Movement, 0.0f, -1, 0.0f);
                a->setFloat(AnimParams::ClimbState, 0.0f);
            }
            // LetGoOfClimb starts the push off but leaves this flag to its caller.
            currentlyClimbingWall = false;
        }
    } else if (!(currentlyClimbingWall && grounded.currentlyGrounded && !dropOffAtBottom2)) {
        // Not cleared for a climber standing on the ground without drop off at the bottom:
        // ClimbingWall sets the flag there although the surface goes on in front of the feet.
        reachedBottomPoint = false;
    }

    // Top: the head is above the surface, or the surface thins out up there, or a ceiling is over the head.
    const Vector3 topRow[] = {edgeRowOrigin(true, 0.0f), edgeRowOrigin(true, -1.0f),
                              edgeRowOrigin(true, 1.0f)};
    if (edgeGroupClear(topRow, 3)) {
        // aboveTop is the stricter of the two: it needs the whole row clear, while reachedTopPoint
        // can also come from a thinning surface or a ceiling.
        aboveTop = reachedTopPoint = true;
        StartPullUpIfAsked();
    } else {
        aboveTop = false;
        // Counts a hit on something else as a miss too. If the centre still finds the surface,
        // missing sides do not make this the top.
        const bool centreMisses = edgeProbe(topRow[0], topRow[0] + reach) != EdgeHit::Climbable;
        const bool thinsOut =
            centreMisses && (edgeProbe(topRow[1], topRow[1] + reach) != EdgeHit::Climbable ||
                             edgeProbe(topRow[2], topRow[2] + reach) != EdgeHit::Climbable);
        // The ceiling probe runs only if the surface does not thin out. For a body 2 m high it
        // covers 1 m from the centre to the head and about 0.17 m beyond.
        reachedTopPoint =
            thinsOut || lineProbe(colCenter, colTop + transform().up() / 6.0f, noWaterCollisionLayers, hit);
    }

    // Moving on before each side lets a free hero try another profile's tag and widths. Once one
    // of the five tests has latched, the working copies stay and only the index moves.
    AdvanceProfileIndex();
    CheckClimbableSide(1.0f, thirdTest, reachedRightPoint);
    AdvanceProfileIndex();
    CheckClimbableSide(-1.0f, fourthTest, reachedLeftPoint);
}

// One side (`side` +1 right, -1 left): `seen` latches while a climbable surface is beside the hero and
// `reached` says the surface ends there.
void PlayerController::CheckClimbableSide(float side, bool& seen, bool& reached) {
    const Vector3 at = transform().position();
    const Vector3 right = transform().right();
    const Vector3 reach = transform().forward() * (1.0f + climbingSurfaceDetectorsLength2);
    const auto finds = [&](Vector3 from, Vector3 to) { return edgeProbe(from, to) == EdgeHit::Climbable; };
    const auto diagonal = [&](int level) {
        // Starts half a metre out and ends half a metre past the middle on the other side: for the
        // right, from +0.5 to -0.5. It crosses in front of the body and so can meet a surface that
        // the straight probes pass by.
        const Vector3 from =
            at + transform().forward() * 0.25f + right * (0.5f * side) + climbDetectorHeight(level);
        return finds(from, from + reach - right * side);
    };

    const Vector3 topCentre = edgeRowOrigin(true, 0.0f);
    const Vector3 topSide = edgeRowOrigin(true, side);
    // With aboveTop set, misses up here say nothing about the side, so the search below decides.
    // This early exit leaves `seen` as it was.
    if (!finds(topCentre, topCentre + reach) && !finds(topSide, topSide + reach) && !diagonal(5) &&
        !diagonal(6) && !aboveTop) {
        reached = true;
        return;
    }

    const Vector3 tRef = topReference();
    const Vector3 bRef = bottomReference();
    const auto column = [&](Vector3 width, const RowWeights& row) {
        // The 0.99 draws the rows in by 1% toward the body's position, just inside the top and
        // bottom references.
        return at + (right / 3.0f + width) * side + (tRef * row.top + bRef * row.bottom) * 0.99f;
    };
    bool found = false;
    for (const RowWeights& row : kSideColumnRows) {
        const Vector3 from = column(sideNoSurfaceDetectorsWidth2, row);
        // The assignment is intended: it keeps the result for the loops below, which are skipped
        // after a find.
        if ((found = finds(from, from + reach))) break;
    }
    // The same rows again at the width of the top and bottom detectors, which may differ from the
    // side width.
    for (int k = 0; k < 5 && !found; ++k) {
        const Vector3 from = column(topAndBottomNoSurfaceDetectorsWidth2, kSideColumnRows[k]);
        found = finds(from, from + reach);
    }
    for (int k = 0; k < 6 && !found; ++k)
        found = diagonal(kDiagonalLevels[k]);
    if (found) {
        // `seen` is thirdTest or fourthTest, so a surface beside the hero also keeps the profile
        // from being changed.
        seen = true;
        reached = false;
        return;
    }

    Vector3 release[5];
    for (int k = 0; k < 5; ++k)
        release[k] = column(sideNoSurfaceDetectorsWidth2, kReleaseRows[k]);
    // One find was enough to hold on, but letting go takes all five probes agreeing. On a mixed
    // result the side is not reached and `seen` keeps its value.
    if (edgeGroupClear(release, 5)) {
        seen = false;
        reached = true;
    } else {
        reached = false;
    }
}

// The climbing detectors of every profile whose show flags are set, along the body as it stands.
void PlayerController::DrawClimbingDetectors() {
    DebugDraw& draw = world().debugDraw();
    // Skips the whole computation when nothing receives the lines.
    if (!draw.listening()) return;
    const Vector3 at = transform().position();
    const Vector3 up = transform().up();
    const Vector3 right = transform().right();
    const Vector3 forward = transform().forward();
    for (const ClimbingSlot& slot : climbing) {
        if (!slot) continue;
        const Climbing& p = *slot;
        const Climbing::WalkingOffOfClimbableSurface& walkOff = p.walkingOffOfClimbableSurface;
        // The members ending in 3 are overwritten for each filled slot and are separate from those
        // ending in 2, which the probes use; drawing therefore cannot change the active profile's
        // values.
        showClimbingDetectors3 = p.showClimbingDetectors;
        // The constants added here and below match those in SetClimbingVariables; change both
        // together, or the lines no longer show where the probes run.
        climbingSurfaceDetectorsUpAmount3 = up * (p.climbingSurfaceDetectorsUpAmount + 0.2f);
        climbingSurfaceDetectorsHeight3 = p.climbingSurfaceDetectorsHeight - 0.18f;
        climbingSurfaceDetectorsLength3 = p.climbingSurfaceDetectorsLength - 0.5f;
        showEdgeOfObjectDetctors3 = p.showEdgeOfObjectDetctors;
        topNoSurfaceDetectorHeight3 = up * (p.topNoSurfaceDetectorHeight + 0.15f);
        bottomNoSurfaceDetectorHeight3 = up * (p.bottomNoSurfaceDetectorHeight + 0.15f);
        topAndBottomNoSurfaceDetectorsWidth3 = right * p.topAndBottomNoSurfaceDetectorsWidth;
        sideNoSurfaceDetectorsHeight3 = p.sideNoSurfaceDetectorsHeight - 0.15f;
        sideNoSurfaceDetectorsWidth3 = right * (p.sideNoSurfaceDetectorsWidth - 0.25f);
        showPullUpDetector3 = p.showPullUpDetector;
        pullUpLocationForward3 = forward * p.pullUpLocationForward;
        showWalkingOffLedgeRays3 = walkOff.showWalkingOffLedgeRays;
        spaceInFrontNeededToGrabBackOn3 = forward * (walkOff.spaceInFrontNeededToGrabBackOn + 0.03f);
        spaceBelowNeededToGrabBackOnHeight3 = up * (walkOff.spaceBelowNeededToGrabBackOnHeight + 0.07f);
        spaceBelowNeededToGrabBackOnForward3 =
            forward * (walkOff.spaceBelowNeededToGrabBackOnForward + 0.06f);

        const Vector3 reach = forward * (1.0f + climbingSurfaceDetectorsLength3);
        if (showClimbingDetectors3)
            for (int level = 1; level <= 6; ++level) {
                // The same height formula as climbDetectorHeight, repeated because that method
                // reads the active profile's copies.
                const Vector3 from =
                    at +
                    up * (static_cast<float>(level) * 0.1875f * (1.0f + climbingSurfaceDetectorsHeight3)) +
                    climbingSurfaceDetectorsUpAmount3;
                draw.line(from, from + reach, Color::green());
            }
        if (showEdgeOfObjectDetctors3) {
            const Vector3 across = right / 3.0f + topAndBottomNoSurfaceDetectorsWidth3;
            const Vector3 bottom = at + bottomNoSurfaceDetectorHeight3 + up * 0.1875f;
            const Vector3 top = at + up * 1.125f + topNoSurfaceDetectorHeight3;
            for (float s : {0.0f, -1.0f, 1.0f}) {
                draw.line(bottom + across * s, bottom + across * s + reach, Color::red());
                draw.line(top + across * s, top + across * s + reach, Color::red());
            }
            const Vector3 tRef =
                topNoSurfaceDetectorHeight3 + up * (1.125f * (1.0f + sideNoSurfaceDetectorsHeight3));
            const Vector3 bRef = bottomNoSurfaceDetectorHeight3 + up * 0.1875f;
            for (float s : {-1.0f, 1.0f})
                for (const RowWeights& row : kReleaseRows) {
                    // Follows the release column of CheckClimbableSide, for both sides at once.
                    // The second column and the diagonal probes of the search are not drawn.
                    const Vector3 from = at + (right / 3.0f + sideNoSurfaceDetectorsWidth3) * s +
                                         (tRef * row.top + bRef * row.bottom) * 0.99f;
                    draw.line(from, from + reach, Color::yellow());
                }
        }
        if (showPullUpDetector3)
            draw.line(at + up * 2.5f + forward * 0.8f + pullUpLocationForward3,
                      at + up * 0.8f + forward / 1.75f + pullUpLocationForward3, Color::blue());
        if (showWalkingOffLedgeRays3) {
            // With a profile height of 0 the two drop lines are 2 + 0.07 = 2.07 m long.
            const Vector3 down = up * 2.0f + spaceBelowNeededToGrabBackOnHeight3;
            const Vector3 front = at + up * 0.5f;
            draw.line(front, front + forward / 1.5f + spaceInFrontNeededToGrabBackOn3, Color::cyan());
            // The near line stands 0.25 + 0.06 = 0.31 m ahead when the profile adds nothing, the
            // far one about 0.67 + 0.03 = 0.70 m.
            const Vector3 nearDrop = at + forward * 0.25f + up * 0.5f + spaceBelowNeededToGrabBackOnForward3;
            const Vector3 farDrop = at + forward / 1.5f + up * 0.5f + spaceInFrontNeededToGrabBackOn3;
            draw.line(nearDrop, nearDrop - down, Color::cyan());
            draw.line(farDrop, farDrop - down, Color::cyan());
        }
    }
}

}  // namespace ch
