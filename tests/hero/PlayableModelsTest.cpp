#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "contract/BoneNames.h"
#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "hero/BuildingDetection.h"
#include "hero/InGamePlayablesDisplay.h"
#include "hero/InGameSuitDisplay.h"
#include "hero/PlayerModel.h"
#include "hero/PlayerStatus.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"
#include "platform/present/Texture.h"

using namespace ch;
using namespace ch::test;

namespace {

/// The game's hero on the street with the game state, its models under "Player_Models".
struct Models : CombatStreet {
    Models() {
        t.build([&](World& w) { gm = &w.createObject(ObjectNames::GameState).addComponent<GameManager>(); });
        display = hero->getComponent<InGamePlayablesDisplay>();
        frames(3);
    }
    SceneObject& model(int n) const {
        return hero->transform().find("Player_Models/Playable_" + std::to_string(n))->object();
    }
    int activeModel() const {
        int active = 0;
        for (int n = 1; n <= 16; ++n)
            if (model(n).activeSelf()) active = active ? -1 : n;  // -1: more than one
        return active;
    }
    Transform* hips(int n) const { return model(n).transform().find(Bones::Armature)->children().front(); }
    GameManager* gm = nullptr;
    InGamePlayablesDisplay* display = nullptr;
};

}  // namespace

// The game state's playable switches its model on, the others off, and puts the model's avatar on
// the hero; a number outside 1..16 switches nothing.
TEST(InGamePlayablesDisplay, ModelSelection) {
    struct Case {
        int playable;
        int model;
    } cases[] = {{1, 1}, {5, 5}, {16, 16}, {0, 1}, {17, 1}, {-1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playable);
        Models m;
        m.gm->Current_Playable = c.playable;
        m.frames(60);
        EXPECT_EQ(m.activeModel(), c.model);
        EXPECT_EQ(m.display->playableInUse, c.model);
        EXPECT_EQ(m.status->playerModel.get(), &m.model(c.model));
        EXPECT_EQ(m.animator->avatar(), m.model(c.model).getComponent<PlayerModel>()->Model_Avatar);
        EXPECT_EQ(m.hips(c.model)->object().name(), Bones::Hips);
        for (int n = 1; n <= 16; ++n)
            if (n != c.model) {
                EXPECT_EQ(m.hips(n)->object().name(), Bones::HipsInactive) << n;
            }
    }
}

// A change in play: the switch in the next frame, the avatar empty for a moment, the animator off
// for 0.3 s and on once, bound to the new model's bones, and the web starting at its hands.
TEST(InGamePlayablesDisplay, RebindTimeline) {
    Models m;
    m.frames(30);
    m.gm->Current_Playable = 5;
    m.frames(1);
    EXPECT_EQ(m.activeModel(), 1) << "applied in the next frame";
    m.frames(1);
    EXPECT_EQ(m.activeModel(), 5);
    float emptyAvatar = 0.0f, animatorOff = 0.0f;
    int switchOns = 0;
    bool wasOn = m.animator->enabled();
    for (int f = 0; f < 60; ++f) {
        m.frames(1);
        emptyAvatar += m.animator->avatar() ? 0.0f : 1.0f / 60.0f;
        animatorOff += m.animator->enabled() ? 0.0f : 1.0f / 60.0f;
        switchOns += m.animator->enabled() && !wasOn;
        wasOn = m.animator->enabled();
    }
    EXPECT_GT(emptyAvatar, 0.0f);
    EXPECT_LT(emptyAvatar, 0.1f);
    EXPECT_NEAR(animatorOff, 0.3f, 0.04f);
    EXPECT_EQ(switchOns, 1);
    const auto* five = m.model(5).getComponent<PlayerModel>();
    EXPECT_EQ(m.animator->avatar(), five->Model_Avatar);
    EXPECT_TRUE(m.animator->getBoneTransform(HumanBone::LeftHand)->isChildOf(m.model(5).transform()));
    EXPECT_EQ(m.hips(1)->object().name(), Bones::HipsInactive);
    const auto* line = m.web->Rope_Pivot->getComponent<BuildingDetection>();
    EXPECT_EQ(line->Left_Web_Mesh_Pos.get(), five->Left_Web_Mesh_Pos.get());
    EXPECT_TRUE(line->Right_Web_Mesh_Pos->transform().isChildOf(m.model(5).transform()));

    // After death the choice no longer switches.
    m.display->allowActivation = false;
    m.gm->Current_Playable = 2;
    m.frames(10);
    EXPECT_EQ(m.activeModel(), 5);
}

// A model list shorter than the playable's number is not read past its end: nothing switches.
TEST(InGamePlayablesDisplay, ShortListSwitchesNothing) {
    Models m;
    m.display->playableModels.resize(3);
    m.display->playableAvatars.resize(3);
    m.gm->Current_Playable = 9;
    m.frames(10);
    EXPECT_EQ(m.activeModel(), 1);
    EXPECT_EQ(m.display->playableInUse, 1);
    m.gm->Current_Playable = 3;
    m.frames(10);
    EXPECT_EQ(m.activeModel(), 3);
}

// The worn suit's texture by its number (1..9, element 0 never shown); outside the list the texture
// stays.
TEST(InGameSuitDisplay, SuitTextureByNumber) {
    Models m;
    auto* suit = m.model(1).getComponentInChildren<InGameSuitDisplay>();
    ASSERT_NE(suit, nullptr);
    auto* renderer = suit->object().getComponent<Renderer>();
    struct Case {
        int skin;
        int shown;
    } cases[] = {{1, 1}, {9, 9}, {0, 9}, {10, 9}, {4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        m.gm->Current_Skin = c.skin;
        m.frames(1);
        ASSERT_NE(renderer->material().mainTexture(), nullptr);
        EXPECT_EQ(renderer->material().mainTexture(), suit->playerSuitTextures[static_cast<size_t>(c.shown)]);
    }
    EXPECT_EQ(suit->playerSuitTextures.front(), nullptr) << "element 0 is not used";
}
