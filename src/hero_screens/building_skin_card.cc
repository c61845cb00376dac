/*
 * Init stores the skin id and looks the skin's icon up through the game manager, replacing
 * whatever sprite the card had.
 */
#include "hero_screens/building_skin_card.h"

#include <memory>

#include "game/play/building_view_skin_icons.h"
#include "game/play/game_manager.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_value.h"

namespace Game {

void BuildingSkinCard::Init(const std::string& skinId) {
    _skinId = skinId;
    if (!_icon) {
        return;
    }
    Engine::Ref<Engine::Sprite> sprite;
    if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
        // The cast gives null for an absent controller and for one without the icon interface, so
        // both leave `sprite` empty.
        if (auto* icons =
                dynamic_cast<IBuildingViewSkinIcons*>(manager->BuildingsViewController().get())) {
            sprite = icons->GetBuildingViewSkinIcon(skinId);
        }
    }
    // Set even when empty, so a reused card does not keep the previous skin's picture.
    _icon->SetSprite(std::move(sprite));
}

RUNTIME_RECORD_CONVERSIONS(BuildingSkinCard)

void RegisterBuildingSkinCardComponentTypes() {
    Engine::ComponentTypes::Register<BuildingSkinCard>();
}

}  // namespace Game
