/*
 * Draws a lottery field from a preset, opens its cells one step at a time and keeps the step and
 * free-spin counts that renew with time. RenewField builds pools of reward indices, fills the grid
 * and the lines from them and then sets the cells' chances; DoStep picks a locked cell by those
 * chances, unlocks the lines it completes and raises the events. State lives in the container, and
 * rewards are held there as indices into the preset's lists. A container that was loaded goes
 * through RenewIfUnfit first, because the other methods rely on its shapes. Clock, ownership and
 * weighted randomness come from the environment.
 */
#include "minigames/lottery/lottery_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "extensions/core/array_extensions.h"
#include "game/clock/time_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/random_stream_scope.h"
#include "platform/runtime/console.h"
#include "platform/runtime/saturating_math.h"
#include "resources/reward_settings.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/game_save_services.h"
#include "save/pets_and_backpacks_area.h"
#include "save/purchases_area.h"
#include "save/wardrobe_data.h"
#include "settings/engine_random_source.h"
#include "settings/game_settings_fwd.h"
#include "settings/random_by_weight.h"

namespace Game::Lottery {

namespace {

using LotteryReward = SettingsRecords::LotteryReward;
constexpr int kSize = FieldSize;
// One slot more than there are rows or columns: the last row slot belongs to the main diagonal and
// the last column slot to the anti-diagonal. A field of size 3 would have 4 + 4 = 8 line rewards.
constexpr int kLines = FieldSize + 1;

// LowerLineChance takes these as a plain int and casts back.
enum class Line {
    Row,
    Column,
    MainDiagonal,
    AntiDiagonal
};

// The i-th cell of a line; `index` is the row or column number.
void LineCell(Line line, int index, int i, int& x, int& y) {
    // x is the outer index of the grids and numbers the columns, y is the inner one and numbers
    // the rows. The diagonals ignore the index. On the anti-diagonal x + y is kSize - 1 for every
    // i, the same condition DoStep tests.
    switch (line) {
    case Line::Row:
        x = i;
        y = index;
        return;
    case Line::Column:
        x = index;
        y = i;
        return;
    case Line::MainDiagonal:
        x = i;
        y = i;
        return;
    case Line::AntiDiagonal:
        x = i;
        y = kSize - 1 - i;
        return;
    }
}

// The tolerance is a millionth of the larger value, so 0.3 and 0.3000001 count as equal. The tiny
// floor matters at zero: the comparison is strict, and two zeros would not be equal with a
// tolerance of 0.
bool Approximately(float a, float b) {
    float largest = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b)
           < std::max(1e-6F * largest, 8 * std::numeric_limits<float>::denorm_min());
}

class ShippedEnvironment final : public LotteryEnvironment {};

// Every draw of a field, its chances and its picks comes from this stream, so that what a field
// holds and the order its cells open in do not move with the draws of the island.
Engine::RandomStreamScope LotteryDraws() {
    // The scope holds for as long as the returned object lives, so callers keep it in a named
    // local until their draws are done.
    return Engine::RandomStreamScope("lottery");
}

bool GridFits(const auto& grid) {
    return grid.size() == kSize
           && std::ranges::all_of(grid, [](const auto& column) { return column.size() == kSize; });
}

// The enum is read back from stored numbers and could hold any integer. The check counts on
// Collected being the highest value.
bool StateFits(CellState state) {
    auto value = static_cast<std::int32_t>(state);
    return value >= 0 && value <= static_cast<std::int32_t>(CellState::Collected);
}

bool IndexFits(std::int32_t index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

Runtime::DateTime LotteryEnvironment::UtcNow() const {
    return TimeManager::UTCNow();
}

bool LotteryEnvironment::IsEventActive() const {
    return !GameSaveServices::Current().ActiveGameEventId().empty();
}

// Decides which rewards RemoveOwnedItems takes out of the pools. Without the save area concerned
// the answer is false, so the reward stays in the draw.
bool LotteryEnvironment::IsOwned(const RewardSettings& reward) const {
    switch (reward.RewardType()) {
    case RewardType::Item: {
        std::shared_ptr<EquipmentArea> equipment = CurrentSaveArea<EquipmentArea>();
        return equipment && equipment->ContainsInventoryItem(reward.Id());
    }
    case RewardType::Outfit: {
        std::shared_ptr<PetsAndBackpacksArea> area = CurrentSaveArea<PetsAndBackpacksArea>();
        if (!area) {
            return false;
        }
        WardrobeData& wardrobe = area->GetWardrobeData();
        // The reward does not say whose outfit it is, so both wardrobes are asked and a purchase
        // in either one counts.
        for (WardrobeCharacterType type :
             {WardrobeCharacterType::Hero, WardrobeCharacterType::Princess}) {
            const CharacterOutfitData* outfits = wardrobe.GetCharacterOutfitData(type);
            if (outfits != nullptr && outfits->IsItemPurchased(reward.Id())) {
                return true;
            }
        }
        return false;
    }
    case RewardType::Blueprint: {
        std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
        return purchases && purchases->IsProductBlueprintPurchased(reward.Id());
    }
    default:
        // Building skins map to buildings through the cosmetics' view settings, which the game
        // does not have yet: a skin is never found owned.
        return false;
    }
}

RandomSource& LotteryEnvironment::WeightedRandom() {
    // Through the engine, which the model points at the lottery's own stream while it picks.
    static EngineRandomSource source;
    return source;
}

LotteryEnvironment& LotteryEnvironment::Shipped() {
    static ShippedEnvironment environment;
    return environment;
}

LotteryModel::LotteryModel(Container& container, const SettingsRecords::LotterySettings& settings,
                           LotteryEnvironment& environment)
    : _container(container)
    , _settings(settings)
    , _environment(environment) {}

const LotteryModel::Preset* LotteryModel::CurrentPreset() const {
    return _settings.GetLotteryRewardPreset(_container._id);
}

// The lower bound of one hour keeps AlignInterval from dividing by zero, and keeps a preset with 0
// from refilling the steps at every call.
int LotteryModel::IntervalHours(const Preset& preset) {
    return std::max(1, preset.TimeIntervalHours());
}

bool LotteryModel::RenewField() {
    const Preset* preset = CurrentPreset();
    // Checked before anything is written, so a failed renewal leaves the old field as it was.
    // Lists that are not empty are also what GetRewardIndexFromPool needs for its fallback.
    if (preset == nullptr || preset->CommonRewards().empty() || preset->MainRewards().empty()) {
        Runtime::Console::LogError("Lottery (" + _container._id + "): preset \""
                                   + (preset != nullptr ? preset->Id() : std::string())
                                   + "\" has no common or main rewards; no field is drawn.");
        return false;
    }
    Container& c = _container;
    // The shapes set here are the ones IsFit asks for. Chances start at 1 and are only ever
    // lowered afterwards. Steps, free spins and the list of collected main rewards are not
    // touched, so they carry over to the new field.
    c._gridRewards.assign(kSize, std::vector<std::int32_t>(kSize, 0));
    c._gridRewardStates.assign(kSize, std::vector<CellState>(kSize, CellState::Locked));
    c._gridRewardChances.assign(kSize, std::vector<float>(kSize, 1.0F));
    c._rowRewards.assign(kLines, 0);
    c._rowRewardStates.assign(kLines, CellState::Locked);
    c._columnRewards.assign(kLines, 0);
    c._columnRewardStates.assign(kLines, CellState::Locked);

    std::vector<int> commonPool =
        CreateRewardPool(preset->CommonRewards(), preset->CommonRewardRaritySets(), false);
    std::vector<int> mainPool =
        CreateRewardPool(preset->MainRewards(), preset->MainRewardRaritySets(), true);
    // Owned rewards leave the pools after the quotas were filled, and nothing takes their place. A
    // pool can thus run short, and the random fallback may then still bring up an owned reward.
    if (_settings.RemoveOwnedItemsFromPool()) {
        RemoveOwnedItems(preset->CommonRewards(), commonPool);
        RemoveOwnedItems(preset->MainRewards(), mainPool);
    }
    std::size_t commonCount = preset->CommonRewards().size();
    std::size_t mainCount = preset->MainRewards().size();
    // Rows and columns take turns on the main pool, with the grid cells of the same i in between.
    // The draws share one stream, so another order here would give another field from the same
    // seed.
    for (int i = 0; i < kLines; ++i) {
        c._rowRewards[i] = GetRewardIndexFromPool(mainPool, mainCount);
        c._columnRewards[i] = GetRewardIndexFromPool(mainPool, mainCount);
        if (i < kSize) {
            for (int j = 0; j < kSize; ++j) {
                c._gridRewards[i][j] = GetRewardIndexFromPool(commonPool, commonCount);
            }
        }
    }
    // Needs the line rewards drawn above, since their rarities decide the chances. The event comes
    // last, so that listeners find a finished field.
    SetupChances(*preset);
    FieldRenewed.Raise();
    return true;
}

// Per rarity set, the quota filled from that rarity's entries; for the main pool the ordered
// entries not yet collected come first, by Order. The loop runs while unordered entries are left,
// so a rarity with only ordered entries adds none.
std::vector<int>
LotteryModel::CreateRewardPool(const std::vector<LotteryReward>& source,
                               const std::vector<SettingsRecords::LotteryRewardRaritySet>& sets,
                               bool mainPool) const {
    const auto draws = LotteryDraws();
    std::vector<int> result;
    for (const auto& set : sets) {
        int quota = set.Count();
        std::vector<int> list;
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (source[i].Rarity() == set.Rarity()) {
                list.push_back(static_cast<int>(i));
            }
        }
        std::vector<int> ordered;
        if (mainPool) {
            for (int index : list) {
                // A collected ordered reward is left out here and also dropped from the list
                // below, so it does not come back in later fields. Unordered rewards can return
                // even after being collected.
                if (source[index].Order() >= 0
                    && !_container._collectedMainRewardList.contains(index)) {
                    ordered.push_back(index);
                }
            }
            // Stable, so entries with the same Order keep their places in the preset.
            std::ranges::stable_sort(ordered, {}, [&](int index) { return source[index].Order(); });
            std::erase_if(list, [&](int index) { return source[index].Order() >= 0; });
        }
        std::size_t nextOrdered = 0;
        // Say the quota is 3, entries 0 and 3 have no order, entry 1 has Order 2 and entry 2 has
        // Order 1. Then 2 and 1 are taken first and the third place goes to 0 or 3 at random. With
        // a quota of 2 no random pick is made.
        while (quota > 0 && !list.empty()) {
            if (nextOrdered < ordered.size()) {
                result.push_back(ordered[nextOrdered++]);
            } else {
                int picked = 0;
                (void)Tarn::Extensions::ArrayExtensions::GetRandom(list, &picked);
                result.push_back(list[picked]);
                // Taken entries leave the list, so a set cannot pick the same entry twice; fewer
                // entries than the quota give a shorter pool.
                list.erase(list.begin() + picked);
            }
            --quota;
        }
    }
    return result;
}

void LotteryModel::RemoveOwnedItems(const std::vector<LotteryReward>& source,
                                    std::vector<int>& pool) const {
    // Walks backwards, so an erase shifts only entries that were already looked at.
    for (auto entry = pool.size(); entry-- > 0;) {
        if (_environment.IsOwned(source[pool[entry]].Settings())) {
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(entry));
        }
    }
}

