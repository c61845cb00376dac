/*
 * Checks the hint target against a small built scene: two character receivers, one building
 * receiver, a gate and a spawn point. Each case gives settings as JSON and a level name, and
 * expects the name of the object pointed at, or "none". The same scene serves all cases, so a case
 * differs from the next by its settings and level alone.
 */
#include "events_ui/game_event_hint_target.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/unlimited_stages_resource_receiver.h"
#include "missions/story/mission_services.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"
#include "production/multy_stage_resource_receiver.h"
#include "settings/game_event_settings.h"
#include "world/location.h"

namespace Game {
namespace GameEventHintTargetTest {

// The composition's answer: the level's gates of live events by event id.
class GateServices final : public MissionServices {
public:
    // Only "fair" has a gate, so a case with another id shows what happens when the lookup comes
    // back empty.
    Engine::Transform* EventIslandGateOf(const std::string& eventId) override {
        return eventId == "fair" && gate ? &gate->Transform() : nullptr;
    }

    Engine::Ref<Engine::SceneObject> gate;
};

class HintTargetTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // Builds every possible target up front, so a wrong choice shows up as another object's name
    // rather than as a missing one.
    HintTargetTest() {
        // The services member has its initializer in the class, so it already exists when this
        // body runs.
        MissionServices::SetCurrent(services);
        services->gate = Engine::SceneObject::Create("FairGate");
        const auto location = Engine::SceneObject::Create("Level")->AddComponent<Location>();
        spawn = Engine::SceneObject::Create("Spawn");
        location->SetPlayerCharacterSpawnPoint(spawn);
        // The character stands inactive: the hint finds it all the same.
        const auto character = Engine::SceneObject::Create("FairCharacter");
        character->SetActive(false);
        character->AddComponent<UnlimitedStagesResourceReceiver>()->SetProductId("fair_baker");
        // Same receiver type as the character but another product: the search has to compare ids,
        // not take whichever receiver it meets.
        Engine::SceneObject::Create("OtherStall")
            ->AddComponent<UnlimitedStagesResourceReceiver>()
            ->SetProductId("net_stall");
        Engine::SceneObject::Create("FairTent")
            ->AddComponent<MultyStageResourceReceiver>()
            ->SetProductId("fair_tent");
    }

    // Takes the fixture's services out of the global slot, so they don't stay current after the
    // test.
    ~HintTargetTest() override { MissionServices::SetCurrent(nullptr); }

    std::shared_ptr<GateServices> services = std::make_shared<GateServices>();
    Engine::Ref<Engine::SceneObject> spawn;
};

// The event's own receiver where the event plays, else the way to the event by the level,
// else nothing (the ship hint); an event whose hint is off points nowhere.
TEST_F(HintTargetTest, TheHintPointsAtTheEventsReceiverOrTheWayToTheEvent) {
    // The level is passed as the level name, and the target is an object's name or "none" for a
    // null result.
    struct Case {
        const char* name;
        const char* settings;
        const char* level;
        const char* target;
    };

    // The "hint off" case runs on "Level" with id "fair", where a gate exists, so "none" can come
    // only from the early return. In "the building" both product ids are set, and the hint type
    // alone decides for the tent. In "off the event's island" the tent is in the scene, yet the
    // island check rejects it and the gate wins. "No product" gives an empty id, which finds no
    // receiver and also ends at the gate. Underground, an event of that very island gets no spawn
    // point, since the player is already there.
    const Case cases[] = {
        {"hint off", R"({"_id": "fair", "_passSettings": {"_ingamePassProductId": "fair_tent"}})",
         "Level", "none"},
        {"the character, inactive",
         R"({"_id": "fair", "_progressBarClickBehavior": "FocusEventCharacter",
             "_passSettings": {"_ingameCharacterProductId": "fair_baker"}})",
         "Level", "FairCharacter"},
        {"the building",
         R"({"_id": "fair", "_progressBarClickBehavior": "FocusEventBuilding",
             "_passSettings": {"_ingamePassProductId": "fair_tent",
                               "_ingameCharacterProductId": "fair_baker"}})",
         "Level", "FairTent"},
        {"the building on the event's island",
         R"({"_id": "fair", "_islandId": "FairIsland", "_progressBarClickBehavior": "FocusEventBuilding",
             "_passSettings": {"_ingamePassProductId": "fair_tent"}})",
         "FairIsland", "FairTent"},
        {"off the event's island: its gate home",
         R"({"_id": "fair", "_islandId": "FairIsland", "_progressBarClickBehavior": "FocusEventBuilding",
             "_passSettings": {"_ingamePassProductId": "fair_tent"}})",
         "Level", "FairGate"},
        {"no product: the gate home",
         R"({"_id": "fair", "_progressBarClickBehavior": "FocusEventCharacter",
             "_passSettings": {}})",
         "Level", "FairGate"},
        {"another event has no gate",
         R"({"_id": "cup", "_progressBarClickBehavior": "FocusEventCharacter"})", "Level", "none"},
        {"underground: the spawn point",
         R"({"_id": "fair", "_islandId": "FairIsland", "_progressBarClickBehavior": "FocusEventBuilding"})",
         "UndergroundLevel", "Spawn"},
        {"the event's island underground has no way to point",
         R"({"_id": "fair", "_islandId": "UndergroundLevel", "_progressBarClickBehavior": "FocusEventBuilding"})",
         "UndergroundLevel", "none"},
        {"elsewhere: the ship",
         R"({"_id": "fair", "_islandId": "FairIsland", "_progressBarClickBehavior": "FocusEventBuilding"})",
         "Hub", "none"},
    };
    // The trace adds the case's name to a failure, as all cases share one expectation.
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // Fresh settings for each case, so that fields missing from its JSON hold defaults and not
        // the previous case's values.
        GameEventSettings settings;
        Runtime::PopulateFromJsonText(one.settings, settings);
        Engine::Transform* target = GameEventHintTarget(settings, one.level);
        // Null becomes "none" here, so both outcomes compare as plain strings.
        EXPECT_EQ(target != nullptr ? target->SceneObject()->Name() : std::string("none"),
                  one.target);
    }
}

}  // namespace GameEventHintTargetTest
}  // namespace Game
