/*
 * Drives the view through a scripted controller, whose event id, enabled flag and object map the
 * test sets directly. The fixture installs that controller in a GameManager before any spot
 * exists, and Make builds a configured spot whose enabling subscribes to it. The single test then
 * raises starts and completions, or changes the controller silently and calls CheckVisibility, and
 * looks at Instance after each step.
 */
#include "level/objects/game_event_content_view_object.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/transform.h"

namespace Game {
namespace content_view_object_test {

// The running event and the objects of its looks, as a test sets them.
class ContentEventsController final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsEventsEnabled() const override { return enabled; }

    // Activity follows from the id alone, so a test ends the event by emptying eventId and
    // switches events by assigning another.
    bool IsEventActive() const override { return !eventId.empty(); }

    std::string ActiveEventId() const override { return eventId; }

    Engine::Ref<Engine::SceneObject>
    GetActiveEventLevelObject(const std::string& objectId) const override {
        const auto found = objects.find(objectId);
        return found != objects.end() ? found->second : Engine::Ref<Engine::SceneObject>();
    }

    void Start(const std::string& id) {
        // The id is set before the signal goes out, because listeners ask for ActiveEventId while
        // the signal is being raised.
        eventId = id;
        EventStarted.Raise(*this, id);
    }

    bool enabled = true;
    std::string eventId;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> objects;
};

class GameEventContentViewObjectTest : public Testing::WorldObjectsTest {
protected:
    GameEventContentViewObjectTest() {
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        // The controller has to be in place before Make runs: a view reads it from the manager
        // once, in OnEnable.
        manager->SetGameEventsController(events);
        stallTemplate = Engine::SceneObject::Create("FairStall");
        stallTemplate->SetActive(false);
        // The offset and the inactive state are there to be told apart from the copy's, which must
        // sit at the spot's origin and be active.
        stallTemplate->Transform().SetLocalPosition({5, 0, 5});
        events->objects["fair_stall"] = stallTemplate;
    }

    Engine::Ref<GameEventContentViewObject> Make(const std::string& eventId,
                                                 const std::string& objectId) {
        auto spot = Engine::SceneObject::Create("StallSpot");
        // The spot stays inactive until its target is set, so OnEnable runs with both ids already
        // known.
        spot->SetActive(false);
        spot->Transform().SetPosition({10, 0, -3});
        auto view = spot->AddComponent<GameEventContentViewObject>();
        view->SetTarget(eventId, objectId);
        spot->SetActive(true);
        return view;
    }

    // The view holds the controller weakly; this shared pointer keeps it alive for the test.
    std::shared_ptr<ContentEventsController> events = std::make_shared<ContentEventsController>();
    Engine::Ref<GameManager> manager;
    Engine::Ref<Engine::SceneObject> stallTemplate;
};

// Placed once under the spot at its own place, shown while its event runs and removed by that
// event's completion or by a check that finds the event not running; nothing for another event,
// a missing object id or events switched off.
TEST_F(GameEventContentViewObjectTest, ItPlacesItsEventsObjectOnlyWhileThatEventRuns) {
    const auto spot = Make("spring_fair", "fair_stall");
    EXPECT_FALSE(spot->Instance());
    events->Start("spring_fair");
    const auto placed = spot->Instance();
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->ActiveSelf());
    EXPECT_EQ(placed->Transform().Parent(), &spot->Transform());
    EXPECT_EQ(placed->Transform().Position(), (Engine::Vector3{10, 0, -3}));
    events->Start("spring_fair");
    EXPECT_EQ(spot->Instance(), placed) << "a running event's next step placed a second copy";
    // A completion for another id must leave the copy alone, even though the view hears it.
    events->EventCompleted.Raise(*events, "summer_cup");
    EXPECT_EQ(spot->Instance(), placed);
    events->EventCompleted.Raise(*events, "spring_fair");
    EXPECT_FALSE(spot->Instance());
    events->Start("spring_fair");
    ASSERT_TRUE(spot->Instance());
    // No signal is raised here, so the copy goes away through the direct check alone.
    events->eventId = "summer_cup";
    spot->CheckVisibility();
    EXPECT_FALSE(spot->Instance());
    EXPECT_FALSE(stallTemplate->ActiveSelf()) << "the template itself was switched on";

    const auto otherEvent = Make("summer_cup", "fair_stall");
    const auto missingObject = Make("spring_fair", "fair_tent");
    // One start reaches three spots: the first places its copy again, the second fails on the
    // event id, and the third matches the event but finds no "fair_tent" in the map.
    events->Start("spring_fair");
    EXPECT_FALSE(otherEvent->Instance());
    EXPECT_FALSE(missingObject->Instance());
    // The event id still matches, so the removal below can come only from the enabled flag.
    events->enabled = false;
    spot->CheckVisibility();
    EXPECT_FALSE(spot->Instance());
}

}  // namespace content_view_object_test
}  // namespace Game
