#include "bootstrap/island_hud_services.h"

#include <utility>

#include "bootstrap/island_chest_loot_parameters.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_config.h"
#include "store/rewards/product.h"
#include "store/vip/vip_chest_container.h"
#include "store/vip/vip_chest_notifications_handler.h"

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
    ChestLootScreen::Parameters parameters = ChestLootParameters(loot.TemplateId, loot.TitleKey);
    parameters.ScreenChest = std::move(loot.ScreenChest);
    parameters.ColorScheme = std::move(loot.ColorScheme);
    parameters.ShowLoot = std::move(loot.LootShown);
    ChestLootScreen::Loot& shown = parameters.Loot.emplace();
    shown.Product = std::move(loot.Chest);
    shown.Placement = std::move(loot.Placement);
    ChestLootScreen::Show(std::move(parameters));
}

}  // namespace Game
