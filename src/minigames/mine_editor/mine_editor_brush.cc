/*
 * Builds the chunk editor's brushes and the lists of values its toolbars offer. Fixed tables hold
 * the values for cells, rooms, resources and special contents, while resource group names are
 * gathered from the mine settings. EditorToolbarBrushes turns a layer's values into brushes
 * through the For... factories, which all start from Defaults, so the fields a brush does not use
 * hold the same values in every brush of its layer. That matters because brushes are compared
 * field by field. Table order is button order.
 */
#include "minigames/mine_editor/mine_editor_brush.h"

#include <algorithm>
#include <array>

#include "platform/runtime/enum_traits.h"
#include "settings/game_settings_fwd.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {

// A new layer has to be added here as well as to the enum, and it needs its own case in LayerName,
// BrushValueName and EditorToolbarBrushes, which each list the layers by name.
RUNTIME_ENUM_MEMBERS(MineMiniGameEditorLayerType, Cell, Resource, SpecialContent, ResourceGroup,
                     HiddenContent)

namespace {

using Layer = MineMiniGameEditorLayerType;
using MineMiniGame::CellContentType;
using MineMiniGame::RoomType;

// None comes first and becomes the brush with empty content; see ForResource. Each entry yields
// one button, so inserting a value shifts the buttons after it.
constexpr std::array kResourceTypes{ResourceType::None,
                                    ResourceType::MineMiniGameToolDrill,
                                    ResourceType::MineMiniGameToolPickaxe,
                                    ResourceType::MineMiniGameToolDynamite,
                                    ResourceType::Money,
                                    ResourceType::Gold,
                                    ResourceType::Sapphire,
                                    ResourceType::Emerald,
                                    ResourceType::Ruby,
                                    ResourceType::Crystal,
                                    ResourceType::KtulhuCoin,
                                    ResourceType::FossilCommon,
                                    ResourceType::HalloweenHat,
                                    ResourceType::SkipTimeTier0,
                                    ResourceType::SkipTimeTier1,
                                    ResourceType::SkipTimeTier2,
                                    ResourceType::SkipTimeTier3};

// Room is left out because a brush made by ForCellType keeps RoomType at Empty; the rooms below go
// through ForRoom, which sets both fields.
constexpr std::array kCellTypes{MineCellType::Empty, MineCellType::Ground, MineCellType::Stone,
                                MineCellType::Rock, MineCellType::DynamiteBox};

// Empty here is a room cell whose room type is Empty, a different brush from the cell type Empty
// above.
constexpr std::array kRoomTypes{RoomType::Empty, RoomType::Hall, RoomType::Room2x4,
                                RoomType::Room2x4v2, RoomType::Room2x6};

constexpr std::array kSpecialContentTypes{
    MineSpecialContentType::Empty, MineSpecialContentType::Chest,
    MineSpecialContentType::AncientChest, MineSpecialContentType::VipChest};

// Appends to names, which carries over from call to call, so duplicates are dropped across all the
// groups passed in so far. With A and B already present, a list of B and C leaves A, B, C. The
// search is linear and the comparison exact.
void AddNames(const std::vector<SettingsRecords::CellResourceGroup>& groups,
              std::vector<std::string>& names) {
    for (const SettingsRecords::CellResourceGroup& group : groups) {
        if (std::ranges::find(names, group.Name()) == names.end()) {
            names.push_back(group.Name());
        }
    }
}

}  // namespace

