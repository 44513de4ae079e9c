#pragma once

namespace Voral::Ads {

// The names of the offers the game pays for with an advertisement, one per call site. The facade
// and the SDK bridge do not read them; they name the offer where it is made.
namespace Placements {

// Rewarded videos through AdvertManager::ShowRewardAd.
inline constexpr const char* kUnlockSkinAds = "unlock_skin_ads";
inline constexpr const char* kCallBuildingUnlock = "call_building_unlock";
inline constexpr const char* kCallBuildingUpgrade = "call_building_upgrade";
inline constexpr const char* kReinforcementOnStart = "reinforcement_on_start";
inline constexpr const char* kMoreMoneyOnEndStage = "more_money_on_end_stage";
// The end-of-stage deals' placement names.
inline constexpr const char* kCallDpUpgrade = "call_dp_upgrade";
inline constexpr const char* kCallHpUpgrade = "call_hp_upgrade";
inline constexpr const char* kCallMoreUnit = "call_more_unit";
inline constexpr const char* kRevivePlayerByAd = "revive_player_by_ad";
inline constexpr const char* kBonusLevelX3Money = "bonus_level_x3_money";
// Rewarded videos through EasyADS::CallReward.
inline constexpr const char* kBaseBuildFightBonus = "base_build_fight_bonus";
inline constexpr const char* kRotaryMfzs = "rotary_mfzs";
inline constexpr const char* kSignMfzs = "sign_mfzs";
inline constexpr const char* kOutMfzs = "out_mfzs";
inline constexpr const char* kUpgradeDjMfzs = "upgrade_dj_mfzs";
// Interstitial through EasyADS::CallInterstitial.
inline constexpr const char* kBaseBuildFightSimple = "base_build_fight_simple";
// The bonus level's own wrapper, EasyADSDirect.
inline constexpr const char* kBonusUpgradeReward = "bonus_upgrade_reward";
inline constexpr const char* kBonusLevelEnd = "bonus_level_end";

}  // namespace Placements

}  // namespace Voral::Ads
