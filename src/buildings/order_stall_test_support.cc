#include "buildings/order_stall_test_support.h"

#include "buildings/buildings_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/current_save_queries.h"
#include "save/player_storage.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"

namespace Game::Testing {

TraceProductionServices::TraceProductionServices(std::shared_ptr<std::vector<std::string>> trace)
    : _trace(std::move(trace)) {}

TraceProductionServices::~TraceProductionServices() = default;

void TraceProductionServices::ReportAnalytics(const std::string& eventName,
                                              const AnalyticsParameters& parameters) {
    std::string line = eventName;
    for (const auto& [key, value] : parameters) {
        line += " " + key + "=" + value;
    }
    _trace->push_back(std::move(line));
}

std::optional<Engine::Vector3> TraceProductionServices::PlayerPosition() {
    return playerPosition;
}

FakeOrderStallServices::FakeOrderStallServices() = default;

FakeOrderStallServices::~FakeOrderStallServices() = default;

bool FakeOrderStallServices::HasGameEventsController() {
    return controller;
}

std::optional<OrderStallEvent> FakeOrderStallServices::ActiveEvent() {
    return event;
}

void FakeOrderStallServices::AddActiveEventPassPoints(int points) {
    passPoints += points;
}

std::optional<Runtime::DateTime>
FakeOrderStallServices::EventRefreshTime(const std::string& eventId) {
    return eventId == refreshEventId ? refreshTime : std::nullopt;
}

OrderStallTest::OrderStallTest() = default;

OrderStallTest::~OrderStallTest() {
    ProductionServices::SetCurrent(nullptr);
    OrderStallServices::SetCurrent(nullptr);
}

void OrderStallTest::StartStalls(const std::string& descriptorsJson,
                                 std::shared_ptr<GameSaveData> saved) {
    Start(R"({"_unlimitedResourceReceivers": {"_unlimitedStagePriceDescriptors": )"
              + descriptorsJson + "}}",
          std::move(saved));
    RegisterCurrentSaveQueries();
    // Registered types let go of their handles when the process state is taken apart, so a
    // stall and its actions, which name each other, are freed.
    RegisterBuildingsComponentTypes();
    Engine::Tweens::Install();
    production = std::make_shared<TraceProductionServices>(trace);
    ProductionServices::SetCurrent(production);
    events = std::make_shared<FakeOrderStallServices>();
    OrderStallServices::SetCurrent(events);
    hero = NewStorageObject("Hero", std::string(PlayerStorage::kPlayerStorageId))
               ->SceneObject()
               ->AddComponent<ResourceCollector>();
    hero->SetId("Player");
    hero->SetResourceStorage(hero->SceneObject()->GetComponent<ResourceStorage>());
}

Engine::Ref<ResourceStorage> OrderStallTest::NewStorageObject(const std::string& name,
                                                              const std::string& id,
                                                              Engine::Transform* parent) {
    auto object = parent != nullptr ? Engine::SceneObject::Create(name, *parent)
                                    : Engine::SceneObject::Create(name);
    auto entity = object->AddComponent<EntityId>();
    entity->SetId(id);
    auto storage = object->AddComponent<ResourceStorage>();
    storage->SetEntityId(entity);
    return storage;
}

Engine::Ref<UnlimitedStageUnlockableByResource>
OrderStallTest::NewStall(UnlimitedStageUnlockableByResource::Parts extra) {
    auto object = Engine::SceneObject::Create("Stall");
    object->SetActive(false);
    auto storage = NewStorageObject("Receiver", "Stall", &object->Transform());
    receiver = storage->SceneObject()->AddComponent<UnlimitedStagesResourceReceiver>();
    receiver->SetProductId("Stall");
    receiver->SetResourceStorage(storage);
    noOrders = Engine::SceneObject::Create("NoOrders", object->Transform());
    stall = object->AddComponent<UnlimitedStageUnlockableByResource>();
    extra.receiver = receiver;
    extra.noOrdersRoot = noOrders;
    stall->SetParts(std::move(extra));
    object->SetActive(true);
    return stall;
}

void OrderStallTest::Run(double seconds, float frame) {
    for (double done = 0; done < seconds - 1e-6; done += frame) {
        services->now = services->now.AddSeconds(frame);
        StepFrame(frame);
    }
}

bool OrderStallTest::OrderOpen() const {
    return receiver->SceneObject()->ActiveSelf();
}

void OrderStallTest::Deliver() {
    for (const ResourceSet& set : receiver->ResourceSets()) {
        Give(set.Type(), set.Count());
    }
    ASSERT_TRUE(receiver->TryReceive(*hero, 1000000));
    receiver->Purchase();
}

std::vector<std::string> OrderStallTest::Take(const std::string& prefix) {
    std::vector<std::string> taken;
    for (const std::string& line : *trace) {
        if (line.rfind(prefix, 0) == 0) {
            taken.push_back(line);
        }
    }
    trace->clear();
    return taken;
}

}  // namespace Game::Testing
