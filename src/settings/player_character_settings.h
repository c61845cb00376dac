/*
 * Holds the hero's balance as plain records whose private members carry defaults and whose static
 * Fields() pairs data names with those members for the record runtime. PlayerCharacterSettings
 * owns the records, mostly in lists, and offers both the raw lists and lookups that deal with
 * missing entries. Lookups by kind or id take the first match in list order, so the order of the
 * data matters and a later duplicate stays hidden. Lasting changes to the hero's own values go
 * through EditPlayerCharacterDescriptor, since GetPlayerCharacterDescriptor hands out a copy.
 */
#pragma once

// The hero's balance (an asset of its own): movement and roll values, weapons and the attack
// angle of each action, special abilities, the colours of damage kinds, the backpack's filter
// tabs, the rewards of each player level, the revive rules per battle area, the death penalty in
// caves and the hero's level table.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_price.h"
#include "resources/resource_set.h"
#include "settings/combat_descriptors.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/level_boost_set.h"
#include "settings/player_character_types.h"
#include "settings/sprite_reference.h"

namespace Game {

// The hero's movement and roll values. It is copied freely: setters called on a copy from
// GetPlayerCharacterDescriptor affect that copy alone, not the settings.
class PlayerCharacterDescriptor {
public:
    float CriticalValue() const { return _criticalValue; }

    float ResourceCollectInterval() const { return _resourceCollectInterval; }

    // Independent of the zone speeds: SetPlayerSpeed leaves it alone and no setter here writes it,
    // so it still gives the loaded value after the current speed was changed.
    float PlayerDefaultSpeed() const { return _playerDefaultSpeed; }

    float PetSpeed() const { return _petSpeed; }

    bool UseRoll() const { return _useRoll; }

    float RollTime() const { return _rollTime; }

    float AttackDelaAfterRoll() const { return _attackDelaAfterRoll; }

    float RollSpeed() const { return _rollSpeed; }

    float RollSwipeTime() const { return _rollSwipeTime; }

    float RollSwipeSize() const { return _rollSwipeSize; }

    bool AllowWalking() const { return _allowWalking; }

    // The island speed outside battle zones; in one, the arena or the cave speed.
    float GetPlayerSpeed(bool isBattleZone, bool isArena) const;

    // Writes the speed that GetPlayerSpeed reads for the same arguments.
    void SetPlayerSpeed(float speed, bool isBattleZone, bool isArena);

    // There is one pet speed for all zones here, unlike the hero's three. A value written on the
    // stored descriptor is also the base for GetReducedValues: 12 reduced by 25 percent gives 9.
    void SetPetSpeed(float value) { _petSpeed = value; }

    void SetRollTime(float value) { _rollTime = value; }

    void SetRollSpeed(float value) { _rollSpeed = value; }

    void SetRollSwipeTime(float value) { _rollSwipeTime = value; }

    void SetRollSwipeSize(float value) { _rollSwipeSize = value; }

    // GetReducedValues starts from a new descriptor, so a flag set here is false again in a
    // reduced copy.
    void SetAllowWalking(bool value) { _allowWalking = value; }

    // A new descriptor with every default value but the island and pet speeds, which are this
    // descriptor's reduced by `percent` percent.
    PlayerCharacterDescriptor GetReducedValues(int percent) const;

