/*
 * Connects the debug panel's buttons to the cheats behind them. Each button-driven controller
 * subscribes to its buttons in Awake and keeps the subscriptions in members; a click then looks up
 * its target afresh, be it the upgrade controller, the receivers in the scene or the spawned hero.
 * Unwired buttons and absent targets are passed over, so a partly wired panel still works. The
 * level selector has no button and only translates between its dropdown's index and text.
 */
#include "cheats/debug_ui_controllers.h"

#include "buildings/upgrade_controller.h"
#include "cheats/hero_cheats.h"
#include "devconsole/debug/debug_ui_fields.h"
#include "level/objects/island_calculator.h"
#include "level/pets/character_pet_controller.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_pet_spawn_point_id.h"
#include "player/player_character.h"
#include "production/limited_resource_receiver.h"

namespace Game {

std::string UILevelSelector::Value() const {
    if (!_selector) {
        return {};
    }
    // The dropdown stores an index, which may not fit the current options, for instance with an
    // empty list. The range and the entry itself are therefore checked before the text is read.
    const auto& options = *_selector->Options();
    const int index = _selector->Value();
    return index >= 0 && index < static_cast<int>(options.size()) && options[index]
               ? options[index]->text
               : std::string();
}

void UILevelSelector::SetValue(const std::string& value) {
    if (!_selector) {
        return;
    }
    const auto& options = *_selector->Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Matches the whole text with exact case. If two options share a text, the first one wins.
        if (options[i] && options[i]->text == value) {
            _selector->SetValue(static_cast<int>(i));
            return;
        }
    }
}

void UIUpgradeController::Awake() {
    if (_unlockButton) {
        _unlock = _unlockButton->OnClick.Subscribe(this, &UIUpgradeController::Unlock);
    }
    if (_unlockAllButton) {
        // UnlockAll is static and needs no component, hence a plain lambda instead of a handler
        // bound to this.
        _unlockAll = _unlockAllButton->OnClick.Subscribe([] { UnlockAll(); });
    }
}

void UIUpgradeController::Unlock() {
    const auto& controller = UpgradeController::Instance();
    if (controller && _typeSelector) {
        controller->UnlockUpgrade(_typeSelector->Value());
    }
}

void UIUpgradeController::UnlockAll() {
    const auto& controller = UpgradeController::Instance();
    if (!controller) {
        return;
    }
    for (const auto& member : Runtime::EnumMembers<UpgradeType>()) {
        controller->UnlockUpgrade(member.value);
    }
}

void UIIslandCellManager::Awake() {
    if (_unlockButton) {
        _unlockCells = _unlockButton->OnClick.Subscribe([] { UnlockCells(); });
    }
    if (_unlockAll) {
        _unlockEvery = _unlockAll->OnClick.Subscribe([] { UnlockAll(); });
    }
}

void UIIslandCellManager::UnlockCells() {
    for (const auto& part : Engine::FindObjectsByType<IslandPart>()) {
        if (!part) {
            continue;
        }
        // Only the first receiver found under the part is looked at. If that one is a "House", the
        // part is skipped even when a later receiver is a cell.
        const auto receivers =
            part->SceneObject()->GetComponentsInChildren<LimitedResourceReceiver>();
        if (receivers.empty() || !receivers.front()) {
            continue;
        }
        const std::string& product = receivers.front()->ProductId();
        // The word may stand anywhere in the id: "Cell_3" and "Bridge_1" pass, "bridge_2" does
        // not.
        if (product.find("Cell") != std::string::npos
            || product.find("Bridge") != std::string::npos) {
            receivers.front()->Unlock();
        }
    }
}

void UIIslandCellManager::UnlockAll() {
    for (const auto& receiver : Engine::FindObjectsByType<LimitedResourceReceiver>()) {
        if (receiver) {
            receiver->Unlock();
        }
    }
}

void UIPetController::Awake() {
    if (_selectButton) {
        _select = _selectButton->OnClick.Subscribe(this, &UIPetController::Select);
    }
}

void UIPetController::Select() {
    const auto hero = SpawnedHero();
    // Without a hero this gives an empty reference, so the single check below covers both a
    // missing hero and a hero without a pet controller.
    const auto pets = hero ? hero->SceneObject()->GetComponent<CharacterPetController>()
                           : Engine::Ref<CharacterPetController>();
    if (pets && _typeSelector) {
        pets->SetPetType(CharacterPetSpawnPointId::Create(_typeSelector->Value(), 0));
    }
}

}  // namespace Game
