/*
 * Runs a resource seller from the hero's approach to the delivery of what was bought. The button
 * handler floats a button while the hero is in its zone and passes the tap to the seller, which
 * opens either the event seller's screen or the "not enough" screen. Purchases from the latter
 * come back through a callback and fly to the hero. The seller's settings, found by its entity id
 * on waking, govern it all: without them no button shows and a tap does nothing.
 */
#include "buildings/resource_seller.h"

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "buildings/upgrade_control_button.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings.h"
#include "settings/not_enough_screen_settings.h"

namespace Game {

// The empty id is static because the result is a reference. It is returned before Awake and for a
// seller without an EntityId.
const std::string& GameResourceSellerTrigger::Id() const {
    static const std::string kNoId;
    return _resourceSellerEntity ? _resourceSellerEntity->Id() : kNoId;
}

ResourceType GameResourceSellerTrigger::ResourceNeeded() const {
    return _settings != nullptr ? _settings->ResourceNeeded() : ResourceType::None;
}

void GameResourceSellerTrigger::Awake() {
    // Must come before the settings lookup, since Id() reads this component.
    _resourceSellerEntity = SceneObject()->GetComponent<EntityId>();
    _settings = GameSettings::Get().ResourceSellers().GetSellerSettings(Id());
    if (_settings == nullptr) {
        Runtime::Console::LogError("Resource seller '" + Id() + "' has no seller settings.");
    }
    // The handler learns its seller even when the settings are missing; IsAvailable then keeps the
    // button away.
    if (_buttonHandler) {
        _buttonHandler->SetSeller(Engine::Ref<GameResourceSellerTrigger>::From(this));
    }
}

void GameResourceSellerTrigger::OnInteract() {
    if (_settings == nullptr) {
        return;
    }
    BuildingsServices& services = BuildingsServices::Current();
    if (!_settings->UseNotEnoughScreen()) {
        services.ShowGameEventSellerScreen(Id());
        return;
    }
    // A further tap while the screen is open is dropped, so requests do not stack up.
    if (services.IsNotEnoughScreenOpen()) {
        return;
    }
    SellerNotEnoughRequest request;
    request.sellerId = Id();
    request.placement = PLACEMENT;
    request.resource = _settings->ResourceNeeded();
    request.bundleType = _settings->BundleType();
    request.sourceName = "Seller_NotEnoughScreen";
    request.rewardedAdPlacement = "ad_rewarded_resource_seller";
    request.ticketPlacement = "resource_seller";
    request.headerKey = _settings->BaseNotEnoughScreenSettings().HeaderKey();
    request.descriptionKey = _settings->BaseNotEnoughScreenSettings().DescriptionKey();
    request.differentSaveIdForEachExchange = _settings->ShouldUseDifferentSaveIdForEachExchange();
    // The screen reports back later, when the seller may be gone, so the callback tests its
    // reference before granting.
    services.ShowSellerNotEnoughScreen(
        request, [self = Engine::Ref<GameResourceSellerTrigger>::From(this)](
                     const std::vector<ResourceSet>& bought, const std::string& placement) {
            if (self) {
                self->GrantReward(bought, placement);
            }
        });
}

void GameResourceSellerTrigger::GrantReward(const std::vector<ResourceSet>& bought,
                                            const std::string& placement) {
    BuildingsServices& services = BuildingsServices::Current();
    // One flight per bought set: two sets of 50 wood make two flights of 50, not one of 100. An
    // empty list does nothing.
    for (const ResourceSet& set : bought) {
        services.FlyCreditedPickupsToHero(set.Type(), set.Count(), placement);
    }
}

Engine::Ref<ResourceSellerButton>
ResourceSellerButton::Create(ResourceSellerButtonStyle style,
                             Engine::Ref<Engine::SceneObject> anchor,
                             const GameResourceSellerTrigger& seller) {
    Engine::Ref<ResourceSellerButton> button = TakeWorldButton<ResourceSellerButtonFactory>(style);
    if (!button) {
        return {};
    }
    // The icon is optional. It is set on every creation, as the resource depends on the seller and
    // not on the button's style.
    if (button->_offerIcon) {
        SetResourceIcon(*button->_offerIcon, seller.ResourceNeeded());
    }
    button->Initialize(std::move(anchor));
    return button;
}

// Asked when the hero walks up, not at the tap, so OnInteract tests the settings again for itself.
bool ResourceSellerButtonHandler::IsAvailable() const {
    return _seller && _seller->Settings() != nullptr && _seller->SceneObject()->ActiveInHierarchy();
}

void ResourceSellerButtonHandler::OnBeginInteraction(ResourceCollector&) {
    if (IsAvailable()) {
        ShowButton();
    }
}

void ResourceSellerButtonHandler::OnEndInteraction(ResourceCollector&) {
    HideButton();
}

Engine::Ref<ResourceSellerButton>
ResourceSellerButtonHandler::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    // Dereferences the seller unchecked, relying on OnBeginInteraction to show the button only
    // after IsAvailable has found one.
    return ResourceSellerButton::Create(_seller->Type(), std::move(anchor), *_seller);
}

void ResourceSellerButtonHandler::OnButtonProcessed() {
    if (_doHideOnClicked) {
        HideButton();
    }
    // The seller may have gone since the button was shown, so it is tested again before use.
    if (_seller) {
        _seller->OnInteract();
    }
}

RUNTIME_RECORD_CONVERSIONS(GameResourceSellerTrigger)
RUNTIME_RECORD_CONVERSIONS(ResourceSellerButton)
RUNTIME_RECORD_CONVERSIONS(ResourceSellerButtonFactory)
RUNTIME_RECORD_CONVERSIONS(ResourceSellerButtonHandler)

void RegisterResourceSellerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<GameResourceSellerTrigger>();
}

void RegisterResourceSellerButtonComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceSellerButton>();
    ComponentTypes::Register<ResourceSellerButtonFactory>();
    ComponentTypes::Register<ResourceSellerButtonHandler>();
}

}  // namespace Game
