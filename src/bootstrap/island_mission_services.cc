#include "bootstrap/island_mission_services.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "bootstrap/island_quarry_tutorial_objects.h"
#include "bootstrap/island_service_helpers.h"
#include "bootstrap/island_world_queries.h"
#include "level/offers/offer_resource.h"
#include "level/zones/island_zone_services.h"
#include "level/zones/settlement_workers_handler.h"
#include "missions/scripts/house_worker.h"
#include "missions/story/rescue_princess_mission_set.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/main_thread_context.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

// Always the house's current worker, so a worker swapped meanwhile is followed.
class SettlementHouseWorker final : public HouseWorker {
public:
    explicit SettlementHouseWorker(Engine::Ref<SettlementWorkersHandler> house)
        : _house(std::move(house)) {}

    bool HasWorker() const override { return Worker() != nullptr; }

    Engine::Vector3 Position() const override {
        const auto worker = Worker();
        return worker ? worker->Position() : Engine::Vector3::Zero();
    }

    int CarriedTotal() const override {
        const auto worker = Worker();
        const auto save = CurrentSaveArea<ResourceStorageArea>();
        return worker && save ? save->GetResourcesTotal(worker->EntityId()) : 0;
    }

    bool IsBagFull() const override {
        const auto worker = Worker();
        const auto save = CurrentSaveArea<ResourceStorageArea>();
        return worker && save && save->IsStorageFull(worker->EntityId());
    }

private:
    std::shared_ptr<ISettlementWorker> Worker() const {
        return _house ? _house->ResourceCollector() : nullptr;
    }

    Engine::Ref<SettlementWorkersHandler> _house;
};

}  // namespace

std::shared_ptr<HouseWorker> IslandMissionServices::FindHouseWorker(Engine::SceneObject& house) {
    Engine::Ref<SettlementWorkersHandler> handler = house.GetComponent<SettlementWorkersHandler>();
    return handler ? std::make_shared<SettlementHouseWorker>(std::move(handler)) : nullptr;
}

IslandMissionServices::~IslandMissionServices() {
    for (const std::unique_ptr<Card>& card : _cards) {
        card->changed.Reset();
        *card->kept = false;
    }
}

void IslandMissionServices::AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool) {
    if (!data || std::any_of(_cards.begin(), _cards.end(), [&](const std::unique_ptr<Card>& card) {
            return card->data == data;
        })) {
        return;
    }
    Card& card = *_cards.emplace_back(std::make_unique<Card>());
    card.data = data;
    card.changed = data->Changed.Subscribe([this, &card](float delay) { OnChanged(card, delay); });
    // A card that arrives performed (its mission was done before it started) claims as well.
    OnChanged(card, 0);
}

void IslandMissionServices::RemoveTaskCardData(TaskCardType type, const std::string& missionId) {
    std::erase_if(_cards, [&](const std::unique_ptr<Card>& card) {
        if (card->data->Type != type || card->data->MissionId != missionId) {
            return false;
        }
        card->changed.Reset();
        *card->kept = false;
        return true;
    });
}

void IslandMissionServices::ShowDialog(std::vector<StartReverieMessage> lines,
                                       std::function<void()> closed) {
    for (const StartReverieMessage& line : lines) {
        Runtime::Console::Log("Story dialog: " + Runtime::EnumName(line.NpcType()) + ": "
                              + line.Text());
    }
    closed();
}

void IslandMissionServices::OnChanged(Card& card, float delay) {
    const TaskCardData& data = *card.data;
    if (card.claimScheduled || data.TaskCardState != TaskCardStateType::Performed
        || !data.IsAutoGetReward || !data.GetRewardAction) {
        return;
    }
    card.claimScheduled = true;
    const auto due = Runtime::Clock::MonotonicNanoseconds()
                     + static_cast<std::int64_t>(std::llround(std::max(delay, 0.0f) * 1e9));
    Runtime::MainThreadContext::AddTimer(
        due, [weak = std::weak_ptr<TaskCardData>(card.data), kept = card.kept] {
            const std::shared_ptr<TaskCardData> claimed = weak.lock();
            if (claimed && *kept) {
                claimed->GetRewardAction([] {});
            }
        });
}

Engine::Transform* IslandMissionServices::FindHintTarget(ResourcesHintScreenHintType hint,
                                                         ResourceType resource,
                                                         const std::string& id) {
    return IslandWorldQueries::FindHintTarget(hint, resource, id);
}

