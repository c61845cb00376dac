/*
 * Turns the seconds of an absence into resources in the current save. Each behaviour's
 * DoResourceCollectorWork checks the time and the save, finds the workers linked to the level,
 * works out their amounts and credits storages and bags through ResourceStorageArea. Storages are
 * shared between workers, so each credit changes the room the next one finds and the order of the
 * steps decides who gets it. Where a capacity comes from the gameplay values, the limit is written
 * to the save before the room is asked for. The quarry behaviour also depends on Initialize, which
 * turns its parts into the storage ids used later.
 */
#include "level/workers/offline_location_behaviours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "level/objects/storage_update_types.h"
#include "level/workers/ai_resource_collector.h"
#include "level/workers/ai_resource_quarry_handler.h"
#include "level/workers/resource_processing_graph.h"
#include "level/workers/worker_rates.h"
#include "level/workers/workers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/base_processing_factory.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_mine.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"
#include "save/world_object_containers.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

// None and PlayerPower stand for no storage capacity. ApplyStorageLimit then keeps the saved
// limit, and the default behaviour skips its settlement workers altogether.
bool HasStorageUpgrade(UpgradeType type) {
    return type != UpgradeType::None && type != UpgradeType::PlayerPower;
}

// The storage's capacity as its limit, when the gameplay values know it.
void ApplyStorageLimit(ResourceStorageArea& storages, const std::string& storage,
                       UpgradeType upgrade) {
    auto gameplay = GameplayData::Instance();
    if (!HasStorageUpgrade(upgrade) || !gameplay) {
        return;
    }
    const float capacity =
        gameplay
            ->GetSrorageUpgradeValue(upgrade, StorageUpdateTypes::TryGetStatByUpgradeType(upgrade))
            .Value();
    // This has to come before the free room is read or anything is added. Otherwise the credit
    // would be measured against the limit saved earlier and not against the current capacity.
    storages.SetResourcesLimit(storage, CapacityLimit(capacity));
}

// The bag capacity of a worker: the common value for a free worker, its house's otherwise.
int BagCapacity(const std::string& houseId) {
    auto gameplay = GameplayData::Instance();
    if (!gameplay) {
        // A capacity of 0 makes the product of bag and trips 0, so callers that multiply by it
        // credit nothing.
        return 0;
    }
    const float value =
        houseId.empty()
            ? gameplay->WorkerBagCapacity().Value()
            : gameplay->GetUpgradeValue(houseId, UpgradeType::DedicatedWorkerBagCapacity).Value();
    return CapacityLimit(value);
}

// A worker to credit, held as a copy. An empty houseId marks a worker without a house, whose bag
// has the common capacity.
struct Link {
    std::string houseId;
    ResourceCollectorContainer worker;
};

}  // namespace

void DefaultOfflineLocationBehaviour::DoResourceCollectorWork(double offlineTime) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // Written as a negated comparison so that a time that is not a number is turned away along
    // with zero and negative ones.
    if (!(offlineTime > 0) || save == nullptr) {
        return;
    }
    // The settlement's workers need a common storage with a known kind of capacity. The water
    // workers below do not use that storage, so they are credited even when this part is skipped.
    if (!MainStorageName().empty() && HasStorageUpgrade(MainStorageUpgradeType())) {
        CreditSettlementWorkers(*save, offlineTime);
    }
    if (GameSettings::Get().GetResourceCollectorSettingsSection().WaterWorkerEnabled()) {
        CreditWaterWorkers(*save, offlineTime);
    }
}

