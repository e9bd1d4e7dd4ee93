/*
 * Equips the hero for the end of a fall: two squash sounds, the get-up and landing components, and
 * a sphere trigger that reaches the get-up component through a pointer. The ground sensor must
 * already be among the hero's children; without one its pointers stay unset and the rest is still
 * built.
 */
#include "content/hero/LandingRig.h"

#include "content/HeroRigParts.h"
#include "contract/AnimationNames.h"
#include "hero/GetUpMechanic.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerLanding.h"
#include "hero/SkyTempFix.h"
#include "hero/SprintMechanic.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"

namespace ch {

namespace {

/// m around the hero within which a criminal keeps the fall timer at zero.
constexpr float kAirFightRadius = 6.0f;

}  // namespace

// Squashed gets no transition here, so something else has to start the get-up. The get-up then
// returns to Movement on exit time, with no condition.
void addSquashStates(AnimatorController& c) {
    c.addState(AnimStates::Squashed, 2.0f);
    c.addState(AnimStates::SquashedGetUp, 3.5f);
    c.addTransition(AnimStates::SquashedGetUp, AnimStates::Movement).hasExitTime = true;
}

void buildLandingRig(World& w, SceneObject& hero) {
    using namespace hero_rig;
    auto* ground = hero.getComponentInChildren<GroundDetection>(true);
    SceneObject& sounds = child(w, "Squash_Sounds", hero, {0.0f, 0.2f, 0.0f});
    auto& squash =
        sounds.addComponentWith<AudioSource>([](AudioSource& a) { a.clip = clip("Squashed", 0.6f); });
    auto& crack =
        sounds.addComponentWith<AudioSource>([](AudioSource& a) { a.clip = clip("BoneCrack", 0.5f); });
    // Built before the sky trigger, which keeps a pointer to it.
    auto& getUp = hero.addComponentWith<GetUpMechanic>([&](GetUpMechanic& g) {
        g.squashedSound = &squash;
        g.boneCrackSound = &crack;
        g.secondaryGroundDetector = ground;
    });
    hero.addComponentWith<PlayerLanding>([&](PlayerLanding& l) {
        if (ground) l.Secondary_Ground_Detector = &ground->object();
    });
    SceneObject& sky = child(w, "Sky_Temp_Fix", hero, {0.0f, 1.0f, 0.0f});
    // The sphere is centred 1 m above the hero's origin.
    sphereTrigger(sky, kAirFightRadius);
    sky.addComponentWith<SkyTempFix>([&](SkyTempFix& s) { s.getUpScript = &getUp; });
    hero.addComponent<SprintMechanic>();
}

}  // namespace ch
