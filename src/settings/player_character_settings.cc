/*
 * Answers questions about the hero from the stored balance: speeds, weapons, abilities, damage
 * text and colours, level rewards and revive rules. PlayerCharacterSettings searches its own
 * lists, mostly through FirstMatch, and turns a miss into null, an empty result or a fixed
 * fallback. The GameSettings methods at the end fetch that section and forward to it. The
 * descriptor getter there also reads the farm settings and the hero's current state to decide
 * whether the hero is slowed.
 */
#include "settings/player_character_settings.h"

#include <algorithm>

#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "settings/farm_settings.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/rarity_boost.h"
#include "settings/resource_extensions.h"
#include "settings/save_queries.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// The enum's number is the position in the list, so inserting an area in the middle of
// BattleAreaType shifts the rules behind it. A list of two entries answers areas 0 and 1, while
// area 2 takes the fallback. The cast turns the proxy that vector<bool> yields into a real bool.
// Value is deduced from both arguments, so the list's element and the fallback must have the same
// type.
template <class Value>
Value AtArea(const std::vector<Value>& list, BattleAreaType area, Value fallback) {
    const auto index = static_cast<std::size_t>(area);
    return index < list.size() ? static_cast<Value>(list[index]) : fallback;
}

}  // namespace

float PlayerCharacterDescriptor::GetPlayerSpeed(bool isBattleZone, bool isArena) const {
    return *SpeedField(*this, isBattleZone, isArena);
}

void PlayerCharacterDescriptor::SetPlayerSpeed(float speed, bool isBattleZone, bool isArena) {
    *SpeedField(*this, isBattleZone, isArena) = speed;
}

PlayerCharacterDescriptor PlayerCharacterDescriptor::GetReducedValues(int percent) const {
    PlayerCharacterDescriptor reduced;
    // With a speed of 5 and 20 percent this is 5 - 5 / 100 * 20 = 4; a pet speed of 10 becomes 8.
    reduced._playerSpeed = _playerSpeed - _playerSpeed / 100 * static_cast<float>(percent);
    reduced._petSpeed = _petSpeed - _petSpeed / 100 * static_cast<float>(percent);
    return reduced;
}

std::string AbilityAttackDescriptor::GetDamageString(
    const std::vector<GameSettings::RarityBoost>& stats) const {
    // Additions and multipliers are gathered separately and combined once, so multipliers add up
    // instead of compounding. Damage 4 with boosts (+2, x1.5) and (+0, x1.25) gives 6 and 1 + 0.5
    // + 0.25 = 1.75, hence 10.5.
    float damage = _damage;
    float factor = 1;
    for (const GameSettings::RarityBoost& stat : stats) {
        if (stat.Boost().Stat() == StatType::AbilityAttackPowerBonus) {
            damage += stat.Boost().ValueToAdd();
            factor += stat.Boost().ValueToMul() - 1;
        }
    }
    const float value = factor * damage;
    return _isDamagePerSecond ? GameSettings::Boost::FormatPerSecondValue(value)
                              : Runtime::Format("{0}", value);
}

const WeaponDescriptor* PlayerCharacterSettings::GetWeaponDescriptor(std::string_view id) const {
    return FirstMatch(_weaponDescriptors, [id](const auto& weapon) { return weapon.Id() == id; });
}

float PlayerCharacterSettings::GetWeaponAttackAngle(CharacterAction action) const {
    const auto* descriptor = FirstMatch(
        _weaponActionDescriptors, [action](const auto& entry) { return entry.Action() == action; });
    // An entry whose angle was never set still counts as found and answers 0, its member default,
    // not 45.
    return descriptor == nullptr ? 45 : descriptor->AttackAngle();
}

const AbilityAttackDescriptor*
PlayerCharacterSettings::GetAbilityDescriptor(AbilityAttackType type) const {
    return FirstMatch(_abilityAttackDescriptors,
                      [type](const auto& ability) { return ability.Type() == type; });
}

std::optional<SpriteReference>
PlayerCharacterSettings::GetAbilityIcon(AbilityAttackType type) const {
    if (_abitityAtackSpriteAtlas.empty()) {
        return std::nullopt;
    }
    // The enumerator's name doubles as the sprite's name: AcidRing in an atlas named Abilities
    // gives Abilities/AcidRing. Renaming an enumerator therefore changes the sprite that is looked
    // for.
    return SpriteReference(_abitityAtackSpriteAtlas + "/" + Runtime::EnumName(type));
}

std::optional<Engine::Color> PlayerCharacterSettings::GetDamageColor(DamageType type) const {
    const auto* descriptor = FirstMatch(
        _damageTypeDescriptors, [type](const auto& entry) { return entry.DamageType() == type; });
    if (descriptor == nullptr) {
        return std::nullopt;
    }
    return descriptor->Color();
}

std::vector<ResourceType>
PlayerCharacterSettings::GetBackpackFilterResources(BackpackFilterType type) const {
    const auto* filter =
        FirstMatch(_backpackFilters, [type](const auto& entry) { return entry.Type() == type; });
    if (filter == nullptr || !filter->Resources()) {
        return {};
    }
    return *filter->Resources();
}

