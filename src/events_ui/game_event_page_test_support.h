#pragma once

// The event screen pages' tests: a running event on a controller of its own and a page of the
// shipped full event screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/date_time.h"
#include "save/game_events_data.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"

namespace Game::Testing {

// The server's time on 2 March 2027, within the tests' events that start on 1 March.
class EventServerTime final : public RecordingServices {
public:
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(Runtime::DateTime(2027, 3, 2, 0, 0, 0, Runtime::DateTimeKind::Utc));
    }
};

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

// The shipped full event screen made in the active scene, and its page with a `Page`, shown.
template <class Page>
Engine::Ref<Page> ShowShippedEventPage() {
    const auto roots = Engine::SceneFile::Read(
                           (SourceTree::Assets() / "scenes" / "GameEventScreenFull.json").string())
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    for (const auto& page : roots.front()->template GetComponentsInChildren<Page>(true)) {
        page->SceneObject()->SetActive(true);
        return page;
    }
    return {};
}

}  // namespace Game::Testing
