/*
 * Turns authored base values into damage, health and levels, and answers the enemy section's
 * lookups by type or class. The level growth is read through GameSettings::Get(), not from the
 * object at hand, so the global settings must be available before a damage or health method is
 * called. The forwarders near the end let callers ask GameSettings without going through the
 * section.
 */
#include "settings/enemy_settings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/mathf.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// Works for entries of any class with a Type() method, comparing enums or attack names alike. The
// result points into the list, or is null, so it must not be kept across a change of that list.
template <class List, class Type>
auto FirstEnemyOfType(const List& list, Type type) {
    return FirstMatch(list, [type](const auto& entry) { return entry.Type() == type; });
}

const LevelBoostSet& EnemyLevels() {
    return GameSettings::Get().EnemyLevelBoostSet();
}

}  // namespace

// Only the growth is scaled, not the base: damage 10, increment 4 and difficulty 1.5 give 10 + 4 *
// 1.5 = 16.
float EnemyAttackDescriptor::GetDamage(int levelIndex, float difficulty) const {
    return _damage + EnemyLevels().GetDamageIncrement(levelIndex) * difficulty;
}

float EnemyDescriptor::GetHealth(int levelIndex) const {
    return _health + EnemyLevels().GetHealthIncrement(levelIndex) * _difficultyMultiplier;
}

const EnemyAttackDescriptor* EnemyDescriptor::GetAttackDescriptor(std::string_view type) const {
    return FirstEnemyOfType(_attacks, type);
}

float EnemySettings::DungeonTrapDescriptor::GetDamage(int levelIndex) const {
    return _damage + EnemyLevels().GetDamageIncrement(levelIndex) * _difficultyMultiplier;
}

int EnemySettings::EnemyUpgradeDescriptor::LevelIndex(bool inIntroScene) {
    const GameSettings& settings = GameSettings::Get();
    if (settings.UseIntro() && inIntroScene) {
        return settings.IntroEnemyLevel();
    }
    return IEnemyLevelQuery::Current().EnemyLevelIndex();
}

// Level 3, power 2 and value 0.5 give 9 * 0.5 = 4.5, which rounds to 4. Level 0 gives 0 for a
// positive power, but `value` itself for power 0, since pow(0, 0) is 1.
int EnemySettings::EnemyUpgradeDescriptor::CalculatePower(float value, float power,
                                                          int levelIndex) {
    return Engine::Mathf::RoundToInt(std::pow(static_cast<float>(levelIndex), power) * value);
}

const EnemyDescriptor* EnemySettings::GetEnemyDescriptor(AIEnemyType type) const {
    return FirstEnemyOfType(_enemies, type);
}

int EnemySettings::GetEnemyKillXP(AIEnemyClass enemyClass) const {
    const EnemyClassIntValueDescriptor* xp = FirstMatch(
        _enemyClassKillXP, [enemyClass](const auto& e) { return e.EnemyClass() == enemyClass; });
    return xp == nullptr ? 0 : xp->Value();
}

// Returns a copy, because the fallback is a temporary that no list owns. FindGrenadeDescriptor
// tells the two cases apart.
EnemySettings::GrenadeDescriptor EnemySettings::GetGrenadeDescriptor(BulletType type) const {
    const GrenadeDescriptor* grenade = FirstEnemyOfType(_grenades, type);
    return grenade == nullptr ? GrenadeDescriptor::Create(type) : *grenade;
}

const EnemySettings::GrenadeDescriptor*
EnemySettings::FindGrenadeDescriptor(BulletType type) const {
    return FirstEnemyOfType(_grenades, type);
}

const EnemySettings::DungeonTrapDescriptor*
EnemySettings::GetDangeonTrapDescriptor(DungeonTrapType type) const {
    return FirstEnemyOfType(_traps, type);
}

const SpriteReference* EnemySettings::GetEnemyIcon(AIEnemyType type) const {
    const EnemyContentDescriptor* content = FirstEnemyOfType(_enemyContentDescriptors, type);
    return content == nullptr ? nullptr : &content->Icon();
}

bool EnemySettings::IsLocalEnemy(AIEnemyType type) const {
    return ListContains(_localEnemyTypes, type);
}

// With the ladder {3, 5, 8} and overflow 2, index -1 gives 3, index 1 gives 5, and index 4 gives 8
// + (4 - 2) * 2 = 12.
int EnemySettings::GetSpecialRaidEnemyLevelIndex(int specialRaidLevelIndex) const {
    // This has to come before the clamp: for an empty ladder `last` would be -1, and std::clamp is
    // undefined when its upper bound is below the lower one.
    if (_specialRaidEnemyLevelSet.empty()) {
        Runtime::Console::LogWarning("EnemySettings._specialRaidEnemyLevelSet is empty; special "
                                     "raid enemies take level 0.");
        return 0;
    }
    const int last = static_cast<int>(_specialRaidEnemyLevelSet.size()) - 1;
    const int level = _specialRaidEnemyLevelSet[static_cast<std::size_t>(
        std::clamp(specialRaidLevelIndex, 0, last))];
    return specialRaidLevelIndex > last
               ? level + (specialRaidLevelIndex - last) * _specialRaidEnemyLevelOverflow
               : level;
}

// Appends to the caller's list without clearing it, so several sections can report into one list.
void EnemySettings::CollectDataProblems(std::vector<std::string>& problems) const {
    if (_specialRaidEnemyLevelSet.empty()) {
        problems.push_back("EnemySettings._specialRaidEnemyLevelSet is empty");
    }
}

// The flattening forwarders of GameSettings.

const LevelBoostSet& GameSettings::EnemyLevelBoostSet() const {
    // EnemyLevels() above reads the table through this forwarder, so the damage and health
    // formulas depend on it.
    return GetEnemySettings().LevelBoostSet();
}

const EnemyDescriptor* GameSettings::GetEnemyDescriptor(AIEnemyType type) const {
    return GetEnemySettings().GetEnemyDescriptor(type);
}

int GameSettings::GetEnemyKillXP(AIEnemyClass enemyClass) const {
    return GetEnemySettings().GetEnemyKillXP(enemyClass);
}

float GameSettings::CaveCooldown() const {
    return GetEnemySettings().CaveCooldown();
}

float GameSettings::DistantIslandCooldown() const {
    return GetEnemySettings().DistantIslandCooldown();
}

float GameSettings::RespawnEnemyTime() const {
    return GetEnemySettings().RespawnEnemyTime();
}

bool GameSettings::IsLocalEnemy(AIEnemyType type) const {
    return GetEnemySettings().IsLocalEnemy(type);
}

AIEnemyType GameSettings::GetLocalEnemyType(AIEnemyClass enemyClass) const {
    return GetEnemySettings().GetLocalEnemyType(enemyClass);
}

int GameSettings::GetSpecialRaidEnemyLevelIndex(int specialRaidLevelIndex) const {
    return GetEnemySettings().GetSpecialRaidEnemyLevelIndex(specialRaidLevelIndex);
}

RUNTIME_RECORD_CONVERSIONS(EnemySettings)

RUNTIME_ENUM_MEMBERS(DungeonTrapType, Saw, Spikes, Fire, Lazer, Wall, Crusher)

}  // namespace Game
