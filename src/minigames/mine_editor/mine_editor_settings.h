/*
 * Declares the asset that holds the editor's picture tables and describes its stored form. The
 * record template and the asset each list their fields in a static Fields function, which pairs a
 * stored key with a member. The type names and conversion macros at the end have to cover each
 * instantiation of the template that a table uses. The toolbars load the asset by AssetPath and
 * read the tables through the getters.
 */
#pragma once

// The chunk editor's pictures: one table per thing a cell view or a toolbar button draws (cell
// types, contents, chests, resource groups, rooms and the hidden flag), each a list of
// (type, sprite) records; a look-up answers the first record of its type, or none.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "save/mine_mini_game_records.h"
#include "settings/mine_mini_game_types.h"

namespace Game {

template <class T>
struct MineEditorTypedSprite {
    // Value-initialised, so a row made without data has a definite key: the zero enum value, an
    // empty name or false.
    T type{};
    Engine::Ref<Engine::Sprite> sprite;

    // Self makes the member pointers depend on a template parameter, so they are resolved only
    // when Fields is instantiated.
    template <class Self = MineEditorTypedSprite>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The strings are the keys of the stored data, separate from the member names: a member
        // can be renamed freely, but a changed string no longer matches data stored under the old
        // one.
        return std::tuple{Field("_type", &Self::type), Field("_sprite", &Self::sprite)};
    }
};

class MineMiniGameEditorSettings final : public Engine::ScriptableObject {
public:
    static constexpr const char* AssetPath = "MineMiniGameEditorSettings";

    // Takes no room type: BrushSprite turns to GetRoomSprite when a brush's cell type is Room.
    [[nodiscard]] Engine::Ref<Engine::Sprite> GetCellSprite(MineCellType type) const;
    [[nodiscard]] Engine::Ref<Engine::Sprite>
    GetCellContentSprite(MineMiniGame::CellContentType type) const;
    [[nodiscard]] Engine::Ref<Engine::Sprite>
    GetSpecialContentSprite(MineSpecialContentType type) const;
    // A cell without a group is looked up as the empty name.
    [[nodiscard]] Engine::Ref<Engine::Sprite>
    GetResourceGroupSprite(const std::optional<std::string>& group) const;
    [[nodiscard]] Engine::Ref<Engine::Sprite> GetRoomSprite(MineMiniGame::RoomType type) const;
    // The key is the flag itself: false asks for the picture of shown content, true for that of
    // hidden content.
    [[nodiscard]] Engine::Ref<Engine::Sprite> GetContentVisibilitySprite(bool hidden) const;

    // The reference is to the asset's own string and lasts no longer than the asset.
    const std::string& MinigameId() const { return _minigameId; }

    template <class Self = MineMiniGameEditorSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_cellSpriteContainers", &Self::_cellSpriteContainers),
            Field("_cellContentSpriteContainers", &Self::_cellContentSpriteContainers),
            Field("_specialContentSpriteContainers", &Self::_specialContentSpriteContainers),
            Field("_cellResourceGroupContainers", &Self::_cellResourceGroupContainers),
            Field("_roomSpriteContainer", &Self::_roomSpriteContainer),
            Field("_contentVisibilitySpriteContainers", &Self::_contentVisibilitySpriteContainers),
            Field("_minigameId", &Self::_minigameId)};
    }

private:
    // A plain list rather than a map, so nothing stops two rows from having one key; their order
    // then decides.
    std::vector<MineEditorTypedSprite<MineCellType>> _cellSpriteContainers;
    std::vector<MineEditorTypedSprite<MineMiniGame::CellContentType>> _cellContentSpriteContainers;
    std::vector<MineEditorTypedSprite<MineSpecialContentType>> _specialContentSpriteContainers;
    std::vector<MineEditorTypedSprite<std::string>> _cellResourceGroupContainers;
    std::vector<MineEditorTypedSprite<MineMiniGame::RoomType>> _roomSpriteContainer;
    std::vector<MineEditorTypedSprite<bool>> _contentVisibilitySpriteContainers;
    std::string _minigameId = "mine_mini_game";
};

// The resource's icon from the game settings; none for None or a resource without one.
[[nodiscard]] Engine::Ref<Engine::Sprite> EditorResourceIcon(ResourceType type);

// Each instantiation has a name of its own, because the template's name alone would not tell a row
// of cell sprites from a row of room sprites.
RUNTIME_TYPE_NAME(MineEditorTypedSprite<MineCellType>, "Game.MineMiniGameEditorSettings.CellSprite")
RUNTIME_TYPE_NAME(MineEditorTypedSprite<MineMiniGame::CellContentType>,
                  "Game.MineMiniGameEditorSettings.ContentSprite")
RUNTIME_TYPE_NAME(MineEditorTypedSprite<MineSpecialContentType>,
                  "Game.MineMiniGameEditorSettings.SpecialContentSprite")
RUNTIME_TYPE_NAME(MineEditorTypedSprite<std::string>,
                  "Game.MineMiniGameEditorSettings.ResourceGroupSprite")
RUNTIME_TYPE_NAME(MineEditorTypedSprite<MineMiniGame::RoomType>,
                  "Game.MineMiniGameEditorSettings.RoomSprite")
RUNTIME_TYPE_NAME(MineEditorTypedSprite<bool>, "Game.MineMiniGameEditorSettings.VisibilitySprite")
RUNTIME_TYPE_NAME(MineMiniGameEditorSettings, "Game.MineMiniGameEditorSettings")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineEditorTypedSprite<MineCellType>);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineEditorTypedSprite<MineMiniGame::CellContentType>);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineEditorTypedSprite<MineSpecialContentType>);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineEditorTypedSprite<std::string>);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineEditorTypedSprite<MineMiniGame::RoomType>);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineEditorTypedSprite<bool>);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorSettings);

}  // namespace Game