// Gathers the links first, then sums their amounts, and only then credits, because a worker's
// share depends on the total. With amounts of 60 and 40 and room for 25, the share is 25 / 100 =
// 0.25: the storage gets 15 and 10, and 45 and 30 are offered to the bags.
void DefaultOfflineLocationBehaviour::CreditSettlementWorkers(GameSaveData& save,
                                                              double offlineTime) {
    ResourceStorageArea& storages = AreaOf<ResourceStorageArea>(save);
    TradePortArea& workers = AreaOf<TradePortArea>(save);
    if (!GameplayData::Instance()) {
        // Without the gameplay values the storage's and the bags' capacities are unknown.
        return;
    }
    const auto covered = ResourceProcessingGraph::CoveredHouseIds(*SceneObject());
    std::vector<Link> links;
    for (const auto& [houseId, worker] :
         workers.GetSettlementWorkerContainer(LevelName()).GetHouseLinks()) {
        // The processing graph credits these houses itself, so keeping them here would pay their
        // work twice.
        if (!covered.contains(houseId)) {
            links.push_back({houseId, worker});
        }
    }
    if (LevelName() == "Level") {
        for (const auto& holder :
             GameSettings::Get().GetResourceCollectorSettingsSection().StaticResourceCollectors()) {
            if (AreaOf<PurchasesArea>(save).IsProductPurchased(holder.HolderId())) {
                // The house id stays empty, which makes BagCapacity use the common value.
                links.push_back({{}, holder.Container()});
            }
        }
    }
    // Each link brings its own amount; the storage's share of the sum goes there.
    std::vector<double> amounts;
    double sum = 0;
    for (const Link& link : links) {
        // Rounded down for each worker, so a started unit does not count. There is one entry for
        // each link, in the same order, because the crediting loop finds the amount by the link's
        // index.
        amounts.push_back(std::floor(WorkerRatePerSecond(link.worker.type) * offlineTime));
        sum += amounts.back();
    }
    const std::string& storage = MainStorageName();
    ApplyStorageLimit(storages, storage, MainStorageUpgradeType());
    const double free = storages.GetAvailablePlace(ResourceType::Wood, storage);
    // Taking the larger of the two caps the share at 1: with a sum of 100 and room for 400 it is
    // 400 / 400, and all goes to the storage. The test for 0 avoids dividing 0 by 0 when there is
    // neither work nor room.
    const double whole = std::max(sum, free);
    const double share = whole > 0 ? free / whole : 0;
    // With no free room the method ends here, before any bag is credited.
    if (!(share > 0)) {
        return;
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        const ResourceType resource =
            AIResourceCollector::GetResourceTypeForCollector(link.worker.type);
        if (resource == ResourceType::None || link.worker.id.empty()) {
            continue;
        }
        storages.SetResourcesLimit(link.worker.id, BagCapacity(link.houseId));
        const int toStorage = WholeCount(share * amounts[i]);
        // The bag's part is what remains of the whole amount, so rounding the storage's part loses
        // nothing between the two.
        const int toBag = WholeCount(amounts[i]) - toStorage;
        (void)storages.AddResource(storage, resource, toStorage, OfflineMiningPlacement);
        if (toBag > 0) {
            (void)storages.AddResource(link.worker.id, resource, toBag, OfflineMiningPlacement);
        }
    }
}

// The wells' output is one pool that the workers draw from in turn: what one worker uses is no
// longer there for the next. Without a water worker or a well there is nothing to do.
void DefaultOfflineLocationBehaviour::CreditWaterWorkers(GameSaveData& save, double offlineTime) {
    ResourceStorageArea& storages = AreaOf<ResourceStorageArea>(save);
    std::vector<std::string> workers;
    for (const auto& worker : SceneObject()->GetComponentsInChildren<AIResourceCollector>(true)) {
        if (worker->Type() == AIResourceCollectorType::WaterCollector) {
            workers.push_back(worker->EntityIdText());
        }
    }
    int wells = 0;
    for (const auto& mine : SceneObject()->GetComponentsInChildren<ResourceMine>(true)) {
        wells += mine->GetResourceType() == ResourceType::Water ? 1 : 0;
    }
    if (workers.empty() || wells == 0) {
        return;
    }
    const GameSettings& settings = GameSettings::Get();
    const auto* wellSettings = settings.GetResourceMineSettings(ResourceType::Water);
    const double wellRate =
        wellSettings != nullptr ? PerSecond(wellSettings->ResourcesPerMinute()) : 0;
    // Two wells giving 0.25 a second each, over 600 seconds, make a pool of 300.
    double water = std::floor(wellRate * wells * offlineTime);
    const double carryRate = WorkerRatePerSecond(AIResourceCollectorType::WaterCollector);
    const auto* price = settings.ProductsSettings().GetProductPrice("GrowEmitter", true);
    // Only the first entry of the price counts. A missing or empty price gives 0, which switches
    // off the bed purchases below, and the water then goes to the bags.
    const int bedPrice = price != nullptr && !price->empty() ? price->front().Count() : 0;
    const auto beds = SceneObject()->GetComponentsInChildren<LimitedResourceReceiver>(true);
    for (const std::string& worker : workers) {
        if (water < 1) {
            break;
        }
        // Only the part of the absence that the paid activity covered counts.
        const double active =
            std::min(offlineTime, AreaOf<TradePortArea>(save).GetWorkerOfflineTime(
                                      worker, static_cast<float>(offlineTime)));
        // A worker brings what it could carry in its active time, but no more than the pool still
        // holds.
        double carried = std::min(water, std::floor(carryRate * active));
        if (carried < 1) {
            continue;
        }
        for (const auto& bed : beds) {
            // Each purchase lowers both the worker's load and the pool. With a bed price of 20, a
            // load of 50 pays for two empty beds, and the remaining 10 go to the bag.
            if (bedPrice > 0 && carried >= bedPrice && bed->IsGrowEmitter() && !bed->IsFull()) {
                bed->ForcePurchase();
                carried -= bedPrice;
                water -= bedPrice;
            }
        }
        if (carried > 0) {
            // The pool shrinks by what AddResource returns and not by the load offered, so water
            // the bag did not take stays available to the next worker.
            water -= storages.AddResource(worker, ResourceType::Water, WholeCount(carried),
                                          OfflineMiningPlacement);
        }
    }
}

