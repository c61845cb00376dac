/*
 * Turns the pass screens' requests into products, screens and store calls. A reward or chest id is
 * made into a product by ProductsHelper and given through RewardUtils, and a chest given this way
 * is also held in `_givenChest`. The chest loot screen takes that held chest, so the usual order
 * is to give the chest first and show it next. Each showing lets go of the held chest, whether it
 * was used or not. The farm pass premium screen is looked up in the screen layout each time, so no
 * state about it is kept here.
 */
#include "bootstrap/island_pass_screen_services.h"

#include <memory>

#include "bootstrap/island_service_helpers.h"
#include "game/play/game_session.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "hero_screens/loot/loot_screen_opening.h"
#include "hero_screens/screen_loot_chest.h"
#include "missions/passes/farm_pass_premium_screen.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "store/rewards/product.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"
#include "store/rewards/reward_utils.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

void IslandPassScreenServices::ShowMessage(const std::string& key, float seconds) {
    ShowIslandAlert(key, seconds);
}

// A reward whose settings lead to no product is logged and skipped, leaving the save and the held
// chest as they were.
void IslandPassScreenServices::GiveReward(const RewardSettings& reward,
                                          const std::string& placement) {
    std::shared_ptr<IProduct> product = ProductsHelper::GetProduct(
        reward.RewardType(), reward.ResourceType(), reward.Id(), reward.Amount(), reward.Level());
    if (product == nullptr) {
        Runtime::Console::LogWarning("A pass reward of kind "
                                     + Runtime::EnumName(reward.RewardType()) + " and id '"
                                     + reward.Id() + "' has no product (" + placement + ").");
        return;
    }
    // The cast has to come before the product is moved into the list, as the pointer is null
    // afterwards. A reward of another kind leaves an earlier held chest in place.
    if (auto chest = std::dynamic_pointer_cast<ChestProduct>(product)) {
        _givenChest = std::move(chest);
    }
    const ProductList products{std::move(product)};
    RewardUtils::GiveReward(products, placement, nullptr, false);
}

void IslandPassScreenServices::GiveRewardChest(const std::string& chestId,
                                               const std::string& placement) {
    std::shared_ptr<IProduct> chest =
        ProductsHelper::GetProduct(RewardType::Chest, ResourceType::None, chestId, 1, 0);
    if (chest == nullptr) {
        Runtime::Console::LogError("The reward chest '" + chestId + "' is not in the settings ("
                                   + placement + ").");
        return;
    }
    // The held chest and the given product are the same object, so what the giving puts into it is
    // there for the screen to show. A chest given earlier and not yet shown is replaced.
    _givenChest = std::dynamic_pointer_cast<ChestProduct>(chest);
    const ProductList products{std::move(chest)};
    RewardUtils::GiveReward(products, placement, nullptr, false);
}

void IslandPassScreenServices::ShowLootScreen(const RewardSettings& reward,
                                              const std::string& titleKey) {
    LootScreenParameters parameters;
    parameters.Title =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(titleKey);
    // Builds a product of its own for the screen from the reward's settings; nothing is given
    // here, so the reward has to be given separately through GiveReward.
    parameters.Product = ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(),
                                                    reward.Id(), reward.Amount(), reward.Level());
    Game::ShowLootScreen(std::move(parameters));
}

void IslandPassScreenServices::ShowChestLootScreen(const std::string& chestId,
                                                   const std::string& titleKey,
                                                   std::function<void()> lootShown) {
    std::shared_ptr<IProduct> chest;
    // The id must match because only the last chest is held: after giving "a" and then "b", a
    // request to show "a" finds "b" held and makes a new product instead.
    if (_givenChest != nullptr && _givenChest->ChestId() == chestId) {
        chest = _givenChest;
    } else {
        // Shown only: the screen grants nothing, whatever it rolls.
        chest = ProductsHelper::GetProduct(RewardType::Chest, ResourceType::None, chestId, 1, 0);
    }
    // Dropped in both cases, so showing the same chest a second time makes a new product rather
    // than repeating the given one.
    _givenChest.reset();
    ChestLootScreen::Parameters parameters;
    parameters.Title =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(titleKey);
    // Without the factory the template keeps its default value and the screen is still shown.
    if (const Engine::Ref<ScreenLootChestFactory>& chests = ScreenLootChestFactory::Instance()) {
        parameters.ScreenLootChestTemplate = chests->GetTemplate(chestId);
    }
    parameters.ShowLoot = std::move(lootShown);
    parameters.Loot.emplace().Product = std::move(chest);
    ChestLootScreen::Show(std::move(parameters));
}

void IslandPassScreenServices::ShowGemsStore(const std::string& source) {
    // The bank's gems card of the shipped store.
    constexpr const char* gemsContainer = "gems";
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->ShowStore(source, ActionInitiator::Game, gemsContainer, true, nullptr);
    }
}

void IslandPassScreenServices::ShowFarmPassPremiumScreen(IFarmPassStatusCellHandler& handler,
                                                         const FarmPassSet& set) {
    // While one premium screen is open a second request is ignored, its handler and set included.
    if (IsFarmPassPremiumScreenOpen()) {
        return;
    }
    // The handler is passed by address and not owned, so it has to stay alive for as long as the
    // screen uses it.
    FarmPassPremiumScreen::Show(FarmPassPremiumScreen::Input{&handler, set});
}

bool IslandPassScreenServices::IsFarmPassPremiumScreenOpen() {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<FarmPassPremiumScreen>());
}

void IslandPassScreenServices::CloseFarmPassPremiumScreen() {
    if (const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<FarmPassPremiumScreen>()) {
        screen->Close(nullptr);
    }
}

}  // namespace Game