    // The field table of the record: a data name, the member it fills and its flags. It has to be
    // a member to name private members, and as a template it is instantiated where it is used,
    // after the class is complete. The names are the keys of the data, so their spelling, odd as
    // in _attackDelaAfterRoll, must stay in step with the data and not merely with the C++
    // members.
    template <class Self = PlayerCharacterDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        // A new member takes part in loading only once it is listed here; _allowWalking is absent
        // because it is not data.
        return std::tuple{
            Field("_criticalValue", &Self::_criticalValue, kAuthored),
            Field("_resourceCollectInterval", &Self::_resourceCollectInterval, kAuthored),
            Field("_playerDefaultSpeed", &Self::_playerDefaultSpeed, kAuthored),
            Field("_playerSpeed", &Self::_playerSpeed, kAuthored),
            Field("_playerInCaveSpeed", &Self::_playerInCaveSpeed, kAuthored),
            Field("_playerInArenaSpeed", &Self::_playerInArenaSpeed, kAuthored),
            Field("_petSpeed", &Self::_petSpeed, kAuthored),
            Field("_useRoll", &Self::_useRoll, kAuthored),
            Field("_rollTime", &Self::_rollTime, kAuthored),
            Field("_attackDelaAfterRoll", &Self::_attackDelaAfterRoll, kAuthored),
            Field("_rollSpeed", &Self::_rollSpeed, kAuthored),
            Field("_rollSwipeTime", &Self::_rollSwipeTime, kAuthored),
            Field("_rollSwipeSize", &Self::_rollSwipeSize, kAuthored),
        };
    }

private:
    // The speed member that GetPlayerSpeed reads and SetPlayerSpeed writes.
    template <class Self>
    static auto* SpeedField(Self& descriptor, bool isBattleZone, bool isArena) {
        // isArena counts only inside a battle zone, so (false, true) still picks the island speed.
        // Self is deduced as const or not, which gives the getter a pointer to const and the
        // setter a writable one from the same choice; a zone added here reaches both.
        if (!isBattleZone) {
            return &descriptor._playerSpeed;
        }
        return isArena ? &descriptor._playerInArenaSpeed : &descriptor._playerInCaveSpeed;
    }

    // These defaults matter in play as well as for absent data: a reduced copy takes all but the
    // island and pet speeds from here. With an authored _rollSpeed of 14, a hero slowed by a
    // carried animal rolls at 10, so changing an initializer changes the slowed hero too.
    float _criticalValue = 3;
    float _resourceCollectInterval = 0.6f;
    float _playerDefaultSpeed = 5;
    float _playerSpeed = 5;
    // A reduced copy has 5 here and in the arena speed whatever the percentage, because the
    // reduction reaches only _playerSpeed and _petSpeed.
    float _playerInCaveSpeed = 5;
    float _playerInArenaSpeed = 5;
    float _petSpeed = 10;
    bool _useRoll = true;
    float _rollTime = 0.5f;
    float _attackDelaAfterRoll = 0.5f;
    float _rollSpeed = 10;
    float _rollSwipeTime = 0.5f;
    float _rollSwipeSize = 0.5f;
    // Run time only.
    bool _allowWalking = false;
};

// One weapon of the balance, found by its id through GetWeaponDescriptor. Nothing here enforces
// unique ids; of two weapons with the same id, the lookup returns the earlier one.
class WeaponDescriptor {
public:
    const std::string& Id() const { return _id; }

    // Taken by value and moved into place, so a caller that passes a temporary pays for no second
    // string copy. Changing the id changes what GetWeaponDescriptor finds the weapon under.
    void SetID(std::string id) { _id = std::move(id); }

    float AttackRadius() const { return _attackRadius; }

    float StartAttackTime() const { return _startAttackTime; }

    float AttackPeriod() const { return _attackPeriod; }

    const Game::ProjectileDescriptor& ProjectileDescriptor() const { return _projectileDescriptor; }

    // The method bears the name of its type and hides it inside the class, so the enum has to be
    // written with Game:: here and at the member below. The same holds for the projectile
    // descriptor and the weapon type.
    Game::AbilityAttackType AbilityAttackType() const { return _abilityAttackType; }

    Game::WeaponType WeaponType() const { return _weaponType; }

    template <class Self = WeaponDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_attackRadius", &Self::_attackRadius, kAuthored),
                          Field("_startAttackTime", &Self::_startAttackTime, kAuthored),
                          Field("_attackPeriod", &Self::_attackPeriod, kAuthored),
                          Field("_projectileDescriptor", &Self::_projectileDescriptor, kAuthored),
                          Field("_abilityAttackType", &Self::_abilityAttackType, kAuthored),
                          Field("_weaponType", &Self::_weaponType, kAuthored)};
    }

