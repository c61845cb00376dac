/*
 * Draws the lottery's board from the model and turns taps into steps, claimed rewards and new
 * rounds. A play button takes the price or the free spin and raises OpenCellClicked;
 * UpdateGridCellState then turns a cell over, its reward is granted and shown, and the lines
 * passed to UpdateGridRewards unlock after that display. Rewards are given before they are shown,
 * so cutting a display short loses nothing. The stages share a list of input blockers, and the
 * screen takes input again only when it is empty. GenerateGrid makes the cells that SetupGameField
 * fills, so it has to run first.
 */
#include "events_ui/lottery_view.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "events/game_event_reward_screens.h"
#include "events/game_event_store_preview_parameters.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/play_button_message.h"
#include "extensions/core/engine_classes_extensions.h"
#include "minigames/lottery/lottery_analytic_helper.h"
#include "minigames/lottery/lottery_feedbacks.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "resources/reward_settings.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/lottery_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "ui/screens/alerts_service.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game::Lottery {
namespace {

constexpr const char* kLotteryPlayerStorage = "PlayerStorage";
// A chest won on the board is given under the first name, while its loot screen gets the second,
// the same text as the gift bar's kPlacement.
constexpr const char* kChestPlacement = "event_lottery_chest";
constexpr const char* kChestLootPlacement = "event_lottery_key_chest";
// The currencies whose icons fly from their cell when given.
constexpr ResourceType kVfxSpawnedResources[] = {ResourceType::Gold, ResourceType::Money,
                                                 ResourceType::Scroll, ResourceType::KtulhuCoin,
                                                 ResourceType::RubyHeart};
// The pause after a row's or a column's reward unlocks.
constexpr float kLineUnlockPause = 0.6f;
// The hint of a spent day, and how long it shows.
constexpr const char* kNoTicketsKey = "lottery_no_tickets_available_key";
constexpr float kHintSeconds = 1;
// How much of the lottery resource the exchange offers when a paid step is short of it.
constexpr int kKeysExchangeValue = 30;

void ShowLotteryButton(const Engine::Ref<Loomwork::UI::LoomButton>& button, bool shown) {
    if (button) {
        button->SceneObject()->SetActive(shown);
    }
}

// The preset's reward at `index`; none for an index out of its list.
const GameSettings::LotteryReward* RewardAt(const std::vector<GameSettings::LotteryReward>& rewards,
                                            std::int32_t index) {
    // In a list of 3, index 2 is the last that gives a reward; -1 and 3 both give null.
    return index >= 0 && static_cast<std::size_t>(index) < rewards.size()
               ? &rewards[static_cast<std::size_t>(index)]
               : nullptr;
}

// The cell's reward with its rarity, as the board holds it.
void SetCellData(LotteryCellViewBase& cell, const GameSettings::LotteryReward* reward,
                 CellState state, bool updateView) {
    // A cell without a reward still gets its state, with Common standing in for the rarity.
    cell.SetData(reward != nullptr ? &reward->Settings() : nullptr,
                 reward != nullptr ? reward->Rarity() : LotteryRewardRarity::Common, state,
                 updateView);
}

}  // namespace

void LotteryView::Start() {
    // The table holds pointers to the button members, so a button left unset in the scene is seen
    // as empty and skipped.
    const std::pair<Engine::Ref<Loomwork::UI::LoomButton>*, void (LotteryView::*)()> taps[] = {
        {&_btnOpenCell, &LotteryView::OnPlayClicked},
        {&_btnFreeOpenCell, &LotteryView::OnPlayFreeClicked},
        {&_btnNewRound, &LotteryView::OnNewRoundClicked}};
    for (const auto& [button, tap] : taps) {
        if (*button) {
            // The tap is captured by value because the table is gone once Start returns.
            _taps.push_back((*button)->OnClick.Subscribe([this, tap] { (this->*tap)(); }));
        }
    }
    if (_btnKeyCounter) {
        _taps.push_back(_btnKeyCounter->OnClick.Subscribe([this] { ShowGetKeysPopup(); }));
    }
    if (_btnOutOfChances) {
        _taps.push_back(
            _btnOutOfChances->OnClick.Subscribe([this] { ShowGetKeysHint(_lotteryResource); }));
    }
    // Every board's cells: a tap that finds nothing to give points at the play button.
    _taps.push_back(LotteryFieldCellView::CellClicked().Subscribe(
        [this](LotteryFieldCellView&) { ShowPlayHint(); }));
    _taps.push_back(LotteryBorderCellView::CellClicked().Subscribe(
        [this](LotteryBorderCellView&) { ShowPlayHint(); }));
    // This event is shared by the cells of every board, so the handler compares the cell with
    // _openingCell before it gives anything.
    _taps.push_back(LotteryFieldCellView::CollectAnimationFinished().Subscribe(
        [this](LotteryFieldCellView& cell) { OnCollectAnimationFinished(cell); }));
}

