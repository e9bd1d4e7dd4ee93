/*
 * Handles two button presses: one loads the intro scene, the other opens the address in a public
 * field that the constructor fills.
 */
#include "game_state/BetaToIntro.h"

#include "contract/SceneFlowNames.h"
#include "game_state/Links.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"

namespace ch {

BetaToIntro::BetaToIntro() : privacyPolicyLink(Links::kPrivacyPolicy) {}

void BetaToIntro::StartBeta() {
    world().loadScene(SceneNames::Intro);
}

void BetaToIntro::ViewPrivacyPolicy() {
    world().presentation().openURL(privacyPolicyLink);
}

}  // namespace ch
