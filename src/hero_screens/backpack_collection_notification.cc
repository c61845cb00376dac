/*
 * Shows or hides a dot from a flag in the save, with a scene setting that can overrule it.
 */
#include "hero_screens/backpack_collection_notification.h"

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"

namespace Game {

void BackpackCollectionNotification::SetState(bool state) {
    if (_notification) {
        // A forced hide wins: even SetState(true) then switches the dot off.
        _notification->SetActive(state && !_forceHideNotification);
    }
}

void BackpackCollectionNotification::UpdateNotificationState() {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // Without a save area the state is false, so the dot is hidden.
    SetState(save && save->HaveNewBackpacksInCollection());
}

RUNTIME_RECORD_CONVERSIONS(BackpackCollectionNotification)

void RegisterBackpackCollectionNotificationComponentTypes() {
    Engine::ComponentTypes::Register<BackpackCollectionNotification>();
}

}  // namespace Game
