/*
 * Turns scene views on or off to match the game settings. The button switch compares each
 * container with one configured type in Awake, so several views can show, or none. The trader
 * looks up a preset by its id in Start and shows a single variant.
 */
#include "buildings/trader_looks.h"

#include <algorithm>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/offer_settings.h"

namespace Game {

void VipOfferButtonSwitch::Container::Switch(VipStoreScreenType configured) const {
    if (view) {
        view->SetActive(configured == type);
    }
}

void VipOfferButtonSwitch::Awake() {
    const VipStoreScreenType configured = GameSettings::Get().VipStoreScreenType();
    for (const Container& container : _containers) {
        container.Switch(configured);
    }
}

void TraderVisualConfigurator::Start() {
    const GameSettings::OfferTraderVisulPreset* preset =
        GameSettings::Get().GetTraderVisualPreset(_id);
    if (preset == nullptr) {
        return;
    }
    const auto chosen = std::ranges::find_if(_visualVariants, [preset](const VisualVariant& each) {
        return each.variantId == preset->Variant();
    });
    // Both early returns come before any view is touched, which is how the scene's look survives.
    if (chosen == _visualVariants.end()) {
        return;
    }
    // All views go off before the chosen one goes on, so a view shared by two variants still ends
    // up shown.
    for (const VisualVariant& variant : _visualVariants) {
        if (variant.visual) {
            variant.visual->SetActive(false);
        }
    }
    if (chosen->visual) {
        chosen->visual->SetActive(true);
    }
}

RUNTIME_RECORD_CONVERSIONS(VipOfferButtonSwitch)
RUNTIME_RECORD_CONVERSIONS(TraderVisualConfigurator)

void RegisterTraderLooksComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<VipOfferButtonSwitch>();
    ComponentTypes::Register<TraderVisualConfigurator>();
}

}  // namespace Game