// Moves resources that already exist and creates none. The records are worked off in order, and
// each worker sees the storages as the ones before it left them.
void MoveResourcesOfflineLocationBehaviour::DoResourceCollectorWork(double offlineTime) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!(offlineTime > 0) || save == nullptr) {
        return;
    }
    ResourceStorageArea& storages = AreaOf<ResourceStorageArea>(*save);
    const auto& links =
        AreaOf<TradePortArea>(*save).GetSettlementWorkerContainer(LevelName()).GetHouseLinks();
    for (const CollectorToStorage& record : _customResourceCollectorToStorage) {
        if (!record.from || !record.to || !(record.timeToWalk > 0)) {
            continue;
        }
        const ResourceType resource =
            AIResourceCollector::GetResourceTypeForCollector(record.collectorType);
        // Only finished trips count: 100 seconds at 30 a trip give 3.
        const double trips = std::floor(offlineTime / record.timeToWalk);
        if (resource == ResourceType::None || trips < 1) {
            continue;
        }
        const std::string& from = record.from->Id();
        const std::string& to = record.to->Id();
        for (const auto& [houseId, worker] : links) {
            if (worker.type != record.collectorType) {
                continue;
            }
            // The smallest of stock, room and carrying power wins. A bag of 10 over 3 trips could
            // move 30, but with 25 in stock and room for 40 only 25 are moved. Since both storages
            // were asked first, the same number can be taken from one and put into the other.
            const int n = std::min({storages.GetResource(from, resource),
                                    storages.GetAvailablePlace(resource, to),
                                    WholeCount(double(BagCapacity(houseId)) * trips)});
            if (n > 0) {
                storages.RemoveResource(from, resource, n, OfflineMiningPlacement);
                (void)storages.AddResource(to, resource, n, OfflineMiningPlacement);
            }
        }
    }
}

// Has to come before Initialize, which copies the storage ids out of these parts. Storage parts
// set later would not change the ids in use.
void QuarryOfflineLocationBehaviour::SetParts(Parts parts) {
    _transport = std::move(parts.transport);
    _quarryStorageName = std::move(parts.quarryStorageName);
    _targetStorage = std::move(parts.targetStorage);
    _quarryStorageUpgradeType = parts.quarryStorageUpgradeType;
    _targetStorageUpgradeType = parts.targetStorageUpgradeType;
    _activeObjectsCheck = std::move(parts.activeObjectsCheck);
}

void QuarryOfflineLocationBehaviour::Initialize(const std::string& levelName,
                                                const std::string& mainStorageName,
                                                UpgradeType mainStorageUpgradeType) {
    (void)mainStorageName;
    (void)mainStorageUpgradeType;
    // A missing part gives an empty id here and for the target below, and DoResourceCollectorWork
    // credits nothing while either id is empty.
    _quarryStorage = _quarryStorageName ? _quarryStorageName->Id() : std::string();
    OfflineLocationBehaviour::Initialize(levelName,
                                         _targetStorage ? _targetStorage->Id() : std::string(),
                                         _targetStorageUpgradeType);
}

