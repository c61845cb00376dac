/*
 * Holds enemy data as records that are filled through their Fields() lists and read through
 * accessors. The section owns its entries by value, and most lookups hand out pointers into its
 * lists, so such a pointer must not be kept across a change of the settings. Health and damage are
 * stored as base values with a multiplier; the final number is formed when a caller passes a level
 * index, by adding growth from the level table. The in-class initializers are the values of fields
 * that the data leaves out.
 */
#pragma once

// The enemies: each enemy's descriptor and attacks, the XP of a kill per enemy class, the cave
// and distant-island gate cooldowns, respawn, the kraken boss, grenades, dungeon traps, the
// enemies' level table and the enemy level ladder of special raids.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "settings/ai_enemy_type.h"
#include "settings/bullet_type.h"
#include "settings/cave_enemy_records.h"
#include "settings/combat_descriptors.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"
#include "settings/level_boost_set.h"
#include "settings/sprite_reference.h"

namespace Game {

// The member names are listed a second time in enemy_settings.cc, so a member added here has to be
// added there too.
enum class DungeonTrapType : std::int32_t {
    Saw = 0,
    Spikes = 1,
    Fire = 2,
    Lazer = 3,
    Wall = 4,
    Crusher = 5,
};
RUNTIME_TYPE_NAME(DungeonTrapType, "Game.DungeonTrapType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(DungeonTrapType);

// One attack of an enemy.
class EnemyAttackDescriptor {
public:
    // The attack's name, its lookup key.
    const std::string& Type() const { return _type; }

    float Chance() const { return _chance; }

    float Period() const { return _period; }

    float StartTime() const { return _startTime; }

    float JammingTime() const { return _jammingTime; }

    float Radius() const { return _radius; }

    bool RunAwayAfterAttack() const { return _runAwayAfterAttack; }

    // The return type needs its Game:: prefix because the method's own name hides the type inside
    // the class.
    const Game::ProjectileDescriptor& ProjectileDescriptor() const { return _projectileDescriptor; }

    const DebufDescriptor& Debuf() const { return _debuf; }

    // The base damage plus the enemy level table's damage at the level, times `difficulty`
    // (the enemy's difficulty multiplier).
    float GetDamage(int levelIndex, float difficulty) const;

    // Ties each name used in the data to a member. The quoted names are the data's keys, so
    // renaming a member must leave its string as it is, or existing data no longer matches.
    template <class Self = EnemyAttackDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_chance", &Self::_chance, kAuthored),
                          Field("_damage", &Self::_damage, kAuthored),
                          Field("_period", &Self::_period, kAuthored),
                          Field("_startTime", &Self::_startTime, kAuthored),
                          Field("_jammingTime", &Self::_jammingTime, kAuthored),
                          Field("_radius", &Self::_radius, kAuthored),
                          Field("_runAwayAfterAttack", &Self::_runAwayAfterAttack, kAuthored),
                          Field("_projectileDescriptor", &Self::_projectileDescriptor, kAuthored),
                          Field("_debuf", &Self::_debuf, kAuthored)};
    }

private:
    // Attacks without a name in the data all share this one, and a lookup of "Attack" then returns
    // the first of them.
    std::string _type = "Attack";
    // Unlike the attack's other plain numbers, which start at 0, an entry that omits the chance
    // gets 40.
    float _chance = 40;
    float _damage = 0;
    float _period = 0;
    float _startTime = 0;
    float _jammingTime = 0;
    float _radius = 0;
    bool _runAwayAfterAttack = false;
    Game::ProjectileDescriptor _projectileDescriptor;
    DebufDescriptor _debuf;
};

// One enemy type.
class EnemyDescriptor {
public:
    AIEnemyType Type() const { return _type; }

    // The key for the kill XP and for the local replacement enemy, whereas descriptors and icons
    // are looked up by Type().
    AIEnemyClass Class() const { return _class; }

    // The base health at level index 0, before the level bonus.
    float Health() const { return _health; }

    float Speed() const { return _speed; }

    float Acceleration() const { return _acceleration; }

    float RunSpeed() const { return _runSpeed; }

