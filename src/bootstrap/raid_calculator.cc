/*
 * Simulates a run of dungeons and accumulates the experience, equipment and resources they yield.
 * Each dungeon plays its rooms, then a boss, then a chest, and moves the arena index on by one;
 * level-up rewards are added once, after the last dungeon. The totals and the index carry over
 * between calls to Recalculate until Clear resets them. Room layout and enemy picks come from a
 * generator seeded with the index, while equipment drops roll on the engine's shared random.
 */
#include "bootstrap/raid_calculator.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/saturating_math.h"
#include "resources/resource_price.h"
#include "settings/arena_settings.h"
#include "settings/cave_enemy_records.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/random_by_weight.h"
#include "settings/resource_extensions.h"
#include "settings/seeded_random.h"

namespace Game {

namespace {

// Besides the entrance, the one room of a dungeon that gets no pass.
constexpr int kRoomWithoutPass = 3;

// Caps only the upper side: a count at or below the limit, including a negative one, is returned
// as it is.
int Bounded(int count, int most, const char* what) {
    if (count > most) {
        Runtime::Console::LogWarning("[Raid Calculator]: " + std::to_string(count) + " " + what
                                     + " are more than " + std::to_string(most) + "; "
                                     + std::to_string(most) + " are played.");
        return most;
    }
    return count;
}

// The non-boss enemy classes of the arena that the index plays, the arenas taken in turn.
std::vector<AIEnemyClass> RoomEnemyClasses(std::int32_t arenaLevelIndex) {
    const GameSettings::ArenaSettings& arena = GameSettings::Get().GetArenaSettings();
    const auto& levels = arena.ArenaLevelList();
    std::vector<AIEnemyClass> classes;
    if (levels.empty()) {
        return classes;
    }
    const auto count = static_cast<std::int64_t>(levels.size());
    // The second modulo keeps the position in range for a negative index too: with 5 levels, -1 %
    // 5 is -1, plus 5 is 4, so the last level is used, while 7 gives 2.
    const std::int64_t at = ((arenaLevelIndex % count) + count) % count;
    const GameSettings::ArenaEmemySet* set =
        arena.GetArenaEmemySet(levels[static_cast<std::size_t>(at)].SceneName());
    if (set == nullptr) {
        return classes;
    }
    for (const CaveEnemyDescriptor& enemy : set->EnemyClasses()) {
        if (enemy.Class != AIEnemyClass::Boss) {
            classes.push_back(enemy.Class);
        }
    }
    return classes;
}

}  // namespace

void RaidCalculator::Clear() {
    _playerXP = 0;
    _arenaEnemyLevelIndex = 0;
    _inventory.clear();
    _inventoryDropTries = 0;
    _resources.clear();
}

void RaidCalculator::Recalculate(int iterations, int commonGlyphsCount, int specialGlyphsCount) {
    // Kept before the loop, because each kill raises _playerXP and the level-up rewards need the
    // experience from before this call.
    const int startXP = _playerXP;
    iterations = Bounded(iterations, kMaxIterations, "dungeons");
    commonGlyphsCount = Bounded(commonGlyphsCount, kMaxGlyphs, "common glyphs");
    specialGlyphsCount = Bounded(specialGlyphsCount, kMaxGlyphs, "special glyphs");
    for (int i = 0; i < iterations; ++i) {
        DoDungeonIteration(commonGlyphsCount, specialGlyphsCount);
    }
    AddLevelUpRewards(startXP);
}

void RaidCalculator::DoDungeonIteration(int commonGlyphsCount, int specialGlyphsCount) {
    // The same index always gives the same seed, so a dungeon's room set and enemy classes repeat
    // for equal settings. Going through the unsigned 32-bit type keeps a negative index from being
    // sign-extended to 64 bits.
    SeededRandom random(
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(_arenaEnemyLevelIndex)));
    const auto& roomSets = GameSettings::Get().GetArenaSettings().ArenaRoomSets();
    if (!roomSets.empty()) {
        const int drawn = random.Next(0, static_cast<int>(roomSets.size()));
        const int rooms = static_cast<int>(roomSets[static_cast<std::size_t>(drawn)].Way().size());
        // Room 0 is the entrance and is left out. A way of 5 rooms thus plays rooms 1, 2 and 4.
        for (int room = 1; room < rooms; ++room) {
            if (room != kRoomWithoutPass) {
                DoDungeonRoomIteration(random, room);
            }
        }
    }
    // The boss and the chest are played even when there are no room sets or the drawn way is
    // short.
    DoDungeonBossIteration();
    DoChestDrop(commonGlyphsCount, specialGlyphsCount);
    // Advanced last, since the seed and the rooms' enemy classes depend on the index of the
    // dungeon being played.
    _arenaEnemyLevelIndex = Runtime::SafePlus(_arenaEnemyLevelIndex, 1);
}

