/*
 * Turns presses on the mine's grid and tool buttons into damaged cells, collected resources and
 * opened chests. Pointer down and drag record a selection and whether it succeeded; pointer up
 * uses that up in a ToolRoutine, or else starts a CollectRoutine or tells the player why nothing
 * happened. The container holds the cells, while the view and overlays are optional and checked
 * before use. Initialize must come first, since the routines use the container unchecked. Dynamite
 * boxes caught in a blow come back through TryApplyTool, and CollectTopRow empties a line about to
 * leave.
 */
#include "minigames/mine/mine_mini_game_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "minigames/mine/mine_mini_game_cell_view.h"
#include "minigames/mine/mine_mini_game_chest_screens.h"
#include "minigames/mine/mine_mini_game_drill_vfx.h"
#include "minigames/mine/mine_mini_game_feedbacks.h"
#include "minigames/mine/mine_mini_game_field_view.h"
#include "minigames/mine/mine_mini_game_mode.h"
#include "minigames/mine/mine_mini_game_resource_flight.h"
#include "minigames/mine/mine_mini_game_screens.h"
#include "minigames/mine/mine_mini_game_tool_button.h"
#include "minigames/mine/mine_mini_game_vfx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/mine_analytics_services.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/reward_chests_settings.h"

namespace Game {
namespace {

constexpr float kMineUnlimitedRadius = std::numeric_limits<float>::max();
constexpr const char* kMineCellNotAvailableKey = "mine_mini_game_cell_not_available_key";

// Without a loaded save the player counts as having none.
int MinePlayerAmount(ResourceType type) {
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    return storage ? storage->GetResourceForPlayer(type) : 0;
}

// A missing effect lasts no time, so a routine waiting on it goes on instead of failing.
float MineEffectLifeTime(const Engine::Ref<MineMiniGameVfx>& effect) {
    return effect ? effect->LifeTime() : 0.0f;
}

// Keeps a roll together with its chest, so the chest named on the screen and in the reports is the
// one whose reward is given.
struct MineRolledChest {
    GameSettings::SpecialContentChest chest;
    ChestRewardData reward;
};

// A reward only when the chest's roll gave something.
std::optional<MineRolledChest> RollMineChest(const GameSettings::SpecialContentChest& chest) {
    const RewardTierChest* tier = GameSettings::Get().RewardChests().GetTierChest(chest.ChestId());
    if (tier == nullptr) {
        Runtime::Console::LogWarning("The mine's chest \"" + chest.ChestId()
                                     + "\" is no tier chest.");
        return std::nullopt;
    }
    ChestRewardData reward = tier->GetRewardContent(false);
    if (reward.Count() == 0) {
        return std::nullopt;
    }
    return MineRolledChest{chest, std::move(reward)};
}

// The mine's chest of the kind picked by the seed; a VIP chest is the fixed first one until the
// mine has opened one.
std::optional<MineRolledChest> RollFieldChest(const MineMiniGame::Container& container,
                                              MineSpecialContentType type, int seed) {
    const GameSettings::MineMiniGameSettings& settings =
        GameSettings::Get().GetMineMiniGameSettings();
    // The fixed chest ignores the seed. OpenChest sets the collected flag, after which VIP chests
    // are picked by seed like the others.
    if (type == MineSpecialContentType::VipChest && !container.FirstRoyalChestCollected()) {
        return RollMineChest(settings.FirstVipChest());
    }
    // Other kinds, progress chests among them, have no roll here and give none, as do an unknown
    // mine and a kind with no chest.
    if (type != MineSpecialContentType::Chest && type != MineSpecialContentType::AncientChest
        && type != MineSpecialContentType::VipChest) {
        return std::nullopt;
    }
    const GameSettings::MineMiniGameSettingsData* mine =
        settings.GetMiniGameSettings(container.MineId());
    const GameSettings::SpecialContentChest* chest =
        mine ? mine->GetRandomSpecialContentChest(type, seed) : nullptr;
    return chest ? RollMineChest(*chest) : std::nullopt;
}

}  // namespace

void MineMiniGameField::Initialize(std::shared_ptr<MineMiniGame::Container> container) {
    _container = std::move(container);
    // Dropping the old subscriptions first lets the field be initialized again without handling
    // each event twice.
    _subscriptions.clear();
    _subscriptions.push_back(_container->LineRemoveStarted.Subscribe([this] { CollectTopRow(); }));
    HideSelection();
    for (const Engine::Ref<MineMiniGameToolButton>& button : _toolButtons) {
        if (!button) {
            continue;
        }
        _subscriptions.push_back(button->Selected.Subscribe(this, &MineMiniGameField::SelectTool));
        _subscriptions.push_back(button->Drag.Subscribe(this, &MineMiniGameField::OnDrag));
        _subscriptions.push_back(
            button->PointerUp.Subscribe(this, &MineMiniGameField::OnPointerUp));
        _subscriptions.push_back(
            button->PointerDown.Subscribe(this, &MineMiniGameField::OnPointerDown));
        // True while a tool button is held, which tells a tool dragged over the grid from a tap on
        // a cell.
        _subscriptions.push_back(button->StateChanged.Subscribe(
            [this](ResourceType, bool held) { _dragCellSelection = held; }));
        // Each button learns the current choice at once, not only at the next SelectTool.
        button->OnSelected(_selectedTool);
    }
}

void MineMiniGameField::OnDestroy() {
    // The handlers hold a bare `this`, so they must go before the field does.
    _subscriptions.clear();
}

bool MineMiniGameField::IsPickaxe(ResourceType tool) {
    return tool == ResourceType::MineMiniGameToolPickaxe || tool == ResourceType::MinePickaxeEvent;
}

// Selects without looking at the stock; HasSelectedTool checks that when the tool is about to be
// used.
void MineMiniGameField::SelectTool(ResourceType type) {
    _selectedTool = type;
    for (const Engine::Ref<MineMiniGameToolButton>& button : _toolButtons) {
        if (button) {
            button->OnSelected(type);
        }
    }
}

// The first button of the selected type decides; with no such button the tool counts as missing.
bool MineMiniGameField::HasSelectedTool() const {
    for (const Engine::Ref<MineMiniGameToolButton>& button : _toolButtons) {
        if (button && button->Type() == _selectedTool) {
            return button->IsEnoughTools();
        }
    }
    return false;
}

// Cells are square, so the height alone gives their side. Zero means there is no rect, and callers
// must not divide by it.
float MineMiniGameField::GridSize() const {
    const Engine::Ref<Engine::UI::RectTransform> rect =
        SceneObject()->GetComponent<Engine::UI::RectTransform>();
    return rect ? rect->Rect().height / MineMiniGame::Height : 0.0f;
}

// Depth counts from the bottom row at the start: with distance 0 the row Height - 1 has depth 0
// and those above it are negative. Each row of distance adds one.
int MineMiniGameField::GetCellDepth(int y) const {
    return y + (_container ? _container->Distance() : 0) - MineMiniGame::Height + 1;
}

std::optional<Engine::Vector2Int>
MineMiniGameField::ScreenPointToGridPoint(const Engine::Vector2& point) const {
    const Engine::Ref<Engine::UI::RectTransform> rect =
        SceneObject()->GetComponent<Engine::UI::RectTransform>();
    const float size = GridSize();
    if (!rect || size <= 0) {
        return std::nullopt;
    }
    const std::optional<Engine::Vector2> local =
        Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, point);
    if (!local) {
        return std::nullopt;
    }
    const Engine::Rect bounds = rect->Rect();
    // The local point is taken from the rect's centre, with y going up and rows going down. In a
    // rect 500 wide with cells of 100, x = -30 gives (250 - 30) / 100 = 2.2, column 2. Floor
    // matters just outside the edge: -0.3 becomes -1 and is refused, where a plain cast would give
    // column 0.
    const int column = static_cast<int>(std::floor((bounds.width / 2 + local->x) / size));
    const int row = static_cast<int>(std::floor((bounds.height / 2 - local->y) / size));
    if (column < 0 || column >= MineMiniGame::Width || row < 0 || row >= MineMiniGame::Height) {
        return std::nullopt;
    }
    return Engine::Vector2Int{column, row};
}