PlayerCharacterDescriptor PlayerCharacterSettings::GetPlayerCharacterDescriptor(
    bool allowHoldingAnimalsModifySpeed, int holdingAnimalSpeedReductionPercent) const {
    // A fresh copy on every call, as the hero expects: its roll and collection values are the
    // defaults, not the authored ones.
    if (allowHoldingAnimalsModifySpeed) {
        return _playerCharacterDescriptor.GetReducedValues(holdingAnimalSpeedReductionPercent);
    }
    return _playerCharacterDescriptor;
}

std::vector<ResourcePrice> PlayerCharacterSettings::GetLevelUpRewards(int level) const {
    // For an empty list max_element below would return end(), which must not be dereferenced.
    if (_levelUpRewards.empty()) {
        return {};
    }
    // The scan follows list order, not the nearest level, so the entries need to ascend. With
    // levels 5, 10 and 20, level 7 takes the entry for 10, and level 25 falls to the branch below
    // and takes the one for 20.
    const LevelUpRewards* chosen =
        FirstMatch(_levelUpRewards, [level](const auto& entry) { return entry.Level() >= level; });
    if (chosen == nullptr) {
        chosen =
            &*std::max_element(_levelUpRewards.begin(), _levelUpRewards.end(),
                               [](const auto& a, const auto& b) { return a.Level() < b.Level(); });
    }
    // A copy, because the runes drawn below belong to this call and must not pile up in the stored
    // entry.
    std::vector<ResourcePrice> rewards = chosen->Rewards();
    for (const auto& [rune, count] : ResourceExtensions::GetRandomRunesSet(chosen->Runes())) {
        if (count != 0) {
            rewards.emplace_back(rune, count);
        }
    }
    return rewards;
}

bool PlayerCharacterSettings::IsReviveAllowed(BattleAreaType area) const {
    return AtArea(_allowRevive, area, true);
}

bool PlayerCharacterSettings::IsReviveAdsButtonEnabled(BattleAreaType area) const {
    return AtArea(_reviveAdsButtonEnabled, area, true);
}

float PlayerCharacterSettings::GetReviveTimer(BattleAreaType area) const {
    return AtArea(_reviveTimer, area, 5.0f);
}

bool PlayerCharacterSettings::IsReviveResourceButtonEnabled(BattleAreaType area) const {
    return AtArea(_reviveResourceButtonEnabled, area, true);
}

ResourceSet PlayerCharacterSettings::GetReviveResourceButtonPrice(BattleAreaType area) const {
    return AtArea(_reviveResourceButtonPrice, area, ResourceSet::Create(ResourceType::Money, 2500));
}

void PlayerCharacterSettings::CollectDataProblems(std::vector<std::string>& problems) const {
    // An empty text from Problem() means there is nothing to report. The path in front tells the
    // reader which table the text is about.
    if (std::string problem = _levelBoostSet.Problem(); !problem.empty()) {
        problems.push_back("_playerCharacterSettings._levelBoostSet: " + problem);
    }
}

}  // namespace Game

namespace Game {

const LevelBoostSet& GameSettings::PlayerLevelBoostSet() const {
    return GetPlayerCharacterSettings().LevelBoostSet();
}

int GameSettings::GetPlayerLevelForXP(int xp) const {
    return GetPlayerCharacterSettings().GetPlayerLevelForXP(xp);
}

int GameSettings::GetXPForPlayerLevel(int playerLevel) const {
    return GetPlayerCharacterSettings().GetXPForPlayerLevel(playerLevel);
}

PlayerCharacterDescriptor GameSettings::GetPlayerCharacterDescriptor() const {
    const FarmSettings& farms = Section(_farmSettings, "_farmSettings");
    // && stops at false, so the hero's state is queried only when the farm settings allow the
    // slowdown. Without a slowdown the percentage passed below is not used.
    const bool slowed =
        farms.AllowHoldingAnimalsModifySpeed() && IHeroStateQuery::Current().IsHoldingAnimal();
    return GetPlayerCharacterSettings().GetPlayerCharacterDescriptor(
        slowed, farms.HoldingAnimalSpeedReductionPercent());
}

std::vector<ResourcePrice> GameSettings::GetLevelUpRewards(int level) const {
    return GetPlayerCharacterSettings().GetLevelUpRewards(level);
}

bool GameSettings::IsReviveAllowed(BattleAreaType area) const {
    return GetPlayerCharacterSettings().IsReviveAllowed(area);
}

float GameSettings::GetReviveTimer(BattleAreaType area) const {
    return GetPlayerCharacterSettings().GetReviveTimer(area);
}

// Pairs with RUNTIME_RECORD_CONVERSIONS_ELSEWHERE in the header; the two must name the same type.
RUNTIME_RECORD_CONVERSIONS(PlayerCharacterSettings)

}  // namespace Game
