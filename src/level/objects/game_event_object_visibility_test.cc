/*
 * Checks the visibility rules against a controller reduced to one event id. The fixture gives it
 * to a GameManager first, then Make creates a holder with a child object as the target. The test
 * raises signals in turn and reads the child's own active flag after each.
 */
#include "level/objects/game_event_object_visibility.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "level/objects/world_objects_test_support.h"

namespace Game {
namespace {

// The running event as a test sets it.
class VisibilityEventsController final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsEventActive() const override { return !eventId.empty(); }

    std::string ActiveEventId() const override { return eventId; }

    void Begin(const std::string& id) {
        // Assigned before the raise: CheckVisibility runs inside the signal and compares
        // ActiveEventId.
        eventId = id;
        BeforeEventStarted.Raise(*this, id);
    }

    std::string eventId;
};

class GameEventObjectVisibilityTest : public Testing::WorldObjectsTest {
protected:
    GameEventObjectVisibilityTest() {
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetGameEventsController(events);
    }

    Engine::Ref<GameEventObjectVisibility> Make(const std::string& eventId) {
        auto holder = Engine::SceneObject::Create("Decor");
        // Inactive while the target is set, so that the hiding step in OnEnable already has an
        // object to act on.
        holder->SetActive(false);
        auto visibility = holder->AddComponent<GameEventObjectVisibility>();
        auto shown = Engine::SceneObject::Create("Basket", holder->Transform());
        visibility->SetTarget(eventId, shown);
        holder->SetActive(true);
        return visibility;
    }

    std::shared_ptr<VisibilityEventsController> events =
        std::make_shared<VisibilityEventsController>();
    Engine::Ref<GameManager> manager;
};

// Off when enabled; on exactly while its event is the running one; any completion hides it.
TEST_F(GameEventObjectVisibilityTest, ItShowsOnlyWhileItsEventRuns) {
    const auto decor = Make("spring_drops");
    const auto shown = [&] {
        // ActiveSelf reads the child's own flag, so the holder being on or off does not blur the
        // result.
        return decor->Object()->ActiveSelf();
    };
    EXPECT_FALSE(shown());
    events->Begin("spring_drops");
    EXPECT_TRUE(shown());
    // The active id is still "spring_drops" here, yet the object hides: the completion handler
    // ignores which event ended.
    events->EventCompleted.Raise(*events, "other");
    EXPECT_FALSE(shown());
    events->Begin("summer_cup");
    EXPECT_FALSE(shown());
    events->Begin("spring_drops");
    EXPECT_TRUE(shown());
    decor->SceneObject()->SetActive(false);
    // Enabling again hides the object although the event id still matches; it would take a new
    // signal or a direct check to show it.
    decor->SceneObject()->SetActive(true);
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace Game