int LotteryModel::GetRewardIndexFromPool(std::vector<int>& pool, std::size_t presetSize) const {
    const auto draws = LotteryDraws();
    // The fallback takes any index of the preset, so a reward can then appear more than once. It
    // needs presetSize above zero.
    if (pool.empty()) {
        Runtime::Console::LogError("Lottery (" + _container._id
                                   + "): Not enough rewards in the pool, using random.");
        return Engine::Random::Range(0, static_cast<int>(presetSize));
    }
    int picked = 0;
    int index = Tarn::Extensions::ArrayExtensions::GetRandom(pool, &picked);
    // Removing what was drawn makes this a draw without repeats for as long as the pool lasts.
    pool.erase(pool.begin() + picked);
    return index;
}

// A line is complete only when its last cell opens, so a single cell with a low weight is enough
// to hold back the whole line. Each line reward therefore passes the chance of its rarity to one
// cell of its line.
void LotteryModel::SetupChances(const Preset& preset) {
    const auto& main = preset.MainRewards();
    auto chanceOf = [&](std::int32_t rewardIndex, float& chance) {
        // A reward index outside the list, or a rarity without a set, lowers nothing; chance is
        // used only after a true answer has filled it.
        if (!IndexFits(rewardIndex, main.size())) {
            return false;
        }
        LotteryRewardRarity rarity = main[rewardIndex].Rarity();
        for (const auto& set : preset.MainRewardRaritySets()) {
            if (set.Rarity() == rarity) {
                chance = set.Chance();
                return true;
            }
        }
        return false;
    };
    float chance = 1;
    for (int i = 0; i < kSize; ++i) {
        if (chanceOf(_container._rowRewards[i], chance)) {
            LowerLineChance(i, static_cast<int>(Line::Row), chance);
        }
        if (chanceOf(_container._columnRewards[i], chance)) {
            LowerLineChance(i, static_cast<int>(Line::Column), chance);
        }
    }
    // The extra slots are the diagonals. They come after the rows and columns and may find that a
    // shared cell already has their chance.
    if (chanceOf(_container._rowRewards[kSize], chance)) {
        LowerLineChance(0, static_cast<int>(Line::MainDiagonal), chance);
    }
    if (chanceOf(_container._columnRewards[kSize], chance)) {
        LowerLineChance(0, static_cast<int>(Line::AntiDiagonal), chance);
    }
}

