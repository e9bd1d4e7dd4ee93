#pragma once

namespace ch {

class World;

/// The first-launch privacy screen: its start button loads "Intro".
void buildPolicyInfoScene(World& world);
/// The channel-subscribe offer: either button loads "MainMenu" 0.3 s later.
void buildIntroScene(World& world);
/// The main menu with its play button; entered frozen after a death or the pause menu's way out, so
/// it carries `FixTime`.
void buildMainMenuScene(World& world);

}  // namespace ch