    float RunAcceleration() const { return _runAcceleration; }

    float JumpSpeed() const { return _jumpSpeed; }

    float JumpAcceleration() const { return _jumpAcceleration; }

    bool RunAwayIfDamaged() const { return _runAwayIfDamaged; }

    float TriggerRadius() const { return _triggerRadius; }

    float SpecialActionCooldown() const { return _specialActionCooldown; }

    // GetHealth applies this itself, but an attack does not know its owner, so the caller has to
    // pass it to EnemyAttackDescriptor::GetDamage as `difficulty`. At 0 the enemy keeps its base
    // values at every level.
    float DifficultyMultiplier() const { return _difficultyMultiplier; }

    // The order matters when two attacks share a name: GetAttackDescriptor returns the first.
    const std::vector<EnemyAttackDescriptor>& Attacks() const { return _attacks; }

    // The base health plus the level table's health at the level, times the multiplier.
    float GetHealth(int levelIndex) const;

    // The attack of the name (exact comparison), or null.
    const EnemyAttackDescriptor* GetAttackDescriptor(std::string_view type) const;

    template <class Self = EnemyDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_class", &Self::_class, kAuthored),
                          Field("_health", &Self::_health, kAuthored),
                          Field("_speed", &Self::_speed, kAuthored),
                          Field("_acceleration", &Self::_acceleration, kAuthored),
                          Field("_runSpeed", &Self::_runSpeed, kAuthored),
                          Field("_runAcceleration", &Self::_runAcceleration, kAuthored),
                          Field("_jumpSpeed", &Self::_jumpSpeed, kAuthored),
                          Field("_jumpAcceleration", &Self::_jumpAcceleration, kAuthored),
                          Field("_runAwayIfDamaged", &Self::_runAwayIfDamaged, kAuthored),
                          Field("_triggerRadius", &Self::_triggerRadius, kAuthored),
                          Field("_specialActionCooldown", &Self::_specialActionCooldown, kAuthored),
                          Field("_difficultyMultiplier", &Self::_difficultyMultiplier, kAuthored),
                          Field("_attacks", &Self::_attacks, kAuthored)};
    }

private:
    // An entry that omits its type counts as a Bat, and may answer a lookup for Bat if it stands
    // before the real one.
    AIEnemyType _type = AIEnemyType::Bat;
    AIEnemyClass _class = AIEnemyClass::Archer;
    // Left at 0, the enemy's health consists of the scaled level growth alone.
    float _health = 0;
    float _speed = 0;
    float _acceleration = 0;
    float _runSpeed = 0;
    float _runAcceleration = 0;
    float _jumpSpeed = 0;
    float _jumpAcceleration = 0;
    bool _runAwayIfDamaged = false;
    float _triggerRadius = 0;
    float _specialActionCooldown = 0;
    // At 1 the level growth is added in full: health 100 with an increment of 20 gives 120, and a
    // multiplier of 0.5 would give 110.
    float _difficultyMultiplier = 1;
    std::vector<EnemyAttackDescriptor> _attacks;
};

// The section itself. Its two aliases make the descriptors declared above reachable as nested
// names too, alongside the types that really are nested here.
class EnemySettings : public Loomwork::GameSettingsExternalSection {
public:
    using EnemyAttackDescriptor = Game::EnemyAttackDescriptor;
    using EnemyDescriptor = Game::EnemyDescriptor;

    // The icon of an enemy type, kept apart from EnemyDescriptor, so a type can have a descriptor
    // and no icon, or the reverse.
    class EnemyContentDescriptor {
    public:
        AIEnemyType Type() const { return _type; }

        const SpriteReference& Icon() const { return _icon; }

