/*
 * Shows what the player has already been given by live events and stores, and opens the event's
 * preview and exchange screens. Chests and reward lists both end in ShowLoot, differing only in
 * how the loot is filled in. The given-chest functions are shared with the themed stores' screens.
 * Only the exchange can refuse to open, which its false result tells the caller.
 */
#include "bootstrap/island_game_event_reward_screens.h"

#include <utility>

#include "bootstrap/island_chest_loot_parameters.h"
#include "events_ui/game_event_exchange_screen.h"
#include "events_ui/game_event_store_preview_screen.h"
#include "events_ui/resource_exchange_picker.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "hud/effects/flying_resources_vfx.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

// The chest was given already: the screen only shows it, and the player's continue goes on.
namespace {

// `continued` is called without a check, so callers must pass a real function; the screen's result
// is dropped.
void ShowLoot(ChestLootScreen::Parameters parameters, std::function<void()> continued) {
    ChestLootScreen::Show(std::move(parameters),
                          [continued = std::move(continued)](const auto&) { continued(); });
}

}  // namespace

void ShowGivenChestLoot(std::shared_ptr<IProduct> product, const std::string& chestId,
                        const std::string& placement, const std::string& titleKey,
                        std::function<void()> continued) {
    // Builds plain parameters from the chest id and title, then joins the path used by callers
    // that bring their own themed parameters.
    ShowGivenChestLoot(ChestLootParameters(chestId, titleKey), std::move(product), placement,
                       std::move(continued));
}

void ShowGivenChestLoot(ChestLootScreen::Parameters parameters, std::shared_ptr<IProduct> product,
                        const std::string& placement, std::function<void()> continued) {
    // Replaces any loot the caller had set. The reference points into `parameters`, so both fields
    // are written before that is moved into ShowLoot.
    ChestLootScreen::Loot& shown = parameters.Loot.emplace();
    shown.Product = std::move(product);
    shown.Placement = placement;
    ShowLoot(std::move(parameters), std::move(continued));
}

// The rewards were given already: their resources do not come again with the flying counters.
bool IslandGameEventRewardScreens::ShowRewardsLoot(const GameEventRewardsLoot& loot,
                                                   std::function<void()> continued) {
    // Carries a list of rewards where the chest version carries a product, so it fills the loot
    // itself instead of going through ShowGivenChestLoot.
    ChestLootScreen::Parameters parameters = ChestLootParameters(loot.chestId, loot.titleKey);
    ChestLootScreen::Loot& shown = parameters.Loot.emplace();
    shown.RewardsList = loot.rewards;
    shown.IsGiveResourceInFlyingCounters = false;
    shown.Placement = loot.placement;
    ShowLoot(std::move(parameters), std::move(continued));
    return true;
}

bool IslandGameEventRewardScreens::ShowChestLoot(const GameEventChestLoot& loot,
                                                 std::function<void()> continued) {
    ShowGivenChestLoot(loot.product, loot.chestId, loot.placement, loot.titleKey,
                       std::move(continued));
    return true;
}

bool IslandGameEventRewardScreens::ShowStorePreview(
    const GameEventStorePreviewParameters& parameters, std::function<void()> closed) {
    GameEventStorePreviewScreen::Show(parameters,
                                      [closed = std::move(closed)](const auto&) { closed(); });
    return true;
}

bool IslandGameEventRewardScreens::ShowExchangeScreen(
    int missing, const GameEventResourceExchangeSettings& exchangeSettings) {
    // An unusable rule is caught before the screen is built: the error names the target resource,
    // and false tells the caller that nothing opened.
    if (!ResourceExchangePicker::IsUsableRule(exchangeSettings)) {
        Runtime::Console::LogError("The event exchange into "
                                   + std::string(Runtime::EnumName(exchangeSettings._to))
                                   + " has no usable rate: it does not open.");
        return false;
    }
    GameEventExchangeScreen::Show({.ExchangeValue = missing, .ExchangeSettings = exchangeSettings});
    return true;
}

void IslandGameEventRewardScreens::FlyGivenResources(
    const Engine::Vector3& from, std::function<Engine::Vector3(ResourceType)> target,
    const std::vector<ResourceSet>& sets, const std::string& placement, int unitsPerSet) {
    // The sets are only animated from `from` to the place `target` gives for a resource; they were
    // given beforehand, as the method's name and the loot screens' rule above agree.
    FlyingResourcesVfx::CreateSet(from, target, placement, false, unitsPerSet, {}, sets);
}

}  // namespace Game
