/*
 * Moves the sword between hand and back each frame by FightMechanics::swordFighting, with the
 * trail emitting only in the hand.
 */
#include "hero/SwordModelDisplay.h"

#include "contract/CombatNames.h"
#include "hero/FightMechanics.h"
#include "hero/ObjectSwitch.h"
#include "platform/anim/Animator.h"
#include "platform/present/TrailEmitter.h"

namespace ch {

void SwordModelDisplay::onFrame() {
    SceneObject* hero = playerController.get();
    if (!hero) return;
    const FightMechanics* fight = hero->getComponent<FightMechanics>();
    const bool inHand = fight && fight->swordFighting;
    // Fighting can end before the clip does; returning here leaves hand, back and trail unchanged
    // until then.
    if (!inHand)
        if (const Animator* animator = hero->getComponent<Animator>())
            if (animator->getCurrentAnimatorStateInfo(0).isName(CombatNames::SwordFight)) return;
    setActive(swordModel, inHand);
    setActive(swordPackPart, !inHand);
    if (TrailEmitter* trail = swordTrail.get()) trail->emitting = inHand;
}

}  // namespace ch
