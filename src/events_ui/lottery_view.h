#pragma once

// The lottery's board over a LotteryModel: the grid of cells made from a template, each hiding
// its common reward under a cover until a step opens it, the line rewards below and right of
// it, claimed by a tap once their line is open, and the free-play, play,
// out-of-chances and new-round buttons, with the counter of the lottery resource. A paid step
// first takes the preset's price in that resource from the player (short of it, the event's
// exchange for it opens and nothing is taken); the page then lets the model step. The opened
// cell's reward is given at once, shown on the event's reward preview when the board's
// animations are on (a chest always on the chest loot screen, a rune always on the preview), and
// input waits until that display ends; then the icons of a given currency (gold, money, scrolls
// and the two event coins) fly from the cell to the event's counters. A new round first gives
// the line rewards the round unlocked and nobody claimed, one after another on the preview (the
// columns' first, left to right, then the rows' from the bottom), and one request at a time.
// While anything is shown the board, and the full event screen around it, take no input.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "events_ui/lottery_cell_views.h"
#include "minigames/lottery/lottery_model.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "save/lottery_container.h"

namespace Engine {
class SceneObject;

namespace UI {
class UIText;
}
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class PlayButtonMessage;
class RewardSettings;

namespace Lottery {

class LotteryAnalyticHelper;

class LotteryView final : public Engine::Behaviour {
public:
    // The grid cells' rewards, and the price of a paid step.
    static constexpr const char* kPlacement = "event_lottery";
    // The line rewards.
    static constexpr const char* kRarePlacement = "event_lottery_rare";

    Runtime::Event<bool> OpenCellClicked;
    Runtime::Event<> NewRoundClicked;

    // The model outlives the board's use of it: the page owns both.
    void SetModel(LotteryModel* model) { _model = model; }

    void SetAnalytic(LotteryAnalyticHelper* analytic) { _analytic = analytic; }

    // The resource a paid step costs; the counter shows the player's stock of it.
    void SetLotteryResource(ResourceType resource);

    ResourceType LotteryResource() const { return _lotteryResource; }

    // Makes size × size cells from the template, the top row first.
    void GenerateGrid(int size);
    // Shows the model's field; the buttons follow. Unclaimed line rewards are not shown here.
    // Without `setRewardForBordersCell` the line rewards' new look waits for the refresh wave.
    void SetupGameField(bool setRewardForBordersCell = true);
    // A new round's wave: from the top left to the bottom right corner each cell shines and is
    // covered again, the line rewards showing their new prizes, under soft pulses that slow
    // down; the board waits for it.
    void PlayRefreshAnimation();

    // The model opened that cell: it turns over, then its reward is given and shown.
    void UpdateGridCellState(int x, int y);
    // The step's lines are unlocked: the buttons follow once the cell's display ends.
    void UpdateGridRewards(const FieldUpdateInfo& info);
    void UpdateButtonsStatus();

    // Duplicates count: each add needs its remove.
    void AddInputBlocker(const void* blocker);
    void RemoveInputBlocker(const void* blocker);

    [[nodiscard]] bool IsInputBlocked() const { return !_inputBlockers.empty(); }

    // For a second, the hint that the day's spins are spent, naming `resource`; the
    // out-of-chances button shows it for the lottery resource.
    void ShowGetKeysHint(ResourceType resource) const;

    // The paid, free and new-round taps.
    void OnPlayClicked();
    void OnPlayFreeClicked();
    void OnNewRoundClicked();

    const std::vector<Engine::Ref<LotteryFieldCellView>>& Cells() const { return _gridCells; }

    // Id 0 to 5, left to right.
    const std::vector<Engine::Ref<LotteryBorderCellView>>& ColumnRewards() const {
        return _bottomRowCells;
    }

    // Id 5 to 0, top to bottom.
    const std::vector<Engine::Ref<LotteryBorderCellView>>& RowRewards() const {
        return _rightSideCells;
    }

    // A line reward's tap: an unlocked one is claimed, given and shown.
    void OnBorderCellClicked(LotteryBorderCellView& cell, bool isColumn);

    const Engine::Ref<Loomwork::UI::LoomButton>& OpenCellButton() const { return _btnOpenCell; }

    const Engine::Ref<Loomwork::UI::LoomButton>& FreeOpenCellButton() const {
        return _btnFreeOpenCell;
    }

    const Engine::Ref<Loomwork::UI::LoomButton>& NewRoundButton() const { return _btnNewRound; }

    const Engine::Ref<Loomwork::UI::LoomButton>& OutOfChancesButton() const {
        return _btnOutOfChances;
    }

    const Engine::Ref<PlayButtonMessage>& PlayHint() const { return _playButtonMessage; }

    const Engine::Ref<Engine::UI::UIText>& ResourceCounter() const {
        return _lotteryresourceCounter;
    }

