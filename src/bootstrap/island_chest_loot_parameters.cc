/*
 * Fills in the title and the chest template of a loot screen's parameters and leaves everything
 * else at its default for the caller to complete.
 */
#include "bootstrap/island_chest_loot_parameters.h"

#include "hero_screens/screen_loot_chest.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

ChestLootScreen::Parameters ChestLootParameters(const std::string& templateId,
                                                const std::string& titleKey) {
    ChestLootScreen::Parameters parameters;
    parameters.Title =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(titleKey);
    // Without a factory the template simply stays unset.
    if (const Engine::Ref<ScreenLootChestFactory>& chests = ScreenLootChestFactory::Instance()) {
        parameters.ScreenLootChestTemplate = chests->GetTemplate(templateId);
    }
    return parameters;
}

}  // namespace Game
