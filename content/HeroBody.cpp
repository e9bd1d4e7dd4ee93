#include "content/HeroAnimations.h"
#include "content/HeroRigParts.h"
#include "hero/FightMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"

namespace ch::hero_rig {

void buildBody(World&, SceneObject& hero, const HeroRigOptions& options) {
    hero.addComponentWith<CharacterBody>([&](CharacterBody& body) {
        body.setRadius(options.radius);
        body.setHeight(options.height);
        body.setCenter({0.0f, options.height * 0.5f, 0.0f});
        body.setStepOffset(options.stepOffset);
    });
    if (options.look) {
        auto suit = std::make_shared<Material>("Suit");
        suit->color = {0.75f, 0.1f, 0.12f};
        hero.addComponent<Renderer>().setSharedMaterial(suit);
        hero.addComponentWith<Animator>([](Animator& a) { a.controller = heroAnimatorController(); });
    }
    hero.addComponent<FightMechanics>();
}

}  // namespace ch::hero_rig