// A tool flies to its own button, anything else to the common target; null when that is not set
// either.
Engine::Transform* MineMiniGameField::GetResourceVfxTarget(ResourceType type) const {
    for (const Engine::Ref<MineMiniGameToolButton>& button : _toolButtons) {
        if (button && button->Type() == type) {
            return &button->Transform();
        }
    }
    return _resourceTarget ? &_resourceTarget->Transform() : nullptr;
}

const MineMiniGameCellView* MineMiniGameField::OverlayAt(int x, int y) const {
    // Overlays lie row by row. A negative index turns into a huge unsigned one and fails the
    // bounds check, but x must lie within the width, or it would name a cell of the next row.
    const std::size_t index = static_cast<std::size_t>(y * MineMiniGame::Width + x);
    return index < _grid.size() ? _grid[index].Get() : nullptr;
}

// Resources come first, searched from the top row down, since the top row leaves first. Only if
// none is in sight does it take ground, searched from the bottom up. Cells under fog are passed
// over in both searches.
std::optional<Engine::Vector2Int> MineMiniGameField::GetBestVisibleCellForMine() const {
    if (!_container || !_view) {
        return std::nullopt;
    }
    const auto inSight = [this](int x, int y) {
        return !_view->IsFogActiveAt(x, y);
    };
    for (int y = 0; y < MineMiniGame::Height; ++y) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            if (_container->GetCell(x, y).ContentType == MineMiniGame::CellContentType::Resource
                && inSight(x, y)) {
                return Engine::Vector2Int{x, y};
            }
        }
    }
    for (int y = MineMiniGame::Height - 1; y >= 0; --y) {
        for (int x = 0; x < MineMiniGame::Width; ++x) {
            if (_container->GetCell(x, y).Type == MineCellType::Ground && inSight(x, y)) {
                return Engine::Vector2Int{x, y};
            }
        }
    }
    return std::nullopt;
}

