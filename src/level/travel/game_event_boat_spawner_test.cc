/*
 * Drives the event boat's spawner through a fake events controller and reads the outcome from the
 * spawner and the save. Starting, completing or switching an event is all the tests do to make the
 * boat appear or go. The fixture hands the controller to the game manager before the spawner is
 * switched on, because the spawner subscribes when it is enabled.
 */
#include "level/travel/game_event_boat_spawner.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "level/travel/travel_test_support.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

class GameEventBoatSpawnerTest : public Testing::TravelTest {
protected:
    GameEventBoatSpawnerTest() {
        Start();
        AddHintArrowFactory();
        events = std::make_shared<Testing::FakeEventsController>();
        manager->SetGameEventsController(events);
        auto holder = Engine::SceneObject::Create("Templates");
        // An inactive parent keeps the template boat itself out of play.
        holder->SetActive(false);
        auto boat =
            Engine::SceneObject::Create("Boat", holder->Transform())->AddComponent<PlayerBoat>();
        auto point = Engine::SceneObject::Create("BoatSpawnPoint");
        point->Transform().SetPosition({5, 0, 5});
        auto spawnPoint = point->AddComponent<PlayerBoatSpawnPoint>();
        spawnPoint->SetBoatTemplate(boat);
        auto object = Engine::SceneObject::Create("Spawner");
        // Inactive until the spawn point and the event id are set, so that the first enable finds
        // both.
        object->SetActive(false);
        spawner = object->AddComponent<GameEventBoatSpawner>();
        spawner->SetSpawnPoint(spawnPoint);
        spawner->SetEventId("Regatta");
        object->SetActive(true);
    }

    std::shared_ptr<Testing::FakeEventsController> events;
    Engine::Ref<GameEventBoatSpawner> spawner;
};

TEST_F(GameEventBoatSpawnerTest, TheBoatCarriesAnArrowUntilBoardedOnceDuringItsEvent) {
    events->StartEvent("Regatta");
    const Engine::Ref<PlayerBoat> boat = spawner->Boat();
    ASSERT_TRUE(boat);
    EXPECT_EQ(boat->Transform().Position(), Engine::Vector3(5, 0, 5));
    ASSERT_TRUE(spawner->GetHintArrow());
    EXPECT_EQ(spawner->GetHintArrow()->Type(), HintArrowType::Purple);

    boat->BoardPlayer();
    EXPECT_FALSE(spawner->GetHintArrow());
    // The boarding is recorded in the save under the event's id, apart from the arrow object that
    // has just gone.
    EXPECT_TRUE(SaveArea<TimersAndOffersArea>(save)->IsEventBoatUsed("Regatta"));

    // Asked for again: the same boat, no arrow.
    events->StartEvent("Regatta");
    EXPECT_EQ(spawner->Boat(), boat);
    EXPECT_TRUE(boat->SceneObject()->ActiveSelf());
    EXPECT_FALSE(spawner->GetHintArrow());
}

TEST_F(GameEventBoatSpawnerTest, TheBoatGoesWhenItsEventCompletesOrAnotherStarts) {
    // The first pass completes Regatta, the second replaces it with Carnival; the second also
    // shows that a boat can be placed again after a completion.
    for (const bool complete : {true, false}) {
        events->StartEvent("Regatta");
        const Engine::Ref<PlayerBoat> boat = spawner->Boat();
        ASSERT_TRUE(boat);
        if (complete) {
            events->CompleteEvent();
        } else {
            events->StartEvent("Carnival");
        }
        EXPECT_FALSE(spawner->Boat());
        EXPECT_FALSE(spawner->GetHintArrow());
        // The local reference outlasts the spawner's own and shows that the boat was switched off,
        // not merely forgotten.
        EXPECT_FALSE(boat->SceneObject()->ActiveSelf());
    }
}

}  // namespace
}  // namespace Game
