#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace ch {

struct CityLayout;
class SceneObject;
class World;

/// The side missions' template family: the thug fight (five criminal spawn points, a frightened
/// civilian and two street props around its spot), the civilian and the props.
void buildThugFightMission(World& world, SceneObject& root);
void buildMissionCivilian(World& world, SceneObject& root);
void buildMissionCrate(World& world, SceneObject& root);
void buildMissionBarrel(World& world, SceneObject& root);

/// Where the game scene's mission spots stand: halfway along streets that run along x, away from the
/// hero's start and its practice grounds.
std::vector<Vector3> missionSpots(const CityLayout& city);

/// One mission spot under `manager` (on "Manage_SideMissions") offering `missions`: its entry
/// trigger, alert, return marker, minimap icon and countdown panel.
SceneObject& buildMissionSpot(World& world, SceneObject& manager, Vector3 at, SceneObject& hero,
                              const std::vector<SceneObject*>& missions);

/// The hero's mission flag, the fight view's component on the hero camera, and the displays and
/// sounds the missions play by name. After the game's displays.
void buildMissionDisplays(World& world, SceneObject& hero);

/// Everything of the side missions in the game scene: the mission displays and "Manage_SideMissions"
/// with a spot at each of `missionSpots`. After the game's displays.
void buildSideMissions(World& world, const CityLayout& city, SceneObject& hero);

}  // namespace ch