        template <class Self = EnemyContentDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            // Both fields carry kAuthoredNotRemote, unlike the gameplay records in this header,
            // which use kAuthored.
            return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                              Field("_icon", &Self::_icon, kAuthoredNotRemote)};
        }

    private:
        AIEnemyType _type = AIEnemyType::Bat;
        SpriteReference _icon;
    };

    class GrenadeDescriptor {
    public:
        // Radius 2, explosion time 1, attack angle 15.
        static GrenadeDescriptor Create(BulletType type) {
            GrenadeDescriptor grenade;
            // Only the type is set; the other values come from the member initializers, so
            // changing those also changes what Create returns.
            grenade._type = type;
            return grenade;
        }

        BulletType Type() const { return _type; }

        float Radius() const { return _radius; }

        float ExplosionTime() const { return _explosionTime; }

        float AttackAngle() const { return _attackAngle; }

        template <class Self = GrenadeDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_type", &Self::_type, kAuthored),
                              Field("_radius", &Self::_radius, kAuthored),
                              Field("_explosionTime", &Self::_explosionTime, kAuthored),
                              Field("_attackAngle", &Self::_attackAngle, kAuthored)};
        }

    private:
        BulletType _type = BulletType::Default;
        // This and the next two initializers serve twice: for fields an entry omits, and for the
        // whole grenade that GetGrenadeDescriptor returns when the type has no entry.
        float _radius = 2;
        float _explosionTime = 1;
        float _attackAngle = 15;
    };

    // A trap has its own multiplier but takes its growth from the same level table as the enemies'
    // attacks, so a change to that table moves both.
    class DungeonTrapDescriptor {
    public:
        DungeonTrapType Type() const { return _type; }

        // The base damage plus the level table's damage at the level, times the multiplier.
        float GetDamage(int levelIndex) const;

        template <class Self = DungeonTrapDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_type", &Self::_type, kAuthored),
                Field("_damage", &Self::_damage, kAuthored),
                Field("_difficultyMultiplier", &Self::_difficultyMultiplier, kAuthored)};
        }

    private:
        // An entry without a type is taken for a Saw.
        DungeonTrapType _type = DungeonTrapType::Saw;
        float _damage = 0;
        // Scales the level growth only: damage 20, increment 6 and multiplier 2 give 20 + 6 * 2 =
        // 32.
        float _difficultyMultiplier = 1;
    };

    // A growth rule per enemy level; no section holds one.
    class EnemyUpgradeDescriptor {
    public:
        float HealthIncrement() const { return _healthIncrement; }

        // The three increments can be changed in code through setters; the two powers have none
        // and come from the data or their initial value.
        void SetHealthIncrement(float value) { _healthIncrement = value; }

        float DamageIncrement() const { return _damageIncrement; }

        void SetDamageIncrement(float value) { _damageIncrement = value; }

        float HealthRestoreIncrement() const { return _healthRestoreIncrement; }

        void SetHealthRestoreIncrement(float value) { _healthRestoreIncrement = value; }

        // The intro enemy level in an intro scene while the intro is used, else the save's
        // enemy level index.
        static int LevelIndex(bool inIntroScene);

        // LevelIndex raised to `power`, times `value`, rounded half to even.
        static int CalculatePower(float value, float power, int levelIndex);

        // The multiplier is applied before rounding, so fractions are not lost early: increment
        // 10, multiplier 0.25 and power 1 at level 3 give 3 * 2.5 = 7.5, rounded to 8.
        int GetHealthIncrement(float multiplier, int levelIndex) const {
            return CalculatePower(_healthIncrement * multiplier, _healthIncrementPower, levelIndex);
        }

        // Same rule with the damage pair: increment 5, multiplier 0.5 and power 1 at level 1 give
        // 2.5, which rounds to the even 2.
        int GetDamageIncrement(float multiplier, int levelIndex) const {
            return CalculatePower(_damageIncrement * multiplier, _damageIncrementPower, levelIndex);
        }

        template <class Self = EnemyUpgradeDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("_healthIncrement", &Self::_healthIncrement, kAuthored),
                Field("_damageIncrement", &Self::_damageIncrement, kAuthored),
                Field("_healthRestoreIncrement", &Self::_healthRestoreIncrement, kAuthored),
                Field("_healthIncrementPower", &Self::_healthIncrementPower, kAuthored),
                Field("_damageIncrementPower", &Self::_damageIncrementPower, kAuthored)};
        }

    private:
        float _healthIncrement = 10;
        float _damageIncrement = 5;
        float _healthRestoreIncrement = 0.1f;
        // Power 1 makes the growth linear in the level. With power 2 and the increment of 10,
        // level 3 would give 9 * 10 = 90 instead of 30.
        float _healthIncrementPower = 1;
        float _damageIncrementPower = 1;
    };

    const std::vector<EnemyDescriptor>& Enemies() const { return _enemies; }

    const std::vector<EnemyClassIntValueDescriptor>& EnemyClassKillXP() const {
        return _enemyClassKillXP;
    }

    // Seconds of the save's cave-gate and ship-gate timers.
    float CaveCooldown() const { return _caveCooldown; }

    bool IsCaveSkipTimerEnable() const { return _isCaveSkipTimerEnable; }

    float DistantIslandCooldown() const { return _distantIslandCooldown; }

    bool IsShipSkipTimerEnable() const { return _isShipSkipTimerEnable; }

    // Above 0: seconds after which a killed ordinary enemy respawns.
    float RespawnEnemyTime() const { return _respawnEnemyTime; }

    float KrakenBossHealth() const { return _krakenBossHealth; }

    float KrakenBossTentacleHealth() const { return _krakenBossTentacleHealth; }

    float KrakenBossTentacleDamage() const { return _krakenBossTentacleDamage; }

    bool EnemyVoidZones() const { return _enemyVoidZones; }

    bool StoreEnemyStateWithoutDeath() const { return _storeEnemyStateWithoutDeath; }

    bool EnableSpecialBehaviors() const { return _enableSpecialBehaviors; }

    // Qualified with Game:: because the method has the same name as the type it returns.
    const Game::LevelBoostSet& LevelBoostSet() const { return _levelBoostSet; }

    // The raw ladder, possibly empty. GetSpecialRaidEnemyLevelIndex is the way to read a level
    // from it, since it handles indexes outside the ladder.
    const std::vector<int>& SpecialRaidEnemyLevelSet() const { return _specialRaidEnemyLevelSet; }

    // Null when no entry has the type, so callers must check the result. When a type is listed
    // twice, the first entry is returned.
    const EnemyDescriptor* GetEnemyDescriptor(AIEnemyType enemyType) const;

    // 0 without an entry for the class.
    int GetEnemyKillXP(AIEnemyClass enemyClass) const;

    // The entry of the type, else a new one with the defaults (never null).
    GrenadeDescriptor GetGrenadeDescriptor(BulletType type) const;

    // The entry of the type, or null when the settings have none.
    const GrenadeDescriptor* FindGrenadeDescriptor(BulletType type) const;

    // Null without an entry; unlike GetGrenadeDescriptor there is no default to fall back on.
    const DungeonTrapDescriptor* GetDangeonTrapDescriptor(DungeonTrapType type) const;

    // Null when the type has no content entry, even if it has a descriptor. The pointer leads to
    // the icon inside the section's own list.
    const SpriteReference* GetEnemyIcon(AIEnemyType type) const;

    // Checks the list of local types, not the local set that GetLocalEnemyType reads. Nothing here
    // keeps the two in step, so the data has to.
    bool IsLocalEnemy(AIEnemyType type) const;

    // The local set's enemy of the class: what replaces a non-local enemy of that class.
    AIEnemyType GetLocalEnemyType(AIEnemyClass enemyClass) const {
        return _localEnemySet.GetEnemyType(enemyClass);
    }

    const SettingsRecords::ArenaEmemySet& LocalEnemySet() const { return _localEnemySet; }

    // The ladder's level at the index kept to the ladder, plus the overflow for every index past
    // it; 0, with a warning, for an empty ladder.
    int GetSpecialRaidEnemyLevelIndex(int specialRaidLevelIndex) const;

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = EnemySettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The icons in the last row are the one member marked kAuthoredNotRemote; the rest are
        // kAuthored. A new member needs a row here, or the data cannot set it.
        return std::tuple{
            Field("_enemies", &Self::_enemies, kAuthored),
            Field("_enemyClassKillXP", &Self::_enemyClassKillXP, kAuthored),
            Field("_caveCooldown", &Self::_caveCooldown, kAuthored),
            Field("_isCaveSkipTimerEnable", &Self::_isCaveSkipTimerEnable, kAuthored),
            Field("_distantIslandCooldown", &Self::_distantIslandCooldown, kAuthored),
            Field("_isShipSkipTimerEnable", &Self::_isShipSkipTimerEnable, kAuthored),
            Field("_respawnEnemyTime", &Self::_respawnEnemyTime, kAuthored),
            Field("_krakenBossHealth", &Self::_krakenBossHealth, kAuthored),
            Field("_krakenBossTentacleHealth", &Self::_krakenBossTentacleHealth, kAuthored),
            Field("_krakenBossTentacleDamage", &Self::_krakenBossTentacleDamage, kAuthored),
            Field("_grenades", &Self::_grenades, kAuthored),
            Field("_enemyVoidZones", &Self::_enemyVoidZones, kAuthored),
            Field("_storeEnemyStateWithoutDeath", &Self::_storeEnemyStateWithoutDeath, kAuthored),
            Field("_enableSpecialBehaviors", &Self::_enableSpecialBehaviors, kAuthored),
            Field("_traps", &Self::_traps, kAuthored),
            Field("_levelBoostSet", &Self::_levelBoostSet, kAuthored),
            Field("_specialRaidEnemyLevelSet", &Self::_specialRaidEnemyLevelSet, kAuthored),
            Field("_specialRaidEnemyLevelOverflow", &Self::_specialRaidEnemyLevelOverflow,
                  kAuthored),
            Field("_localEnemySet", &Self::_localEnemySet, kAuthored),
            Field("_localEnemyTypes", &Self::_localEnemyTypes, kAuthored),
            Field("_enemyContentDescriptors", &Self::_enemyContentDescriptors, kAuthoredNotRemote),
        };
    }