// Clears only the look of the cells; _selectedCells and the success flag stay for the release to
// use.
void MineMiniGameField::HideSelection() {
    for (const Engine::Ref<MineMiniGameCellView>& overlay : _grid) {
        if (overlay) {
            overlay->SetState(MineMiniGameCellView::State::Hiden);
        }
    }
}

// A press selects just as a drag does, so a tap without any movement has a selection by the time
// it is released.
void MineMiniGameField::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    UpdateGridSelection(eventData);
}

void MineMiniGameField::OnDrag(const Engine::UI::PointerEventData& eventData) {
    UpdateGridSelection(eventData);
}

void MineMiniGameField::UpdateGridSelection(const Engine::UI::PointerEventData& eventData) {
    const std::optional<Engine::Vector2Int> point = ScreenPointToGridPoint(eventData.position);
    // Off the grid the last selection and its highlight stay as they were.
    if (!point || !_container) {
        return;
    }
    HideSelection();
    if (ToolActionsLocked()) {
        return;
    }
    const auto [x, y] = *point;
    if (HasSelectedTool()) {
        const MineMiniGame::Cell& cell = _container->GetCell(x, y);
        // An open cell with content is there to be collected, so the selection is emptied and the
        // release falls through to CollectRoutine. A tool dragged from its button, unless it is a
        // pickaxe, still aims at such a cell.
        if ((!_dragCellSelection || IsPickaxe(_selectedTool)) && _container->IsAvailable(x, y)
            && cell.IsOpen() && cell.HasContent()) {
            _selectedCells.clear();
            _successCellSelection = false;
            return;
        }
        _successCellSelection = _container->TrySelect(_selectedTool, x, y, &_selectedCells);
        // A pickaxe keeps its selection but paints no highlight.
        if (IsPickaxe(_selectedTool)) {
            return;
        }
        for (const MineMiniGame::CellSelection& selected : _selectedCells) {
            // The whole reach is painted: cells the tool breaks as active, those it cannot as
            // wrong.
            if (const std::size_t index = selected.y * MineMiniGame::Width + selected.x;
                index < _grid.size() && _grid[index]) {
                _grid[index]->SetState(selected.result ? MineMiniGameCellView::State::Active
                                                       : MineMiniGameCellView::State::Wrong);
            }
        }
    } else if (!IsPickaxe(_selectedTool)) {
        // With none of the tool left only the pointed cell is marked, as a warning; nothing is
        // selected.
        if (const std::size_t index = y * MineMiniGame::Width + x;
            index < _grid.size() && _grid[index]) {
            _grid[index]->SetState(MineMiniGameCellView::State::Wrong);
        }
    }
}

