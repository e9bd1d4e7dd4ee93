#pragma once

#include <string>

namespace ch {

/// Objects of the game scene's head-up displays.
namespace HudObjects {
inline constexpr const char* HealthBar = "HealthBar";
inline constexpr const char* StaminaBar = "StaminaBar";
inline constexpr const char* JumpBar = "JumpStaminaBar";
inline constexpr const char* RespectBar = "RespectBarSlider";
inline constexpr const char* RespectText = "RespectText";
inline constexpr const char* PoliceMessage = "PoliceMessage";
inline constexpr const char* CoinsText = "CoinsText";
inline constexpr const char* CoinIcon = "CoinIcon";
inline constexpr const char* BossHealthBar = "BossHealthBar";
inline constexpr const char* BossName = "BossName";
inline constexpr const char* BossHealthFill = "BossHealthFill";
inline constexpr const char* TimerLabel = "TimerLabel";
inline constexpr const char* Waypoint = "Waypoint";
inline constexpr const char* WaypointMarker = "WaypointMarker";
inline constexpr const char* WaypointMeter = "WaypointMeter";
inline constexpr const char* WebShootEnabled = "WebShootButton_Enabled";
inline constexpr const char* WebShootDisabled = "WebShootButton_Disabled";
inline constexpr const char* FlyButton = "FlyButton";
inline constexpr const char* FlyIcon = "FlyIcon";
inline constexpr const char* UnFlyIcon = "UnFlyIcon";
inline constexpr const char* ActionButtons = "ActionButtons";
inline constexpr const char* DirectionPad = "DSPad";
}  // namespace HudObjects

/// Objects of the main menu's coin shop.
namespace ShopObjects {
/// Sound objects the shop plays by name.
inline constexpr const char* BuySound = "BuySound";
inline constexpr const char* WearSound = "WearSound";
inline constexpr const char* ShopButton = "Button_Shop";
/// The card strip, with `DragDetection` and its `CardSlider`.
inline constexpr const char* ShopCanvas = "Canvas_Shop";
inline constexpr const char* CardStrip = "CardStrip";
inline constexpr const char* SuperPowersCanvas = "Canvas_SuperPowers";
inline constexpr const char* ShopBackButton = "Button_ShopBack";
/// The coin screen's way back to the strip.
inline constexpr const char* CurrencyBackButton = "Button_CurrencyBack";
inline constexpr const char* SuitViewer = "SuitViewer";
inline constexpr const char* SuitPreview = "SuitPreview";
/// Item kinds in the per-item names.
inline constexpr const char* ItemSuit = "Suit";
inline constexpr const char* ItemPower = "Power";
inline constexpr const char* ItemPlayable = "Playable";
/// Per item, "<part>_<kind>_<n>": its card, its canvas with the buy and wear buttons, the close button
/// back to the strip, the wearing label and power 2's free button.
inline constexpr const char* Card = "Card";
inline constexpr const char* ItemCanvas = "Canvas";
inline constexpr const char* BuyButton = "Button_Buy";
inline constexpr const char* WearButton = "Button_Wear";
inline constexpr const char* WearingLabel = "WearingLabel";
inline constexpr const char* CloseButton = "Button_Close";
inline constexpr const char* FreeButton = "Button_Free";
inline constexpr const char* EnableButton = "Button_Enable";
inline constexpr const char* DisableButton = "Button_Disable";
inline std::string itemPart(const char* part, const char* kind, int n) {
    return std::string(part) + "_" + kind + "_" + std::to_string(n);
}
}  // namespace ShopObjects

}  // namespace ch