// A line that already has a cell of about this chance keeps it; otherwise one of its cells above
// the chance, at random, is lowered to it.
void LotteryModel::LowerLineChance(int line, int kind, float chance) {
    std::vector<std::pair<int, int>> candidates;
    for (int i = 0; i < kSize; ++i) {
        int x = 0;
        int y = 0;
        LineCell(static_cast<Line>(kind), line, i, x, y);
        float current = _container._gridRewardChances[x][y];
        // Ends the whole search, even if cells above the chance were found before this one.
        if (Approximately(current, chance)) {
            return;
        }
        // With cells at 1, 0.2 and 1, a chance of 0.2 changes nothing, 0.5 lowers one of the two
        // cells at 1, and 0.1 may fall on any of the three. A cell is never raised, so where every
        // cell is already lower the line stays as it is.
        if (current > chance) {
            candidates.emplace_back(x, y);
        }
    }
    if (!candidates.empty()) {
        const auto draws = LotteryDraws();
        auto [x, y] = Tarn::Extensions::ArrayExtensions::GetRandom(candidates);
        _container._gridRewardChances[x][y] = chance;
    }
}

bool LotteryModel::HasLockedCell() const {
    return std::ranges::any_of(_container._gridRewardStates, [](const auto& column) {
        return std::ranges::find(column, CellState::Locked) != column.end();
    });
}

