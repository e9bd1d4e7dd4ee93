#include "content/GameScene.h"

#include "content/CameraContent.h"
#include "content/City.h"
#include "content/ClimbingCourse.h"
#include "content/ClimbingGrounds.h"
#include "content/FallGrounds.h"
#include "content/GameHud.h"
#include "content/HeroRig.h"
#include "content/PowerGrounds.h"
#include "content/RideGrounds.h"
#include "content/world/CriminalTemplates.h"
#include "content/world/MissionContent.h"
#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "platform/core/World.h"
#include "platform/present/Light.h"
#include "platform/present/Presentation.h"

namespace ch {

const CityLayout& gameCityLayout() {
    static const CityLayout layout;
    return layout;
}

void buildGameScene(World& world) {
    const CityLayout& city = gameCityLayout();
    // Started straight into the game the state has no survivor from an earlier scene yet; when it
    // has one this copy removes itself on its first frame.
    world.createObject(ObjectNames::GameState).addComponent<GameManager>();

    auto& render = world.presentation().renderSettings;
    render.fog = true;
    render.fogColor = {0.7f, 0.76f, 0.82f};
    render.fogDensity = 0.004f;
    render.ambientLight = {0.35f, 0.37f, 0.42f};

    SceneObject& sun = world.createObject("Sun");
    sun.transform().setRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun.addComponent<Light>();

    buildCity(world, city);
    buildClimbingGrounds(world, city);
    buildClimbingCourse(world, city);
    buildRideGrounds(world, city);
    buildPowerGrounds(world, city);
    buildFallGrounds(world, city);
    // On the crossing in the middle of the city, facing up a street along +z.
    const Vector3 start = city.crossing(city.blocksX / 2, city.blocksZ / 2);
    HeroRig hero = buildHeroRig(world, start + Vector3{0.0f, 0.05f, 0.0f});
    buildGameHud(world, *hero.root);
    fitGameCamera(world, hero);
    // A criminal at the side of the street ahead, within the camera's lock-on reach of the start.
    buildLockOnDummy(world, start + Vector3{-4.0f, 0.0f, 3.5f});
    // Criminals to fight, up the street from the start.
    placeStreetCriminals(world, start, *hero.root);
    buildSideMissions(world, city, *hero.root);
}

}  // namespace ch
