/*
 * Hangs one figure per playable character under a common parent on the hero, then in a second step
 * hands those figures and their avatars to the playable display. The two steps share no state but
 * the scene: the second finds the models again by the parent's name and the numbered model names,
 * so it has to run after the first and on the same hero. Colours and scale come from one table,
 * with the starter falling back to the hero's suit look.
 */
#include "content/hero/PlayableModels.h"

#include <memory>
#include <string>
#include <vector>

#include "contract/BoneNames.h"
#include "contract/ObjectNames.h"
#include "hero/InGamePlayablesDisplay.h"
#include "hero/InGameSuitDisplay.h"
#include "hero/PlayerModel.h"
#include "hero/WhichPlayerModel.h"
#include "platform/anim/Avatar.h"
#include "platform/core/World.h"
#include "platform/present/Texture.h"

namespace ch {

namespace {

constexpr int kSuits = 9;

// clang-format off
/// Colours (primary, secondary, detail) and build (width, height, depth) of characters 2 to 16.
const struct { Color primary, secondary, detail; Vector3 build; } kLooks[] = {
    {{0.1f, 0.1f, 0.12f},  {0.8f, 0.1f, 0.1f},   {0.9f, 0.9f, 0.9f},  {1.0f, 1.0f, 1.0f}},
    {{0.9f, 0.9f, 0.92f},  {0.15f, 0.15f, 0.2f}, {0.8f, 0.1f, 0.5f},  {0.94f, 0.97f, 0.94f}},
    {{0.2f, 0.3f, 0.8f},   {0.1f, 0.1f, 0.3f},   {0.9f, 0.8f, 0.1f},  {1.1f, 1.04f, 1.08f}},
    {{0.1f, 0.6f, 0.25f},  {0.05f, 0.2f, 0.1f},  {0.7f, 0.7f, 0.7f},  {1.06f, 1.0f, 1.04f}},
    {{0.9f, 0.5f, 0.1f},   {0.3f, 0.15f, 0.05f}, {0.1f, 0.1f, 0.1f},  {0.96f, 1.02f, 0.96f}},
    {{0.5f, 0.1f, 0.6f},   {0.9f, 0.8f, 0.2f},   {0.2f, 0.2f, 0.2f},  {1.0f, 1.06f, 1.0f}},
    {{0.75f, 0.75f, 0.8f}, {0.3f, 0.3f, 0.35f},  {0.1f, 0.6f, 0.9f},  {1.14f, 1.02f, 1.12f}},
    {{0.9f, 0.1f, 0.1f},   {0.9f, 0.9f, 0.9f},   {0.1f, 0.1f, 0.1f},  {0.92f, 0.95f, 0.92f}},
    {{0.05f, 0.05f, 0.05f},{0.05f, 0.05f, 0.05f},{0.9f, 0.1f, 0.1f},  {1.02f, 1.03f, 1.02f}},
    {{0.9f, 0.75f, 0.1f},  {0.2f, 0.2f, 0.6f},   {0.9f, 0.9f, 0.9f},  {1.08f, 0.98f, 1.06f}},
    {{0.1f, 0.7f, 0.7f},   {0.1f, 0.2f, 0.3f},   {0.9f, 0.4f, 0.1f},  {0.98f, 1.0f, 0.98f}},
    {{0.55f, 0.35f, 0.2f}, {0.25f, 0.2f, 0.15f}, {0.8f, 0.7f, 0.3f},  {1.18f, 1.05f, 1.15f}},
    {{0.95f, 0.4f, 0.7f},  {0.2f, 0.1f, 0.3f},   {0.95f, 0.95f, 0.95f},{0.93f, 0.96f, 0.93f}},
    {{0.3f, 0.35f, 0.3f},  {0.15f, 0.2f, 0.1f},  {0.6f, 0.5f, 0.2f},  {1.05f, 1.01f, 1.05f}},
    {{0.6f, 0.05f, 0.1f},  {0.1f, 0.1f, 0.1f},   {0.9f, 0.7f, 0.1f},  {1.0f, 1.08f, 1.0f}},
};
// clang-format on

std::string modelName(int playable) {
    // Builder and lookup both form the name here, so they can't drift apart; 3 gives "Playable_3".
    return "Playable_" + std::to_string(playable);
}

const std::vector<std::shared_ptr<Texture>>& suitTextures() {
    // Filled on the first call and then kept, so the nine textures are made once however many
    // models ask for them.
    static const std::vector<std::shared_ptr<Texture>> textures = [] {
        std::vector<std::shared_ptr<Texture>> t(kSuits + 1);  // by suit number; element 0 unused
        for (int n = 1; n <= kSuits; ++n)
            t[static_cast<size_t>(n)] = std::make_shared<Texture>("Suit_" + std::to_string(n), 256, 256);
        return t;
    }();
    return textures;
}

std::shared_ptr<const Avatar> modelAvatar(int playable) {
    // A renamed copy, so the shared humanoid avatar keeps its own name and no two playables hold
    // the same avatar object.
    auto avatar = std::make_shared<Avatar>(*humanoidAvatar());
    avatar->name = modelName(playable) + "_Avatar";
    return avatar;
}

}  // namespace

PlayableLook playableLook(int playable) {
    // The table has 15 rows and starts at character 2, so the last number it serves is 15 + 1 =
    // 16: 2 reads row 0, 16 reads row 14. Other numbers, such as 1, 0 or 17, get the hero's suit
    // look at plain scale instead of reading outside the table.
    if (playable < 2 || playable > static_cast<int>(std::size(kLooks)) + 1)
        return {heroSuitLook(), {1.0f, 1.0f, 1.0f}};
    const auto& l = kLooks[playable - 2];
    return {{l.primary, l.secondary, l.detail}, l.build};
}

SceneObject& buildPlayableModels(World& w, SceneObject& hero) {
    SceneObject& models = w.createObject(ObjectNames::PlayerModels, &hero.transform());
    models.setLayer(hero.layer());
    SceneObject* starter = nullptr;
    for (int n = 1; n <= InGamePlayablesDisplay::kPlayables; ++n) {
        SceneObject& model = w.createObject(modelName(n), &models.transform());
        model.setLayer(hero.layer());
        const PlayableLook look = playableLook(n);
        model.transform().setLocalScale(look.build);
        const Humanoid figure = buildHumanoid(w, model, look.colours, hero.layer());
        if (SceneObject* chest = figure.bone(Bones::Spine2))
            chest->addComponentWith<InGameSuitDisplay>(
                [](InGameSuitDisplay& s) { s.playerSuitTextures = suitTextures(); });
        model.addComponentWith<PlayerModel>([&](PlayerModel& m) {
            m.playerController = &hero;
            m.Model_Avatar = modelAvatar(n);
        });
        // The starter also supplies the returned reference, so the count of playables must be at
        // least 1.
        if (n == 1) {
            // The hero's animator starts out with the starter's avatar: no need to empty it first.
            model.getComponent<PlayerModel>()->Avatar_Time = 0.0f;
            starter = &model;
            continue;
        }
        // The figures share their bone names, so renaming the others' hips leaves the starter's as
        // the only ones among the models called Bones::Hips.
        if (SceneObject* hips = figure.bone(Bones::Hips)) hips->setName(Bones::HipsInactive);
        model.setActive(false);
    }
    // The playable display picks the model; the parent's own pick stays out of its way.
    models.addComponent<WhichPlayerModel>();
    return *starter;
}

void wirePlayables(SceneObject& hero, InGamePlayablesDisplay& display) {
    const Transform* models = hero.transform().find(ObjectNames::PlayerModels);
    if (!models) return;
    // Both lists get an entry per playable, null where a model or its component is missing, so
    // element n - 1 stays playable n in each. They are appended to, so the display should come in
    // with empty lists.
    for (int n = 1; n <= InGamePlayablesDisplay::kPlayables; ++n) {
        Transform* model = models->find(modelName(n));
        display.playableModels.push_back(model ? &model->object() : nullptr);
        auto* m = model ? model->object().getComponent<PlayerModel>() : nullptr;
        display.playableAvatars.push_back(m ? m->Model_Avatar : nullptr);
    }
    // Element 0 is the starter, the one model the build leaves switched on.
    if (!display.playableModels.empty()) display.currentPlayableModel = display.playableModels.front();
}

}  // namespace ch