private:
    std::string _id;
    float _attackRadius = 1.5f;
    float _startAttackTime = 0.3f;
    float _attackPeriod = 1;
    Game::ProjectileDescriptor _projectileDescriptor;
    Game::AbilityAttackType _abilityAttackType = Game::AbilityAttackType::None;
    Game::WeaponType _weaponType = Game::WeaponType::Default;
};

// Ties a character action to an attack angle. GetWeaponAttackAngle reads the list of these, so an
// angle depends on the action and not on the weapon.
class WeaponActionDescriptor {
public:
    CharacterAction Action() const { return _action; }

    float AttackAngle() const { return _attackAngle; }

    template <class Self = WeaponActionDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_action", &Self::_action, kAuthored),
                          Field("_attackAngle", &Self::_attackAngle, kAuthored)};
    }

private:
    CharacterAction _action = CharacterAction::Empty;
    // Differs from the 45 that GetWeaponAttackAngle answers for an action without an entry: adding
    // an entry and leaving out its angle moves the answer from 45 to 0.
    float _attackAngle = 0;
};

// The values of one special ability, looked up by type. Its damage is available as the stored
// number and as a text with boosts worked in; the boosts are passed in by the caller and never
// stored here.
class AbilityAttackDescriptor {
public:
    AbilityAttackType Type() const { return _type; }

    float ChargeSpeed() const { return _chargeSpeed; }

    float Radius() const { return _radius; }

    float Time() const { return _time; }

    bool IsDamagePerSecond() const { return _isDamagePerSecond; }

    int Count() const { return _count; }

    const DebufDescriptor& Debuf() const { return _debuf; }

    // The stored damage without boosts. It is per second when IsDamagePerSecond() is true, so read
    // the two together.
    float GetDamage() const { return _damage; }

    // The damage shown for the ability: each ability-attack-power boost of `stats` adds its
    // additive part to the damage and its multiplier part above 1 to the factor (from 1); the
    // product as a per-second text for damage per second, else as a plain number.
    std::string GetDamageString(const std::vector<SettingsRecords::RarityBoost>& stats) const;

    template <class Self = AbilityAttackDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_chargeSpeed", &Self::_chargeSpeed, kAuthored),
                          Field("_radius", &Self::_radius, kAuthored),
                          Field("_time", &Self::_time, kAuthored),
                          Field("_damage", &Self::_damage, kAuthored),
                          Field("_isDamagePerSecond", &Self::_isDamagePerSecond, kAuthored),
                          Field("_count", &Self::_count, kAuthored),
                          Field("_debuf", &Self::_debuf, kAuthored)};
    }

private:
    // Not a neutral value: an entry without a type answers for AcidRing, and if it comes first in
    // the list it hides the real AcidRing entry.
    AbilityAttackType _type = AbilityAttackType::AcidRing;
    float _chargeSpeed = 1;
    float _radius = 10;
    float _time = 4;
    float _damage = 4;
    bool _isDamagePerSecond = false;
    int _count = 1;
    DebufDescriptor _debuf;
};

// Gives a damage kind its display colour. GetDamageColor returns the colour of the first entry for
// a kind and nullopt when there is none, so a missing entry can be told from a white one.
class DamageTypeDescriptor {
public:
    Game::DamageType DamageType() const { return _damageType; }

    // The colour is stored in the Color32 form that the data uses and converted on each call, so
    // no second copy has to be kept in step.
    Engine::Color Color() const { return Engine::Color::From(_color); }

    template <class Self = DamageTypeDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_damageType", &Self::_damageType, kAuthored),
                          Field("_color", &Self::_color, kAuthored)};
    }

private:
    Game::DamageType _damageType = Game::DamageType::Default;
    // All four channels at 255 make opaque white, the colour of an entry that names none.
    Engine::Color32 _color{255, 255, 255, 255};
};

// One filter tab of the backpack with the resources it shows.
class BackpackFilterDescriptor {
public:
    BackpackFilterType Type() const { return _type; }

