/*
 * Hides each icon that is set, then shows the one picked for the character type, so nothing stays
 * on from an earlier call.
 */
#include "missions/passes/outfit_owner_icon_selector.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void OutfitOwnerIconSelector::UpdateIcon(WardrobeCharacterType characterType) {
    // Goes through pointers to the fields, so no reference is copied; unset icons are skipped.
    for (const auto* icon : {&_heroTypeIcon, &_princessTypeIcon, &_bothTypesIcon}) {
        if (*icon) {
            (*icon)->SetActive(false);
        }
    }
    // Stays null when no case matches, which leaves the icons hidden.
    const Engine::Ref<Engine::SceneObject>* shown = nullptr;
    switch (characterType) {
    case WardrobeCharacterType::None:
        shown = &_bothTypesIcon;
        break;
    case WardrobeCharacterType::Hero:
        shown = &_heroTypeIcon;
        break;
    case WardrobeCharacterType::Princess:
        shown = &_princessTypeIcon;
        break;
    }
    if (shown != nullptr && *shown) {
        (*shown)->SetActive(true);
    }
}

RUNTIME_RECORD_CONVERSIONS(OutfitOwnerIconSelector)

}  // namespace Game
