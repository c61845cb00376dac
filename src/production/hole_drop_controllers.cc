/*
 * Turns one dug hole into the list of pickups it leaves. Both controllers ask
 * TryDropFirstInventoryItem first, and its flag lives in the save, so either of them can use it
 * up. The fossil controller then works through stages that each end the call, with DropWeighted as
 * the last one. Between holes it keeps a list of starter fossils, filled in Awake and shortened by
 * player storage events, and a purchase subscription that a key drop opens and
 * OnBlueprintPurchased closes.
 */
#include "production/hole_drop_controllers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/helpers/weight_randomizer.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/runtime/event.h"
#include "production/drop_services.h"
#include "production/production_component_types.h"
#include "production/resource_pickups.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/resource_exchanger_settings.h"
#include "settings/zone_settings.h"
#include "world/gameplay_data.h"

namespace Game {

// The controller's holds on the save: the player storage's changes while it lives, and the
// purchase of the mine key while a dropped key waits for it (one hold, however many holes
// dropped a key).
class FossilHoleSubscriptions {
public:
    std::vector<Runtime::ScopedSubscription> playerStorage;
    // The save whose purchases are being listened to. A weak pointer can be compared with the
    // current save without keeping a replaced one alive; once expired it locks to null, which
    // differs from any loaded save.
    std::weak_ptr<GameSaveData> keySave;
};

DroppedPickups DropHoleContents(const Engine::Vector3& position, const std::string& placement) {
    if (const auto& fossil = FossilResourceHoleDropController::Instance()) {
        return fossil->DropContents(position, placement);
    }
    if (const auto& plain = ResourceHoleDropController::Instance()) {
        return plain->DropContents(position, placement);
    }
    return {};
}

// The result says whether this hole was used for the first item, not whether a pickup came out:
// when CreateEquipment returns nothing, `dropped` stays as it was and the answer is still true.
// Without a save it answers false and the caller goes on to its usual drop.
bool TryDropFirstInventoryItem(const Engine::Vector3& position, const std::string& placement,
                               DroppedPickups& dropped) {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (!save || save->IsFirstEquippedItemWasSpawned()) {
        return false;
    }
    save->SetIsFirstEquippedItemWasSpawned(true);
    if (Engine::Ref<IBaseResource> item = ResourcePickups::Current().CreateEquipment(
            GameSettings::Get().FirstInventoryItemToSpawn(), position, placement,
            ResourceBehaviourType::Default)) {
        dropped.push_back(item);
    }
    return true;
}

DroppedPickups ResourceHoleDropController::DropContents(const Engine::Vector3& position,
                                                        const std::string& placement) {
    DropServices::Current().PlayChestOpenedFeedback();
    DroppedPickups dropped;
    if (TryDropFirstInventoryItem(position, placement, dropped)) {
        return dropped;
    }
    return ResourceDropController::DropContents(position, placement);
}

const std::vector<GameSettings::ResourceSpawnChance>& ResourceHoleDropController::Chances() const {
    return GameSettings::Get().HoleSpawnChances();
}

const std::vector<GameSettings::ResourceSpawnAmount>&
ResourceHoleDropController::ResourceSpawnAmounts() const {
    return GameSettings::Get().HoleSpawnAmounts();
}

// Defined here with the destructor because unique_ptr needs the full FossilHoleSubscriptions type
// to delete it, and the header only declares it.
FossilResourceHoleDropController::FossilResourceHoleDropController()
    : _subscriptions(std::make_unique<FossilHoleSubscriptions>()) {}

FossilResourceHoleDropController::~FossilResourceHoleDropController() {
    StopWaitingForKey();
}

void FossilResourceHoleDropController::Awake() {
    _firstFossils = GameSettings::Get().FirstFossils();
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save) {
        return;
    }
    const std::vector<ResourceType>& used = SaveArea<MissionsArea>(save)->UsedFossils();
    // With three starters, two pieces of the first in the player's storage and the third listed as
    // used, just the second stays. Without a save this step is skipped and the whole settings list
    // stays.
    std::erase_if(_firstFossils, [&](ResourceType type) {
        return SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(type) > 0
               || std::find(used.begin(), used.end(), type) != used.end();
    });
    _subscriptions->playerStorage = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
        std::string(PlayerStorage::kPlayerStorageId), this,
        &FossilResourceHoleDropController::OnPlayerResourceUpdated);
}

void FossilResourceHoleDropController::OnDestroy() {
    _subscriptions->playerStorage.clear();
    StopWaitingForKey();
    Singleton::OnDestroy();
}

// Amount and change are ignored: an update for a type is enough to strike it off, and a type not
// listed changes nothing. The drop itself does not shorten the list, so two holes dug before the
// first fossil reaches the storage can give the same one.
void FossilResourceHoleDropController::OnPlayerResourceUpdated(ResourceType type, int /*amount*/,
                                                               int /*change*/,
                                                               const std::string& /*placement*/) {
    std::erase(_firstFossils, type);
}