void LotteryView::OnEnable() {
    // Dropping the old subscriptions first keeps one update from reaching the counter twice.
    _resourceUpdates.clear();
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        _resourceUpdates = storage->SubscribeResourceUpdates(kLotteryPlayerStorage, this,
                                                             &LotteryView::OnResourceUpdated);
    }
    // Changes made while the board was hidden didn't reach it, so the counter is read again.
    UpdateCounter();
}

void LotteryView::OnDisable() {
    _resourceUpdates.clear();
    // The wave's pulses end with the board's showing.
    Engine::Tweens::Kill(Engine::TweenId(this));
    // Comes before the check of _unlocking: finishing the cell hands over to the lines it
    // completed. Those either finish at once or set _unlocking, and the block below then ends
    // them.
    FinishOpening();
    if (_unlocking) {
        // The routine is stopped before the lines are settled, so it can't go on playing over the
        // final state.
        StopRoutine(_unlockRoutine);
        FinishUnlock(true);
    }
}

void LotteryView::OnDestroy() {
    // The static cell events outlive this board and their handlers hold a bare `this`, so the
    // subscriptions must end here.
    _taps.clear();
    _resourceUpdates.clear();
}

// The resource is named as the game's data names it: no resource has a translated name.
void LotteryView::ShowGetKeysHint(ResourceType resource) const {
    Loomwork::AlertsServiceExtensions::TryShowHint(
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
            kNoTicketsKey, Runtime::FormatArg::From(Runtime::EnumName(resource))),
        "", kHintSeconds);
}

void LotteryView::SetLotteryResource(ResourceType resource) {
    _lotteryResource = resource;
    UpdateCounter();
}

void LotteryView::OnResourceUpdated(ResourceType type, int, int, const std::string&) {
    if (type == _lotteryResource) {
        UpdateCounter();
    }
}

void LotteryView::UpdateCounter() {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    // While no resource is set, the text stays as it was.
    if (_lotteryresourceCounter && storage != nullptr && _lotteryResource != ResourceType::None) {
        _lotteryresourceCounter->SetText(
            (_useMultiplierSign ? "x" : "")
            + std::to_string(storage->GetResourceForPlayer(_lotteryResource)));
    }
}

void LotteryView::GenerateGrid(int size) {
    _size = size;
    _gridCells.clear();
    if (!_fieldCellViewTemplate) {
        return;
    }
    Engine::Transform* parent = _cellsGrid ? &_cellsGrid->Transform() : nullptr;
    // Cells are made row by row from the top, where y is size - 1, and from left to right within a
    // row. UnlockLines relies on this order when it lights a column from the top down.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            Engine::Ref<LotteryFieldCellView> cell =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(*_fieldCellViewTemplate,
                                                                       parent);
            // The order is the number of steps from the top left cell. For a size of 5, (0, 4)
            // gets 0, (2, 2) gets 4 and (4, 0) gets 8. Cells with the same order start together,
            // so the wave crosses the board diagonally; the object names built from it repeat for
            // the same reason.
            cell->RefreshAnimationOrder = (size - 1 - y) + x;
            cell->SceneObject()->SetName("Cell " + std::to_string(cell->RefreshAnimationOrder));
            cell->SceneObject()->SetActive(true);
            cell->SetAnimationsConfig(&_animationsConfig);
            cell->SetCoordinates(x, y);
            _gridCells.push_back(std::move(cell));
        }
    }
    _bottomRowCells.clear();
    _rightSideCells.clear();
    if (!_borderCellViewTemplate) {
        return;
    }
    // The wave reaches the bottom row's cells after the grid's, the right column's top first.
    for (int id = 0; id <= size; ++id) {
        // One cell more than the grid has columns: ids 0 to size - 1 stand for the columns and id
        // size for the diagonal that ends at the bottom right.
        _bottomRowCells.push_back(MakeBorderCell(_bottomRewards, id, true));
        // One more than the lowest grid cell of the same column. For a size of 5, the cell (2, 0)
        // has order 6 and the reward below it 7; the corner gets 10, the highest of all.
        _bottomRowCells.back()->RefreshAnimationOrder = size + id;
    }
    for (int id = size; id >= 0; --id) {
        _rightSideCells.push_back(MakeBorderCell(_rightSideRewards, id, false));
        // One more than the last cell of the same row. For a size of 5, row 0 ends with order 8
        // and its reward gets 9. The top cell, id 5, gets 4 and belongs to the main diagonal.
        _rightSideCells.back()->RefreshAnimationOrder = 2 * size - 1 - id;
    }
}

