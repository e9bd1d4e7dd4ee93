/*
 * Shared helpers that find scene objects by name and act on them only if the object and the needed
 * component exist. The spawn logic in `Respawning::run` builds on the others: it draws with
 * `randomIndex`, turns with `face` and reads the list through `templateAt`. Its state lives in the
 * caller's variables, which must persist between frames.
 */
#include "world/MissionScene.h"

#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "hero/DynamicCamera.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"
#include "platform/ui/UIText.h"

namespace ch::MissionScene {

void show(const Ref<SceneObject>& object, bool on) {
    // `setActive` is called only on a real change, so callers may repeat this each frame.
    if (SceneObject* o = object.get(); o && o->activeSelf() != on) o->setActive(on);
}

void setText(World& world, std::string_view object, std::string text) {
    if (SceneObject* o = world.find(object))
        if (UIText* t = o->getComponent<UIText>()) t->text = std::move(text);
}

void playClip(World& world, std::string_view object, std::string_view clip) {
    if (SceneObject* o = world.find(object))
        if (ClipPlayer* p = o->getComponent<ClipPlayer>()) p->play(clip);
}

void playSound(World& world, std::string_view object) {
    if (SceneObject* o = world.find(object))
        if (AudioSource* a = o->getComponent<AudioSource>()) a->play();
}

void stopSound(World& world, std::string_view object) {
    if (SceneObject* o = world.find(object))
        if (AudioSource* a = o->getComponent<AudioSource>()) a->stop();
}

// The result lets a caller store it as its "done" flag and retry while it is false.
bool setFightCam(World& world, bool on) {
    SceneObject* camera = world.find(ObjectNames::HeroCamera);
    DynamicCamera* look = camera ? camera->getComponent<DynamicCamera>() : nullptr;
    if (!look) return false;
    look->fightCam = on;
    return true;
}

GameManager* gameState(World& world) {
    SceneObject* o = world.find(ObjectNames::GameManager);
    return o ? o->getComponent<GameManager>() : nullptr;
}

int randomIndex(World& world, size_t count) {
    if (count == 0) return -1;
    // The upper bound is the last index, so three entries draw from 0 to 2.
    return world.random().range(0, static_cast<int>(count) - 1);
}

const SceneObject* templateAt(const TemplateList& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

void face(Transform& at, const SceneObject* hero, bool yawOnly) {
    if (!hero) return;
    Vector3 to = hero->transform().position() - at.position();
    if (yawOnly) to.y = 0.0f;
    // A zero vector has no direction. With `yawOnly`, a hero straight above gives (0, 0, 0) and
    // the rotation stays.
    if (to.isFinite() && to.magnitude() > 1e-4f) at.setRotation(Quaternion::LookRotation(to));
}

SceneObject* Respawning::run(World& world, Transform& at, const TemplateList& list, int& index, bool& drawn,
                             Ref<SceneObject>& clone, bool& spawned, bool heroAway, bool faceHero,
                             Ref<SceneObject>& hero) {
    // `drawn` and `index` are left alone here, which is why the same kind returns with the hero.
    if (heroAway) {
        if (SceneObject* c = clone.get()) world.remove(*c);
        clone = nullptr;
        spawned = false;
        return nullptr;
    }
    if (!spawned) {
        if (!drawn) {
            index = randomIndex(world, list.size());
            drawn = true;
        }
        if (!hero) hero = world.find(ObjectNames::Hero);
        // Must precede the spawn, since the copy takes its rotation from `at`.
        if (faceHero) face(at, hero.get(), true);
        // An empty list or entry spawns nothing.
        if (const SceneObject* t = templateAt(list, index))
            clone = &world.spawn(*t, at.position(), at.rotation());
        // Set even when nothing was spawned, so the attempt is not repeated each frame. A copy
        // removed elsewhere is likewise not replaced until the hero has been away and come back.
        spawned = true;
    }
    return clone.get();
}

}  // namespace ch::MissionScene