bool LotteryModel::PickLocked(int& x, int& y) {
    std::vector<std::pair<int, int>> locked;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (_container._gridRewardStates[i][j] == CellState::Locked) {
                locked.emplace_back(i, j);
            }
        }
    }
    if (locked.empty()) {
        return false;
    }
    const auto& chances = _container._gridRewardChances;
    const auto draws = LotteryDraws();
    // The chances act as weights among the cells still locked: with 1, 1 and 0.5 left, the third
    // has 0.5 of 2.5, one part in five. The scope above has to be open here, because the weighted
    // source draws through the engine.
    std::tie(x, y) = Helpers::RandomElementByWeight(
        locked, _environment.WeightedRandom(),
        [&](const std::pair<int, int>& cell) { return chances[cell.first][cell.second]; });
    return true;
}

bool LotteryModel::DoStep(bool isFreeStep) {
    Container& c = _container;
    // Refused before a step is taken off, so a full or misshapen field costs nothing.
    if (!GridFits(c._gridRewardStates) || !HasLockedCell()) {
        return false;
    }
    if (const Preset* preset = CurrentPreset()) {
        // A refill that is due comes first, so the step is taken from the new interval's count and
        // not wiped out by the refill.
        UpdateAvailableSteps(*preset);
    }
    // A count of 0 does not refuse the step, it just stays at 0; whether a step may be made is for
    // the caller to ask through GetAvailableSteps.
    if (!isFreeStep && c._awailableSteps > 0) {
        --c._awailableSteps;
    }
    int x = 0;
    int y = 0;
    if (!PickLocked(x, y)) {
        return false;
    }
    // Cells go straight from Locked to Collected, while lines stop at Unlocked until their reward
    // is collected. The state is set before the event and before the line checks, which count this
    // cell.
    c._gridRewardStates[x][y] = CellState::Collected;
    CellStateChanged.Raise(x, y);

    auto complete = [&](Line line, int index) {
        for (int i = 0; i < kSize; ++i) {
            int cx = 0;
            int cy = 0;
            LineCell(line, index, i, cx, cy);
            if (c._gridRewardStates[cx][cy] != CellState::Collected) {
                return false;
            }
        }
        return true;
    };
    FieldUpdateInfo info;
    // Only lines through the new cell can have become complete. The test for Locked keeps a line
    // from being unlocked and announced twice. Note the names in info: row y goes into
    // UpdatedRightColumnIndex, column x into UpdatedBottomRowIndex.
    if (complete(Line::Row, y) && c._rowRewardStates[y] == CellState::Locked) {
        c._rowRewardStates[y] = CellState::Unlocked;
        info.UpdatedRightColumnIndex = y;
        RowStateChanged.Raise(y);
    }
    if (complete(Line::Column, x) && c._columnRewardStates[x] == CellState::Locked) {
        c._columnRewardStates[x] = CellState::Unlocked;
        info.UpdatedBottomRowIndex = x;
        ColumnStateChanged.Raise(x);
    }
    // A diagonal is looked at only if the cell lies on it. In a field of size 3 the middle cell
    // (1, 1) lies on both, so one step there can unlock four lines.
    if (x == y && complete(Line::MainDiagonal, 0)
        && c._rowRewardStates[kSize] == CellState::Locked) {
        c._rowRewardStates[kSize] = CellState::Unlocked;
        info.RightTopCellUnlocked = true;
        RowStateChanged.Raise(kSize);
    }
    if (x + y == kSize - 1 && complete(Line::AntiDiagonal, 0)
        && c._columnRewardStates[kSize] == CellState::Locked) {
        c._columnRewardStates[kSize] = CellState::Unlocked;
        info.RightBottomCellUnlocked = true;
        ColumnStateChanged.Raise(kSize);
    }
    // Raised once for each step that opened a cell, after the line events, even when no line was
    // completed.
    FieldUpdateCompleted.Raise(info);
    return true;
}

