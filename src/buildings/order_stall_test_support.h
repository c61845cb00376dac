#pragma once

// For the tests of order stalls: the buildings fixture with tweens, a game clock that frames
// move, the save's queries over the current save, production services that write analytics into
// the trace, a live-events controller the test sets, a hero's collector over "PlayerStorage" and
// a stall built in code over one descriptor id ("Stall": its storage id and product id).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "buildings/order_stall_services.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "platform/engine/tween/tweens.h"
#include "production/production_services.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/current_save_queries.h"
#include "world/entity_id.h"

namespace Game::Testing {

class TraceProductionServices final : public ProductionServices {
public:
    explicit TraceProductionServices(std::shared_ptr<std::vector<std::string>> trace)
        : _trace(std::move(trace)) {}

    void ReportAnalytics(const std::string& eventName,
                         const AnalyticsParameters& parameters) override {
        std::string line = eventName;
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + value;
        }
        _trace->push_back(std::move(line));
    }

    std::optional<Engine::Vector3> PlayerPosition() override { return playerPosition; }

    std::optional<Engine::Vector3> playerPosition;

private:
    std::shared_ptr<std::vector<std::string>> _trace;
};

class FakeOrderStallServices final : public OrderStallServices {
public:
    bool HasGameEventsController() override { return controller; }

    std::optional<OrderStallEvent> ActiveEvent() override { return event; }

    void AddActiveEventPassPoints(int points) override { passPoints += points; }

    std::optional<Runtime::DateTime> EventRefreshTime(const std::string& eventId) override {
        return eventId == refreshEventId ? refreshTime : std::nullopt;
    }

    bool controller = true;
    std::optional<OrderStallEvent> event;
    int passPoints = 0;
    std::string refreshEventId;
    std::optional<Runtime::DateTime> refreshTime;
};

class OrderStallTest : public BuildingsTest {
protected:
    ~OrderStallTest() override {
        ProductionServices::SetCurrent(nullptr);
        OrderStallServices::SetCurrent(nullptr);
    }

    // A fresh run with the descriptors of `descriptorsJson` and `saved` as the save.
    void StartStalls(const std::string& descriptorsJson,
                     std::shared_ptr<GameSaveData> saved = nullptr) {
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

    // A storage over the entity id `id` on a new object.
    static Engine::Ref<ResourceStorage> NewStorageObject(const std::string& name,
                                                         const std::string& id,
                                                         Engine::Transform* parent = nullptr) {
        auto object = parent != nullptr ? Engine::SceneObject::Create(name, *parent)
                                        : Engine::SceneObject::Create(name);
        auto entity = object->AddComponent<EntityId>();
        entity->SetId(id);
        auto storage = object->AddComponent<ResourceStorage>();
        storage->SetEntityId(entity);
        return storage;
    }

    // The stall "Stall" with its receiver, no-orders root and `extra` parts, enabled.
    Engine::Ref<UnlimitedStageUnlockableByResource>
    NewStall(UnlimitedStageUnlockableByResource::Parts extra = {}) {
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

    // Frames of `frame` seconds for `seconds` in all, the game clock moving with them.
    void Run(double seconds, float frame = 0.1f) {
        for (double done = 0; done < seconds - 1e-6; done += frame) {
            services->now = services->now.AddSeconds(frame);
            StepFrame(frame);
        }
    }

    bool OrderOpen() const { return receiver->SceneObject()->ActiveSelf(); }

    // The hero hands over everything the open order asks, and the receiver is paid.
    void Deliver() {
        for (const ResourceSet& set : receiver->ResourceSets()) {
            Give(set.Type(), set.Count());
        }
        ASSERT_TRUE(receiver->TryReceive(*hero, 1000000));
        receiver->Purchase();
    }

    // The trace's lines that start with `prefix`, and the trace emptied.
    std::vector<std::string> Take(const std::string& prefix = "") {
        std::vector<std::string> taken;
        for (const std::string& line : *trace) {
            if (line.rfind(prefix, 0) == 0) {
                taken.push_back(line);
            }
        }
        trace->clear();
        return taken;
    }

    std::shared_ptr<TraceProductionServices> production;
    std::shared_ptr<FakeOrderStallServices> events;
    Engine::Ref<ResourceCollector> hero;
    Engine::Ref<UnlimitedStagesResourceReceiver> receiver;
    Engine::Ref<UnlimitedStageUnlockableByResource> stall;
    Engine::Ref<Engine::SceneObject> noOrders;
};

}  // namespace Game::Testing
