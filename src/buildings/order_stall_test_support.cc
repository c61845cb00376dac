#include "buildings/order_stall_test_support.h"

#include <algorithm>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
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

namespace {

// One entry per type, in order of first appearance.
std::string ResourceMapJson(const std::vector<ResourceSet>& sets) {
    // A small vector searched linearly keeps the order of arrival, which a map would lose. Sets of
    // Wood 2, Stone 1 and Wood 3 would give {"Wood":5,"Stone":1}.
    std::vector<std::pair<ResourceType, int>> totals;
    for (const ResourceSet& set : sets) {
        auto found = std::find_if(totals.begin(), totals.end(),
                                  [&](const auto& entry) { return entry.first == set.Type(); });
        if (found == totals.end()) {
            totals.emplace_back(set.Type(), set.Count());
        } else {
            // The sum saturates, so very large counts cannot overflow the int.
            found->second = Runtime::SafePlus(found->second, set.Count());
        }
    }
    std::string json = "{";
    for (const auto& [type, count] : totals) {
        // The text is longer than the opening brace once an entry has been written, so the comma
        // goes between entries and an empty list gives {}.
        if (json.size() > 1) {
            json += ",";
        }
        json += "\"" + Runtime::EnumName(type) + "\":" + std::to_string(count);
    }
    return json + "}";
}

}  // namespace

void TraceProductionServices::TrackBuild(const std::string& id, const std::string& productId) {
    _trace->push_back("build " + id + "=" + productId);
}

void TraceProductionServices::TrackGameEventCharacterOrderAvailable(
    const std::string& id, const std::vector<ResourceSet>& order) {
    _trace->push_back("event_order_available order=" + ResourceMapJson(order) + " id=" + id);
}

void TraceProductionServices::GameEventCharacterOrderCooldownSkip(const std::string& id,
                                                                  int skipType) {
    _trace->push_back("event_order_skip id=" + id + " skip_type=" + std::to_string(skipType));
}

void TraceProductionServices::TrackGameEventCharacterCreatedOrder(
    const std::string& id, const std::vector<ResourceSet>& order) {
    _trace->push_back("event_character_mission_available order=" + ResourceMapJson(order)
                      + " character_id=" + id);
}

void TraceProductionServices::TrackGameEventCharacterCompleteOrder(
    const std::string& id, const std::vector<ResourceSet>& order,
    const std::vector<ResourceSet>& reward, int premiumType) {
    _trace->push_back("event_character_mission_complete character_id=" + id
                      + " order=" + ResourceMapJson(order) + " reward=" + ResourceMapJson(reward)
                      + " premium=" + std::to_string(premiumType));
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
    // One record at a time can be imitated: an id other than refreshEventId gets no time, just as
    // an event without a saved record would.
    return eventId == refreshEventId ? refreshTime : std::nullopt;
}

OrderStallTest::OrderStallTest() = default;

OrderStallTest::~OrderStallTest() {
    ProductionServices::SetCurrent(nullptr);
    OrderStallServices::SetCurrent(nullptr);
}

void OrderStallTest::StartStalls(const std::string& descriptorsJson,
                                 std::shared_ptr<GameSaveData> saved) {
    // The descriptors are pasted into the settings as they are, so descriptorsJson must be a
    // complete JSON value of its own.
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

// Builds the object with its entity id first, since the storage is then tied to that entity. A
// null parent puts the object at the top of the scene.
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
    // The object stays inactive while its parts are put together, so the stall is first enabled
    // with its receiver and no-orders root in place.
    object->SetActive(false);
    auto storage = NewStorageObject("Receiver", "Stall", &object->Transform());
    receiver = storage->SceneObject()->AddComponent<UnlimitedStagesResourceReceiver>();
    receiver->SetProductId("Stall");
    receiver->SetResourceStorage(storage);
    noOrders = Engine::SceneObject::Create("NoOrders", object->Transform());
    stall = object->AddComponent<UnlimitedStageUnlockableByResource>();
    // The fixture's own receiver and no-orders root replace whatever the caller put in these two
    // fields; the other parts pass through unchanged.
    extra.receiver = receiver;
    extra.noOrdersRoot = noOrders;
    stall->SetParts(std::move(extra));
    object->SetActive(true);
    return stall;
}

void OrderStallTest::Run(double seconds, float frame) {
    // The small tolerance absorbs rounding in the summed float frames. Run(0.7, 0.7f) adds about
    // 0.69999999, which without it would still be below 0.7 and cost a second frame.
    for (double done = 0; done < seconds - 1e-6; done += frame) {
        // The clock moves before the frame, so code that runs in the frame already sees the new
        // time.
        services->now = services->now.AddSeconds(frame);
        StepFrame(frame);
    }
}

bool OrderStallTest::OrderOpen() const {
    return receiver->SceneObject()->ActiveSelf();
}

// Gives the hero exactly the amounts the receiver lists, then passes them on and completes the
// purchase.
void OrderStallTest::Deliver() {
    for (const ResourceSet& set : receiver->ResourceSets()) {
        Give(set.Type(), set.Count());
    }
    // A failed assertion leaves this method before Purchase, but the calling test goes on unless
    // it checks for the failure itself.
    ASSERT_TRUE(receiver->TryReceive(*hero, 1000000));
    receiver->Purchase();
}

std::vector<std::string> OrderStallTest::Take(const std::string& prefix) {
    std::vector<std::string> taken;
    for (const std::string& line : *trace) {
        // Searching backwards from position 0 can match only at the start of the line; an empty
        // prefix takes every line.
        if (line.rfind(prefix, 0) == 0) {
            taken.push_back(line);
        }
    }
    // Lines that did not match are dropped too, so a test that needs two kinds of line from the
    // same stretch should take them in one call.
    trace->clear();
    return taken;
}

}  // namespace Game::Testing