void LotteryModel::UpdateAvailableSteps(const Preset& preset) {
    Runtime::DateTime now = _environment.UtcNow();
    Runtime::TimeSpan elapsed = now - Runtime::FromUnixTimeSeconds(_container._lastTimeUpdate);
    if (elapsed.TotalHours() < IntervalHours(preset)) {
        return;
    }
    // The count is set, not added to, so unused steps are lost and several missed intervals give
    // one refill. The new interval starts now: with 8 hours and a first look after 19, the next
    // refill comes at 27, not at 24.
    _container._awailableSteps = preset.TimeIntervalSteps();
    _container._lastTimeUpdate = Runtime::SaturateToInt32(Runtime::ToUnixTimeSeconds(now));
    if (preset.UseFreeSpinsRenewLogic() && _environment.IsEventActive()) {
        // First free spins that are still unused are kept on top of the renewed amount: 1 left and
        // 2 granted make 3.
        _container._freeSpinsLeft =
            Runtime::SafePlus(_container._firstFreeSpins, preset.FreeSpinsAmount());
    }
}

// Not a plain read, since a refill that is due happens here. Without a preset the stored count is
// returned as it is.
int LotteryModel::GetAvailableSteps() {
    if (const Preset* preset = CurrentPreset()) {
        UpdateAvailableSteps(*preset);
    }
    return _container._awailableSteps;
}

Runtime::TimeSpan LotteryModel::GetTimeToNextInterval() {
    const Preset* preset = CurrentPreset();
    if (preset == nullptr) {
        return Runtime::TimeSpan::Zero();
    }
    // Refilling first restarts an interval that has run out, so the result does not go below zero
    // for it. Three hours into an interval of 8 the answer is 5 hours.
    UpdateAvailableSteps(*preset);
    Runtime::TimeSpan elapsed =
        _environment.UtcNow() - Runtime::FromUnixTimeSeconds(_container._lastTimeUpdate);
    return Runtime::TimeSpan::FromHours(IntervalHours(*preset)) - elapsed;
}

void LotteryModel::ForceLastUpdateTime(std::int32_t lastUpdateTime) {
    const Preset* preset = CurrentPreset();
    // A count of -1 is taken as never granted. It has to be filled here, because a recent time
    // stamp would hold off the first refill for up to an interval.
    if (_container._awailableSteps == -1 && preset != nullptr) {
        _container._awailableSteps = preset->TimeIntervalSteps();
    }
    _container._lastTimeUpdate = lastUpdateTime;
}

void LotteryModel::AlignInterval(Runtime::DateTime scheduleStart) {
    const Preset* preset = CurrentPreset();
    if (preset == nullptr) {
        return;
    }
    // A refill that is due is granted before the stamp moves; afterwards the time already waited
    // would be lost.
    UpdateAvailableSteps(*preset);
    std::int64_t interval = Runtime::TimeSpan::FromHours(IntervalHours(*preset)).Ticks();
    std::int64_t elapsed = (_environment.UtcNow() - scheduleStart).Ticks();
    // The first schedule point not before now, then one interval back.
    std::int64_t points = elapsed / interval + (elapsed % interval > 0 ? 1 : 0);
    Runtime::DateTime start = scheduleStart.AddTicks((points - 1) * interval);
    ForceLastUpdateTime(Runtime::SaturateToInt32(Runtime::ToUnixTimeSeconds(start)));
}

