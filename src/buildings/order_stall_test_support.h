#pragma once

// For the tests of order stalls: the buildings fixture with tweens, a game clock that frames
// move, the save's queries over the current save, production services that write analytics into
// the trace, a live-events controller the test sets, a hero's collector over "PlayerStorage" and
// a stall built in code over one descriptor id ("Stall": its storage id and product id).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/buildings_test_support.h"
#include "buildings/order_stall_services.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/date_time.h"
#include "production/production_services.h"

namespace Game {
class GameSaveData;
class ResourceCollector;
class ResourceStorage;
}  // namespace Game

namespace Game::Testing {

class TraceProductionServices final : public ProductionServices {
public:
    explicit TraceProductionServices(std::shared_ptr<std::vector<std::string>> trace);
    ~TraceProductionServices() override;

    // Each event as "name key=value ...", its resource maps as JSON objects.
    void TrackBuild(const std::string& id, const std::string& productId) override;
    void TrackGameEventCharacterOrderAvailable(const std::string& id,
                                               const std::vector<ResourceSet>& order) override;
    void GameEventCharacterOrderCooldownSkip(const std::string& id, int skipType) override;
    void TrackGameEventCharacterCreatedOrder(const std::string& id,
                                             const std::vector<ResourceSet>& order) override;
    void TrackGameEventCharacterCompleteOrder(const std::string& id,
                                              const std::vector<ResourceSet>& order,
                                              const std::vector<ResourceSet>& reward,
                                              int premiumType) override;

    std::optional<Engine::Vector3> PlayerPosition() override;

    std::optional<Engine::Vector3> playerPosition;

private:
    std::shared_ptr<std::vector<std::string>> _trace;
};

class FakeOrderStallServices final : public OrderStallServices {
public:
    FakeOrderStallServices();
    ~FakeOrderStallServices() override;

    bool HasGameEventsController() override;

    std::optional<OrderStallEvent> ActiveEvent() override;

    void AddActiveEventPassPoints(int points) override;

    std::optional<Runtime::DateTime> EventRefreshTime(const std::string& eventId) override;

    bool controller = true;
    std::optional<OrderStallEvent> event;
    int passPoints = 0;
    std::string refreshEventId;
    std::optional<Runtime::DateTime> refreshTime;
};

class OrderStallTest : public BuildingsTest {
protected:
    OrderStallTest();

    ~OrderStallTest() override;

    // A fresh run with the descriptors of `descriptorsJson` and `saved` as the save.
    void StartStalls(const std::string& descriptorsJson,
                     std::shared_ptr<GameSaveData> saved = nullptr);

    // A storage over the entity id `id` on a new object.
    static Engine::Ref<ResourceStorage> NewStorageObject(const std::string& name,
                                                         const std::string& id,
                                                         Engine::Transform* parent = nullptr);

    // The stall "Stall" with its receiver, no-orders root and `extra` parts, enabled.
    Engine::Ref<UnlimitedStageUnlockableByResource>
    NewStall(UnlimitedStageUnlockableByResource::Parts extra = {});

    // Frames of `frame` seconds for `seconds` in all, the game clock moving with them.
    void Run(double seconds, float frame = 0.1f);

    bool OrderOpen() const;

    // The hero hands over everything the open order asks, and the receiver is paid.
    void Deliver();

    // The trace's lines that start with `prefix`, and the trace emptied.
    std::vector<std::string> Take(const std::string& prefix = "");

    std::shared_ptr<TraceProductionServices> production;
    std::shared_ptr<FakeOrderStallServices> events;
    Engine::Ref<ResourceCollector> hero;
    Engine::Ref<UnlimitedStagesResourceReceiver> receiver;
    Engine::Ref<UnlimitedStageUnlockableByResource> stall;
    Engine::Ref<Engine::SceneObject> noOrders;
};

}  // namespace Game::Testing
