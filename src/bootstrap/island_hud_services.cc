#include "bootstrap/island_hud_services.h"

#include "publisher/quill_kit.h"
#include "publisher/quill_kit_config.h"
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

}  // namespace Game
