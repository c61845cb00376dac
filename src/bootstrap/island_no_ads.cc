// The island's no-ads pack screens and HUD buttons: the session's sales and the HUD's button open
// the pack of an offer in the newer or the older scene, and every no-ads button of the loaded
// scenes looks again when asked.

#include <string>

#include "bootstrap/island_analytics_services.h"
#include "platform/engine/find_objects.h"
#include "store/no_ads/no_ads_button_controller.h"
#include "store/no_ads/store_no_ads_pack_screen.h"

namespace Game {

void IslandSessionOfferServices::ShowStoreNoAdsPackScreen(bool newScreen,
                                                          const std::string& noAdsOfferId,
                                                          const std::string& source,
                                                          ActionInitiator actionInitiator) {
    StoreNoAdsPackScreen::Show(newScreen ? StoreNoAdsPackScreen::NewSceneName
                                         : StoreNoAdsPackScreen::SceneName,
                               StoreNoAdsPackScreen::Parameters{.NoAdsOfferId = noAdsOfferId,
                                                                .ActionSource = source,
                                                                .ActionInitiator = actionInitiator},
                               [](const StoreNoAdsPackScreen::Result&) {});
}

void IslandSessionOfferServices::UpdateNoAdsButton() {
    for (const Engine::Ref<NoAdsButtonController>& button :
         Engine::FindObjectsByType<NoAdsButtonController>(Engine::FindObjectsInactive::Include)) {
        button->UpdateView();
    }
}

}  // namespace Game