void QuarryOfflineLocationBehaviour::DoResourceCollectorWork(double offlineTime) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!(offlineTime > 0) || save == nullptr || _quarryStorage.empty()
        || MainStorageName().empty()) {
        return;
    }
    ResourceStorageArea& storages = AreaOf<ResourceStorageArea>(*save);
    for (const auto& object : _activeObjectsCheck) {
        // A single object that is gone or inactive stops the whole credit, the conveyor's
        // included. An empty list stops nothing.
        if (!object || !object->ActiveInHierarchy()) {
            return;
        }
    }
    // Decided once, so that the runs before and after the quarries' credit either both happen or
    // both do not.
    const bool conveyor = _transport && _transport->ShouldMoveOffline();
    if (conveyor) {
        // This run comes before the new output is added, so it carries what was already waiting,
        // and what it takes from the quarry's storage leaves room for the credit below.
        _transport->ForceLoadResources(offlineTime);
    }
    const auto& links =
        AreaOf<TradePortArea>(*save).GetSettlementWorkerContainer(LevelName()).GetHouseLinks();
    for (const auto& quarry :
         SceneObject()->GetComponentsInChildren<AiResourceQuarryHandler>(true)) {
        QuarrySaveContainer* container = quarry->Container();
        const auto* settings = quarry->ResourceSettings();
        // The dig time is a divisor further down, so a quarry whose time is not above 0 is left
        // out.
        if (container == nullptr || settings == nullptr || !(settings->SecondsToFullBag() > 0)) {
            continue;
        }
        const Link* found = nullptr;
        Link link;
        for (const auto& [houseId, worker] : links) {
            // The quarry may have no worker at present, so that is checked before the id is read.
            if (container->currentResourceCollector
                && worker.id == *container->currentResourceCollector) {
                link = {houseId, worker};
                found = &link;
                break;
            }
        }
        if (found == nullptr || found->houseId.empty()) {
            continue;
        }
        const double tripTime = settings->SecondsToFullBag();
        // With 250 seconds away, a dig time of 100 and a bag of 20, there are 2 trips and 40
        // units, and 50 seconds remain for the timer. Below one full trip the timer is left alone.
        const double trips = std::floor(offlineTime / tripTime);
        const int bag = BagCapacity(found->houseId);
        int count = WholeCount(double(bag) * trips);
        if (trips >= 1) {
            // The offline credit paid these trips: the quarry's own timer keeps the remainder.
            container->timeContainer.UpdateLastIterationTime(std::fmod(offlineTime, tripTime));
        }
        const ResourceType resource = quarry->ResoruceType();
        // Puts as much of the open count as fits into one storage and lowers the count by what was
        // taken, so the next call deals only with the rest.
        auto put = [&](const std::string& storage, UpgradeType upgrade) {
            ApplyStorageLimit(storages, storage, upgrade);
            const int added = std::min(storages.GetAvailablePlace(resource, storage), count);
            if (added > 0) {
                count -= storages.AddResource(storage, resource, added, OfflineMiningPlacement);
            }
        };
        // The order of the calls is the order of preference. Of 40 units, a quarry storage with
        // room for 25 leaves 15, and a target with room for 10 leaves 5 for the worker's bag.
        put(_quarryStorage, _quarryStorageUpgradeType);
        put(MainStorageName(), MainStorageUpgradeType());
        if (count > 0) {
            // The bag's limit is set before the bag is filled. What goes beyond one bag is not
            // credited anywhere.
            storages.SetResourcesLimit(found->worker.id, bag);
            (void)storages.AddResource(found->worker.id, resource, std::min(bag, count),
                                       OfflineMiningPlacement);
        }
    }
    if (conveyor) {
        // The second run carries what the quarries have just been credited with. The travel time
        // is taken off, since new resources need it to reach the end: 600 seconds with an offset
        // of 40 leave 560, and an absence shorter than the offset leaves 0.
        _transport->ForceLoadResources(std::max(0.0, offlineTime - _transport->DistanceOffset()));
    }
}

RUNTIME_RECORD_CONVERSIONS(MoveResourcesOfflineLocationBehaviour)
RUNTIME_RECORD_CONVERSIONS(QuarryOfflineLocationBehaviour)

void RegisterOfflineLocationBehavioursComponentTypes() {
    using Engine::ComponentTypes;
    // The three behaviours are components and are registered here. CollectorToStorage is a plain
    // record inside one of them, so it is not on the list.
    ComponentTypes::Register<DefaultOfflineLocationBehaviour>();
    ComponentTypes::Register<MoveResourcesOfflineLocationBehaviour>();
    ComponentTypes::Register<QuarryOfflineLocationBehaviour>();
}

}  // namespace Game