std::string_view LayerName(MineMiniGameEditorLayerType layer) {
    switch (layer) {
    case Layer::Cell:
        return "Cell";
    case Layer::Resource:
        return "Resource";
    case Layer::SpecialContent:
        return "SpecialContent";
    case Layer::ResourceGroup:
        return "ResourceGroup";
    case Layer::HiddenContent:
        return "HiddenContent";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the name
    // is then empty.
    return {};
}

std::string BrushValueName(const MineMiniGameEditorBrush& brush) {
    switch (brush.LayerType) {
    case Layer::Cell:
        // A room cell is named after its room type, so the hall brush reads "Hall" and not "Room".
        return brush.CellType == MineCellType::Room ? Runtime::EnumName(brush.RoomType)
                                                    : Runtime::EnumName(brush.CellType);
    case Layer::Resource:
        return Runtime::EnumName(brush.ResourceType);
    case Layer::SpecialContent:
        return Runtime::EnumName(brush.SpecialContentType);
    case Layer::ResourceGroup:
        // A brush without a group and a brush whose group is the empty string both give an empty
        // name.
        return brush.ResourceGroup.value_or(std::string());
    case Layer::HiddenContent:
        return brush.HiddenContent ? "Hidden" : "Shown";
    }
    return {};
}

// Starts from the member initialisers, then replaces the cell type Empty with None, so that a
// brush of another layer does not carry a cell type. For Cell brushes the factories set the type
// afterwards.
MineMiniGameEditorBrush MineMiniGameEditorBrush::Defaults(MineMiniGameEditorLayerType layer) {
    MineMiniGameEditorBrush brush;
    brush.LayerType = layer;
    brush.CellType = MineCellType::None;
    brush.ResourceType = ResourceType::None;
    return brush;
}

MineMiniGameEditorBrush MineMiniGameEditorBrush::ForCellType(MineCellType type) {
    MineMiniGameEditorBrush brush = Defaults(Layer::Cell);
    brush.CellType = type;
    return brush;
}

MineMiniGameEditorBrush MineMiniGameEditorBrush::ForRoom(MineMiniGame::RoomType room) {
    MineMiniGameEditorBrush brush = Defaults(Layer::Cell);
    brush.CellType = MineCellType::Room;
    brush.RoomType = room;
    return brush;
}

MineMiniGameEditorBrush MineMiniGameEditorBrush::ForResource(Game::ResourceType type) {
    MineMiniGameEditorBrush brush = Defaults(Layer::Resource);
    brush.ResourceType = type;
    // The content type has to agree with the resource: Gold gives Resource, while None gives
    // Empty, so no brush claims a resource it does not have.
    brush.CellContentType =
        type == ResourceType::None ? CellContentType::Empty : CellContentType::Resource;
    return brush;
}

MineMiniGameEditorBrush MineMiniGameEditorBrush::ForSpecialContent(MineSpecialContentType type) {
    MineMiniGameEditorBrush brush = Defaults(Layer::SpecialContent);
    brush.SpecialContentType = type;
    // Same rule as for resources: Chest gives Special, and Empty gives Empty.
    brush.CellContentType =
        type == MineSpecialContentType::Empty ? CellContentType::Empty : CellContentType::Special;
    return brush;
}

MineMiniGameEditorBrush MineMiniGameEditorBrush::ForResourceGroup(std::string name) {
    MineMiniGameEditorBrush brush = Defaults(Layer::ResourceGroup);
    // The name is tested before it is moved on the next line; afterwards its content could not be
    // relied on. An empty name still leaves ResourceGroup holding a value, an empty string, so the
    // brush is not equal to the layer's defaults.
    brush.CellContentType = name.empty() ? CellContentType::Empty : CellContentType::ResourceGroup;
    brush.ResourceGroup = std::move(name);
    return brush;
}

// The content type stays Empty here; the flag alone tells the two brushes of this layer apart.
MineMiniGameEditorBrush MineMiniGameEditorBrush::ForHiddenContent(bool hidden) {
    MineMiniGameEditorBrush brush = Defaults(Layer::HiddenContent);
    brush.HiddenContent = hidden;
    return brush;
}

// The span views a constant table with static lifetime, so callers may keep it. The same holds for
// the three functions below.
std::span<const ResourceType> EditorResourceTypes() {
    return kResourceTypes;
}

std::span<const MineCellType> EditorCellTypes() {
    return kCellTypes;
}

std::span<const MineMiniGame::RoomType> EditorRoomTypes() {
    return kRoomTypes;
}

std::span<const MineSpecialContentType> EditorSpecialContentTypes() {
    return kSpecialContentTypes;
}

std::vector<std::string>
EditorResourceGroupNames(const SettingsRecords::MineMiniGameSettings& mines) {
    std::vector<std::string> names;
    // Mines are read before events, so a name used by both keeps its place among the mines. Mine
    // groups X, Y and event groups Y, Z give X, Y, Z.
    for (const SettingsRecords::MineMiniGameSettingsData& mine :
         mines.MineMiniGameSettingsCollection()) {
        AddNames(mine.CellResourceGroups(), names);
    }
    for (const SettingsRecords::GameEventResourceGroupSettings& event :
         mines.EventResourceGroups()) {
        AddNames(event.CellResourceGroups(), names);
    }
    return names;
}

// Only the ResourceGroup layer reads mines; the other layers give the same brushes whatever the
// settings hold. The Cell layer gives ten, five cell types followed by five rooms. A value outside
// the enumerators gives an empty list.
std::vector<MineMiniGameEditorBrush>
EditorToolbarBrushes(MineMiniGameEditorLayerType layer,
                     const SettingsRecords::MineMiniGameSettings& mines) {
    std::vector<MineMiniGameEditorBrush> brushes;
    switch (layer) {
    case Layer::Cell:
        for (MineCellType type : kCellTypes) {
            brushes.push_back(MineMiniGameEditorBrush::ForCellType(type));
        }
        for (RoomType room : kRoomTypes) {
            brushes.push_back(MineMiniGameEditorBrush::ForRoom(room));
        }
        break;
    case Layer::Resource:
        for (ResourceType type : kResourceTypes) {
            brushes.push_back(MineMiniGameEditorBrush::ForResource(type));
        }
        break;
    case Layer::SpecialContent:
        for (MineSpecialContentType type : kSpecialContentTypes) {
            brushes.push_back(MineMiniGameEditorBrush::ForSpecialContent(type));
        }
        break;
    case Layer::ResourceGroup:
        // The loop keeps the returned vector alive until it ends, and nothing else uses it, so
        // each name can be moved out into its brush.
        for (std::string& name : EditorResourceGroupNames(mines)) {
            brushes.push_back(MineMiniGameEditorBrush::ForResourceGroup(std::move(name)));
        }
        break;
    case Layer::HiddenContent:
        brushes.push_back(MineMiniGameEditorBrush::ForHiddenContent(false));
        brushes.push_back(MineMiniGameEditorBrush::ForHiddenContent(true));
        break;
    }
    return brushes;
}

}  // namespace Game
