/*
 * Gives the hero a physics capsule and, when `options.look` asks for it, the visible models with
 * the shared animator controller. Fighting is added in both cases, so a rig without a look still
 * has it.
 */
#include "content/HeroAnimations.h"
#include "content/HeroRigParts.h"
#include "content/HumanoidRig.h"
#include "content/hero/PlayableModels.h"
#include "contract/Layers.h"
#include "hero/FightMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterBody.h"

namespace ch::hero_rig {

void buildBody(World& w, SceneObject& hero, const HeroRigOptions& options) {
    hero.addComponentWith<CharacterBody>([&](CharacterBody& body) {
        body.setRadius(options.radius);
        body.setHeight(options.height);
        // Half the height puts the capsule's foot at the object's origin: a height of 1.8 centres
        // it at 0.9.
        body.setCenter({0.0f, options.height * 0.5f, 0.0f});
        body.setStepOffset(options.stepOffset);
    });
    if (options.look) {
        // The suit is on the models' parts; the capsule is drawn only with the debug view.
        buildPlayableModels(w, hero);
        hero.addComponentWith<Animator>([](Animator& a) {
            a.controller = heroAnimatorController();
            a.setAvatar(humanoidAvatar());
        });
    }
    hero.addComponent<FightMechanics>();
}

}  // namespace ch::hero_rig
