/*
 * Answers which picture belongs to a cell type, content, chest, resource group, room or hidden
 * flag. The getters share one linear search and differ only in the table they pass, while resource
 * icons come from the game settings instead. A missing entry gives an empty reference rather than
 * an error, so callers must cope with having no sprite.
 */
#include "minigames/mine_editor/mine_editor_settings.h"

#include <algorithm>

#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_lookup.h"
#include "settings/sprite_reference.h"

namespace Game {

namespace {

// Copies the reference out of the record, so the answer does not point into the table.
template <class T, class K>
Engine::Ref<Engine::Sprite> FirstOf(const std::vector<MineEditorTypedSprite<T>>& table,
                                    const K& type) {
    const auto found = std::ranges::find_if(
        table, [&](const MineEditorTypedSprite<T>& each) { return each.type == type; });
    return found != table.end() ? found->sprite : Engine::Ref<Engine::Sprite>();
}

}  // namespace

Engine::Ref<Engine::Sprite> MineMiniGameEditorSettings::GetCellSprite(MineCellType type) const {
    return FirstOf(_cellSpriteContainers, type);
}

Engine::Ref<Engine::Sprite>
MineMiniGameEditorSettings::GetCellContentSprite(MineMiniGame::CellContentType type) const {
    return FirstOf(_cellContentSpriteContainers, type);
}

Engine::Ref<Engine::Sprite>
MineMiniGameEditorSettings::GetSpecialContentSprite(MineSpecialContentType type) const {
    return FirstOf(_specialContentSpriteContainers, type);
}

Engine::Ref<Engine::Sprite>
MineMiniGameEditorSettings::GetResourceGroupSprite(const std::optional<std::string>& group) const {
    return FirstOf(_cellResourceGroupContainers, group.value_or(std::string()));
}

Engine::Ref<Engine::Sprite>
MineMiniGameEditorSettings::GetRoomSprite(MineMiniGame::RoomType type) const {
    return FirstOf(_roomSpriteContainer, type);
}

Engine::Ref<Engine::Sprite>
MineMiniGameEditorSettings::GetContentVisibilitySprite(bool hidden) const {
    return FirstOf(_contentVisibilitySpriteContainers, hidden);
}

Engine::Ref<Engine::Sprite> EditorResourceIcon(ResourceType type) {
    if (type == ResourceType::None) {
        return {};
    }
    // The icon comes back as a pointer that may be null, so it is tested before the sprite look-up
    // dereferences it.
    const SpriteReference* icon = GameSettings::Get().GetResourceIcon(type);
    return icon != nullptr ? LookUpSprite(*icon) : Engine::Ref<Engine::Sprite>();
}

// One line per instantiation: a table with a new key type needs its line here, and its type name
// and ELSEWHERE line in the header.
RUNTIME_RECORD_CONVERSIONS(MineEditorTypedSprite<MineCellType>)
RUNTIME_RECORD_CONVERSIONS(MineEditorTypedSprite<MineMiniGame::CellContentType>)
RUNTIME_RECORD_CONVERSIONS(MineEditorTypedSprite<MineSpecialContentType>)
RUNTIME_RECORD_CONVERSIONS(MineEditorTypedSprite<std::string>)
RUNTIME_RECORD_CONVERSIONS(MineEditorTypedSprite<MineMiniGame::RoomType>)
RUNTIME_RECORD_CONVERSIONS(MineEditorTypedSprite<bool>)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameEditorSettings)

}  // namespace Game
