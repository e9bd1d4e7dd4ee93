#pragma once

namespace ch {

/// Names the side missions, their content and the game scene's displays agree on. The banners' clip
/// players ("Mission_Message_UI", "MissionComplete_Message_UI", "Respect_Bar_UI") stand in
/// SceneFlowNames.h with the pause owner that hides them.
namespace MissionObjects {
/// The parent of the mission spots, with `ManageSideMissions`.
inline constexpr const char* ManageSideMissions = "Manage_SideMissions";
/// Texts of the two banners.
inline constexpr const char* MissionMessageText = "MissionMessage";
inline constexpr const char* MissionCompleteMessageText = "MissionCompleteMessage";
/// The coins popup: a text with its clip player.
inline constexpr const char* CoinsAdd = "CoinsAdd_UI";
inline constexpr const char* SuccessSound = "SuccessSound";
/// The mission music's source, with `MusicVolumeApply`.
inline constexpr const char* MissionMusic = "Music_Mission";
/// A spot's countdown panel and its text.
inline constexpr const char* BoundaryCanvas = "Canvas_Boundary";
inline constexpr const char* BoundaryText = "BoundaryMessage";
}  // namespace MissionObjects

namespace MissionClips {
inline constexpr const char* MissionMessage = "Mission_Message";
inline constexpr const char* MissionCompleteMessage = "MissionComplete_Message";
inline constexpr const char* DisplayRespect = "DisplayRespect";
inline constexpr const char* PerfectDisplay = "Perfect_Display";
/// The civilian's animator bool once the mission is won.
inline constexpr const char* Cheer = "Cheer";
}  // namespace MissionClips

/// Texts the player sees.
namespace MissionTexts {
inline constexpr const char* DefaultTitle = "Stop the bad guys";
inline constexpr const char* DefaultComplete = "You stopped the violence";
inline constexpr const char* Failed = "Mission Failed";
inline constexpr const char* BoundaryBefore = "You have ";
inline constexpr const char* BoundaryAfter = " seconds to get back to your mission.";
inline constexpr const char* CoinsBefore = "+ ";
}  // namespace MissionTexts

/// Templates of the missions' family in the template library.
namespace MissionTemplates {
/// A fight with five criminals, a frightened civilian and street props.
inline constexpr const char* ThugFight = "Mission_ThugFight";
inline constexpr const char* Civilian = "Mission_Civilian";
inline constexpr const char* Crate = "Mission_Crate";
inline constexpr const char* Barrel = "Mission_Barrel";
}  // namespace MissionTemplates

}  // namespace ch