void MineMiniGameField::OnPointerUp(const Engine::UI::PointerEventData& eventData) {
    const std::optional<Engine::Vector2Int> point = ScreenPointToGridPoint(eventData.position);
    if (!ToolActionsLocked() && point && _container) {
        const auto [x, y] = *point;
        const bool hasTool = HasSelectedTool();
        // The tool has the first claim on a release. Only when it does not apply is the cell
        // collected, or the player told what is missing.
        if (!(hasTool && TryApplyTool(_selectedTool, x, y, false))) {
            if (!_container->HasContentToCollect(x, y)) {
                if (hasTool) {
                    // The comparison includes the result, so only a cell selected with success
                    // holds back the alert; the same cell selected as {x, y, false} still raises
                    // it.
                    const bool selected = std::find(_selectedCells.begin(), _selectedCells.end(),
                                                    MineMiniGame::CellSelection{x, y, true})
                                          != _selectedCells.end();
                    if (!_container->GetCell(x, y).IsOpen() && !selected) {
                        if (_view) {
                            _view->JumpCell(x, y);
                        }
                        GameSaveServices::Current().ShowAlert(kMineCellNotAvailableKey,
                                                              NotAvailableAlertSeconds);
                        CellNotAvailable.Raise(x, y);
                    }
                } else {
                    OnNotEnoughSelectedTool.Raise(_selectedTool);
                }
            } else if (!_dragCellSelection && IsActiveAndEnabled()) {
                StartRoutine(CollectRoutine(x, y));
            }
        }
    }
    HideSelection();
}

// Starts at most one blow per selection, as the flag is used up by each call. A dynamite box needs
// no selection, and its blow ignores `tool`.
bool MineMiniGameField::TryApplyTool(ResourceType tool, int x, int y, bool dynamiteBox) {
    const bool success = _successCellSelection || dynamiteBox;
    _successCellSelection = false;
    if (success && IsActiveAndEnabled()) {
        StartRoutine(ToolRoutine(tool, x, y, dynamiteBox));
        return true;
    }
    return false;
}

Engine::Transform& MineMiniGameField::EffectsRoot() {
    return _view ? _view->Transform() : Transform();
}