private:
    // One entry per type is expected: a second one shows up in Enemies() but is not reached by
    // GetEnemyDescriptor.
    std::vector<EnemyDescriptor> _enemies;
    // A class missing from this list is worth 0 XP, with no warning.
    std::vector<EnemyClassIntValueDescriptor> _enemyClassKillXP;
    float _caveCooldown = 60;
    bool _isCaveSkipTimerEnable = true;
    float _distantIslandCooldown = 60;
    bool _isShipSkipTimerEnable = true;
    // Not above 0, so ordinary enemies do not respawn on a timer unless the data sets a time.
    float _respawnEnemyTime = -1;
    float _krakenBossHealth = 10000;
    float _krakenBossTentacleHealth = 1000;
    float _krakenBossTentacleDamage = 10;
    // May stay empty: GetGrenadeDescriptor then returns default grenades, while
    // FindGrenadeDescriptor returns null.
    std::vector<GrenadeDescriptor> _grenades;
    bool _enemyVoidZones = true;
    bool _storeEnemyStateWithoutDeath = true;
    bool _enableSpecialBehaviors = true;
    std::vector<DungeonTrapDescriptor> _traps;
    // The growth shared by enemy health, attack damage and trap damage. They reach it through
    // GameSettings, so a separately created section does not use its own table in those formulas.
    Game::LevelBoostSet _levelBoostSet;
    // The position is the special raid's level index and the value is the enemy level index. It
    // starts empty, which CollectDataProblems reports, so the data must supply at least one value.
    std::vector<int> _specialRaidEnemyLevelSet;
    // Added once for each step past the ladder's end; at 0 all further raid levels stay at the
    // last value.
    int _specialRaidEnemyLevelOverflow = 0;
    // Maps a class to the replacement enemy, whereas the list below says which types already count
    // as local.
    SettingsRecords::ArenaEmemySet _localEnemySet;
    std::vector<AIEnemyType> _localEnemyTypes;
    std::vector<EnemyContentDescriptor> _enemyContentDescriptors;
};

RUNTIME_TYPE_NAME(EnemySettings, "Game.EnemySettings");

// The section's conversions compile once, in enemy_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EnemySettings);

}  // namespace Game