Engine::Ref<LotteryBorderCellView>
LotteryView::MakeBorderCell(const Engine::Ref<Engine::SceneObject>& root, int id, bool isColumn) {
    Engine::Ref<LotteryBorderCellView> cell =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*_borderCellViewTemplate,
                                                               root ? &root->Transform() : nullptr);
    cell->SceneObject()->SetName((isColumn ? "LotteryColumnReward_" : "LotteryRowReward_")
                                 + std::to_string(id));
    cell->SceneObject()->SetActive(true);
    cell->SetAnimationsConfig(&_animationsConfig);
    cell->SetCoordinate(id);
    // A row and a column can have the same id, so the handler also carries which side the cell is
    // on. The subscription joins _taps and lasts until OnDestroy.
    _taps.push_back(cell->CollectClicked.Subscribe(
        [this, cell = cell.Get(), isColumn] { OnBorderCellClicked(*cell, isColumn); }));
    return cell;
}

void LotteryView::SetupGameField(bool setRewardForBordersCell) {
    // Blockers from the field shown before don't carry over; when one of them is removed later,
    // there is nothing left to erase.
    _inputBlockers.clear();
    const LotteryModel::Preset* preset = _model != nullptr ? _model->CurrentPreset() : nullptr;
    if (preset == nullptr) {
        return;
    }
    const Container& board = _model->Board();
    for (const Engine::Ref<LotteryFieldCellView>& cell : _gridCells) {
        // The board's lists are indexed by column first, then row. Both the rewards and the states
        // are checked, as either may be shorter than the grid; a cell outside them shows as
        // locked, without a reward.
        const auto x = static_cast<std::size_t>(cell->X());
        const auto y = static_cast<std::size_t>(cell->Y());
        const bool onBoard = x < board.GridRewards().size() && y < board.GridRewards()[x].size()
                             && x < board.GridRewardStates().size()
                             && y < board.GridRewardStates()[x].size();
        SetCellData(
            *cell, onBoard ? RewardAt(preset->CommonRewards(), board.GridRewards()[x][y]) : nullptr,
            onBoard ? board.GridRewardStates()[x][y] : CellState::Locked, true);
    }
    // The flag only decides whether the border cells update their view. They get their data either
    // way.
    UpdateBorderCells(setRewardForBordersCell);
    UpdateButtonsStatus();
}

void LotteryView::UpdateBorderCells(bool updateView) {
    const LotteryModel::Preset* preset = _model != nullptr ? _model->CurrentPreset() : nullptr;
    if (preset == nullptr) {
        return;
    }
    const Container& board = _model->Board();
    const auto update = [preset,
                         updateView](const std::vector<Engine::Ref<LotteryBorderCellView>>& cells,
                                     const std::vector<std::int32_t>& rewards,
                                     const std::vector<CellState>& states) {
        // Matched by id and not by position, since the right column's cells are stored from the
        // highest id down. Border rewards come from the preset's MainRewards, those of the grid
        // from CommonRewards.
        for (const Engine::Ref<LotteryBorderCellView>& cell : cells) {
            const auto id = static_cast<std::size_t>(cell->Id());
            const bool onBoard = id < rewards.size() && id < states.size();
            SetCellData(*cell, onBoard ? RewardAt(preset->MainRewards(), rewards[id]) : nullptr,
                        onBoard ? states[id] : CellState::Locked, updateView);
        }
    };
    update(_bottomRowCells, board.ColumnRewards(), board.ColumnRewardStates());
    update(_rightSideCells, board.RowRewards(), board.RowRewardStates());
}