Engine::Routine MineMiniGameField::ToolRoutine(ResourceType tool, int x, int y, bool dynamiteBox) {
    // Raised until the last line of the routine, so it counts the blows still under way.
    ++_applyToolActions;
    float delay = 0;
    std::vector<MineMiniGame::CellSelection> cells;
    std::vector<MineMiniGame::CellSelection> delayed;
    MineMiniGameFeedbacks& feedbacks = MineMiniGameFeedbacks::Current();
    if (dynamiteBox) {
        // The reach is taken before the box is damaged, and the box is hit before the wait for its
        // effect, so the blast below works from the cells as they stood at the start.
        _container->TrySelect(ResourceType::MineMiniGameToolDynamite, x, y, &cells);
        _container->ApplyDamage(ResourceType::MineMiniGameToolDynamite, x, y, true);
        co_yield Engine::WaitForSecondsRealtime{MineEffectLifeTime(MineMiniGameVfx::Create(
            MineMiniGameVfxType::ExplodeDynamiteBox, x, y, &EffectsRoot()))};
        for (const MineMiniGame::CellSelection& each : cells) {
            // Another box in reach is not damaged here but set aside, and gets a blow of its own
            // at the end. If box A reaches box B, B goes off in its own ToolRoutine with its own
            // reach.
            if (_container->GetType(each.x, each.y) == MineCellType::DynamiteBox) {
                if (each.result) {
                    delayed.push_back(each);
                }
                continue;
            }
            _container->ApplyDamage(ResourceType::MineMiniGameToolDynamite, each.x, each.y,
                                    each.result);
            if (_view) {
                _view->SetCellData(each.x, each.y, _container->GetCell(each.x, each.y), true);
            }
        }
        if (_view) {
            _view->JumpCells(x, y, kMineUnlimitedRadius);
        }
        feedbacks.PlayExplosion();
        MineMiniGameVfx::Create(MineMiniGameVfxType::DynamiteExplosion, x, y, &EffectsRoot());
    } else {
        // Copied, because the player may select other cells while this routine waits. The
        // analytics below read the member itself and so must run before the first wait.
        cells = _selectedCells;
        ToolUsed.Raise(MineToolUse{tool, x, y});
        SendUseToolAnalytics(tool, x, y);
        switch (tool) {
        case ResourceType::MineMiniGameToolDrill: {
            // The last selected cell is where the drill ends. With nothing selected it runs
            // through the whole column, to the row just past the bottom one.
            const MineMiniGame::CellSelection last =
                cells.empty() ? MineMiniGame::CellSelection{x, MineMiniGame::Height, false}
                              : cells.back();
            MineMiniGameDrillVfx::Create(x, last, &EffectsRoot());
            // Damage below goes at the drill's own pace, one cell each 0.075 s: the third cell is
            // hit about 0.15 s in, when the drill has come down two rows.
            delay = MineMiniGameDrillVfx::TimePerCell;
            if (_view) {
                _view->JumpCellsLine(x, kMineUnlimitedRadius, MineMiniGameDrillVfx::TimePerCell);
            }
            break;
        }
        case ResourceType::MineMiniGameToolPickaxe:
        case ResourceType::MinePickaxeEvent: {
            const MineMiniGameVfxType use = tool == ResourceType::MinePickaxeEvent
                                                ? MineMiniGameVfxType::UseEventPickaxe
                                                : MineMiniGameVfxType::UsePickaxe;
            // The blow lands only when the tool's own effect has played out.
            co_yield Engine::WaitForSecondsRealtime{
                MineEffectLifeTime(MineMiniGameVfx::Create(use, x, y, &EffectsRoot()))};
            if (_view) {
                // A radius just over one cell: direct neighbours at distance 1 jump, diagonal ones
                // at about 1.41 lie beyond it.
                _view->JumpCells(x, y, 1.1f);
            }
            break;
        }
        case ResourceType::MineMiniGameToolDynamite:
            co_yield Engine::WaitForSecondsRealtime{MineEffectLifeTime(
                MineMiniGameVfx::Create(MineMiniGameVfxType::UseDynamite, x, y, &EffectsRoot()))};
            MineMiniGameVfx::Create(MineMiniGameVfxType::DynamiteExplosion, x, y, &EffectsRoot());
            if (_view) {
                _view->JumpCells(x, y, kMineUnlimitedRadius);
            }
            feedbacks.PlayExplosion();
            break;
        default:
            break;
        }
        if (_view && _view->HasDecor(x, y)) {
            _view->TryPlayDecorFX(x, y);
        }
        // No tool left by now (spent elsewhere meanwhile): the blow does nothing.
        const bool spent = SpendTool(tool);
        // Must follow the spending, since it may look at what is left of the tool just used.
        ReselectPickaxe(tool);
        if (tool == ResourceType::MineMiniGameToolDrill) {
            feedbacks.PlayDrillUse();
        }
        for (const MineMiniGame::CellSelection& each : cells) {
            if (!spent) {
                break;
            }
            // Read before the damage, which may change the cell: the effects and the box check go
            // by what was struck.
            const MineCellType type = _container->GetType(each.x, each.y);
            if (each.result && (type == MineCellType::Ground || type == MineCellType::Stone)) {
                MineMiniGameVfx::Create(type == MineCellType::Ground
                                            ? MineMiniGameVfxType::GroundHit
                                            : MineMiniGameVfxType::StoneHit,
                                        each.x, each.y, &EffectsRoot());
            } else if (!each.result && type == MineCellType::Rock
                       && tool == ResourceType::MineMiniGameToolPickaxe) {
                MineMiniGameVfx::Create(MineMiniGameVfxType::NoDestroyHit, each.x, each.y,
                                        &EffectsRoot());
            }
            // Rock ends the drill's way, and its sound with it.
            if (type == MineCellType::Rock && tool == ResourceType::MineMiniGameToolDrill) {
                feedbacks.StopDrillUse();
            }
            // As in a box's own blast, a box that the tool breaks is kept for a blow of its own
            // and takes no damage from this one.
            if (type == MineCellType::DynamiteBox) {
                if (each.result) {
                    delayed.push_back(each);
                }
                continue;
            }
            _container->ApplyDamage(tool, each.x, each.y, each.result);
            if (delay > 0) {
                co_yield Engine::WaitForSecondsRealtime{delay};
            }
        }
    }
    // The boxes are started before this blow gives back its count. The tool's cost was paid once,
    // above; the boxes spend nothing.
    for (const MineMiniGame::CellSelection& each : delayed) {
        TryApplyTool(ResourceType::MineMiniGameToolDynamite, each.x, each.y, true);
    }
    --_applyToolActions;
}

