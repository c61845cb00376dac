/*
 * Gives event page tests a fixed server time, the registrations their scenes need, a running event
 * with its controller, and the event screens read from the source tree. The services are started
 * before a running event is made or a screen is read, since reading a screen looks up which
 * component types are registered at that moment.
 */
#include "events_ui/game_event_page_test_support.h"

#include <utility>

#include "events/game_events_controller.h"
#include "events/game_events_view_library_test_support.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"

namespace Game::Testing {

void EventServerTime::TryGetServerTime(
    std::function<void(std::optional<Runtime::DateTime>)> answer) {
    // Answers within the call itself, so a test needs no frame or wait to get the time.
    answer(Runtime::DateTime(2027, 3, 2, 0, 0, 0, Runtime::DateTimeKind::Utc));
}

bool EventServerTime::HasServicesAccount() const {
    return account;
}

void StartEventPageServices() {
    GameSaveServices::SetCurrent(std::make_shared<EventServerTime>());
    RegisterCurrentSaveQueries();
    Engine::Tweens::Install();
    Engine::UI::RegisterComponentTypes();
    RegisterEventsUiComponentTypes();
}

std::shared_ptr<GameEventsController> StartRunningEvent(const std::string& eventId,
                                                        Engine::Ref<GameManager>& manager) {
    GameEventsData& data = CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
    data.DataVersion = GameEventsController::kDataVersion;
    const auto record = data.AddGameEvent(eventId);
    record->Start();
    // The latest possible date, so the refresh does not come due however far a test moves its
    // clock.
    record->RefreshDateTime = Runtime::DateTime::MaxValue();
    // Handed back through the parameter because the controller is created from this manager; the
    // caller keeps both.
    manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    auto controller = GameEventsController::Create(*manager, nullptr);
    manager->SetGameEventsController(controller);
    return controller;
}

std::shared_ptr<const Engine::SceneFile> ReadShippedEventScreen(const std::string& sceneName) {
    RegisterShippedPictures();
    // When the mine page's type is not registered, a prefab of one bare object takes its place, so
    // a screen that refers to it can still be read. The tutorial below is handled alike.
    if (Engine::ComponentTypes::Find("Game.GameEventMinePage") == nullptr) {
        Engine::Prefab::Register(
            kMinePagePrefab,
            std::make_shared<const Engine::Prefab>(Engine::SceneFile::Parse(
                kMinePagePrefab, R"({"objects": [{"id": 1, "name": "MineBoard"}]})")));
    }
    if (Engine::ComponentTypes::Find("Game.GameEventTutorial") == nullptr) {
        Engine::Prefab::Register(
            kMineTutorialPrefab,
            std::make_shared<const Engine::Prefab>(Engine::SceneFile::Parse(
                kMineTutorialPrefab, R"({"objects": [{"id": 1, "name": "MineTutorial"}]})")));
    }
    return Engine::SceneFile::Read(
        (SourceTree::Assets() / "scenes" / (sceneName + ".json")).string());
}

void AddShippedEventScreenScene(const std::string& sceneName) {
    // The name is captured by value, as the scene may be built after the caller's string is gone.
    // The first root must carry the event screen component.
    Engine::SceneManager::AddSceneToApplication(sceneName, [sceneName](Engine::Scene scene) {
        const auto roots = ReadShippedEventScreen(sceneName)->Instantiate(scene, nullptr);
        roots.front()->GetComponent<GameEventScreenBase>()->SetParts(
            Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
    });
}

}  // namespace Game::Testing
