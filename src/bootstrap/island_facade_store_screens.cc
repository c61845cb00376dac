/*
 * Turns the themed stores' requests into parameters for three screens and shows them. A chest
 * reveal and an exchange get the store's own look added on the way, while a preview is converted
 * whole by a helper. Each method reports true once its screen has been asked to show, and the two
 * that take a callback pass it on to run when the screen answers.
 */
#include "bootstrap/island_facade_store_screens.h"

#include <utility>

#include "bootstrap/island_chest_loot_parameters.h"
#include "bootstrap/island_game_event_reward_screens.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "offers/themed_store_screens/facade_store_exchange_screen.h"
#include "offers/themed_store_screens/facade_store_preview_parameters.h"
#include "offers/themed_store_screens/store_preview_screen.h"

namespace Game {

// Fills in the store's theme before handing over the parameters, which is why it uses the overload
// that takes ready parameters and not the one that takes a chest id.
bool IslandFacadeStoreScreens::ShowChestLoot(const FacadeStoreChestReveal& reveal,
                                             std::function<void()> continued) {
    ChestLootScreen::Parameters parameters = ChestLootParameters(reveal.chestId, reveal.titleKey);
    parameters.ColorScheme = reveal.colorScheme;
    parameters.Logo = reveal.logo;
    parameters.Decor = reveal.decor;
    ShowGivenChestLoot(std::move(parameters), reveal.product, reveal.placement,
                       std::move(continued));
    return true;
}

bool IslandFacadeStoreScreens::ShowStorePreview(const FacadeStorePreview& preview,
                                                std::function<void()> closed) {
    // `closed` is called without a check, so it must hold a callable; the screen's result is
    // ignored.
    StorePreviewScreen::Show(GetProductPreviewScreenParameters(preview),
                             [closed = std::move(closed)](const auto&) { closed(); });
    return true;
}

bool IslandFacadeStoreScreens::ShowExchangeScreen(const std::string& storeId, int value,
                                                  const GameEventResourceExchangeSettings& rule) {
    FacadeStoreExchangeScreen::Parameters parameters;
    parameters.ExchangeValue = value;
    parameters.ExchangeSettings = rule;
    parameters.ColorSchemeId = storeId;
    // The look is optional: with no service or no view settings for the store, the screen still
    // opens with the value, rule and store id set above.
    if (const Engine::Ref<FacadeStoreService> service = FacadeStoreService::Instance()) {
        if (const Engine::Ref<FacadeStoreViewSettings> look =
                service->GetViewSettingsByStoreId(storeId)) {
            const FacadeStoreViewSettings::Settings& settings = look->ViewSettings();
            parameters.ShouldDisableExchangeScreenHeader =
                settings.shouldDisableExchangeScreenHeader;
            parameters.ExchangeDecor = settings.exchangeDecorator;
            parameters.ExchangeButton = settings.exchangeButton;
            parameters.ExchangeIncreaseButton = settings.exchangeIncreaseButton;
            parameters.ExchangeDicreaseButton = settings.exchangeDicreaseButton;
        }
        // Needs only the service, so a store without view settings still gets its colour scheme.
        parameters.ExchangeColorScheme = service->GetColorSheme(storeId);
    }
    FacadeStoreExchangeScreen::Show(std::move(parameters));
    return true;
}

}  // namespace Game
