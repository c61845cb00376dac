#pragma once

// A balance tool's simulation of arena raids, read from the settings only: from an arena level
// index and a hero XP it plays dungeons one after the other and sums what they give (the kills'
// XP, the equipment that dropped, the chest's spheres, runes and orb shards, the rewards of the
// hero levels passed on the way). Nothing of a level is touched.
//
// A dungeon draws its room set with a generator seeded by the arena level index, so that the
// same index always plays the same rooms; rooms 1 to n - 1 but 3 (n the length of the set's
// way) get a pass, then the boss is killed and the chest opened, and the index moves on by one.
// A room of difficulty d (the settings' room difficulty at min(room, length - 1)) holds d enemies,
// each of a class drawn with the same generator among the non-boss classes of the enemy set of the
// arena the index plays (the arena list, in turn); no set or no difficulty gives an empty room.
//
// Sums saturate at the 32-bit ends; no room sets give no room passes, no equipment that can drop
// gives no drop, and at most kMaxIterations dungeons and kMaxGlyphs glyphs of each kind are
// played, with a warning, so that a huge count cannot stall the game.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/ordered_map.h"
#include "resources/resource_type.h"
#include "settings/ai_enemy_type.h"

namespace Game {

class RandomSource;

class RaidCalculator {
public:
    static constexpr int kMaxIterations = 10000;
    static constexpr int kMaxGlyphs = 100;

    virtual ~RaidCalculator() = default;

    std::int32_t PlayerXP() const { return _playerXP; }

    void SetPlayerXP(std::int32_t value) { _playerXP = value; }

    // Ids of the equipment that dropped, in drop order, repeats kept.
    const std::vector<std::string>& Inventory() const { return _inventory; }

    // Kills that rolled for an equipment drop.
    std::int32_t InventoryDropTries() const { return _inventoryDropTries; }

    std::int32_t ArenaEnemyLevelIndex() const { return _arenaEnemyLevelIndex; }

    void SetArenaEnemyLevelIndex(std::int32_t value) { _arenaEnemyLevelIndex = value; }

    // Counts in the order the types were first added.
    const Runtime::OrderedMap<ResourceType, std::int32_t>& Resources() const { return _resources; }

    void Clear();

    // `iterations` dungeons from the current state, then the rewards of the hero levels strictly
    // between the level of the start XP and that of the XP reached.
    void Recalculate(int iterations, int commonGlyphsCount, int specialGlyphsCount);

    void DoDungeonIteration(int commonGlyphsCount, int specialGlyphsCount);
    // One room's enemies killed.
    virtual void DoDungeonRoomIteration(RandomSource& random, int roomIndex);
    void DoDungeonBossIteration();
    // The class's kill XP and a roll for an equipment drop.
    void DoKillEnemy(AIEnemyClass enemyClass);
    // The arena chest's reward for the glyphs: each sphere one (an OrbUncommon for a sphere that
    // is no ascension sphere), every rune type (also with 0) and the dust as orb shards.
    void DoChestDrop(int commonGlyphsCount, int specialGlyphsCount);
    void AddLevelUpRewards(int startXP);
    void AddResource(ResourceType type, int value);

private:
    std::int32_t _playerXP = 0;
    std::vector<std::string> _inventory;
    std::int32_t _inventoryDropTries = 0;
    std::int32_t _arenaEnemyLevelIndex = 0;
    Runtime::OrderedMap<ResourceType, std::int32_t> _resources;
};

}  // namespace Game
