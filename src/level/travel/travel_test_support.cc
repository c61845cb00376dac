/*
 * Test doubles and the fixture behind the travel tests. The recording travel and location services
 * append plain text lines to one shared trace, so a test can check the order of calls across both.
 * Callbacks they receive are either run inside the call or moved into public fields, where the
 * test runs them when it wants the answer to arrive. Start builds the scene world around these
 * doubles and must run before a test uses the fixture's members; the fixture's destructor
 * uninstalls the services again.
 */
#include "level/travel/travel_test_support.h"

#include "game/play/game_manager.h"
#include "level/travel/level_reload_trigger.h"
#include "level/travel/travel_component_types.h"
#include "missions/guidance/hint_arrow_test_support.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {

RecordingTravelServices::RecordingTravelServices(std::shared_ptr<std::vector<std::string>> trace)
    : _trace(std::move(trace)) {}

RecordingTravelServices::~RecordingTravelServices() = default;

void RecordingTravelServices::WaitForDownloadComplete(const std::string& key,
                                                      std::function<void(bool)> callback) {
    // Recorded before the answer, so the trace shows the request ahead of whatever the callback
    // records. With `downloadsSucceed` set the callback runs before this call returns; with it
    // reset to nullopt the request waits in `downloads` until AnswerDownload.
    Record("download " + key);
    if (downloadsSucceed) {
        callback(*downloadsSucceed);
    } else {
        downloads.emplace_back(key, std::move(callback));
    }
}

// Needs at least one waiting download, since front() on an empty vector is undefined.
void RecordingTravelServices::AnswerDownload(bool done) {
    // The callback is taken out and its entry erased before it runs, so it may ask for another
    // download: that one is appended to a list which no longer holds the answered request.
    auto callback = std::move(downloads.front().second);
    downloads.erase(downloads.begin());
    callback(done);
}

void RecordingTravelServices::RestartLevel(const GameSessionParameters& parameters) {
    // The style is written as its numeric value, so a style whose value is 2 gives "restart style
    // 2".
    Record("restart style " + std::to_string(static_cast<int>(parameters.TransitionStyle)));
}

void RecordingTravelServices::TrackUseEventPortal(const std::string& from, const std::string& to,
                                                  const std::string& eventId) {
    Record("event_portal " + from + " " + to + " " + eventId);
}

void RecordingTravelServices::TrackShipUsedInEvent(const std::string& source,
                                                   const std::string& target) {
    Record("ship_used " + source + " " + target);
}

void RecordingTravelServices::TeleportUseEvent(const std::string& source,
                                               const std::string& target) {
    Record("teleport_move " + source + " " + target);
}

void RecordingTravelServices::PlayEventUsePortal() {
    Record("feedback EventUsePortal");
}

void RecordingTravelServices::ShowIslandsMap(
    std::function<void(const std::string&, const ResourceSet&)> closed) {
    Record("islands map");
    // One slot, not a list: showing the map again replaces the callback of the earlier call.
    islandsMap = std::move(closed);
}

void RecordingTravelServices::ShowTeleportScreen(
    const std::string& level, const std::string& currentTeleportId,
    std::function<void(std::optional<std::string>)> closed) {
    Record("teleport screen " + level + " " + currentTeleportId);
    teleportScreen = std::move(closed);
}

void RecordingTravelServices::CloseTeleportScreen() {
    Record("teleport screen closed");
}

void RecordingTravelServices::ShowInterstitial(const std::string& placement,
                                               std::function<void()> finished) {
    Record("interstitial " + placement);
    // Finishes before returning, so the caller's continuation runs inside this call and its trace
    // lines follow the interstitial's directly.
    finished();
}

void RecordingTravelServices::ShowLootLog(std::function<void()> closed) {
    // A held loot log joins a list, so several can wait at once and the test closes them in the
    // order it likes. Neither path writes to the trace.
    if (holdLootLog) {
        lootLogs.push_back(std::move(closed));
        return;
    }
    closed();
}

void RecordingTravelServices::ShowNotEnough(ResourceType type, int count,
                                            const std::string& placement) {
    Record("not enough " + Runtime::EnumName(type) + " " + std::to_string(count) + " " + placement);
}

void RecordingTravelServices::QueueFocusCamera(Engine::Transform& target, float delay, float time,
                                               std::function<void()> focused,
                                               std::function<void()> finished) {
    // std::to_string prints floats with six decimals: a delay of 0 and a time of 1.5 on an object
    // named Gate give "focus Gate 0.000000 1.500000". Expected trace lines must be spelled that
    // way.
    Record("focus " + target.SceneObject()->Name() + " " + std::to_string(delay) + " "
           + std::to_string(time));
    focusFocused = std::move(focused);
    focusFinished = std::move(finished);
}

bool RecordingTravelServices::CurrentMissionLeavesIsland() {
    return missionLeavesIsland;
}