// Takes one piece of the tool and returns false, with nothing taken, when there is none.
bool MineMiniGameField::SpendTool(ResourceType tool) {
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    if (!storage) {
        return false;
    }
    ResourceType spent = tool;
    if (MineMiniGameModeState::Current() == MineMiniGameMode::Event) {
        for (const Engine::Ref<MineMiniGameToolButton>& button : _toolButtons) {
            if (!button || button->Type() != tool) {
                continue;
            }
            // In the event a stocked similar type is spent before the tool itself, the first in
            // the button's list winning. With 3 of the tool and 1 similar, the similar one goes
            // and the 3 stay.
            for (ResourceType similar : button->SimilarTypes()) {
                if (storage->GetResourceForPlayer(similar) > 0) {
                    spent = similar;
                    break;
                }
            }
        }
    }
    if (storage->GetResourceForPlayer(spent) < 1) {
        return false;
    }
    storage->RemoveResourceFromPlayer(spent, 1, Placement);
    return true;
}

// Leaves a plain pickaxe alone. An event pickaxe passes through, so that when the last one is
// spent the choice can fall back to the plain one.
void MineMiniGameField::ReselectPickaxe(ResourceType used) {
    if (used == ResourceType::MineMiniGameToolPickaxe) {
        return;
    }
    const GameSettings::MineMiniGameSettings& settings =
        GameSettings::Get().GetMineMiniGameSettings();
    const ResourceType candidate = MineMiniGameModeState::Current() == MineMiniGameMode::Event
                                           && MinePlayerAmount(ResourceType::MinePickaxeEvent) > 0
                                       ? ResourceType::MinePickaxeEvent
                                       : ResourceType::MineMiniGameToolPickaxe;
    // The first setting returns to the pickaxe after each use, the second only when the tool has
    // run out: with two drills, after the second.
    if (settings.PickaxeToolAutoSelect()
        || (settings.PickaxeToolAutoSelectIfEmpty() && MinePlayerAmount(used) < 1)) {
        SelectTool(candidate);
    }
}

// Works out the result before any damage is done, so it has to be called ahead of the blow.
void MineMiniGameField::SendUseToolAnalytics(ResourceType tool, int x, int y) {
    MineMiniGame::CellCounts destroyed;
    MineMiniGame::ResourceCounts resources;
    for (const MineMiniGame::CellSelection& each : _selectedCells) {
        const MineMiniGame::Cell& cell = _container->GetCell(each.x, each.y);
        if ((cell.Type == MineCellType::Ground || cell.Type == MineCellType::Stone
             || cell.Type == MineCellType::DynamiteBox)
            && cell.Health <= 1) {
            // A type not met before starts at zero, then is counted.
            destroyed.try_emplace(cell.Type).first->second += 1;
            // A resource with no count set is still one piece, as in CollectResource.
            if (cell.ResourceType != ResourceType::None) {
                resources.try_emplace(cell.ResourceType).first->second += std::max(cell.Count, 1);
            }
        }
    }
    _container->GetSessionData().TrackUseTool(
        tool, x, GetCellDepth(y), _container->GetType(x, y), destroyed, resources,
        _view ? _view->GetVisibleCellsWithResources() : std::vector<ResourceType>{});
}