LotteryFieldCellView* LotteryView::CellAt(int x, int y) const {
    // Searched by coordinates because the list runs from the top row down, so an index of y * size
    // + x would find the wrong cell.
    const auto cell =
        std::ranges::find_if(_gridCells, [x, y](const Engine::Ref<LotteryFieldCellView>& c) {
            return c->X() == x && c->Y() == y;
        });
    return cell != _gridCells.end() ? cell->Get() : nullptr;
}

void LotteryView::UpdateGridCellState(int x, int y) {
    LotteryFieldCellView* cell = CellAt(x, y);
    if (cell == nullptr || _model == nullptr) {
        return;
    }
    // Only one opening cell is remembered. One that is still turning gets its reward now, or it
    // would be forgotten when the next takes its place.
    FinishOpening();
    _openingCell = Engine::Ref<LotteryFieldCellView>::From(cell);
    // Holds back the lines of this step: UpdateGridRewards only stores them while this is set. It
    // is set before the animation starts, as is _openingCell, which the finish event is compared
    // with.
    _cellShowing = true;
    AddInputBlocker(cell);
    cell->CollectWithAnimation();
    if (_analytic != nullptr && cell->Reward() != nullptr) {
        _analytic->OnKeyUsed();
        _analytic->OnPlayClicked(*cell->Reward(), _model->Board().IsAnimationEnabled());
    }
}

// The opened cell's reward once it has turned over; the lines it completed follow its display.
void LotteryView::OnCollectAnimationFinished(LotteryFieldCellView& cell) {
    // Turns away cells of other boards, and a cell that FinishOpening has already dealt with, so a
    // late event can't give the reward twice.
    if (_openingCell.Get() != &cell || _model == nullptr) {
        return;
    }
    _openingCell = {};
    GrantReward(cell.Reward(), kPlacement, cell, _model->Board().IsAnimationEnabled(),
                [self = Engine::Ref<LotteryView>::From(this), blocker = &cell] {
                    // The display may end after the board is gone.
                    if (self) {
                        LotteryFeedbacks::Current().PlaySoftImpact();
                        self->_cellShowing = false;
                        // The lines have a blocker of their own, so the screen stays closed when
                        // the cell's is lifted next.
                        self->StartPendingUnlock();
                        self->RemoveInputBlocker(blocker);
                    }
                });
}

// The step is the player's already: a cell still turning when the board goes is given as it is.
void LotteryView::FinishOpening() {
    // Emptied before anything else, so that a finish event raised while the cell is being settled
    // no longer matches and gives nothing.
    const Engine::Ref<LotteryFieldCellView> cell = std::exchange(_openingCell, {});
    if (!cell) {
        return;
    }
    Engine::Tweens::Kill(Engine::TweenId(cell.Get()));
    cell->Collect();
    // No callback is passed, so the lines below do its work: clear _cellShowing, lift the blocker
    // set by UpdateGridCellState and start the waiting lines.
    GrantReward(cell->Reward(), kPlacement, *cell, false);
    _cellShowing = false;
    RemoveInputBlocker(cell.Get());
    StartPendingUnlock();
}

// Given at once; the preview only shows it, and the currencies' icons fly once it is over.
void LotteryView::GrantReward(const RewardSettings* reward, const char* placement,
                              const Engine::Behaviour& cell, bool shown,
                              std::function<void()> then) {
    // Without a reward there is no product: nothing is given or shown, yet the end of the display
    // still runs and the caller's callback with it.
    const std::shared_ptr<IProduct> product =
        reward != nullptr ? ProductsHelper::GetProduct(*reward) : nullptr;
    const bool chest = reward != nullptr && reward->RewardType() == RewardType::Chest;
    if (product != nullptr) {
        product->Give(nullptr, chest ? kChestPlacement : placement, false);
    }
    const void* blocker = &cell;
    AddInputBlocker(blocker);
    std::vector<ResourceSet> flights;
    if (reward != nullptr && reward->RewardType() == RewardType::Resource
        && std::ranges::find(kVfxSpawnedResources, reward->ResourceType())
               != std::end(kVfxSpawnedResources)) {
        flights.push_back(ResourceSet::Create(reward->ResourceType(), reward->Amount()));
    }
    // Everything is captured by value, the start position included, because the cell may be gone
    // when the screen closes. Each screen gets a copy, which leaves this one usable for the call
    // at the end.
    auto stopDisplay = [self = Engine::Ref<LotteryView>::From(this), blocker,
                        from = cell.SceneObject()->Transform().Position(),
                        flights = std::move(flights), then = std::move(then)] {
        if (self) {
            self->FlyIcons(from, flights);
            self->RemoveInputBlocker(blocker);
            self->UpdateButtonsStatus();
        }
        // Runs even when the board is gone, so callers check their own reference inside it.
        if (then) {
            then();
        }
    };
    // A chest always opens on the loot screen, which grants nothing more.
    if (product != nullptr && chest
        && GameEventRewardScreens::Current().ShowChestLoot(
            {product, reward->Id(), kChestLootPlacement}, stopDisplay)) {
        return;
    }
    // A rune is always shown: its kind is only told there.
    const bool preview = shown
                         || (reward != nullptr && reward->RewardType() == RewardType::Resource
                             && reward->ResourceType() == ResourceType::RuneUnspecified);
    if (product != nullptr && preview && !chest) {
        GameEventStorePreviewParameters parameters;
        parameters.IsRewardsEnabled = true;
        parameters.ProductRewards = {product};
        if (GameEventRewardScreens::Current().ShowStorePreview(parameters, stopDisplay)) {
            return;
        }
    }
    // Reached when there is nothing to show or a screen didn't open. The blocker is lifted and the
    // callback runs within this same call.
    stopDisplay();
}

