#pragma once

// The event screen pages' tests: a running event on a controller of its own and a page of the
// shipped full event screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/date_time.h"
#include "save/save_test_support.h"

namespace Game {
class GameEventsController;
class GameManager;
}  // namespace Game

namespace Game::Testing {

// The prefab the shipped event screen's mine page is a copy of.
inline constexpr const char* kMinePagePrefab = "GameEventMinePage";
// The prefab of the middle-sized screen's mine guides, a layer above the event screens too.
inline constexpr const char* kMineTutorialPrefab = "GameEventMineTutorial";

// The server's time on 2 March 2027, within the tests' events that start on 1 March.
class EventServerTime final : public RecordingServices {
public:
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override;

    // Signed in to the services, as the challenge's server actions need.
    bool HasServicesAccount() const override;

    bool account = true;
};

// What the event pages' tests start with once their settings and texts are in: the server's day
// within the events, the save's queries, tweens and the event screens' component types.
void StartEventPageServices();

// The current save's event `eventId`, started and never refreshed, on the controller of a new
// game manager; the caller disposes of the controller.
std::shared_ptr<GameEventsController> StartRunningEvent(const std::string& eventId,
                                                        Engine::Ref<GameManager>& manager);

// A shipped main event screen's scene (the full one unless named), read once the sprites it names
// (the lottery cells' covers) are registered from the shipped texture list. The prefabs of the mine
// page and of the middle-sized screen's mine guides hold the mine's parts, of a layer above the
// event screens: while their types are not registered, an empty object stands in for each.
std::shared_ptr<const Engine::SceneFile>
ReadShippedEventScreen(const std::string& sceneName = "GameEventScreenFull");

// A shipped main event screen's scene, loaded when its screen opens, its framework parts quiet.
void AddShippedEventScreenScene(const std::string& sceneName);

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
