#pragma once

// For the tests of gates, the ship, teleports and the event boat: a fresh process in manual time
// with the scene layer and the tween engine, a save in memory over recording save services (whose
// game clock a test moves), settings authored as JSON, the game manager of the first scene, travel
// services that write every call into one trace and hold the downloads and screens until the test
// answers them, and a stand-in hero that walks into trigger zones.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager_services.h"
#include "level/travel/travel_services.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_test_support.h"
#include "production/limited_resource_receiver_base.h"
#include "world/location_visit_services.h"
#include "world/player_triggers.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Game {
class GameManager;
class GameSaveData;
class LevelReloadTrigger;
class ResourceStorage;
}  // namespace Game

namespace Game::Testing {

class RecordingServices;

class RecordingTravelServices final : public TravelServices {
public:
    explicit RecordingTravelServices(std::shared_ptr<std::vector<std::string>> trace);
    ~RecordingTravelServices() override;

    void WaitForDownloadComplete(const std::string& key,
                                 std::function<void(bool)> callback) override;

    // Ends the oldest waiting download.
    void AnswerDownload(bool done);

    void RestartLevel(const GameSessionParameters& parameters) override;
    void TrackUseEventPortal(const std::string& from, const std::string& to,
                             const std::string& eventId) override;
    void TrackShipUsedInEvent(const std::string& source, const std::string& target) override;
    void TeleportUseEvent(const std::string& source, const std::string& target) override;
    void PlayEventUsePortal() override;
    void
    ShowIslandsMap(std::function<void(const std::string&, const ResourceSet&)> closed) override;
    void ShowTeleportScreen(const std::string& level, const std::string& currentTeleportId,
                            std::function<void(std::optional<std::string>)> closed) override;
    void CloseTeleportScreen() override;
    void ShowInterstitial(const std::string& placement, std::function<void()> finished) override;
    // Closed at once unless `holdLootLog`, then held in `lootLogs`.
    void ShowLootLog(std::function<void()> closed) override;
    void ShowNotEnough(ResourceType type, int count, const std::string& placement) override;
    void QueueFocusCamera(Engine::Transform& target, float delay, float time,
                          std::function<void()> focused, std::function<void()> finished) override;
    bool CurrentMissionLeavesIsland() override;

    // Answered at once when set, else held in `downloads`.
    std::optional<bool> downloadsSucceed = true;
    std::vector<std::pair<std::string, std::function<void(bool)>>> downloads;
    std::function<void(const std::string&, const ResourceSet&)> islandsMap;
    std::function<void(std::optional<std::string>)> teleportScreen;
    std::function<void()> focusFocused;
    std::function<void()> focusFinished;
    bool holdLootLog = false;
    std::vector<std::function<void()>> lootLogs;
    bool missionLeavesIsland = false;

private:
    void Record(std::string line);

    std::shared_ptr<std::vector<std::string>> _trace;
};

class RecordingLocationServices final : public LocationVisitServices {
public:
    explicit RecordingLocationServices(std::shared_ptr<std::vector<std::string>> trace);
    ~RecordingLocationServices() override;

    void TrackIslandEvent(std::string_view event) override;

private:
    std::shared_ptr<std::vector<std::string>> _trace;
};

// A live-events controller whose running event a test sets and whose events it raises.
class FakeEventsController final : public IGameEventsController {
public:
    FakeEventsController();
    ~FakeEventsController() override;

    void TryReleaseChallengeMissions() override;
    void UpdateEvents() override;
    void Dispose() override;
    std::string GetActiveEventIslandName() const override;
    bool HasShipTutorialForActiveEvent() const override;
    bool IsEventActive() const override;
    std::string ActiveEventId() const override;

    // The event `id` on `island` runs, and EventStarted is raised.
    void StartEvent(const std::string& id, const std::string& onIsland = "EventIsland");

    void CompleteEvent();

    std::string eventId;
    std::string island;
    bool active = false;
    bool shipTutorial = true;
};

// A receiver whose fullness a test sets.
class TestReceiver final : public LimitedResourceReceiverBase {
public:
    TestReceiver();
    ~TestReceiver() override;

    Engine::Ref<ResourceStorage> GetResourceStorage() const override;
    int GetCount(ResourceType) const override;
    bool IsFull() const override;
    ResourceIndicatorType CounterType() const override;

    bool full = false;
};

// The hero as the zones see it.
class TestHero final : public PlayerCharacterTarget {
public:
    TestHero();
    ~TestHero() override;
};

class TravelTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    TravelTest();
    ~TravelTest() override;

    // A fresh process with `settingsJson` as the settings, a new save whose current location is
    // `location`, and the game manager.
    void Start(const std::string& settingsJson = "{}", const std::string& location = "Level");

    // A trigger zone of size 2 at `x` for `gate`, added to the gate's object as a child.
    static Engine::Ref<LevelReloadTrigger> TriggerZone(float x);

    // A kinematic hero away from every zone.
    static Engine::Ref<TestHero> Hero();

    // The scene's hint-arrow factory, whose templates are copied.
    static void AddHintArrowFactory();

    static void MoveTo(const Engine::Component& mover, float x);

    std::shared_ptr<RecordingServices> services;
    std::shared_ptr<std::vector<std::string>> trace;
    std::shared_ptr<RecordingTravelServices> travel;
    std::shared_ptr<GameSaveData> save;
    Engine::Ref<GameManager> manager;
};

}  // namespace Game::Testing