// The icons only show what was given: they add nothing.
void LotteryView::FlyIcons(const Engine::Vector3& from,
                           const std::vector<ResourceSet>& flights) const {
    if (flights.empty()) {
        return;
    }
    // With no target set, the icons end where they start.
    const Engine::Vector3 to =
        _resourceVfxTarget ? _resourceVfxTarget->Transform().Position() : from;
    // The settings' limit on icons is raised to at least 1, so a limit of 0 still shows one.
    GameEventRewardScreens::Current().FlyGivenResources(
        from, [to](ResourceType) { return to; }, flights, kPlacement,
        std::max(GameSettings::Get().GetMineMiniGameSettings().MaxResourceIconCountInRewardVfx(),
                 1));
}

void LotteryView::OnBorderCellClicked(LotteryBorderCellView& cell, bool isColumn) {
    // Only an unlocked line can be claimed; locked and collected ones ignore the tap, as does a
    // board that is busy.
    if (_model == nullptr || IsInputBlocked() || cell.State() != CellState::Unlocked) {
        return;
    }
    // The claim goes into the model before the reward is granted, so the record doesn't depend on
    // the display being seen to its end.
    if (isColumn) {
        _model->CollectColumnReward(cell.Id());
    } else {
        _model->CollectRowReward(cell.Id());
    }
    cell.Collect();
    GrantReward(cell.Reward(), kRarePlacement, cell, true);
}

// The step's lines open one after another once the opened cell's display is over; meanwhile
// the board takes no input. The buttons follow the step at once: the round's last line shows
// the new round before its reward is claimed.
void LotteryView::UpdateGridRewards(const FieldUpdateInfo& info) {
    // An info equal to the default means that the step completed no line.
    if (info == FieldUpdateInfo{}) {
        _pendingUnlock.reset();
        return;
    }
    _pendingUnlock = info;
    // The member's address serves only as a key. It stays the same when the value is reset, so
    // FinishUnlock can remove this blocker after the lines have been taken out.
    AddInputBlocker(&_pendingUnlock);
    // While the opened cell is still showing, the end of its display starts the lines instead.
    if (!_cellShowing) {
        StartPendingUnlock();
    }
    UpdateButtonsStatus();
}

void LotteryView::StartPendingUnlock() {
    if (!_pendingUnlock) {
        return;
    }
    // Copied before the reset, since the routine needs it long after the member is empty.
    const FieldUpdateInfo info = *_pendingUnlock;
    _pendingUnlock.reset();
    // A hidden board runs no sequence: the lines go straight to the state the model holds.
    if (!IsActiveAndEnabled()) {
        FinishUnlock(true);
        return;
    }
    // Tells OnDisable that there is a routine to stop and settle.
    _unlocking = true;
    _unlockRoutine = StartRoutine(UnlockLines(info));
}