Engine::Routine MineMiniGameField::CollectRoutine(int x, int y) {
    co_yield nullptr;
    // Asked again after the frame's wait, as the cell may have been emptied meanwhile.
    if (!_container->HasContentToCollect(x, y)) {
        co_return;
    }
    // A copy, so the cell's content stays as it was through the events and effects of collecting
    // it.
    const MineMiniGame::Cell cell = _container->GetCell(x, y);
    bool collected = false;
    if (cell.ContentType == MineMiniGame::CellContentType::Resource) {
        CollectResource(cell, x, y);
        collected = true;
    } else if (cell.ContentType == MineMiniGame::CellContentType::Special) {
        // A plain chest leaves its cell even when its roll gave nothing; a VIP or an ancient
        // chest asks its screen first.
        switch (cell.SpecialContentType) {
        case MineSpecialContentType::Chest:
            static_cast<void>(TryCollectChest(cell, x, y, _container->Distance() + y, true));
            collected = true;
            break;
        case MineSpecialContentType::VipChest:
        case MineSpecialContentType::AncientChest:
            // One question at a time: a second tap while the screen is up starts nothing.
            if (!_chestScreenOpening) {
                StartRoutine(ConfirmChestRoutine(cell, x, y));
            }
            break;
        default:
            break;
        }
    }
    // The cell is cleared last, once its content has been handed over. VIP and ancient chests are
    // cleared by ConfirmChestRoutine, if the player takes them.
    if (collected) {
        _container->CollectCell(x, y);
    }
}

Engine::Routine MineMiniGameField::ConfirmChestRoutine(MineMiniGame::Cell cell, int x, int y) {
    // Rolled before the screen is shown and kept until the answer, so what is opened belongs to
    // the chest the player saw. Distance + y seeds the choice and stays the same as the row
    // scrolls: 10 + 5 and 12 + 3 are both 15.
    std::optional<MineRolledChest> rolled =
        RollFieldChest(*_container, cell.SpecialContentType, _container->Distance() + y);
    if (!rolled) {
        co_return;
    }
    _container->GetSessionData().TrackChestTap(cell.Type, x, GetCellDepth(y),
                                               cell.SpecialContentType, rolled->chest.ChestId());
    _chestScreenOpening = true;
    const int distance = _container->Distance();
    // Shared with the screen's callback, so an answer that comes after this routine is gone still
    // has somewhere to be written.
    auto answer = std::make_shared<std::optional<bool>>();
    auto answered = [answer](bool taken) {
        *answer = taken;
    };
    if (cell.SpecialContentType == MineSpecialContentType::VipChest) {
        MineMiniGameRoyalChestScreen::Show(rolled->chest, answered);
    } else {
        MineMiniGameLockedChestScreen::Show(rolled->chest, answered);
    }
    while (!answer->has_value()) {
        co_yield nullptr;
    }
    _chestScreenOpening = false;
    // The cell's row as it is now, should the field have scrolled meanwhile.
    const int row = y - (_container->Distance() - distance);
    if (**answer && row >= 0 && _container->HasContentToCollect(x, row)) {
        OpenChest(cell.SpecialContentType, rolled->chest.ChestId(), rolled->reward, x, row);
        _container->CollectCell(x, row);
    }
}

// Opens the chest without asking and returns false when the roll gave nothing. Either way the
// caller clears the cell. Only a tap is tracked as one; a chest taken with its line is not.
bool MineMiniGameField::TryCollectChest(const MineMiniGame::Cell& cell, int x, int y, int seed,
                                        bool tapped) {
    std::optional<MineRolledChest> rolled =
        RollFieldChest(*_container, cell.SpecialContentType, seed);
    if (!rolled) {
        return false;
    }
    if (tapped) {
        _container->GetSessionData().TrackChestTap(
            cell.Type, x, GetCellDepth(y), cell.SpecialContentType, rolled->chest.ChestId());
    }
    OpenChest(cell.SpecialContentType, rolled->chest.ChestId(), rolled->reward, x, y);
    return true;
}