    // Can be empty as an optional, which is not the same as holding an empty list, so test it
    // before dereferencing. GetBackpackFilterResources makes that test and answers an empty vector
    // in both cases.
    const std::optional<std::vector<ResourceType>>& Resources() const { return _resources; }

    template <class Self = BackpackFilterDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_resources", &Self::_resources, kAuthored)};
    }

private:
    BackpackFilterType _type = BackpackFilterType::Common;
    std::optional<std::vector<ResourceType>> _resources;
};

// The reward for reaching a level. In an ascending list an entry also covers the gap below it:
// with entries for 5 and 10, levels 6 to 10 take the second. Levels above the last entry keep
// taking that one, so the list need not cover every level.
class LevelUpRewards {
public:
    int Level() const { return _level; }

    // The amount handed to the random rune draw, not a finished reward. The drawn runes are added
    // by GetLevelUpRewards, so Rewards() alone lacks them.
    int Runes() const { return _runes; }

    const std::vector<ResourcePrice>& Rewards() const { return _rewards; }

    template <class Self = LevelUpRewards>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_level", &Self::_level, kAuthored),
                          Field("_runes", &Self::_runes, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored)};
    }

private:
    int _level = 0;
    int _runes = 0;
    std::vector<ResourcePrice> _rewards;
};

// The section that owns the hero's records. GameSettings forwards its hero queries here. Pointers
// and references from the getters lead into the section's own members, so do not keep them across
// a change of the lists they point into.
class PlayerCharacterSettings : public Loomwork::GameSettingsExternalSection {
public:
    const std::vector<WeaponDescriptor>& WeaponDescriptors() const { return _weaponDescriptors; }

    const std::vector<WeaponActionDescriptor>& GetWeaponActionDescriptors() const {
        return _weaponActionDescriptors;
    }

    const std::vector<AbilityAttackDescriptor>& GetAbilityDescriptors() const {
        return _abilityAttackDescriptors;
    }

    const std::vector<DamageTypeDescriptor>& GetDamageTypeDescriptors() const {
        return _damageTypeDescriptors;
    }

    const LevelBoost& GetPlayerProgressBoost() const { return _playerProgressBoost; }

    float BoatExitDelay() const { return _boatExitDelay; }

    const std::vector<ResourceType>& ResourceTypesToDropWithDeath() const {
        return _resourceTypesToDropWithDeath;
    }

    float ResourceTypesToDropWithDeathValue() const { return _resourceTypesToDropWithDeathValue; }

    // The raw list, indexed by the number of the BattleAreaType. It may be shorter than the enum
    // or empty, so indexing it directly needs a bounds check; IsReviveAllowed makes that check and
    // supplies the default. The same applies to the other revive lists below.
    const std::vector<bool>& AllowRevive() const { return _allowRevive; }

    const std::vector<bool>& ReviveAdsButtonEnabled() const { return _reviveAdsButtonEnabled; }

    const std::vector<float>& ReviveTimer() const { return _reviveTimer; }

    const std::vector<bool>& ReviveResourceButtonEnabled() const {
        return _reviveResourceButtonEnabled;
    }

    const std::vector<ResourceSet>& ReviveResourceButtonPrice() const {
        return _reviveResourceButtonPrice;
    }

    float AbilityChargeValue() const { return _abitityChargeValue; }

    float AbilityChargeStep() const { return _abitityChargeStep; }

    bool AutoChargeAbility() const { return _autoChargeAbitity; }

    float CurseDeathChance() const { return _curseDeathChance; }

    float DoomDeathChance() const { return _doomDeathChance; }

    float InvulnerabilityTimeout() const { return _invulnerabilityTimeout; }

    float VampirismValue() const { return _vampirismValue; }

    const Game::LevelBoostSet& LevelBoostSet() const { return _levelBoostSet; }

    // The first weapon with the id (exact comparison), or null.
    const WeaponDescriptor* GetWeaponDescriptor(std::string_view id) const;

