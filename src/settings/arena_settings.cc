/*
 * Answers questions about arena raids from the loaded settings: what a raid pays, which bonus loot
 * joins, how hard a room is, how long a dungeon stays locked and what skipping that costs. Lookups
 * take the first match in a settings list and fall back to a neutral value, in some cases with a
 * console warning. A raid reward runs from the GameSettings forwarder through GetArenaReward to
 * one GenerateReward for the raid and one per glyph, which reads the drop table back from the
 * global GameSettings. Spheres and bonus loot also depend on save state, so equal arguments can
 * give different results.
 */
#include "settings/arena_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"

namespace Game {

using Arena = GameSettings::ArenaSettings;

namespace {

// Must match the name of a set in the settings exactly; otherwise the default set is null.
constexpr std::string_view kDefaultArenaEnemySet = "Cave G_Simple";

// A reward setup holds no link to the settings that own it, so it reaches the sphere drop table
// through the global instance.
const Arena& ArenaSection() {
    return GameSettings::Get().GetArenaSettings();
}

}  // namespace

// Asking for None is a valid question and stays silent, while a class the set lacks is logged.
// Both give None, so the caller has to handle that value.
AIEnemyType GameSettings::ArenaEmemySet::GetEnemyType(AIEnemyClass enemyClass) const {
    if (enemyClass == AIEnemyClass::None) {
        return AIEnemyType::None;
    }
    const auto* entry = FirstMatch(
        _enemyClasses, [enemyClass](const auto& enemy) { return enemy.Class == enemyClass; });
    if (entry == nullptr) {
        Runtime::Console::LogWarning("The enemy set \"" + _name + "\" has no enemy of class "
                                     + Runtime::EnumName(enemyClass) + ".");
        return AIEnemyType::None;
    }
    return entry->Type;
}

// The argument must be a different object, since a vector cannot insert a range of its own
// elements. The calls in GetArenaReward pass fresh temporaries.
void GameSettings::ArenaReward::Add(const ArenaReward& reward) {
    _spheres.insert(_spheres.end(), reward._spheres.begin(), reward._spheres.end());
    _dustCount += reward._dustCount;
    _runeCount += reward._runeCount;
}

GameSettings::ArenaReward
GameSettings::ArenaRewardSetup::GenerateReward(RandomSource& random) const {
    // Keep these three draws in this order: with a fixed random sequence, swapping them would
    // change the amounts.
    const int dust = _dustCount.GetRandomBetween();
    const int runes = _runeCount.GetRandomBetween();
    const int sphereCount = _sphereCount.GetRandomBetween();
    std::vector<ResourceType> spheres;
    const std::vector<SphereChanceData>& table = ArenaSection().SphereDropData();
    // The table is checked before the save is asked, so an empty table gives no spheres even with
    // a save loaded. A count of 0 needs no table and raises no warning.
    if (sphereCount != 0 && table.empty()) {
        Runtime::Console::LogWarning(
            "_arenaSettings._sphereDropData is empty; the reward holds no spheres.");
    } else {
        for (int index = 0; index < sphereCount; ++index) {
            ISphereDraws* save = ISphereDraws::Registered();
            std::optional<ResourceType> sphere =
                save == nullptr ? std::nullopt : save->TryGetNextSphereDrop();
            // Reached without a save and also when the save has no drop to offer. The table is
            // known to have entries here, so the weighted pick has something to choose from.
            if (!sphere) {
                sphere = Helpers::RandomElementByWeight(table, random, [](const auto& entry) {
                             return entry.weight;
                         }).resourceType;
            }
            spheres.push_back(*sphere);
        }
    }
    return ArenaReward(std::move(spheres), dust, runes);
}

ResourceType
GameSettings::ArenaRewardSetup::SelectFrom(std::span<const ResourceFloatPair> weights) {
    if (weights.empty()) {
        return ResourceType::OrbUncommon;
    }
    float total = 0;
    for (const ResourceFloatPair& pair : weights) {
        total += pair.Value;
    }
    // For values 1 and 3 the draw lies in 0 to 4: a draw of 1 still gives the first type, as the
    // test is "reaches", and a draw of 2.5 gives the second.
    const float r = Engine::Random::Range(0.0f, total);
    float running = 0;
    for (const ResourceFloatPair& pair : weights) {
        running += pair.Value;
        if (running >= r) {
            return pair.Type;
        }
    }
    return weights.back().Type;
}

std::vector<ResourceType> GameSettings::LootSetup::LuckyResources() const {
    std::vector<ResourceType> resources;
    resources.reserve(_resourcesQueue.size());
    for (const OddsLootData& entry : _resourcesQueue) {
        resources.push_back(entry.Resource());
    }
    return resources;
}

// Although const, this can change the save: the first call with a queue uses up the guaranteed
// extra. Call it when loot is really handed out, not to preview it. Entries taken from the queue
// are copied as plain LootData, so their chance is dropped.
std::vector<GameSettings::LootData> GameSettings::LootSetup::GetLootData() const {
    std::vector<LootData> loot(_resources.begin(), _resources.end());
    // Returns before the save state is touched, so an empty queue does not use up the guaranteed
    // extra.
    if (_resourcesQueue.empty()) {
        return loot;
    }
    IBonusLootState& state = IBonusLootState::Current();
    if (!state.IsBonusLootCollected()) {
        loot.insert(loot.begin(), _resourcesQueue.front());
        state.SetIsBonusLootCollected(true);
        return loot;
    }
    // Each entry gets its own draw, and the first success ends the loop, so queue order matters.
    // With chances 0.2 and 0.5, the second joins in 0.8 * 0.5 = 40% of calls; draws of 0.3 and 0.4
    // pick it.
    for (const OddsLootData& entry : _resourcesQueue) {
        if (Engine::Random::Value() <= entry.Chance()) {
            loot.insert(loot.begin(), entry);
            break;
        }
    }
    return loot;
}

int GameSettings::ChunkDifficulty::GetDifficulty(int tier) const {
    if (Difficulties.empty()) {
        Runtime::Console::LogWarning("The chunk difficulty of " + Runtime::EnumName(Type)
                                     + " has no difficulties; it reads as 0.");
        return 0;
    }
    const int last = static_cast<int>(Difficulties.size()) - 1;
    // Tiers count from 1. With difficulties 2, 4, 7, tier 1 gives 2, tier 3 gives 7, tier 9 stays
    // at 7 and tier 0 reads as 2.
    return Difficulties[static_cast<std::size_t>(std::clamp(tier - 1, 0, last))];
}

int GameSettings::ArenaSkipTimeSettings::GetCooldown(int visitCount) const {
    // In 64 bits and kept to 0 .. int max: a lock never ends before it starts, nor overflows.
    std::int64_t cooldown = _startCooldown;
    if (visitCount > 1) {
        const int steps = visitCount - 1;
        const std::vector<int>& manual = ManualTimeProgression();
        if (manual.empty()) {
            // With start 100, increment 50 and at most 3 steps, visit 2 gives 150 and visit 6
            // gives 100 + 50 * 3 = 250.
            cooldown += std::int64_t{_cooldownIncrement} * std::min(steps, _maxSteps);
        } else {
            // A manual list replaces the start cooldown instead of adding to it. With 10, 20, 30,
            // visit 2 gives 20 and visit 9 gives 30; the first entry is used only when it is the
            // sole one, because visit 1 takes the start cooldown.
            cooldown = manual[static_cast<std::size_t>(
                std::min(steps, static_cast<int>(manual.size()) - 1))];
        }
    }
    return static_cast<int>(std::clamp<std::int64_t>(cooldown, 0, std::numeric_limits<int>::max()));
}

int GameSettings::ArenaSkipTimeSettings::GetSkipPrice(double remainingSeconds) const {
    // Zero means no time step is set; this branch also keeps the division below from dividing by
    // zero.
    const int step = PriceTimeStep();
    if (step == 0) {
        return std::max(1, PricePerTimeStep() * _maxSteps);
    }
    // In double, so that a long remaining time cannot overflow before the cap applies.
    const double price = std::ceil(remainingSeconds / step) * PricePerTimeStep();
    // A started step is paid in full: 61 seconds at 5 per 60-second step round up to 2 steps and
    // cost 10, or 8 if that is the maximum price.
    return static_cast<int>(std::min(price, static_cast<double>(MaxSkipCooldownPrice())));
}

AbilityAttackType Arena::GetAbilityDemo(int index) const {
    // Also guards the modulo below against a count of zero. With three demos, index 5 wraps to the
    // third.
    if (_abilityDemoList.empty()) {
        return AbilityAttackType::None;
    }
    return _abilityDemoList[static_cast<std::size_t>(index) % _abilityDemoList.size()];
}

int Arena::GetSpheresMergeCountFor(ResourceType sphereType) const {
    const auto* pair = FirstMatch(
        _spheresMergeData, [sphereType](const auto& entry) { return entry.Type() == sphereType; });
    return pair == nullptr ? 0 : pair->Value();
}

float Arena::GetArenaScore(AIEnemyClass enemyClass) const {
    const auto* score = FirstMatch(_enemyClassArenaScore, [enemyClass](const auto& entry) {
        return entry.EnemyClass() == enemyClass;
    });
    return score == nullptr ? 0 : score->Value();
}

// The pointer refers to an element of this settings object, so it must not be kept beyond the
// settings or a reload of the list.
const GameSettings::ArenaEmemySet* Arena::GetArenaEmemySet(std::string_view name) const {
    return FirstMatch(_ememySets, [name](const auto& set) { return set.Name() == name; });
}

int Arena::GetChunkDifficulty(CaveChunkType type, int tier) const {
    if (_chunkDifficulties.empty()) {
        Runtime::Console::LogWarning(
            "_arenaSettings._chunkDifficulties is empty; chunk difficulties read as 0.");
        return 0;
    }
    const auto* entry =
        FirstMatch(_chunkDifficulties, [type](const auto& chunk) { return chunk.Type == type; });
    // An unlisted type ignores the requested tier and borrows tier 1 of the first entry, so the
    // order of the list matters.
    return entry == nullptr ? _chunkDifficulties.front().GetDifficulty(1)
                            : entry->GetDifficulty(tier);
}

GameSettings::ArenaReward Arena::GetArenaReward(int commonGlyphs, int specialGlyphs,
                                                RandomSource& random) const {
    ArenaReward reward = _defaultArenaReward.GenerateReward(random);
    // Every glyph gets its own draw instead of one draw multiplied. Two common glyphs and one
    // special glyph make four generated rewards with the default one; a count of 0 or less adds
    // nothing.
    for (int glyph = 0; glyph < commonGlyphs; ++glyph) {
        reward.Add(_baseGlyphArenaReward.GenerateReward(random));
    }
    for (int glyph = 0; glyph < specialGlyphs; ++glyph) {
        reward.Add(_specialGlyphArenaReward.GenerateReward(random));
    }
    return reward;
}

// Appends to the caller's list without clearing it, so problems of several sections can be
// gathered in one pass.
void Arena::CollectDataProblems(std::vector<std::string>& problems) const {
    const GameSettings::ArenaSkipTimeSettings& lock = _arenaSkipTimeSettings;
    const std::vector<int>& manual = lock.ManualTimeProgression();
    // Zero is allowed. The four checks share one message, so the text does not tell which value is
    // negative.
    if (lock.StartCooldown() < 0 || lock.CooldownIncrement() < 0 || lock.MaxSteps() < 0
        || std::ranges::any_of(manual, [](int seconds) { return seconds < 0; })) {
        problems.emplace_back("_arenaSettings._arenaSkipTimeSettings has a negative cooldown");
    }
    // The cave generator reads chunk difficulties for every room of a layout.
    if (_chunkDifficulties.empty() && !(_arenaRoomSets.empty() && _firstArenaRoomSets.empty())) {
        problems.emplace_back("_arenaSettings has room sets but no _chunkDifficulties");
    }
    // GetDifficulty would read such an entry as 0 with a warning on each call; here it is reported
    // once, by type.
    for (const ChunkDifficulty& chunk : _chunkDifficulties) {
        if (chunk.Difficulties.empty()) {
            problems.push_back("_arenaSettings._chunkDifficulties of "
                               + Runtime::EnumName(chunk.Type) + " is empty");
        }
    }
}

// Supplies the record conversions that the header announces as defined elsewhere.
RUNTIME_RECORD_CONVERSIONS(GameSettings::ArenaSettings)

// The flattening forwarders of GameSettings.

AbilityAttackType GameSettings::GetAbilityDemo(int index) const {
    return GetArenaSettings().GetAbilityDemo(index);
}

bool GameSettings::EnableBonusLoot() const {
    return GetArenaSettings().EnableBonusLoot();
}

const GameSettings::LootSetup& GameSettings::BonusLootSetup() const {
    return GetArenaSettings().BonusLootSetup();
}

const GameSettings::ArenaSkipTimeSettings& GameSettings::ArenaSkipTimerSettings() const {
    return GetArenaSettings().ArenaSkipTimeSettings();
}

const std::vector<GameSettings::SphereChanceData>& GameSettings::GetSphereRebornData() const {
    return GetArenaSettings().SphereRebornData();
}

const std::vector<GameSettings::SphereChanceData>& GameSettings::GetSphereDropData() const {
    return GetArenaSettings().SphereDropData();
}

float GameSettings::GetArenaScore(AIEnemyClass enemyClass) const {
    return GetArenaSettings().GetArenaScore(enemyClass);
}

// Takes no random source, so rewards asked for through GameSettings use the shared one.
GameSettings::ArenaReward GameSettings::GetArenaReward(int commonGlyphs, int specialGlyphs) const {
    return GetArenaSettings().GetArenaReward(commonGlyphs, specialGlyphs);
}

int GameSettings::GetSpheresMergeCountFor(ResourceType sphereType) const {
    return GetArenaSettings().GetSpheresMergeCountFor(sphereType);
}

const GameSettings::ArenaEmemySet* GameSettings::GetArenaEnemySet(std::string_view name) const {
    return GetArenaSettings().GetArenaEmemySet(name);
}

// Null when the settings hold no set of the default name, so callers must check the result.
const GameSettings::ArenaEmemySet* GameSettings::GetDefaultArenaEnemySet() const {
    return GetArenaEnemySet(kDefaultArenaEnemySet);
}

int GameSettings::GetChunkDifficulty(CaveChunkType type, int tier) const {
    return GetArenaSettings().GetChunkDifficulty(type, tier);
}

int GameSettings::GetChunkWaveCount(EnemyLevelMode mode) const {
    return GetArenaSettings().GetChunkWaveCount(mode);
}

const std::string& GameSettings::DefaultArenaWeapon() const {
    return GetArenaSettings().DefaultWeapon();
}

// Count is a marker, not a chunk, and is therefore ignored; the directions have no marker.
RUNTIME_ENUM_MEMBERS(CaveChunkType, Empty, Room4x4, Entering, Exit, HorizontalCorridor,
                     VerticalCorridor, Dealer, Room6x4, Room6x6, (Count, Runtime::kEnumIgnored))

RUNTIME_ENUM_MEMBERS(CaveChunkDirection, Up, Down, Left, Right)

}  // namespace Game