// Each line's five cells shine in turn, then its reward unlocks; a row and a column are each
// followed by a pause, the anti-diagonal comes before the main diagonal.
Engine::Routine LotteryView::UnlockLines(FieldUpdateInfo info) {
    // A line without a reward cell is skipped; `holds` tells whether a grid cell lies on the line.
    struct Line {
        LotteryBorderCellView* reward;
        std::function<bool(const LotteryFieldCellView&)> holds;
        bool pause;
    };

    // The names cross over: the index on the right column is a row, and the index on the bottom
    // row is a column. A negative one means that no such line was completed.
    const int row = info.UpdatedRightColumnIndex;
    const int column = info.UpdatedBottomRowIndex;
    const int last = _size - 1;
    // Both diagonals use the extra border cell with id _size. For a size of 5, the one ending at
    // the bottom right holds (0, 4) to (4, 0), where x is 4 - y; the one ending at the top right
    // holds (0, 0) to (4, 4).
    const Line lines[] = {
        {row >= 0 ? BorderCell(_rightSideCells, row) : nullptr,
         [row](const LotteryFieldCellView& cell) { return cell.Y() == row; }, true},
        {column >= 0 ? BorderCell(_bottomRowCells, column) : nullptr,
         [column](const LotteryFieldCellView& cell) { return cell.X() == column; }, true},
        {info.RightBottomCellUnlocked ? BorderCell(_bottomRowCells, _size) : nullptr,
         [last](const LotteryFieldCellView& cell) { return cell.X() == last - cell.Y(); }, false},
        {info.RightTopCellUnlocked ? BorderCell(_rightSideCells, _size) : nullptr,
         [](const LotteryFieldCellView& cell) { return cell.X() == cell.Y(); }, false}};
    for (const Line& line : lines) {
        if (line.reward == nullptr) {
            continue;
        }
        LotteryFeedbacks::Current().PlayLineUnlocked();
        // The line's cells from the left.
        for (int x = 0; x <= last; ++x) {
            // A row or a diagonal has one cell for each x. A column has all of its cells at one x:
            // for column 2, the passes for 0 and 1 find nothing, then the third lights its cells
            // in grid order, from the top.
            for (const Engine::Ref<LotteryFieldCellView>& cell : _gridCells) {
                if (cell->X() == x && line.holds(*cell)) {
                    cell->PlayRewardAnimation();
                    // Half a shine between cells, so each starts when the one before is halfway
                    // through. Five cells take two and a half shines before the reward unlocks.
                    co_yield Engine::WaitForSeconds{_animationsConfig.LineShineAnimationDuration
                                                    / 2};
                }
            }
        }
        line.reward->CollectWithAnimation();
        if (line.pause) {
            co_yield Engine::WaitForSeconds{kLineUnlockPause};
        }
    }
    FinishUnlock(false);
}

// A sequence cut short shows the lines as the model holds them; one that ran to its end leaves
// the last line's unlocking to finish under its shine.
void LotteryView::FinishUnlock(bool interrupted) {
    _unlocking = false;
    if (interrupted) {
        UpdateBorderCells();
    }
    UpdateButtonsStatus();
    // Pairs with the blocker added in UpdateGridRewards, whether the lines ran to their end, were
    // cut short or never started.
    RemoveInputBlocker(&_pendingUnlock);
}

LotteryBorderCellView*
LotteryView::BorderCell(const std::vector<Engine::Ref<LotteryBorderCellView>>& cells, int id) {
    const auto cell = std::ranges::find_if(
        cells, [id](const Engine::Ref<LotteryBorderCellView>& c) { return c->Id() == id; });
    return cell != cells.end() ? cell->Get() : nullptr;
}

void LotteryView::UpdateButtonsStatus() {
    const LotteryModel::Preset* preset = _model != nullptr ? _model->CurrentPreset() : nullptr;
    if (preset == nullptr) {
        return;
    }
    // Claimed lines count along with unclaimed ones, so collecting a reward doesn't reopen a
    // finished round. With 3 rewards per round, 2 unlocked and 1 collected end it.
    const int lines = Runtime::SafePlus(_model->CountRewardsInState(CellState::Unlocked),
                                        _model->CountRewardsInState(CellState::Collected));
    const bool running = lines < preset->MainRewardsPerRound();
    const int steps = _model->GetAvailableSteps();
    const bool freeUsed = _model->IsFreeSpinUsed();
    // A free spin outlasts the round, but not the field's last locked cell.
    ShowLotteryButton(_btnFreeOpenCell, !freeUsed && _model->HasLockedCell());
    // Both buttons of a paid step wait until the free spin is used. Then, in a running round, 2
    // steps left show this one and 0 show the next; they never show together, nor beside the new
    // round's button.
    ShowLotteryButton(_btnOpenCell, running && freeUsed && steps > 0);
    ShowLotteryButton(_btnOutOfChances, running && steps < 1 && freeUsed);
    ShowLotteryButton(_btnNewRound, !running);
}

