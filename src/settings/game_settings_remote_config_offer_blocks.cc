// The remote configuration's offer blocks: the blueprint and endless prices, the offer wall,
// dismantling, the animal form, the offers and their looks, the resource packs and the store.

#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "settings/game_settings_remote_config_merge.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/iap_store_settings.h"
#include "settings/offer_settings.h"
#include "settings/offer_walls_settings.h"
#include "settings/products_settings.h"
#include "settings/remote_offers_settings.h"
#include "settings/world_mechanics_settings.h"

namespace Game {

using RemoteConfigBlocks::Merge;

// Merges the offer blocks into the settings in a fixed order. Blocks for the products section go
// through one reference taken up front, and the others reach their target through the settings'
// own Edit accessors. Merge hands over an empty text for a block that was not sent, which leaves
// its target as it was.
void GameSettingsRemoteConfig::ApplyOfferBlocks(
    GameSettings& settings, const QuillKitInternal::QuillKitGameConfig& config) {
    ProductsSettings& products =
        GameSettings::Section(settings._productsSettings, "_productsSettings");

    // A sent list replaces the old one: three built-in prices and one sent price leave one.
    Merge(products.EditBlueprintPrices(), config.BlueprintPrices, "BlueprintPrices");
    Merge(products.EditEndlessPriceDescriptors(), config.EndlessPriceDescriptors,
          "EndlessPriceDescriptors");
    Merge(settings.EditOfferWallsSettings(), config.OfferWallsSettings, "OfferWallsSettings");
    Merge(settings.EditDismantlableResourceSettings(), config.DismantlableResourceSettings,
          "DismantlableResourceSettings");
    Merge(settings.EditPlayerAnimalFormSettings(), config.PlayerAnimalFormSettings,
          "PlayerAnimalFormSettings");
    Merge(settings.EditOfferSettings(), config.OfferSettings, "OfferSettings");
    Merge(settings.EditTraderOfferVisualSettings(), config.OfferVisualSettings,
          "OfferVisualSettings");
    Merge(settings.EditResourcePackOfferCongifs(), config.ResourcePackOfferCongifs,
          "ResourcePackOfferCongifs");
    // Runs after IapAdditionalOfferOverrides in ApplyStoreBlocks, which fills the same list, so a
    // list named here has the last word.
    Merge(settings.EditIAPStoreSettings(), config.IapStoreSettings, "IapStoreSettings");
}

}  // namespace Game
