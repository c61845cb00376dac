#pragma once

// The touch surface over the mine's seven visible rows: pointer events on its rectangle (and
// those the tool buttons forward while one is dragged) become a selection preview, a tool use,
// the collection of an open cell's content, or the reason nothing happens. A tool use runs as a
// routine (effects, cell jumps, the tool spent from the player, damage, the dynamite boxes of a
// blast exploding afterwards); new taps wait until every tool routine has ended and while the
// view scrolls. Resources collected here fly to their tool button or the field's target and are
// credited on arrival; a chest rolls its reward and opens on the chest loot screen, which grants
// it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector2_int.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/mine_mini_game_records.h"
#include "save/tolerant_enum_collections.h"
#include "settings/mine_mini_game_types.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class ChestRewardData;
class MineMiniGameCellView;
class MineMiniGameFieldView;
class MineMiniGameToolButton;

// A tool used on the field, as the player sees it.
struct MineToolUse {
    ResourceType tool = ResourceType::None;
    int x = 0;
    int y = 0;
};

// A chest taken from an open cell, by a tap or with the top row, and the chest its roll picked.
struct MineChestTaken {
    int x = 0;
    int y = 0;
    MineSpecialContentType type = MineSpecialContentType::Empty;
    std::string chestId;
};

// Content taken from an open cell.
struct MineCellCollected {
    int x = 0;
    int y = 0;
    ResourceType type = ResourceType::None;
    int amount = 0;
};

class MineMiniGameField final : public Engine::Behaviour,
                                public Engine::UI::IPointerDownHandler,
                                public Engine::UI::IPointerUpHandler,
                                public Engine::UI::IDragHandler {
public:
    static constexpr const char* Placement = "MineMiniGame";
    static constexpr float NotAvailableAlertSeconds = 0.8f;
    static constexpr const char* ChestTitleKey = "your_reward_key";

    Runtime::Event<ResourceType> OnNotEnoughSelectedTool;
    Runtime::Event<const MineToolUse&> ToolUsed;
    Runtime::Event<const MineCellCollected&> CellCollected;
    Runtime::Event<const MineChestTaken&> ChestTaken;
    // A chest opened from the field has shown its loot.
    Runtime::Event<> ChestOpened;
    // A solid cell outside the selection was tapped.
    Runtime::Event<int, int> CellNotAvailable;

    void Initialize(std::shared_ptr<MineMiniGame::Container> container);

    void LockActions(bool locked) { _lockActions = locked; }

    bool ToolActionsLocked() const { return _applyToolActions > 0 || _lockActions; }

    bool HasToolActions() const { return _applyToolActions > 0; }

    ResourceType SelectedTool() const { return _selectedTool; }

    void SelectTool(ResourceType type);
    // The normal or the event pickaxe.
    [[nodiscard]] static bool IsPickaxe(ResourceType tool);
    bool HasSelectedTool() const;

    float GridSize() const;
    // The depth of visible row y: the bottom row has the mine's distance.
    int GetCellDepth(int y) const;
    // The cell under a screen point; none off the grid.
    std::optional<Engine::Vector2Int> ScreenPointToGridPoint(const Engine::Vector2& point) const;

    Engine::Transform* GetResourceVfxTarget(ResourceType type) const;

    // Where the first visit's hand points: the first open-to-sight cell holding a resource from
    // the top, else the lowest ground cell out of the fog; none when neither is in sight.
    [[nodiscard]] std::optional<Engine::Vector2Int> GetBestVisibleCellForMine() const;
    // The selection overlay over a visible cell, none outside the grid.
    const MineMiniGameCellView* OverlayAt(int x, int y) const;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;

    const std::vector<Engine::Ref<MineMiniGameCellView>>& SelectionGrid() const { return _grid; }

    const std::vector<Engine::Ref<MineMiniGameToolButton>>& ToolButtons() const {
        return _toolButtons;
    }

    // Scene configuration.
    void SetParts(std::vector<Engine::Ref<MineMiniGameCellView>> grid,
                  std::vector<Engine::Ref<MineMiniGameToolButton>> toolButtons,
                  Engine::Ref<MineMiniGameFieldView> view) {
        _grid = std::move(grid);
        _toolButtons = std::move(toolButtons);
        _view = std::move(view);
    }

    template <class Self = MineMiniGameField>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_grid", &Self::_grid), Field("_toolButtons", &Self::_toolButtons),
                          Field("_view", &Self::_view),
                          Field("_resourceTarget", &Self::_resourceTarget),
                          Field("_lootChestTemplates", &Self::_lootChestTemplates)};
    }

protected:
    void OnDestroy() override;

private:
    void UpdateGridSelection(const Engine::UI::PointerEventData& eventData);
    void HideSelection();
    bool TryApplyTool(ResourceType tool, int x, int y, bool dynamiteBox);
    Engine::Routine ToolRoutine(ResourceType tool, int x, int y, bool dynamiteBox);
    Engine::Routine CollectRoutine(int x, int y);
    void SendUseToolAnalytics(ResourceType tool, int x, int y);
    [[nodiscard]] bool SpendTool(ResourceType tool);
    void ReselectPickaxe(ResourceType used);
    void CollectResource(const MineMiniGame::Cell& cell, int x, int y);
    // Whether the cell's chest rolled a reward, which then opens on the loot screen; a tapped
    // chest is reported as such.
    [[nodiscard]] bool TryCollectChest(const MineMiniGame::Cell& cell, int x, int y, int seed,
                                       bool tapped);
    // A VIP or an ancient chest's roll asks the chest's screen first; taken, the chest opens,
    // else it stays.
    Engine::Routine ConfirmChestRoutine(MineMiniGame::Cell cell, int x, int y);
    void OpenChest(MineSpecialContentType type, const std::string& chestId,
                   const ChestRewardData& content, int x, int y);
    void CollectTopRow();
    Engine::Transform& EffectsRoot();

    std::vector<Engine::Ref<MineMiniGameCellView>> _grid;
    std::vector<Engine::Ref<MineMiniGameToolButton>> _toolButtons;
    Engine::Ref<MineMiniGameFieldView> _view;
    Engine::Ref<Engine::SceneObject> _resourceTarget;
    // The loot screen's chest look of each chest kind.
    TolerantEnumMap<MineSpecialContentType, std::string> _lootChestTemplates;

    std::shared_ptr<MineMiniGame::Container> _container;
    std::int32_t _applyToolActions = 0;
    bool _lockActions = false;
    ResourceType _selectedTool = ResourceType::MineMiniGameToolPickaxe;
    bool _dragCellSelection = false;
    bool _successCellSelection = false;
    // From an unlock screen's request until its answer.
    bool _chestScreenOpening = false;
    std::vector<MineMiniGame::CellSelection> _selectedCells;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MineMiniGameField, "Game.MineMiniGameField");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameField);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameField);

}  // namespace Game