    // The angle of the first descriptor of the action; 45 when there is none.
    float GetWeaponAttackAngle(CharacterAction action) const;

    // The first ability entry of the type, or null when none is listed; check it before use.
    const AbilityAttackDescriptor* GetAbilityDescriptor(AbilityAttackType type) const;

    // The icon atlas's sprite named like the ability, as the front end resolves it; null when
    // no atlas is named.
    std::optional<SpriteReference> GetAbilityIcon(AbilityAttackType type) const;

    // Empty when no entry describes the type; the fallback colour is left to the caller.
    std::optional<Engine::Color> GetDamageColor(DamageType type) const;

    // The resources of the filter tab; empty when the tab or its list is missing.
    std::vector<ResourceType> GetBackpackFilterResources(BackpackFilterType type) const;

    // The stored descriptor; while the hero carries a farm animal and the farm settings let that
    // slow the hero, a fresh reduced copy (GetReducedValues), whose other values are defaults.
    PlayerCharacterDescriptor
    GetPlayerCharacterDescriptor(bool allowHoldingAnimalsModifySpeed,
                                 int holdingAnimalSpeedReductionPercent) const;

    // Grants write access to the stored descriptor. Later calls of GetPlayerCharacterDescriptor
    // see the change: an island speed set to 8 here comes back as 8, or as 6 while a 25 percent
    // slowdown applies.
    PlayerCharacterDescriptor& EditPlayerCharacterDescriptor() {
        return _playerCharacterDescriptor;
    }

    // The stored values without a copy and without the slowdown for a carried animal, for callers
    // that need the base numbers.
    const PlayerCharacterDescriptor& StoredPlayerCharacterDescriptor() const {
        return _playerCharacterDescriptor;
    }

    // The rewards of the first entry whose level is at least `level` (else of the greatest
    // level), then one price per rune drawn for it; empty without entries.
    std::vector<ResourcePrice> GetLevelUpRewards(int level) const;

    // Revive rules per battle area; an area past the end of its list takes the default (allowed,
    // ads button on, 5 seconds, resource button on, Money 2500).
    bool IsReviveAllowed(BattleAreaType area) const;
    // The revive lists are checked one by one, so their lengths may differ. With two timers and
    // three ads flags, area 2 uses its own flag but the default 5 seconds.
    bool IsReviveAdsButtonEnabled(BattleAreaType area) const;
    float GetReviveTimer(BattleAreaType area) const;
    bool IsReviveResourceButtonEnabled(BattleAreaType area) const;
    ResourceSet GetReviveResourceButtonPrice(BattleAreaType area) const;

    // The path names the table inside the settings. CollectDataProblems writes the same path in
    // front of its reports, so change both together when the member or the section is renamed.
    int GetPlayerLevelForXP(int xp) const {
        return _levelBoostSet.GetLevelForXP(xp, "_playerCharacterSettings._levelBoostSet");
    }