// Hands the rolled content to the loot screen and reports it. Nothing is added to the player's
// storage here, and the cell is left to the caller.
void MineMiniGameField::OpenChest(MineSpecialContentType type, const std::string& chestId,
                                  const ChestRewardData& content, int x, int y) {
    ChestTaken.Raise(MineChestTaken{x, y, type, chestId});
    if (type == MineSpecialContentType::VipChest) {
        // Set after the roll, which needs the flag still unset to pick the fixed first chest.
        _container->SetFirstRoyalChestCollected();
    }
    MineChestLoot loot;
    loot.ChestType = type;
    if (const auto look = _lootChestTemplates.find(type); look != _lootChestTemplates.end()) {
        loot.TemplateId = look->second;
    }
    // The resources are gathered twice, for the screen and for the analytics; equipment goes to
    // the screen only.
    std::vector<ResourceSet> reward;
    for (const auto& [resource, count] : content.ResourcesRewards()) {
        loot.Resources.emplace_back(resource, count);
        reward.push_back(ResourceSet::Create(resource, count));
    }
    for (const EquipmentItem& item : content.EquipmentRewards()) {
        loot.Equipment.push_back(EquipmentItem::CopyOf(item));
    }
    loot.Placement = Placement;
    loot.TitleKey = ChestTitleKey;
    if (const MineMiniGameCellView* overlay = OverlayAt(x, y)) {
        loot.ScreenChest = overlay->SceneObject();
    }
    // The loot screen calls back later, when the field may be gone, so both callbacks test this
    // reference.
    const Engine::Ref<MineMiniGameField> self = Engine::Ref<MineMiniGameField>::From(this);
    loot.GetResourceTarget = [self](ResourceType type) {
        return self ? self->GetResourceVfxTarget(type) : nullptr;
    };
    loot.LootShown = [self] {
        if (self) {
            self->ChestOpened.Raise();
        }
    };
    _container->GetSessionData().TrackChestOpen(chestId, reward);
    MineMiniGameScreens::Current().ShowChestLoot(std::move(loot));
}

void MineMiniGameField::CollectResource(const MineMiniGame::Cell& cell, int x, int y) {
    ResourceType type = cell.ResourceType;
    // A common fossil stands for whichever fossil may drop now, or money when none may. It is
    // settled first, so the event, the flight and the session's count all name the same type.
    if (type == ResourceType::FossilCommon) {
        type = GameSettings::Get().GetAvailableFossilForDrop();
        if (type == ResourceType::None) {
            type = ResourceType::Money;
        }
    }
    const int amount = std::max(cell.Count, 1);
    MineMiniGameVfx::Create(MineMiniGameVfxType::CollectResource, x, y, &EffectsRoot());
    const MineMiniGameCellView* overlay = OverlayAt(x, y);
    // Without an overlay the flight starts from the field itself.
    const Engine::Vector3 from = overlay ? overlay->Transform().Position() : Transform().Position();
    CellCollected.Raise(MineCellCollected{x, y, type, amount});
    MineResourceFlight::Fly(*this, Transform(), from, GetResourceVfxTarget(type), type, amount,
                            Placement, true, false);
    _container->GetSessionData().AddSessionResource(type, amount);
}

// Runs when the container announces that a line is leaving, while row 0 still holds its content.
void MineMiniGameField::CollectTopRow() {
    for (int x = 0; x < MineMiniGame::Width; ++x) {
        if (!_container->HasContentToCollect(x, 0)) {
            continue;
        }
        const MineMiniGame::Cell cell = _container->GetCell(x, 0);
        if (cell.ContentType == MineMiniGame::CellContentType::Resource) {
            CollectResource(cell, x, 0);
        } else if (cell.ContentType == MineMiniGame::CellContentType::Special
                   && (cell.SpecialContentType == MineSpecialContentType::Chest
                       || cell.SpecialContentType == MineSpecialContentType::VipChest)) {
            // Taken with the line rather than lost; ancient and progress chests leave with it.
            static_cast<void>(TryCollectChest(cell, x, 0, _container->Distance(), false));
        } else {
            // Skips the clearing below, so what is not taken stays in its cell.
            continue;
        }
        // Cleared even when a chest's roll gave nothing, then redrawn so the view shows the cell
        // empty.
        _container->CollectCell(x, 0);
        if (_view) {
            _view->SetCellData(x, 0, _container->GetCell(x, 0), true);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameField)
ENGINE_COMPONENT_TYPE(MineMiniGameField)

}  // namespace Game