void LotteryView::OnPlayClicked() {
    const LotteryModel::Preset* preset = _model != nullptr ? _model->CurrentPreset() : nullptr;
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (preset == nullptr || storage == nullptr || IsInputBlocked()) {
        return;
    }
    HidePlayHint();
    // The price is taken only for a step that will be made.
    if (!_model->HasLockedCell() || _model->GetAvailableSteps() <= 0
        || _lotteryResource == ResourceType::None) {
        // The button was tapped although no step can be made, so the buttons are brought back in
        // line with the model.
        UpdateButtonsStatus();
        return;
    }
    // A negative price counts as 0, so a step can't add to the player's resource.
    const int price = std::max(0, preset->GamePrice());
    // Nothing has been taken yet; the player is offered the exchange and has to tap play again.
    if (storage->GetResourceForPlayer(_lotteryResource) < price) {
        ShowGetKeysPopup();
        return;
    }
    if (price > 0) {
        storage->RemoveResourceFromPlayer(_lotteryResource, price, kPlacement);
    }
    // Raised after the payment, with false for a paid step. Opening the cell is up to the
    // listeners.
    OpenCellClicked.Raise(false);
}

void LotteryView::OnPlayFreeClicked() {
    if (_model == nullptr || IsInputBlocked() || _model->IsFreeSpinUsed()
        || !_model->HasLockedCell()) {
        return;
    }
    // Marked as used before the event is raised, so the refreshed buttons already leave the free
    // one out and a second tap stops at the check above.
    _model->UseFreePlay();
    HidePlayHint();
    UpdateButtonsStatus();
    OpenCellClicked.Raise(true);
}

// One request at a time: the round's unclaimed lines are shown one after another first.
void LotteryView::OnNewRoundClicked() {
    // The flag covers the moments between two displays, when the blocker of one is gone and that
    // of the next isn't there yet.
    if (_model == nullptr || IsInputBlocked() || _newRoundInProgress) {
        return;
    }
    _newRoundInProgress = true;
    _unclaimed.clear();
    // Columns come first, by rising id, with the extra diagonal cell last. The bool stored with
    // each cell is true for this side.
    for (const Engine::Ref<LotteryBorderCellView>& cell : _bottomRowCells) {
        if (cell->State() == CellState::Unlocked) {
            _unclaimed.push_back({cell, true});
        }
    }
    // The right column lists the rows from the top: Id 0 is its last.
    for (auto cell = _rightSideCells.rbegin(); cell != _rightSideCells.rend(); ++cell) {
        if ((*cell)->State() == CellState::Unlocked) {
            _unclaimed.push_back({*cell, false});
        }
    }
    // Also runs with nothing to claim, and then asks for the new round at once.
    GrantNextUnclaimed();
}

// Each line is recorded as collected as it is given: one left when the board goes away stays
// unlocked for the next time.
void LotteryView::GrantNextUnclaimed() {
    if (_model == nullptr) {
        _unclaimed.clear();
        _newRoundInProgress = false;
        return;
    }
    // A cell destroyed while an earlier reward was showing is passed over.
    while (!_unclaimed.empty() && !_unclaimed.front().first) {
        _unclaimed.erase(_unclaimed.begin());
    }
    if (_unclaimed.empty()) {
        // Cleared before the event is raised, so the flag no longer holds back a tap once the new
        // round has been asked for.
        _newRoundInProgress = false;
        NewRoundClicked.Raise();
        if (_analytic != nullptr) {
            _analytic->OnLotteryRefreshed();
        }
        return;
    }
    // A copy and not a reference, since the entry is erased on the next line.
    const auto [cell, isColumn] = _unclaimed.front();
    _unclaimed.erase(_unclaimed.begin());
    if (isColumn) {
        _model->CollectColumnReward(cell->Id());
    } else {
        _model->CollectRowReward(cell->Id());
    }
    cell->Collect();
    // Each display's end calls this method again for the next line. When no screen opens, that
    // happens within the same call, nested no deeper than the number of unclaimed lines plus one.
    GrantReward(cell->Reward(), kRarePlacement, *cell, true,
                [self = Engine::Ref<LotteryView>::From(this)] {
                    if (self) {
                        self->GrantNextUnclaimed();
                    }
                });
}

