/*
 * Shows the normal or the event pickaxe button and keeps the field's selected pickaxe in step with
 * it. Initialize, OnEnable and changes in the player's event pickaxe stock all lead to
 * UpdateButtonsState, which reads the stock afresh and combines it with the stored mode.
 */
#include "minigames/mine/mine_mini_game_pickaxe_selector.h"

#include <memory>

#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_tool_button.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

int EventPickaxes() {
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    // Without a storage area the stock counts as none, which leads to the normal pickaxe.
    return storage ? storage->GetResourceForPlayer(ResourceType::MinePickaxeEvent) : 0;
}

}  // namespace

ResourceType MineMiniGamePickaxeSelector::WantedPickaxe(int eventPickaxes, MineMiniGameMode mode) {
    // In Event mode a stock of 1 gives the event pickaxe and 0 falls back to the normal one; in
    // Normal mode the stock does not matter.
    return eventPickaxes >= 1 && mode == MineMiniGameMode::Event
               ? ResourceType::MinePickaxeEvent
               : ResourceType::MineMiniGameToolPickaxe;
}

void MineMiniGamePickaxeSelector::Initialize(MineMiniGameMode mode) {
    _miniGameMode = mode;
    UpdateButtonsState();
}

void MineMiniGamePickaxeSelector::OnEnable() {
    // Stock changes are not heard while the component is disabled, so the buttons are brought up
    // to date before listening again.
    UpdateButtonsState();
    _stockSubscriptions.clear();
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        _stockSubscriptions = storage->SubscribeResourceUpdates(
            std::string(PlayerStorage::kPlayerStorageId), this,
            &MineMiniGamePickaxeSelector::OnPlayerResourceChanged);
    }
}

void MineMiniGamePickaxeSelector::OnDisable() {
    _stockSubscriptions.clear();
}

void MineMiniGamePickaxeSelector::OnPlayerResourceChanged(ResourceType type, int, int,
                                                          const std::string&) {
    if (type == ResourceType::MinePickaxeEvent) {
        UpdateButtonsState();
    }
}

void MineMiniGamePickaxeSelector::UpdateButtonsState() {
    const int eventPickaxes = EventPickaxes();
    if (_pickaxeButton) {
        // A stock below nothing (a hostile save) counts as none, so a pickaxe always shows.
        _pickaxeButton->SceneObject()->SetActive(eventPickaxes < 1
                                                 || _miniGameMode == MineMiniGameMode::Normal);
    }
    if (_eventPickaxeButton) {
        _eventPickaxeButton->SceneObject()->SetActive(eventPickaxes >= 1
                                                      && _miniGameMode == MineMiniGameMode::Event);
    }
    const ResourceType wanted = WantedPickaxe(eventPickaxes, _miniGameMode);
    // Only a selected pickaxe is swapped, so another tool in the player's hand stays. When the
    // last event pickaxe is spent, the selection moves to the normal one.
    if (_miniGameField && MineMiniGameField::IsPickaxe(_miniGameField->SelectedTool())
        && _miniGameField->SelectedTool() != wanted) {
        _miniGameField->SelectTool(wanted);
    }
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGamePickaxeSelector)

}  // namespace Game
