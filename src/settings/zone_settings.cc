/*
 * Passes the zone section's values through GameSettings and computes the few that are not plain
 * reads. A chance is scaled by the one registered drop multiplier, which the whole process shares,
 * so SetCurrent changes the result of later Chance() calls on existing entries without touching
 * their stored fields. Amounts are drawn from the engine's random on each call. The forwarders
 * hold no state: each call asks GetZoneSetting() again for the section in force.
 */
#include "settings/zone_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/random_inclusive.h"

namespace Game {

namespace {

// Returns the pointer by reference, so Current() reads and SetCurrent() writes the same slot. As a
// function-local static it starts as null on first use, whatever order other globals are
// initialised in.
const IDropMultiplier*& RegisteredDropMultiplier() {
    static const IDropMultiplier* multiplier = nullptr;
    return multiplier;
}

}  // namespace

const IDropMultiplier* IDropMultiplier::Current() {
    return RegisteredDropMultiplier();
}

// Replaces the earlier registration without remembering it; there is no nesting. Pass null before
// the registered object dies, or the next Chance() would call through a dangling pointer.
void IDropMultiplier::SetCurrent(const IDropMultiplier* multiplier) {
    RegisteredDropMultiplier() = multiplier;
}

float GameSettings::ResourceSpawnChance::Chance() const {
    const IDropMultiplier* multiplier = IDropMultiplier::Current();
    // With a multiplier of 2, a Wood entry of 0.3 yields 0.6 while a Money entry stays at 0.3. The
    // product is not clamped, so 0.6 would yield 1.2.
    if (multiplier == nullptr || _type == ResourceType::Money) {
        return _chance;
    }
    return _chance * multiplier->DropMultiplier();
}

// Every call is a new draw, so keep the result if the same amount is needed twice. Equal bounds,
// such as 2 and 2, still consume a draw.
int GameSettings::ResourceSpawnAmount::GetAmount() const {
    return RandomInclusive(_minValue, _maxValue);
}

int GameSettings::ResourceChestSpawnPreset::GetAmount() const {
    return RandomInclusive(_minValue, _maxValue);
}

// The flattening forwarders of GameSettings.

float GameSettings::HoleRespawnTime() const {
    return GetZoneSetting().HoleRespawnTime();
}

float GameSettings::ResourceSpawnPointRespawnTime() const {
    return GetZoneSetting().ResourceSpawnPointRespawnTime();
}

float GameSettings::BigTreeRespawnTime() const {
    return GetZoneSetting().BigTreeRespawnTime();
}

float GameSettings::SurfaceEnemyRespawnTime() const {
    return GetZoneSetting().SurfaceEnemyRespawnTime();
}

float GameSettings::AnimalRespawnTime() const {
    return GetZoneSetting().AnimalRespawnTime();
}

// The reference points into the record GetZoneSetting() returns, as do the lists below, so do not
// keep it beyond that record's life.
const std::string& GameSettings::FirstInventoryItemToSpawn() const {
    return GetZoneSetting().FirstInventoryItemToSpawn();
}

const std::vector<GameSettings::ResourceSpawnChance>& GameSettings::HoleSpawnChances() const {
    return GetZoneSetting().HoleSpawnChances();
}

float GameSettings::FossilHoleSpawnChance() const {
    return GetZoneSetting().FossilHoleSpawnChance();
}

const std::vector<GameSettings::ResourceDropChance>&
GameSettings::StartResourceHoleDropChances() const {
    return GetZoneSetting().StartResourceHoleDropChances();
}

const std::vector<ResourceType>& GameSettings::FirstFossils() const {
    return GetZoneSetting().FirstFossils();
}

const std::vector<GameSettings::ResourceSpawnChance>&
GameSettings::EnemyResourceSpawnChances() const {
    return GetZoneSetting().EnemyResourceSpawnChances();
}

const std::vector<GameSettings::ResourceSpawnChance>&
GameSettings::EnemyResourceEmitterSpawnChances() const {
    return GetZoneSetting().EnemyResourceEmitterSpawnChances();
}

const std::vector<GameSettings::ResourceSpawnChance>& GameSettings::ShellSpawnChances() const {
    return GetZoneSetting().ShellSpawnChances();
}

const std::vector<GameSettings::ResourceSpawnAmount>& GameSettings::HoleSpawnAmounts() const {
    return GetZoneSetting().HoleSpawnAmounts();
}

// Concerns the hole amounts only: the section reads it from _allHoleSpawnAmounts.
bool GameSettings::AllSpawnAmounts() const {
    return GetZoneSetting().AllSpawnAmounts();
}

const std::vector<GameSettings::ResourceSpawnAmount>& GameSettings::EnemyDropSpawnAmounts() const {
    return GetZoneSetting().EnemyDropSpawnAmounts();
}

const std::vector<GameSettings::ResourceSpawnAmount>& GameSettings::BossDropSpawnAmounts() const {
    return GetZoneSetting().BossDropSpawnAmounts();
}

const std::vector<GameSettings::ResourceSpawnAmount>&
GameSettings::BossChestDropSpawnAmounts() const {
    return GetZoneSetting().BossChestDropSpawnAmounts();
}

const std::vector<GameSettings::ResourceChestSpawnPreset>&
GameSettings::ResourceChestSpawnPresets() const {
    return GetZoneSetting().ResourceChestSpawnPresets();
}

bool GameSettings::ResourceChestsAlwaysActive() const {
    return GetZoneSetting().ResourceChestsAlwaysActive();
}

bool GameSettings::EnemyResourceEmittersAlwaysActive() const {
    return GetZoneSetting().EnemyResourceEmittersAlwaysActive();
}

float GameSettings::EquipmentDropChance() const {
    return GetZoneSetting().EquipmentDropChance();
}

// Supplies the definitions the header declares as living elsewhere; without it, code using these
// conversions would not link.
RUNTIME_RECORD_CONVERSIONS(GameSettings::ZoneSetting)

}  // namespace Game