DroppedPickups FossilResourceHoleDropController::DropContents(const Engine::Vector3& position,
                                                              const std::string& placement) {
    DropServices::Current().PlayChestOpenedFeedback();
    DroppedPickups dropped;
    if (TryDropFirstInventoryItem(position, placement, dropped)) {
        return dropped;
    }
    ResourcePickups& pickups = ResourcePickups::Current();
    // This branch returns even when no key could be created, so no fossil or weighted drop
    // replaces it.
    if (DropServices::Current().IsMineKeyWanted()) {
        if (Engine::Ref<IBaseResource> key =
                pickups.CreateBlueprint(kMineKeyBlueprint, BlueprintLook::MineMiniGame, position)) {
            dropped.push_back(key);
        }
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        // True for the first key of a save and again after the current save was replaced; a second
        // key on the same save keeps the existing subscription.
        if (save && _subscriptions->keySave.lock() != save) {
            StopWaitingForKey();
            _blueprintPurchased = SaveArea<PurchasesArea>(save)->BlueprintPurchased.Subscribe(
                this, &FossilResourceHoleDropController::OnBlueprintPurchased);
            _subscriptions->keySave = save;
        }
        return dropped;
    }
    if (!_firstFossils.empty()) {
        const ResourceType fossil =
            _firstFossils[Engine::Random::Range(0, static_cast<int>(_firstFossils.size()))];
        if (Engine::Ref<IResource> pickup = pickups.CreateDrop(
                fossil, position, 1, ResourceBehaviourType::DontDestroy, placement)) {
            dropped.push_back(pickup);
        }
        return dropped;
    }
    return DropWeighted(position, placement);
}

DroppedPickups FossilResourceHoleDropController::DropWeighted(const Engine::Vector3& position,
                                                              const std::string& placement) {
    const GameSettings& settings = GameSettings::Get();
    const auto save = CurrentSaveArea<PurchasesArea>();
    const bool exchange = settings.ResourceExchanger().IsResourceExchangeAvailable();
    // No save counts as no museum, which keeps fossil rows out.
    const bool museum = save && save->IsProductPurchased(kMuseumProduct);
    const float coinBonus =
        GameplayData::Instance() ? GameplayData::Instance()->KtulhuCoinDropChance().Value() : 0;
    // The rows are copied because the coin's weight may differ from the settings: a weight of 2
    // with a bonus of 3 enters the draw as 5.
    std::vector<GameSettings::ResourceDropChance> rows;
    for (const GameSettings::ResourceDropChance& row : settings.StartResourceHoleDropChances()) {
        if (row.Type() == ResourceType::KtulhuCoin) {
            if (exchange) {
                rows.push_back(
                    GameSettings::ResourceDropChance::Create(row.Type(), row.Weight() + coinBonus));
            }
        } else if (museum || !ResourceStorageContainer::IsFossil(row.Type())) {
            rows.push_back(row);
        }
    }
    // The randomizer hands out its first row when no row weighs anything.
    if (std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row.Weight() > 0; })) {
        // Also taken when the filter left no rows, since none_of is true for an empty list. The
        // pick below therefore has at least one row with weight.
        return {};
    }
    // Pointers are collected in a second loop, once `rows` has stopped growing; a push_back that
    // reallocates would leave earlier pointers dangling.
    std::vector<const GameSettings::ResourceDropChance*> weighted;
    for (const GameSettings::ResourceDropChance& row : rows) {
        weighted.push_back(&row);
    }
    const ResourceType pick = WeightRandomizer::GetRandom(weighted)->Type();
    ResourcePickups& pickups = ResourcePickups::Current();
    DroppedPickups dropped;
    if (pick != ResourceType::Money) {
        // A fossil row decides only that a fossil drops; the settings choose which one, so the
        // row's own type need not be the one given.
        const ResourceType item =
            ResourceStorageContainer::IsFossil(pick) ? settings.GetAvailableFossilForDrop() : pick;
        if (item != ResourceType::None) {
            if (Engine::Ref<IResource> pickup = pickups.CreateDrop(
                    item, position, 1, ResourceBehaviourType::DontDestroy, placement)) {
                dropped.push_back(pickup);
            }
            return dropped;
        }
    }
    // Money, or a fossil pick when no fossil is left to find.
    const std::vector<GameSettings::ResourceSpawnAmount>& amounts = settings.HoleSpawnAmounts();
    auto drop = [&](ResourceType type, int amount) {
        for (const Engine::Ref<IResource>& pickup :
             pickups.CreateSet(type, position, amount, ResourceBehaviourType::Default, placement)) {
            dropped.push_back(pickup);
        }
    };
    if (amounts.empty()) {
        drop(ResourceType::Money, 1);
    } else if (settings.AllSpawnAmounts()) {
        for (const GameSettings::ResourceSpawnAmount& row : amounts) {
            drop(row.ResourceType(), DrawSpawnAmount(row));
        }
    } else {
        // The rows carry their own resource types, so this fallback can pay something other than
        // Money.
        const auto& row = amounts[Engine::Random::Range(0, static_cast<int>(amounts.size()))];
        drop(row.ResourceType(), DrawSpawnAmount(row));
    }
    return dropped;
}

void FossilResourceHoleDropController::OnBlueprintPurchased(const std::string& id) {
    if (id != kMineKeyBlueprint) {
        return;
    }
    // Ends the wait before the preview opens, so a later purchase event does not show it again.
    StopWaitingForKey();
    DropServices::Current().ShowMineKeyPreview(kMineKeyDescriptionKey,
                                               [] { DropServices::Current().FocusMineEntrance(); });
}

// Both parts go together, because DropContents reads keySave to decide whether a subscription
// exists. With the subscription reset and keySave kept, the next key dropped on that save would
// not be listened for.
void FossilResourceHoleDropController::StopWaitingForKey() {
    if (!_subscriptions) {
        return;
    }
    _blueprintPurchased.Reset();
    _subscriptions->keySave.reset();
}

void RegisterHoleDropControllersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceHoleDropController>();
    ComponentTypes::Register<FossilResourceHoleDropController>();
}

}  // namespace Game
