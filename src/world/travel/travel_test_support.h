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
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "missions/guidance/hint_arrow_test_support.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver_base.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "world/location_services.h"
#include "world/player_triggers.h"
#include "world/travel/level_reload_trigger.h"
#include "world/travel/travel_component_types.h"
#include "world/travel/travel_services.h"

namespace Game::Testing {

class RecordingTravelServices final : public TravelServices {
public:
    explicit RecordingTravelServices(std::shared_ptr<std::vector<std::string>> trace)
        : _trace(std::move(trace)) {}

    void WaitForDownloadComplete(const std::string& key,
                                 std::function<void(bool)> callback) override {
        Record("download " + key);
        if (downloadsSucceed) {
            callback(*downloadsSucceed);
        } else {
            downloads.emplace_back(key, std::move(callback));
        }
    }

    // Ends the oldest waiting download.
    void AnswerDownload(bool done) {
        auto callback = std::move(downloads.front().second);
        downloads.erase(downloads.begin());
        callback(done);
    }

    void RestartLevel(const GameSession::Parameters& parameters) override {
        Record("restart style " + std::to_string(static_cast<int>(parameters.TransitionStyle)));
    }

    void TrackUseEventPortal(const std::string& from, const std::string& to,
                             const std::string& eventId) override {
        Record("event_portal " + from + " " + to + " " + eventId);
    }

    void TrackShipUsedInEvent(const std::string& source, const std::string& target) override {
        Record("ship_used " + source + " " + target);
    }

    void TeleportUseEvent(const std::string& source, const std::string& target) override {
        Record("teleport_move " + source + " " + target);
    }

    void PlayEventUsePortal() override { Record("feedback EventUsePortal"); }

    void ShowIslandsMap(std::function<void(const std::string&)> closed) override {
        Record("islands map");
        islandsMap = std::move(closed);
    }

    void ShowTeleportScreen(const std::string& level, const std::string& currentTeleportId,
                            std::function<void(std::optional<std::string>)> closed) override {
        Record("teleport screen " + level + " " + currentTeleportId);
        teleportScreen = std::move(closed);
    }

    void CloseTeleportScreen() override { Record("teleport screen closed"); }

    void ShowInterstitial(const std::string& placement, std::function<void()> finished) override {
        Record("interstitial " + placement);
        finished();
    }

    void ShowNotEnough(ResourceType type, int count, const std::string& placement) override {
        Record("not enough " + Runtime::EnumName(type) + " " + std::to_string(count) + " "
               + placement);
    }

    void QueueFocusCamera(Engine::Transform& target, float delay, float time,
                          std::function<void()> focused, std::function<void()> finished) override {
        Record("focus " + target.SceneObject()->Name() + " " + std::to_string(delay) + " "
               + std::to_string(time));
        focusFocused = std::move(focused);
        focusFinished = std::move(finished);
    }

    bool CurrentMissionLeavesIsland() override { return missionLeavesIsland; }

    // Answered at once when set, else held in `downloads`.
    std::optional<bool> downloadsSucceed = true;
    std::vector<std::pair<std::string, std::function<void(bool)>>> downloads;
    std::function<void(const std::string&)> islandsMap;
    std::function<void(std::optional<std::string>)> teleportScreen;
    std::function<void()> focusFocused;
    std::function<void()> focusFinished;
    bool missionLeavesIsland = false;

private:
    void Record(std::string line) { _trace->push_back(std::move(line)); }

    std::shared_ptr<std::vector<std::string>> _trace;
};

class RecordingLocationServices final : public LocationServices {
public:
    explicit RecordingLocationServices(std::shared_ptr<std::vector<std::string>> trace)
        : _trace(std::move(trace)) {}

    void TrackIslandEvent(std::string_view event) override {
        _trace->push_back("island event " + std::string(event));
    }

private:
    std::shared_ptr<std::vector<std::string>> _trace;
};

// A live-events controller whose running event a test sets and whose events it raises.
class FakeEventsController final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    std::string GetActiveEventIslandName() const override { return active ? island : ""; }

    bool IsEventActive() const override { return active; }

    std::string ActiveEventId() const override { return eventId; }

    // The event `id` on `island` runs, and EventStarted is raised.
    void StartEvent(const std::string& id, const std::string& onIsland = "EventIsland") {
        eventId = id;
        island = onIsland;
        active = true;
        BeforeEventStarted.Raise(*this, id);
        EventStarted.Raise(*this, id);
    }

    void CompleteEvent() {
        active = false;
        EventCompleted.Raise(*this, eventId);
    }

    std::string eventId;
    std::string island;
    bool active = false;
};

// A receiver whose fullness a test sets.
class TestReceiver final : public LimitedResourceReceiverBase {
public:
    Engine::Ref<ResourceStorage> GetResourceStorage() const override { return {}; }

    int GetCount(ResourceType) const override { return 0; }

    bool IsFull() const override { return full; }

    ResourceIndicatorType CounterType() const override { return {}; }

    bool full = false;
};

// The hero as the zones see it.
class TestHero final : public PlayerCharacterTarget {};

class TravelTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    ~TravelTest() override {
        TravelServices::SetCurrent(nullptr);
        LocationServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // A fresh process with `settingsJson` as the settings, a new save whose current location is
    // `location`, and the game manager.
    void Start(const std::string& settingsJson = "{}", const std::string& location = "Level") {
        Restart();
        // Registered types let go of their handles when the process is taken apart, so a gate
        // and its trigger, which point at each other, are freed.
        RegisterTravelComponentTypes();
        InstallSettings(settingsJson);
        services = std::make_shared<RecordingServices>();
        GameSaveServices::SetCurrent(services);
        trace = std::make_shared<std::vector<std::string>>();
        travel = std::make_shared<RecordingTravelServices>(trace);
        TravelServices::SetCurrent(travel);
        LocationServices::SetCurrent(std::make_shared<RecordingLocationServices>(trace));
        auto provider = std::make_shared<RecordingProvider>();
        provider->LoadOrCreate();
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        save = provider->Data();
        save->SetCurrentLocation(location, TravelType::ForceTravel, {});
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // A trigger zone of size 2 at `x` for `gate`, added to the gate's object as a child.
    static Engine::Ref<LevelReloadTrigger> TriggerZone(float x) {
        auto object = Engine::SceneObject::Create("Trigger");
        object->Transform().SetPosition({x, 0, 0});
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return object->AddComponent<LevelReloadTrigger>();
    }

    // A kinematic hero away from every zone.
    static Engine::Ref<TestHero> Hero() {
        auto object = Engine::SceneObject::Create("Hero");
        object->Transform().SetPosition({50, 0, 0});
        object->AddComponent<Engine::SphereCollider>();
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return object->AddComponent<TestHero>();
    }

    // The scene's hint-arrow factory, whose templates are copied.
    static void AddHintArrowFactory() {
        RegisterMissionComponentTypes();
        Testing::AddHintArrowFactory();
    }

    static void MoveTo(const Engine::Component& mover, float x) {
        mover.Transform().SetPosition({x, 0, 0});
        StepFrame(0.02f);
    }

    std::shared_ptr<RecordingServices> services;
    std::shared_ptr<std::vector<std::string>> trace;
    std::shared_ptr<RecordingTravelServices> travel;
    std::shared_ptr<GameSaveData> save;
    Engine::Ref<GameManager> manager;
};

}  // namespace Game::Testing
