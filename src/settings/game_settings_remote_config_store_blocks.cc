// The remote configuration's store blocks: store ids and offers, prices, mission overrides,
// the ads thresholds, the clan switches and the offer cooldowns.

#include "platform/runtime/string_utils.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "settings/game_settings_remote_config_merge.h"
#include "settings/iap_settings.h"
#include "settings/iap_store_settings.h"
#include "settings/mission_settings.h"
#include "settings/offer_settings.h"
#include "settings/payer_prediction_settings.h"
#include "settings/products_settings.h"
#include "settings/remote_offers_settings.h"
#include "settings/unbuilt_sections.h"

namespace Game {

using RemoteConfigBlocks::Merge;

// Applies the store blocks: texts are merged into lists and sections, while plain numbers go to
// setters on each run, sent or not. The record's fallbacks therefore replace authored values
// unless the setter or a check here holds them back. It runs before the other two block groups,
// which may overwrite the additional offers and the clan switches set here.
void GameSettingsRemoteConfig::ApplyStoreBlocks(
    GameSettings& settings, const QuillKitInternal::QuillKitGameConfig& config) {
    // A merge fills sections in place and never leaves one null, so these stay valid.
    IAPSettings& iap = GameSettings::Section(settings._iapSettings, "_iapSettings");
    ProductsSettings& products =
        GameSettings::Section(settings._productsSettings, "_productsSettings");
    ClansSettings& clans = GameSettings::Section(settings._clansSettings, "_clansSettings");
    ResourceOfferSettings& resourceOffers =
        GameSettings::Section(settings._resourceOfferSettings, "_resourceOfferSettings");

    Merge(iap.EditStoreIdOverrides(), config.IapStoreIdOverrides, "IapStoreIdOverrides");
    Merge(iap.EditIAPStoreSettings().EditAdditionalOfferOverrides(),
          config.IapAdditionalOfferOverrides, "IapAdditionalOfferOverrides");
    Merge(settings.EditPayerPredictionSettings(), config.PayerPredictionSettings,
          "PayerPredictionSettings");
    Merge(settings.EditRemoteOffersSettings(), config.RemoteOffersSettings, "RemoteOffersSettings");
    Merge(products.EditPriceDescriptorsOverrides(), config.PriceDescriptorsOverrides,
          "PriceDescriptorsOverrides");
    Merge(settings.EditMissionOverrides(), config.MissionOverrides, "MissionOverrides");
    Merge(settings.EditMissionTargetOverrides(), config.MissionTargetOverrides,
          "MissionTargetOverrides");
    settings.SetBannerEnabledPlatforms(
        static_cast<Loomwork::Platforms>(config.BannerEnabledPlatforms));
    settings.SetShowInterstitialsAfterLevel(config.ShowInterstitialsAfterLevel);
    // The switch arrives as a number and travels with its threshold: 3 turns deferring on, 0 and
    // -1 turn it off.
    settings.SetShowInterstitialsAfterLevel2(config.UseDeferredInterstitials,
                                             config.ShowInterstitialsAfterLevel2);
    // A blank id keeps the current one, so "" or two spaces cannot erase "old". The optional is
    // tested first because reading an unset one is undefined.
    if (config.DefaultNoAdsOfferId && !Runtime::IsNullOrWhiteSpace(*config.DefaultNoAdsOfferId)) {
        iap.EditNoAdsSettings().SetDefaultNoAdsOfferId(*config.DefaultNoAdsOfferId);
    }
    // Any number above 0 enables, so 2 counts as true like 1.
    clans.SetIsEnabled(config.ClansEnabled > 0);
    clans.SetIsChatEnabled(config.ClansChatEnabled > 0);
    // A negative cooldown keeps the authored one, while 0 is a real value and is stored: with 10
    // authored, -1 leaves 10 and 0 gives 0.
    resourceOffers.SetResourceOfferCooldown(config.ResourceOfferCooldown);
    resourceOffers.SetResourcePackOfferCooldown(config.ResourcePackOfferCooldown);
}

}  // namespace Game