    // The counterpart of GetPlayerLevelForXP on the same table. The level is passed on unchecked,
    // so the handling of levels outside the table rests with LevelBoostSet.
    int GetXPForPlayerLevel(int playerLevel) const {
        return _levelBoostSet.GetXpForLevel(playerLevel);
    }

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = PlayerCharacterSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The atlas name is the one entry with kAuthoredNotRemote; the rest carry kAuthored.
        // Choose the flag deliberately for a new field, above all for one that names an asset.
        // Some names say abitity where the accessors say Ability, and it is the name in this table
        // that the data has to use.
        return std::tuple{
            Field("_weaponDescriptors", &Self::_weaponDescriptors, kAuthored),
            Field("_weaponActionDescriptors", &Self::_weaponActionDescriptors, kAuthored),
            Field("_playerCharacterDescriptor", &Self::_playerCharacterDescriptor, kAuthored),
            Field("_playerProgressBoost", &Self::_playerProgressBoost, kAuthored),
            Field("_levelUpRewards", &Self::_levelUpRewards, kAuthored),
            Field("_boatExitDelay", &Self::_boatExitDelay, kAuthored),
            Field("_resourceTypesToDropWithDeath", &Self::_resourceTypesToDropWithDeath, kAuthored),
            Field("_resourceTypesToDropWithDeathValue", &Self::_resourceTypesToDropWithDeathValue,
                  kAuthored),
            Field("_allowRevive", &Self::_allowRevive, kAuthored),
            Field("_reviveAdsButtonEnabled", &Self::_reviveAdsButtonEnabled, kAuthored),
            Field("_reviveTimer", &Self::_reviveTimer, kAuthored),
            Field("_reviveResourceButtonEnabled", &Self::_reviveResourceButtonEnabled, kAuthored),
            Field("_reviveResourceButtonPrice", &Self::_reviveResourceButtonPrice, kAuthored),
            Field("_abitityAtackSpriteAtlas", &Self::_abitityAtackSpriteAtlas, kAuthoredNotRemote),
            Field("_abilityAttackDescriptors", &Self::_abilityAttackDescriptors, kAuthored),
            Field("_damageTypeDescriptors", &Self::_damageTypeDescriptors, kAuthored),
            Field("_abitityChargeValue", &Self::_abitityChargeValue, kAuthored),
            Field("_abitityChargeStep", &Self::_abitityChargeStep, kAuthored),
            Field("_autoChargeAbitity", &Self::_autoChargeAbitity, kAuthored),
            Field("_curseDeathChance", &Self::_curseDeathChance, kAuthored),
            Field("_doomDeathChance", &Self::_doomDeathChance, kAuthored),
            Field("_invulnerabilityTimeout", &Self::_invulnerabilityTimeout, kAuthored),
            Field("_vampirismValue", &Self::_vampirismValue, kAuthored),
            Field("_levelBoostSet", &Self::_levelBoostSet, kAuthored),
            Field("_backpackFilters", &Self::_backpackFilters, kAuthored),
        };
    }

private:
    std::vector<WeaponDescriptor> _weaponDescriptors;
    std::vector<WeaponActionDescriptor> _weaponActionDescriptors;
    PlayerCharacterDescriptor _playerCharacterDescriptor;
    LevelBoost _playerProgressBoost;
    // Keep this in ascending level order: GetLevelUpRewards stops at the first entry whose level
    // is high enough. With 20 listed before 10, level 7 would get the rewards of 20.
    std::vector<LevelUpRewards> _levelUpRewards;
    float _boatExitDelay = 1;
    std::vector<ResourceType> _resourceTypesToDropWithDeath;
    float _resourceTypesToDropWithDeathValue = 0.1f;
    // The revive lists start empty, which means the default for every area and not a ban: an empty
    // _allowRevive lets the hero revive everywhere. To forbid it in area 2, the list needs three
    // entries, with values for areas 0 and 1 as well.
    std::vector<bool> _allowRevive;
    std::vector<bool> _reviveAdsButtonEnabled;
    std::vector<float> _reviveTimer;
    std::vector<bool> _reviveResourceButtonEnabled;
    std::vector<ResourceSet> _reviveResourceButtonPrice;
    // The name of the ability icon atlas; empty for none.
    std::string _abitityAtackSpriteAtlas;
    std::vector<AbilityAttackDescriptor> _abilityAttackDescriptors;
    std::vector<DamageTypeDescriptor> _damageTypeDescriptors;
    float _abitityChargeValue = 100;
    float _abitityChargeStep = 1;
    bool _autoChargeAbitity = true;
    float _curseDeathChance = 0.25f;
    float _doomDeathChance = 0.25f;
    float _invulnerabilityTimeout = 60;
    float _vampirismValue = 0.25f;
    // The one member that CollectDataProblems checks; the lookups between XP and level both read
    // it.
    Game::LevelBoostSet _levelBoostSet;
    std::vector<BackpackFilterDescriptor> _backpackFilters;
};

RUNTIME_TYPE_NAME(PlayerCharacterSettings, "Game.PlayerCharacterSettings");

// The section's conversions compile once, in player_character_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerCharacterSettings);

}  // namespace Game