// Pulses at 0, d, 3d, 6d, ...: each pause a step longer than the one before.
void LotteryView::PlayRefreshAnimation() {
    const float delay = _animationsConfig.RefreshAnimationDelay;
    // The highest order lies in the bottom row, at its corner cell: 10 for a size of 5, which
    // makes ten pulses, the last at 45 times the delay.
    int waves = 0;
    for (const Engine::Ref<LotteryBorderCellView>& cell : _bottomRowCells) {
        waves = std::max(waves, cell->RefreshAnimationOrder);
    }
    // The id lets OnDisable end the pulses with the board, and unscaled time keeps them going when
    // the game's time is slowed or paused.
    Engine::Sequence pulses = Engine::Tweens::Sequence()
                                  .SetId(Engine::TweenId(this))
                                  .SetTimeMode(Engine::TimeMode::Unscaled);
    for (int pulse = 1; pulse <= waves; ++pulse) {
        pulses.AppendCallback([] { LotteryFeedbacks::Current().PlaySoftImpact(); })
            .AppendInterval(delay * static_cast<float>(pulse));
    }
    for (const Engine::Ref<LotteryFieldCellView>& cell : _gridCells) {
        (void)cell->PlayRefreshAnimation(delay * static_cast<float>(cell->RefreshAnimationOrder));
    }
    for (const Engine::Ref<LotteryBorderCellView>& cell : _rightSideCells) {
        (void)cell->PlayRefreshAnimation(delay * static_cast<float>(cell->RefreshAnimationOrder));
    }
    for (const Engine::Ref<LotteryBorderCellView>& cell : _bottomRowCells) {
        // The corner cell has the highest order and starts last, so the screen stays closed until
        // its animation is over.
        const bool lastCell = cell == _bottomRowCells.back();
        if (lastCell) {
            AddInputBlocker(cell.Get());
        }
        Engine::Sequence refresh =
            cell->PlayRefreshAnimation(delay * static_cast<float>(cell->RefreshAnimationOrder));
        if (lastCell) {
            // Tied to the kill, so an animation cut short lifts the blocker too and can't leave
            // the screen closed.
            refresh.OnKill([self = Engine::Ref<LotteryView>::From(this), blocker = cell.Get()] {
                if (self) {
                    self->RemoveInputBlocker(blocker);
                    self->UpdateButtonsStatus();
                }
            });
        }
    }
}

void LotteryView::AddInputBlocker(const void* blocker) {
    // The same cell may be listed more than once: an opening cell is blocked by
    // UpdateGridCellState and again by GrantReward.
    _inputBlockers.push_back(blocker);
    SetScreenInteractable(false);
}

void LotteryView::RemoveInputBlocker(const void* blocker) {
    if (const auto found = std::ranges::find(_inputBlockers, blocker);
        found != _inputBlockers.end()) {
        // Takes out one entry only, so each blocker added needs a removal of its own.
        _inputBlockers.erase(found);
    }
    // Tested even when nothing was erased: an empty list opens the screen in either case.
    if (_inputBlockers.empty()) {
        SetScreenInteractable(true);
    }
}

void LotteryView::ShowGetKeysPopup() const {
    // With no resource set there is nothing to offer an exchange for, and outside a running
    // controller nobody to show it.
    if (const auto controller = CurrentGameEventsController();
        controller != nullptr && _lotteryResource != ResourceType::None) {
        controller->ProcessNotEnoughResources(_lotteryResource, kKeysExchangeValue);
    }
}

void LotteryView::ShowPlayHint() const {
    if (_playButtonMessage) {
        _playButtonMessage->ShowPlayButtonHint();
    }
}

void LotteryView::HidePlayHint() const {
    if (_playButtonMessage) {
        _playButtonMessage->Hide();
    }
}

void LotteryView::SetScreenInteractable(bool interactable) const {
    // Looked up at each call, and with no such screen open the call does nothing.
    if (const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>()) {
        screen->SetInteractable(interactable);
    }
}

RUNTIME_RECORD_CONVERSIONS(LotteryView)
ENGINE_COMPONENT_TYPE(LotteryView)

}  // namespace Game::Lottery