    template <class Self = LotteryView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_cellsGrid", &Self::_cellsGrid),
                          Field("_fieldCellViewTemplate", &Self::_fieldCellViewTemplate),
                          Field("_bottomRewards", &Self::_bottomRewards),
                          Field("_rightSideRewards", &Self::_rightSideRewards),
                          Field("_borderCellViewTemplate", &Self::_borderCellViewTemplate),
                          Field("_btnOpenCell", &Self::_btnOpenCell),
                          Field("_btnFreeOpenCell", &Self::_btnFreeOpenCell),
                          Field("_btnNewRound", &Self::_btnNewRound),
                          Field("_btnOutOfChances", &Self::_btnOutOfChances),
                          Field("_btnKeyCounter", &Self::_btnKeyCounter),
                          Field("_lotteryresourceCounter", &Self::_lotteryresourceCounter),
                          Field("_useMultiplierSign", &Self::_useMultiplierSign),
                          Field("_resourceVfxTarget", &Self::_resourceVfxTarget),
                          Field("_animationsConfig", &Self::_animationsConfig),
                          Field("_playButtonMessage", &Self::_playButtonMessage)};
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] LotteryFieldCellView* CellAt(int x, int y) const;
    [[nodiscard]] Engine::Ref<LotteryBorderCellView>
    MakeBorderCell(const Engine::Ref<Engine::SceneObject>& root, int id, bool isColumn);
    // The line rewards as the board holds them.
    void UpdateBorderCells(bool updateView = true);
    // The opened cell's turn is over: its reward is given and shown.
    void OnCollectAnimationFinished(LotteryFieldCellView& cell);
    // Given without a display: the board goes while its cell still turns.
    void FinishOpening();
    void StartPendingUnlock();
    Engine::Routine UnlockLines(FieldUpdateInfo info);
    void FinishUnlock(bool interrupted);
    [[nodiscard]] static LotteryBorderCellView*
    BorderCell(const std::vector<Engine::Ref<LotteryBorderCellView>>& cells, int id);
    // Gives `cell`'s `reward` and shows it when `shown`; input waits for the display's end.
    // `then` runs once the display is over.
    void GrantReward(const RewardSettings* reward, const char* placement,
                     const Engine::Behaviour& cell, bool shown, std::function<void()> then = {});
    void FlyIcons(const Engine::Vector3& from, const std::vector<ResourceSet>& flights) const;
    // Gives the head of the unclaimed lines, then the next once it has been shown; with none
    // left the new round is asked for.
    void GrantNextUnclaimed();
    void UpdateCounter();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void SetScreenInteractable(bool interactable) const;
    void ShowPlayHint() const;
    // The event's exchange for the lottery resource.
    void ShowGetKeysPopup() const;
    void HidePlayHint() const;

    Engine::Ref<Engine::SceneObject> _cellsGrid;
    Engine::Ref<LotteryFieldCellView> _fieldCellViewTemplate;
    Engine::Ref<Engine::SceneObject> _bottomRewards;
    Engine::Ref<Engine::SceneObject> _rightSideRewards;
    Engine::Ref<LotteryBorderCellView> _borderCellViewTemplate;
    Engine::Ref<Loomwork::UI::LoomButton> _btnOpenCell;
    Engine::Ref<Loomwork::UI::LoomButton> _btnFreeOpenCell;
    Engine::Ref<Loomwork::UI::LoomButton> _btnNewRound;
    Engine::Ref<Loomwork::UI::LoomButton> _btnOutOfChances;
    // The counter's tap offers more of the lottery resource.
    Engine::Ref<Loomwork::UI::LoomButton> _btnKeyCounter;
    Engine::Ref<Engine::UI::UIText> _lotteryresourceCounter;
    // The counter reads "x12" rather than "12".
    bool _useMultiplierSign = true;
    // Where the given currencies' icons fly.
    Engine::Ref<Engine::SceneObject> _resourceVfxTarget;
    // The cells' timings and curves.
    LotteryViewAnimationsConfig _animationsConfig;
    // Shown when a tap finds a cell with nothing to give.
    Engine::Ref<PlayButtonMessage> _playButtonMessage;

    LotteryModel* _model = nullptr;
    LotteryAnalyticHelper* _analytic = nullptr;
    ResourceType _lotteryResource = ResourceType::None;
    std::vector<Engine::Ref<LotteryFieldCellView>> _gridCells;
    std::vector<Engine::Ref<LotteryBorderCellView>> _bottomRowCells;
    std::vector<Engine::Ref<LotteryBorderCellView>> _rightSideCells;
    std::vector<const void*> _inputBlockers;
    // The new round's unclaimed lines still to give: the columns' Id 0 to 5, then the rows'.
    std::vector<std::pair<Engine::Ref<LotteryBorderCellView>, bool>> _unclaimed;
    bool _newRoundInProgress = false;
    int _size = 0;
    // The opened cell turns or its reward is on show; the lines it completed wait for it.
    bool _cellShowing = false;
    Engine::Ref<LotteryFieldCellView> _openingCell;
    std::optional<FieldUpdateInfo> _pendingUnlock;
    bool _unlocking = false;
    Engine::RoutineHandle _unlockRoutine;
    std::vector<Runtime::ScopedSubscription> _taps;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

RUNTIME_TYPE_NAME(LotteryView, "Game.Lottery.LotteryView");

// The conversions of the board's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LotteryView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LotteryView);

}  // namespace Lottery
}  // namespace Game
