#pragma once

// The event screen pages' tests: a running event on a controller of its own and a page of the
// shipped full event screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "events/game_events_controller.h"
#include "events/game_events_view_library_test_support.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/date_time.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene.h"

namespace Game::Testing {

// The prefab the shipped event screen's mine page is a copy of.
inline constexpr const char* kMinePagePrefab = "GameEventMinePage";
// The prefab of the middle-sized screen's mine guides, a layer above the event screens too.
inline constexpr const char* kMineTutorialPrefab = "GameEventMineTutorial";

// The server's time on 2 March 2027, within the tests' events that start on 1 March.
class EventServerTime final : public RecordingServices {
public:
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(Runtime::DateTime(2027, 3, 2, 0, 0, 0, Runtime::DateTimeKind::Utc));
    }

    // Signed in to the services, as the challenge's server actions need.
    bool HasServicesAccount() const override { return account; }

    bool account = true;
};

// What the event pages' tests start with once their settings and texts are in: the server's day
// within the events, the save's queries, tweens and the event screens' component types.
inline void StartEventPageServices() {
    GameSaveServices::SetCurrent(std::make_shared<EventServerTime>());
    RegisterCurrentSaveQueries();
    Engine::Tweens::Install();
    Engine::UI::RegisterComponentTypes();
    RegisterEventsUiComponentTypes();
}

// The current save's event `eventId`, started and never refreshed, on the controller of a new
// game manager; the caller disposes of the controller.
inline std::shared_ptr<GameEventsController> StartRunningEvent(const std::string& eventId,
                                                               Engine::Ref<GameManager>& manager) {
    GameEventsData& data = GameSaveData::Instance()->GetGameEventsData();
    data.DataVersion = GameEventsController::kDataVersion;
    const auto record = data.AddGameEvent(eventId);
    record->Start();
    record->RefreshDateTime = Runtime::DateTime::MaxValue();
    manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    auto controller = GameEventsController::Create(*manager, nullptr);
    manager->SetGameEventsController(controller);
    return controller;
}

// A shipped main event screen's scene (the full one unless named), read once the sprites it names
// (the lottery cells' covers) are registered from the shipped texture list. The prefabs of the mine
// page and of the middle-sized screen's mine guides hold the mine's parts, of a layer above the
// event screens: while their types are not registered, an empty object stands in for each.
inline std::shared_ptr<const Engine::SceneFile>
ReadShippedEventScreen(const std::string& sceneName = "GameEventScreenFull") {
    RegisterShippedPictures();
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

// A shipped main event screen's scene, loaded when its screen opens, its framework parts quiet.
inline void AddShippedEventScreenScene(const std::string& sceneName) {
    Engine::SceneManager::AddSceneToApplication(sceneName, [sceneName](Engine::Scene scene) {
        const auto roots = ReadShippedEventScreen(sceneName)->Instantiate(scene, nullptr);
        Loomwork::UI::UIScreenBase::Parts parts = Loomwork::UI::QuietScreenParts();
        parts.canvas = roots.front()->GetComponent<Engine::UI::Canvas>();
        parts.rootCanvasGroup = roots.front()->GetComponent<Engine::UI::CanvasGroup>();
        roots.front()->GetComponent<GameEventScreenBase>()->SetParts(std::move(parts));
    });
}

// The shipped full event screen made in the active scene, and its page with a `Page`, shown.
template <class Page>
Engine::Ref<Page> ShowShippedEventPage() {
    const auto roots =
        ReadShippedEventScreen()->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    for (const auto& page : roots.front()->template GetComponentsInChildren<Page>(true)) {
        page->SceneObject()->SetActive(true);
        return page;
    }
    return {};
}

}  // namespace Game::Testing