Engine::Transform* IslandMissionServices::WorkersHandlerOfHouse(const std::string& houseId) {
    return IslandWorldQueries::WorkersHandlerOfHouse(houseId);
}

bool IslandMissionServices::HasActiveRescuePrincessMission() {
    return RescuePrincessMissionSet::HasActiveMission();
}

std::shared_ptr<QuarryTutorialObjects> IslandMissionServices::MakeQuarryTutorialObjects(
    const Engine::Ref<Engine::SceneObject>& quarryStorehouse,
    const Engine::Ref<Engine::SceneObject>& quarry,
    const Engine::Ref<Engine::SceneObject>& transporter) {
    return IslandQuarryTutorialObjects::Create(quarryStorehouse, quarry, transporter);
}

IslandReceiver* IslandMissionServices::FactoryLockReceiver(ResourceType resource) {
    return IslandWorldQueries::FactoryLockReceiver(resource);
}

MissionServices::WorldWatch
IslandMissionServices::WatchGrowPlotsPlanted(ResourceType resource, std::function<void()> planted) {
    return IslandWorldQueries::WatchGrowPlotsPlanted(resource, std::move(planted));
}

bool IslandMissionServices::HasGrowPlotWaitingForSeed(ResourceType resource) {
    return IslandWorldQueries::HasGrowPlotWaitingForSeed(resource);
}

Engine::Transform*
IslandMissionServices::NearestGrowPlotWaitingForSeed(ResourceType resource,
                                                     const Engine::Vector3& from) {
    return IslandWorldQueries::NearestGrowPlotWaitingForSeed(resource, from);
}

MissionServices::WorldWatch
IslandMissionServices::WatchProcessingFarmIterations(AIAnimalType type,
                                                     std::function<void()> started) {
    return IslandWorldQueries::WatchProcessingFarmIterations(type, std::move(started));
}

Engine::Transform* IslandMissionServices::NearestProcessingFarm(AIAnimalType type) {
    return IslandWorldQueries::NearestProcessingFarm(type);
}

MissionServices::HoleWatch
IslandMissionServices::WatchNearestDiggableHole(std::function<void()> dug) {
    return IslandWorldQueries::WatchNearestDiggableHole(std::move(dug));
}

Engine::Transform* IslandMissionServices::UnlockedQuarry(ResourceType resource) {
    return IslandWorldQueries::UnlockedQuarry(resource);
}

Engine::Transform* IslandMissionServices::NearestSpecialFishingPlace() {
    return IslandWorldQueries::NearestSpecialFishingPlace();
}

Engine::Transform* IslandMissionServices::NearestShellSpawnPoint() {
    return IslandWorldQueries::NearestShellSpawnPoint();
}

Engine::Transform* IslandMissionServices::PlayerBoatSpawnPoint() {
    return IslandWorldQueries::PlayerBoatSpawnPoint();
}

bool IslandMissionServices::IsPlayerOnBoat() {
    return IslandWorldQueries::IsPlayerOnBoat();
}

MissionServices::WorldWatch
IslandMissionServices::WatchPlayerGotOnBoat(std::function<void()> gotOn) {
    return IslandWorldQueries::WatchPlayerGotOnBoat(std::move(gotOn));
}

Engine::Transform* IslandMissionServices::FishingPlaceEnabledOnAwake() {
    return IslandWorldQueries::FishingPlaceEnabledOnAwake();
}

Engine::Transform*
IslandMissionServices::NearestFishingPlace(std::span<const ResourceType> resources) {
    return IslandWorldQueries::NearestFishingPlace(resources);
}

MissionServices::TargetWatch
IslandMissionServices::WatchGrowingTree(ResourceType resource, Engine::Transform* defaultTarget,
                                        std::function<void()> collected) {
    return IslandWorldQueries::WatchGrowingTree(resource, defaultTarget, std::move(collected));
}

Engine::Transform* IslandMissionServices::EnemyZoneGate(const std::string& zoneId) {
    return IslandWorldQueries::EnemyZoneGate(zoneId);
}

std::optional<MissionServices::TargetWatch>
IslandMissionServices::WatchStandingEnemyBuilding(const std::string& zoneId,
                                                  std::function<void()> killed) {
    return IslandWorldQueries::WatchStandingEnemyBuilding(zoneId, std::move(killed));
}

bool IslandMissionServices::IsQuestOwnerInPriority(const std::string& owner) {
    return IsIslandQuestOwnerInPriority(owner);
}

void IslandMissionServices::SetForceCreateOffer(OfferResourceType type) {
    OfferResource::SetForceCreateOffer(type);
}

}  // namespace Game