void RaidCalculator::DoDungeonRoomIteration(RandomSource& random, int roomIndex) {
    const std::vector<int>& difficulties =
        GameSettings::Get().GetArenaSettings().ArenaRoomDifficulty();
    if (difficulties.empty()) {
        return;
    }
    // Rooms past the end of the list use its last difficulty: with 3 entries, room 4 reads entry
    // 2. The empty check above keeps size() - 1 from wrapping around.
    const int difficulty = difficulties[static_cast<std::size_t>(
        std::min<std::size_t>(roomIndex, difficulties.size() - 1))];
    const std::vector<AIEnemyClass> classes = RoomEnemyClasses(_arenaEnemyLevelIndex);
    if (classes.empty()) {
        return;
    }
    // The difficulty is the number of enemies in the room. Each class is drawn from the dungeon's
    // generator, passed by reference so that later rooms continue its sequence instead of
    // repeating it.
    for (int enemy = 0; enemy < difficulty; ++enemy) {
        DoKillEnemy(
            classes[static_cast<std::size_t>(random.Next(0, static_cast<int>(classes.size())))]);
    }
}

void RaidCalculator::DoDungeonBossIteration() {
    DoKillEnemy(AIEnemyClass::Boss);
}

void RaidCalculator::DoKillEnemy(AIEnemyClass enemyClass) {
    const GameSettings& settings = GameSettings::Get();
    _playerXP = Runtime::SafePlus(_playerXP, settings.GetEnemyKillXP(enemyClass));
    // Counted before the roll, so it includes the kills that drop nothing.
    _inventoryDropTries = Runtime::SafePlus(_inventoryDropTries, 1);
    if (Engine::Random::Value() >= settings.EquipmentDropChance()) {
        return;
    }
    std::vector<const GameSettings::InventoryItemEconomyDescriptor*> candidates;
    for (const auto& descriptor : settings.EquipmentDescriptors()) {
        // Items without a positive chance are left out, so the weighted pick below works only on
        // positive weights; if none remain, the kill drops nothing.
        if (descriptor.DropChance() > 0) {
            candidates.push_back(&descriptor);
        }
    }
    if (candidates.empty()) {
        return;
    }
    _inventory.push_back(Helpers::RandomElementByWeight(candidates, [](const auto* descriptor) {
                             return descriptor->DropChance();
                         })->Id());
}

void RaidCalculator::DoChestDrop(int commonGlyphsCount, int specialGlyphsCount) {
    const GameSettings::ArenaReward reward =
        GameSettings::Get().GetArenaReward(commonGlyphsCount, specialGlyphsCount);
    for (const ResourceType sphere : reward.Spheres()) {
        // Spheres that are not ascension spheres are all counted as OrbUncommon, one for each
        // sphere.
        AddResource(
            ResourceExtensions::IsAscensionSphere(sphere) ? sphere : ResourceType::OrbUncommon, 1);
    }
    for (const auto& [rune, count] : ResourceExtensions::GetRandomRunesSet(reward.RuneCount())) {
        AddResource(rune, count);
    }
    AddResource(ResourceType::OrbsShards, reward.DustCount());
}

void RaidCalculator::AddLevelUpRewards(int startXP) {
    const GameSettings& settings = GameSettings::Get();
    const int from = settings.GetPlayerLevelForXP(startXP);
    const int to = settings.GetPlayerLevelForXP(_playerXP);
    for (int level = from + 1; level < to; ++level) {
        for (const ResourcePrice& reward : settings.GetLevelUpRewards(level)) {
            AddResource(reward.Type(), reward.Amount());
        }
    }
}

void RaidCalculator::AddResource(ResourceType type, int value) {
    std::int32_t& count = _resources[type];
    // The sum saturates, so a long simulation holds at the limit instead of overflowing.
    count = Runtime::SafePlus(count, value);
}

}  // namespace Game
