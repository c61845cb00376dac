#pragma once

// The chunk editor's brushes: the layer a brush paints, what it paints, and the values each
// layer's toolbar offers, one button per value in the order the designers know.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/mine_mini_game_records.h"
#include "settings/game_settings_fwd.h"
#include "settings/mine_mini_game_types.h"

namespace Game {

enum class MineMiniGameEditorLayerType : std::int32_t {
    Cell = 0,
    Resource = 1,
    SpecialContent = 2,
    ResourceGroup = 3,
    HiddenContent = 4,
};
RUNTIME_TYPE_NAME(MineMiniGameEditorLayerType, "Game.MineMiniGameEditorLayerType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineMiniGameEditorLayerType);

// The layer's name as its tab shows it ("Cell", "Resource", "SpecialContent", ...).
[[nodiscard]] std::string_view LayerName(MineMiniGameEditorLayerType layer);

struct MineMiniGameEditorBrush {
    MineMiniGameEditorLayerType LayerType = MineMiniGameEditorLayerType::Cell;
    MineCellType CellType = MineCellType::Empty;
    Game::ResourceType ResourceType = static_cast<Game::ResourceType>(0);
    MineMiniGame::CellContentType CellContentType = MineMiniGame::CellContentType::Empty;
    MineSpecialContentType SpecialContentType = MineSpecialContentType::Empty;
    std::optional<std::string> ResourceGroup;
    MineMiniGame::RoomType RoomType = MineMiniGame::RoomType::Empty;
    bool HiddenContent = false;

    bool operator==(const MineMiniGameEditorBrush&) const = default;

    // The layer's brush before a value is set: no cell type, no resource, empty contents.
    [[nodiscard]] static MineMiniGameEditorBrush Defaults(MineMiniGameEditorLayerType layer);

    // One brush per kind of toolbar value, each starting from its layer's defaults.
    [[nodiscard]] static MineMiniGameEditorBrush ForCellType(MineCellType type);
    [[nodiscard]] static MineMiniGameEditorBrush ForRoom(MineMiniGame::RoomType room);
    [[nodiscard]] static MineMiniGameEditorBrush ForResource(Game::ResourceType type);
    [[nodiscard]] static MineMiniGameEditorBrush ForSpecialContent(MineSpecialContentType type);
    [[nodiscard]] static MineMiniGameEditorBrush ForResourceGroup(std::string name);
    [[nodiscard]] static MineMiniGameEditorBrush ForHiddenContent(bool hidden);
};

// What the brush paints, as its toolbar button is named: "Ground", "Hall", "Gold", "Chest", a
// group's name, "Hidden" or "Shown".
[[nodiscard]] std::string BrushValueName(const MineMiniGameEditorBrush& brush);

// The resource toolbar's values: none, the three tools, then the mine's resources.
[[nodiscard]] std::span<const Game::ResourceType> EditorResourceTypes();

// The cell toolbar's cell types (rooms are painted through their own buttons) and rooms.
[[nodiscard]] std::span<const MineCellType> EditorCellTypes();
[[nodiscard]] std::span<const MineMiniGame::RoomType> EditorRoomTypes();

// The chests a field can hold, the special-content toolbar's values.
[[nodiscard]] std::span<const MineSpecialContentType> EditorSpecialContentTypes();

// The group names of every mine's settings in settings order, then of every event's group
// settings; a name that comes again keeps its first place only.
[[nodiscard]] std::vector<std::string>
EditorResourceGroupNames(const SettingsRecords::MineMiniGameSettings& mines);

// Every brush of the layer's toolbar, in button order.
[[nodiscard]] std::vector<MineMiniGameEditorBrush>
EditorToolbarBrushes(MineMiniGameEditorLayerType layer,
                     const SettingsRecords::MineMiniGameSettings& mines);

}  // namespace Game
