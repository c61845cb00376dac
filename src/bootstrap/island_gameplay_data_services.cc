/*
 * Passes gameplay requests on to areas of the current save and to the level's upgrade controller.
 * Each method looks its target up anew and keeps nothing between calls, so it follows a change of
 * save. A missing target turns a command into a no-op and a query into a neutral answer.
 */
#include "bootstrap/island_gameplay_data_services.h"

#include <memory>
#include <utility>

#include "buildings/upgrade_controller.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/quests_area.h"
#include "save/store_area.h"

namespace Game {

// With no boosts area, a value of 10 and a decrement of 3 give 7.
float IslandGameplayDataServices::ApplyBoostStats(StatType stat, float value, float decrement) {
    const std::shared_ptr<BoostsArea> boosts = CurrentSaveArea<BoostsArea>();
    return boosts ? boosts->ApplyBoostStats(stat, value, decrement) : value - decrement;
}

Runtime::ScopedSubscription
IslandGameplayDataServices::SubscribeBoostRecalculationEvent(StatType stat,
                                                             std::function<void()> callback) {
    const std::shared_ptr<BoostsArea> boosts = CurrentSaveArea<BoostsArea>();
    // Without a save the callback is dropped and the subscription is empty; it does not attach
    // itself to a save that is installed later.
    return boosts ? boosts->SubscribeBoostRecalculationEvent(stat, std::move(callback))
                  : Runtime::ScopedSubscription();
}

void IslandGameplayDataServices::RecalculateBoosts() {
    if (const std::shared_ptr<BoostsArea> boosts = CurrentSaveArea<BoostsArea>()) {
        boosts->RecalculateMonumentsBonus();
        boosts->RecalculateEquipmentBonus();
    }
    // Looked up apart from the boosts, so one missing area does not keep the other from being
    // recalculated.
    if (const std::shared_ptr<StoreArea> store = CurrentSaveArea<StoreArea>()) {
        store->RecalculateStoreScreenRewardStep();
    }
}

void IslandGameplayDataServices::ValidateSave() {
    if (const std::shared_ptr<ProductionArea> production = CurrentSaveArea<ProductionArea>()) {
        production->ValidateSpecialResourceMines();
    }
    if (const std::shared_ptr<QuestsArea> quests = CurrentSaveArea<QuestsArea>()) {
        quests->ValidateQuests();
    }
}

void IslandGameplayDataServices::InitializeUpgradeController() {
    if (const Engine::Ref<UpgradeController>& upgrades = UpgradeController::Instance()) {
        upgrades->Initialize();
    }
}

}  // namespace Game