void RecordingTravelServices::Record(std::string line) {
    _trace->push_back(std::move(line));
}

RecordingLocationServices::RecordingLocationServices(
    std::shared_ptr<std::vector<std::string>> trace)
    : _trace(std::move(trace)) {}

RecordingLocationServices::~RecordingLocationServices() = default;

void RecordingLocationServices::TrackIslandEvent(std::string_view event) {
    _trace->push_back("island event " + std::string(event));
}

FakeEventsController::FakeEventsController() = default;

FakeEventsController::~FakeEventsController() = default;

// These overrides do nothing, so events are raised just from StartEvent and CompleteEvent, when
// the test calls them.
void FakeEventsController::TryReleaseChallengeMissions() {}

void FakeEventsController::UpdateEvents() {}

void FakeEventsController::Dispose() {}

std::string FakeEventsController::GetActiveEventIslandName() const {
    // The name is hidden while no event is active, although `island` keeps its last value after
    // CompleteEvent.
    return active ? island : "";
}

bool FakeEventsController::HasShipTutorialForActiveEvent() const {
    // Goes by the id rather than by `active`. CompleteEvent keeps the id, so callers that need a
    // running event have to ask IsEventActive as well.
    return !eventId.empty() && shipTutorial;
}

bool FakeEventsController::IsEventActive() const {
    return active;
}

std::string FakeEventsController::ActiveEventId() const {
    return eventId;
}

// The fields are set before either event is raised, so a handler that queries the controller
// already sees the new event. BeforeEventStarted handlers run ahead of those of EventStarted.
void FakeEventsController::StartEvent(const std::string& id, const std::string& onIsland) {
    eventId = id;
    island = onIsland;
    active = true;
    BeforeEventStarted.Raise(*this, id);
    EventStarted.Raise(*this, id);
}

void FakeEventsController::CompleteEvent() {
    // Cleared first, so handlers of EventCompleted find no active event while still receiving the
    // id of the one that ended.
    active = false;
    EventCompleted.Raise(*this, eventId);
}

TestReceiver::TestReceiver() = default;

TestReceiver::~TestReceiver() = default;

Engine::Ref<ResourceStorage> TestReceiver::GetResourceStorage() const {
    return {};
}

int TestReceiver::GetCount(ResourceType) const {
    // Stays zero even when `full` is set: the two answers are independent here.
    return 0;
}

bool TestReceiver::IsFull() const {
    return full;
}

ResourceIndicatorType TestReceiver::CounterType() const {
    return {};
}

TestHero::TestHero() = default;

TestHero::~TestHero() = default;

TravelTest::TravelTest() = default;

// Unsets the three current services that Start installed, so the next test does not find this
// one's doubles.
TravelTest::~TravelTest() {
    TravelServices::SetCurrent(nullptr);
    LocationVisitServices::SetCurrent(nullptr);
    GameSaveServices::SetCurrent(nullptr);
}

// The order matters: the trace must exist before the two recorders that share it, and the save's
// data is taken after LoadOrCreate. The manager is added last, when settings, services and the
// save with its current location are in place.
void TravelTest::Start(const std::string& settingsJson, const std::string& location) {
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
    LocationVisitServices::SetCurrent(std::make_shared<RecordingLocationServices>(trace));
    auto provider = std::make_shared<RecordingProvider>();
    provider->LoadOrCreate();
    Testing::InstallSaveProvider(provider);
    save = provider->Data();
    SaveArea<LocationArea>(save)->SetCurrentLocation(location, TravelType::ForceTravel, {});
    manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
}

// The zone is created as an object of its own, with no parent set here; tying it to a gate is up
// to the caller. The box is sized and made a trigger before the LevelReloadTrigger is added.
Engine::Ref<LevelReloadTrigger> TravelTest::TriggerZone(float x) {
    auto object = Engine::SceneObject::Create("Trigger");
    object->Transform().SetPosition({x, 0, 0});
    auto box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    return object->AddComponent<LevelReloadTrigger>();
}

Engine::Ref<TestHero> TravelTest::Hero() {
    auto object = Engine::SceneObject::Create("Hero");
    // Starts at x = 50, so zones must be placed well away from there. The body is kinematic
    // because MoveTo places it directly instead of letting forces move it.
    object->Transform().SetPosition({50, 0, 0});
    object->AddComponent<Engine::SphereCollider>();
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    return object->AddComponent<TestHero>();
}

void TravelTest::AddHintArrowFactory() {
    RegisterMissionComponentTypes();
    Testing::AddHintArrowFactory();
}

// Sets y and z to zero along with x, then steps one frame of 0.02 seconds so the engine can react
// to the new position. The move is a jump: zones between the old and the new x are not visited on
// the way.
void TravelTest::MoveTo(const Engine::Component& mover, float x) {
    mover.Transform().SetPosition({x, 0, 0});
    StepFrame(0.02f);
}

}  // namespace Game::Testing