// Counts line rewards with the diagonals included, but no grid cells.
int LotteryModel::CountRewardsInState(CellState state) const {
    return static_cast<int>(std::ranges::count(_container._rowRewardStates, state)
                            + std::ranges::count(_container._columnRewardStates, state));
}

void LotteryModel::CollectRowReward(int index) {
    if (IndexFits(index, _container._rowRewards.size())
        && IndexFits(index, _container._rowRewardStates.size())) {
        // Rows and columns share this list because both index the main rewards. CreateRewardPool
        // reads it to skip ordered rewards already given. The line's former state is not asked,
        // and a repeated call changes nothing more.
        _container._collectedMainRewardList.insert(_container._rowRewards[index]);
        _container._rowRewardStates[index] = CellState::Collected;
    }
}

void LotteryModel::CollectColumnReward(int index) {
    if (IndexFits(index, _container._columnRewards.size())
        && IndexFits(index, _container._columnRewardStates.size())) {
        _container._collectedMainRewardList.insert(_container._columnRewards[index]);
        _container._columnRewardStates[index] = CellState::Collected;
    }
}

int LotteryModel::FreeSpinsLeft() {
    // A negative count means not set yet and is filled from the first free spins. The other
    // readers go through this method, so they do not meet the negative value.
    if (_container._freeSpinsLeft < 0) {
        _container._freeSpinsLeft = _container._firstFreeSpins;
    }
    return _container._freeSpinsLeft;
}

bool LotteryModel::IsFreeSpinUsed() {
    return FreeSpinsLeft() < 1;
}

void LotteryModel::UseFreePlay() {
    // Asking FreeSpinsLeft first matters: an unset count must be filled before the first free
    // spins go down. Both then fall together, so from 2 and 2 one play leaves 1 and 1, and a
    // renewal by 3 gives 4.
    if (FreeSpinsLeft() > 0) {
        --_container._freeSpinsLeft;
    }
    if (_container._firstFreeSpins > 0) {
        --_container._firstFreeSpins;
    }
}

void LotteryModel::SetFreeSpinsAmount(int amount) {
    // A negative amount makes the next FreeSpinsLeft start again from the first free spins.
    _container._freeSpinsLeft = amount;
}

bool LotteryModel::IsFit() const {
    const Preset* preset = CurrentPreset();
    if (preset == nullptr) {
        return false;
    }
    const Container& c = _container;
    // Shapes come first, because the loops below index without further checks.
    if (!GridFits(c._gridRewards) || !GridFits(c._gridRewardStates)
        || !GridFits(c._gridRewardChances) || c._rowRewards.size() != kLines
        || c._rowRewardStates.size() != kLines || c._columnRewards.size() != kLines
        || c._columnRewardStates.size() != kLines) {
        return false;
    }
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            // A preset that has lost rewards since the field was drawn shows up here: a saved
            // index of 7 no longer fits a list of 6. A chance that is not finite would spoil the
            // weighted pick.
            if (!IndexFits(c._gridRewards[x][y], preset->CommonRewards().size())
                || !StateFits(c._gridRewardStates[x][y])
                || !std::isfinite(c._gridRewardChances[x][y])) {
                return false;
            }
        }
    }
    for (int i = 0; i < kLines; ++i) {
        if (!IndexFits(c._rowRewards[i], preset->MainRewards().size())
            || !IndexFits(c._columnRewards[i], preset->MainRewards().size())
            || !StateFits(c._rowRewardStates[i]) || !StateFits(c._columnRewardStates[i])) {
            return false;
        }
    }
    return true;
}

void LotteryModel::RenewIfUnfit() {
    // A container with empty grids does not fit either, so it gets its first field this way. If
    // the preset is absent or has no rewards, RenewField logs an error and the field stays as it
    // was.
    if (IsFit()) {
        return;
    }
    Runtime::Console::LogWarning(
        "Lottery (" + _container._id
        + "): the saved field does not fit its rewards; drawing a new one.");
    RenewField();
}

}  // namespace Game::Lottery
