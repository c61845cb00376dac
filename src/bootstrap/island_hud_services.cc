/*
 * Answers the HUD's requests by handing them to the publisher SDK, the VIP chest handler, the
 * chest loot screen, the store settings and the offer icons. The class keeps no state of its own.
 * Lookups that find nothing come back as null or empty, so callers must check the result before
 * use.
 */
#include "bootstrap/island_hud_services.h"

#include <utility>

#include "bootstrap/island_chest_loot_parameters.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_config.h"
#include "settings/game_settings.h"
#include "settings/iap_store_settings.h"
#include "store/icons/resource_special_offer_icon.h"
#include "store/rewards/product.h"
#include "store/vip/vip_chest_container.h"
#include "store/vip/vip_chest_notifications_handler.h"
#include "world/object_layer.h"

namespace Game {

void IslandHudServices::TrackRewardedVideoOffer(const std::string& placement) {
    QuillKitInternal::QuillKit::trackRewardedOffer(placement, "",
                                                   QuillKitInternal::QKEventLimit::Enabled);
}

std::shared_ptr<IVipChestState> IslandHudServices::FindVipChestContainer(const std::string& id) {
    const Engine::Ref<VipChestNotificationsHandler>& handler =
        VipChestNotificationsHandler::Instance();
    return handler ? handler->GetContainer(id) : nullptr;
}

void IslandHudServices::ShowGivenChestLoot(GivenChestLoot loot) {
    // The template id and title key are read first; after that the fields of the by-value loot are
    // moved out one by one.
    ChestLootScreen::Parameters parameters = ChestLootParameters(loot.TemplateId, loot.TitleKey);
    parameters.ScreenChest = std::move(loot.ScreenChest);
    parameters.ColorScheme = std::move(loot.ColorScheme);
    parameters.ShowLoot = std::move(loot.LootShown);
    // Refers to the loot inside the parameters, so it must be filled before they are moved into
    // Show.
    ChestLootScreen::Loot& shown = parameters.Loot.emplace();
    shown.Product = std::move(loot.Chest);
    shown.Placement = std::move(loot.Placement);
    ChestLootScreen::Show(std::move(parameters));
}

std::optional<IAPStoreBundleType> IslandHudServices::BundleTypeOfOffer(const std::string& offerId) {
    const IAPStoreBundleSettings* bundle =
        GameSettings::Get().IAPStoreSettings().GetBundleSettings(offerId);
    return bundle ? std::optional(bundle->type) : std::nullopt;
}

// The caller gets the plain scene object; ReturnOfferIcon finds the icon component on it again.
Engine::Ref<Engine::SceneObject> IslandHudServices::CreateOfferIcon(const std::string& offerId,
                                                                    Engine::Transform& parent) {
    const Engine::Ref<ResourceSpecialOfferIcon> icon = ResourceSpecialOfferIcon::Create(
        offerId, true, ObjectLayer::Render3Dto2DSecond(), &parent, 0);
    return icon ? icon->SceneObject() : Engine::Ref<Engine::SceneObject>();
}

void IslandHudServices::ReturnOfferIcon(const Engine::Ref<Engine::SceneObject>& icon) {
    if (!icon) {
        return;
    }
    if (const auto product = icon->GetComponent<ResourceSpecialOfferIcon>()) {
        // Destroy puts the icon back for reuse: the same object can be the result of a later
        // CreateOfferIcon, so the caller should no longer use its reference.
        product->Destroy();
    }
}

}  // namespace Game
