#pragma once

// The lottery game over one saved board (Lottery::Container): drawing a field from the reward
// preset, the steps that open cells and unlock lines, the step allowance of the time interval
// and the free spins. It grants nothing: the board view grants what a step opened and reports the
// claimed line rewards back through CollectRowReward and CollectColumnReward.
//
// Cells are (x, y), x the column from the left, y the row from the bottom. Row rewards are rows
// 0..4 then the main diagonal (i, i); column rewards are columns 0..4 then the anti-diagonal
// (i, 4 - i).
//
// Uniform picks use the engine's global generator; the weighted pick of a step's cell uses the
// environment's weighted source (by default the process-wide one of Helpers).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "save/lottery_container.h"
#include "settings/game_settings_fwd.h"
#include "settings/lottery_settings.h"

namespace Game {
class RandomSource;
class RewardSettings;
}  // namespace Game

namespace Game::Lottery {

// What one step completed.
struct FieldUpdateInfo {
    // The column whose line the step completed, else -1.
    std::int32_t UpdatedBottomRowIndex = -1;
    // The row whose line the step completed, else -1.
    std::int32_t UpdatedRightColumnIndex = -1;
    // The main diagonal was completed by the step.
    bool RightTopCellUnlocked = false;
    // The anti-diagonal was completed by the step.
    bool RightBottomCellUnlocked = false;

    bool operator==(const FieldUpdateInfo&) const = default;
};

// What the lottery reads of the rest of the game; tests give their own clock, event and draws.
class LotteryEnvironment {
public:
    virtual ~LotteryEnvironment() = default;

    // The game clock.
    virtual Runtime::DateTime UtcNow() const;
    // A live event runs (free spins are renewed only then).
    virtual bool IsEventActive() const;
    // The player owns that item, outfit, skin or blueprint already; false without a save.
    virtual bool IsOwned(const RewardSettings& reward) const;
    // The source of the weighted cell pick.
    virtual RandomSource& WeightedRandom();

    // The game's own answers.
    static LotteryEnvironment& Shipped();
};

class LotteryModel {
public:
    using Preset = SettingsRecords::LotteryRewardPreset;

    Runtime::Event<> FieldRenewed;
    Runtime::Event<int, int> CellStateChanged;
    Runtime::Event<int> RowStateChanged;
    Runtime::Event<int> ColumnStateChanged;
    Runtime::Event<FieldUpdateInfo> FieldUpdateCompleted;

    // The container and settings must outlive the model.
    LotteryModel(Container& container, const SettingsRecords::LotterySettings& settings,
                 LotteryEnvironment& environment = LotteryEnvironment::Shipped());
    LotteryModel(const LotteryModel&) = delete;
    LotteryModel& operator=(const LotteryModel&) = delete;

    Container& Board() { return _container; }

    // The preset of the board's id (the first preset for an unknown id); null without presets.
    [[nodiscard]] const Preset* CurrentPreset() const;

    // Draws a new field and raises FieldRenewed. A preset without common or main rewards (or no
    // preset at all) is refused with an error and the board stays as it was.
    bool RenewField();

    // Whether the saved board fits the current preset: array shapes, states and reward indexes.
    [[nodiscard]] bool IsFit() const;
    // Renews a board that does not fit (a damaged save, or a preset shortened since), with a
    // warning; its unclaimed rewards could not be read anyway.
    void RenewIfUnfit();

    // Opens one locked cell, chosen by weight, and unlocks the lines it completes. Does nothing
    // and returns false when no cell is locked, so an opened cell is never opened again. A paid
    // step takes one from the allowance; the price in the lottery resource is the view's.
    bool DoStep(bool isFreeStep);

    [[nodiscard]] bool HasLockedCell() const;

    // The step allowance, renewed first when its interval has passed.
    int GetAvailableSteps();
    Runtime::TimeSpan GetTimeToNextInterval();
    // Starts the interval at `lastUpdateTime` (unix seconds); a never-set allowance gets its
    // full count first.
    void ForceLastUpdateTime(std::int32_t lastUpdateTime);

    // Aligns the interval to the schedule that starts at `scheduleStart` and repeats every
    // interval: the interval starts at the last schedule point before now, also for a schedule
    // that began long ago or starts later. A renewal that is due is given first, so aligning never
    // skips it.
    void AlignInterval(Runtime::DateTime scheduleStart);

    // How many of the twelve line rewards are in that state.
    [[nodiscard]] int CountRewardsInState(CellState state) const;
    // Records the line's reward as collected (for the ordered rewards of later fields).
    void CollectRowReward(int index);
    void CollectColumnReward(int index);

    // A never-set count reads as the free spins owed to a new player (and is stored so).
    int FreeSpinsLeft();
    bool IsFreeSpinUsed();
    void UseFreePlay();
    void SetFreeSpinsAmount(int amount);

    // The preset's interval in hours, at least 1 so that the allowance cannot renew on every
    // query.
    [[nodiscard]] static int IntervalHours(const Preset& preset);

private:
    void UpdateAvailableSteps(const Preset& preset);
    std::vector<int>
    CreateRewardPool(const std::vector<SettingsRecords::LotteryReward>& source,
                     const std::vector<SettingsRecords::LotteryRewardRaritySet>& sets,
                     bool mainPool) const;
    void RemoveOwnedItems(const std::vector<SettingsRecords::LotteryReward>& source,
                          std::vector<int>& pool) const;
    int GetRewardIndexFromPool(std::vector<int>& pool, std::size_t presetSize) const;
    void SetupChances(const Preset& preset);
    void LowerLineChance(int line, int kind, float chance);
    // The locked cell a step opens, by weight; none when every cell is open.
    [[nodiscard]] bool PickLocked(int& x, int& y);

    Container& _container;
    const SettingsRecords::LotterySettings& _settings;
    LotteryEnvironment& _environment;
};

}  // namespace Game::Lottery
