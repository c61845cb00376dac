/*
 * Checks the buildings' answers against small scenes built in each test, from upgrade places and
 * missions to the camera, the session's queue, counters and the store. A test sets up the objects
 * or shared instances that an answer looks up, calls the service through the fixture's `answer`,
 * and compares names, texts or callback counts. Since the service finds its partners at call time,
 * the same `answer` gives different results as a test adds managers, levels or queued actions.
 * Order within a test therefore matters, and some expectations deliberately come before the setup
 * that would change them.
 */
#include "bootstrap/island_buildings_services.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/shipped_game.h"
#include "buildings/upgrade_control_handler.h"
#include "buildings/upgrade_screen_trigger.h"
#include "game/play/game_session.h"
#include "game/play/session_screen_services.h"
#include "hero_screens/change_counters.h"
#include "missions/guidance/hero_level_test_support.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_level_container.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

// Adds to the missions fixture the builders for upgrade places and zones, plus helpers that turn
// answers into short strings, so that a failed comparison is readable.
class IslandBuildingsServicesTest : public MissionsTest {
protected:
    // The current location services are shared by the whole process, so they are cleared here to
    // keep one test's setup out of the next.
    ~IslandBuildingsServicesTest() override { LocationSetupServices::SetCurrent(nullptr); }

    // An upgrade place of (type, owner) at `x` (the hero stands at the origin).
    static Engine::Ref<UpgradeControlHandler>
    AddHandler(const std::string& name, float x, UpgradeType type, const std::string& owner = "") {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition({x, 0, 0});
        UpgradeControlHandler::Setup setup;
        setup.anchor = Engine::SceneObject::Create(name + ".anchor", object->Transform());
        // An empty owner leaves `dedicatedId` unset. Such a place answers requests without an
        // owner, while one with an id answers only for that owner.
        if (!owner.empty()) {
            setup.dedicatedId = object->AddComponent<EntityId>();
            setup.dedicatedId->SetId(owner);
        }
        setup.upgradeType = type;
        setup.hasButton = false;
        auto handler = object->AddComponent<UpgradeControlHandler>();
        handler->SetUp(std::move(setup));
        return handler;
    }

    static Engine::Ref<UpgradeScreenTrigger> AddScreenZone(const std::string& name, float x,
                                                           UpgradeScreenTriggerType type) {
        auto object = Engine::SceneObject::Create(name);
        // The object is switched off before the trigger is added, so the trigger is never active
        // while it still lacks its type. The zones stay inactive, and the lookup has to find them
        // all the same.
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto trigger = object->AddComponent<UpgradeScreenTrigger>();
        trigger->SetType(type);
        return trigger;
    }

    static std::string NameOf(const Engine::Transform* transform) {
        // Null becomes "none", which lets a missing target stand in the same table as the found
        // ones.
        return transform != nullptr ? transform->SceneObject()->Name() : "none";
    }

    // "<kind> <upgrade> <owner>", with " performed" once the condition is.
    std::string Condition() {
        const MissionUpgradeCondition condition = answer.CurrentMissionUpgradeCondition();
        using Kind = MissionUpgradeCondition::Kind;
        // The first two kinds return early because they have no upgrade to print. Both upgrade
        // kinds share the format below, for example "worker TridentTool House".
        switch (condition.kind) {
        case Kind::NoMission:
            return "no mission";
        case Kind::Other:
            return "other";
        case Kind::DedicatedUpgrade:
        case Kind::DedicatedWorkerUpgrade:
            break;
        }
        return std::string(condition.kind == Kind::DedicatedUpgrade ? "upgrade " : "worker ")
               + Runtime::EnumName(condition.upgradeType) + " " + condition.id
               + (condition.performed ? " performed" : "");
    }

    IslandBuildingsServices answer;
};

// A requirement row's camera goes to the nearest place that sells that upgrade of that owner; the
// town hall's and the blacksmith's upgrades are bought at their screens' zones.
TEST_F(IslandBuildingsServicesTest, AnUpgradeIsFocusedWhereItIsBought) {
    // This list is what makes TridentTool a blacksmith's upgrade, and so sends it to the forge
    // zone in the last case.
    InstallSettings(R"({"_upgradeSettings": {"_blacksmithUpgradeTypes": ["TridentTool"]}})");
    StartHeroLevel(std::make_shared<HeroServices>(), "Level");
    StepFrames(3);
    // No island set exists yet, so there are no places to choose from and the answer must be null.
    EXPECT_EQ(answer.NearestUpgradeControlHandler(UpgradeType::PlayerPower, ""), nullptr);
    auto set = AddIsland("Level", {});
    // Near at -10 lies 10 from the hero and beats Far at 30, so the sign of the position must not
    // matter. Mill at 2 and Trident at 1 are closer still, but one belongs to an owner and the
    // other sells a different upgrade. The halls repeat the test with distances 40 and 20.
    set->SetUpgradeZones({AddHandler("Far", 30, UpgradeType::PlayerPower),
                          AddHandler("Near", -10, UpgradeType::PlayerPower),
                          AddHandler("Mill", 2, UpgradeType::PlayerPower, "Mill"),
                          AddHandler("Trident", 1, UpgradeType::TridentTool)},
                         {AddScreenZone("FarHall", 40, UpgradeScreenTriggerType::TownHall),
                          AddScreenZone("Hall", -20, UpgradeScreenTriggerType::TownHall),
                          AddScreenZone("Forge", 25, UpgradeScreenTriggerType::Blacksmith)});

    struct Case {
        UpgradeType type;
        const char* owner;
        const char* focus;
    };

    // Sawmill has no place and must not fall back to the unowned ones; PlayerHealth is sold
    // nowhere. TridentTool expects Forge at 25 although a handler for it stands at 1, which shows
    // that the screen's zone takes precedence over an upgrade place.
    const Case cases[] = {
        {UpgradeType::PlayerPower, "", "Near"},        {UpgradeType::PlayerPower, "Mill", "Mill"},
        {UpgradeType::PlayerPower, "Sawmill", "none"}, {UpgradeType::PlayerHealth, "", "none"},
        {UpgradeType::TownHall, "", "Hall"},           {UpgradeType::TridentTool, "", "Forge"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all cases share one expectation.
        SCOPED_TRACE(Runtime::EnumName(c.type) + " of '" + c.owner + "'");
        EXPECT_EQ(NameOf(answer.NearestUpgradeControlHandler(c.type, c.owner)), c.focus);
    }
}

// The upgrade rows follow the story: no mission, a mission of another kind, a building's upgrade
// until it is performed, and a worker's upgrade.
TEST_F(IslandBuildingsServicesTest, TheRowsReadTheCurrentMissionsUpgrade) {
    // The three missions run in this order, one for each kind of condition that the rows tell
    // apart.
    InstallMissionSettings(R"("_missions": [{"_levelName": "Level",
                               "_missions": ["Talk", "Mill", "Workers"]}])");
    RegisterTemplate("Level", "Talk", 1);
    RegisterConditionTemplate(
        "Level", "Mill", "Game.DedicatedUpgradeMissionCondition",
        R"({"_targetValue": 2, "_id": "Mill", "_upgradeType": "PlayerPower"})");
    RegisterConditionTemplate(
        "Level", "Workers", "Game.DedicatedWorkerUpgradeMissionCondition",
        R"({"_targetValue": 3, "_id": "House", "_upgradeType": "TridentTool"})");
    AddIsland("Level", {"Talk", "Mill", "Workers"});
    // The missions are registered, but there is no manager yet, so this covers the branch for a
    // missing manager.
    EXPECT_EQ(Condition(), "no mission");
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);
    EXPECT_EQ(Condition(), "other");

    // One step completes Talk, and claiming its reward makes Mill the current mission.
    LiveCondition(*manager).Raise(1);
    ClaimReward();
    EXPECT_EQ(Condition(), "upgrade PlayerPower Mill");
    // Level index 1 meets the condition's target value of 2. Only the save changes here: the
    // mission stays current until its reward is claimed, and the next answer must already say
    // "performed".
    SaveArea<PurchasesArea>(save)
        ->GetUpgradeLevelContainer("Mill", UpgradeType::PlayerPower)
        .SetLevelIndex(1);
    EXPECT_EQ(Condition(), "upgrade PlayerPower Mill performed");

    ClaimReward();
    // The worker's condition also counts as a dedicated upgrade, so this fails if the answer stops
    // at the first cast.
    EXPECT_EQ(Condition(), "worker TridentTool House");
}

// An unlockable shows and hides the production receivers of its locked products that the
// island's set lists, whatever stands for a receiver of another kind.
TEST_F(IslandBuildingsServicesTest, TheReceiversOfAProductAreTheIslandsProductionReceivers) {
    auto set = AddIsland("Level", {});
    std::vector<Engine::Ref<IslandReceiver>> listed;
    // Creates an inactive production receiver for a product and lists the island receiver that
    // stands for it. The list is handed to the set only after all four are made.
    auto receiver = [&listed](const std::string& name, const std::string& product) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto made = object->AddComponent<LimitedResourceReceiver>();
        made->SetProductId(product);
        listed.push_back(Engine::Ref<IslandReceiver>::From(&IslandResourceReceiver::For(*made)));
        return name;
    };
    receiver("Farm", "Level_Farm");
    receiver("Mill", "Level_Mill");
    receiver("Farm2", "Level_Farm");
    receiver("Well", "Level_Well");
    set->SetReceivers(listed);
    // FakeMill sells Level_Mill too but has no production receiver behind it, so it must not
    // appear in the answer.
    AddReceiver(*set, "FakeMill", "Level_Mill");

    std::vector<std::string> names;
    for (const auto& found : answer.IslandReceiversSelling({"Level_Farm", "Level_Mill"})) {
        names.push_back(found->SceneObject()->Name());
    }
    // Farm2 was listed after Mill but comes before it, because the answer goes product by product:
    // Level_Farm gives Farm and Farm2, then Level_Mill gives Mill. Well sells a product nobody
    // asked for.
    EXPECT_THAT(names, ElementsAre("Farm", "Farm2", "Mill"));
}

// A focus holds the game camera for its time and tells its caller once the camera is back.
TEST_F(IslandBuildingsServicesTest, AFocusEndsWhenTheCameraIsBack) {
    auto camera = NewGameplayCamera();
    auto followed = NewCameraTarget({0, 0, 0});
    camera->SetTarget(followed.Get());
    auto monument = Engine::SceneObject::Create("Monument");
    monument->Transform().SetPosition({20, 0, 0});
    int finished = 0;
    answer.QueueCameraFocus(monument->Transform(), 1, [&finished] { ++finished; });
    // The focus takes the camera within the call itself, while the callback is still waiting.
    EXPECT_TRUE(camera->FocusActionActive());
    EXPECT_EQ(finished, 0);
    // At 0.05 seconds a frame, 400 frames allow 20 seconds for a focus time of 1. The bound turns
    // a focus that never ends into a failure below instead of an endless loop.
    for (int frame = 0; frame < 400 && camera->FocusActionActive(); ++frame) {
        StepFrame(0.05f);
    }
    EXPECT_FALSE(camera->FocusActionActive());
    EXPECT_EQ(finished, 1);
}

// While a focus waits in the island's queue, a second one is not queued and its caller goes on at
// once.
TEST_F(IslandBuildingsServicesTest, AFocusTheQueueWouldDropFinishesAtOnce) {
    RegisterShippedComponentTypes();
    const Engine::Ref<GameSession> session = GameSession::Create();
    // The queue has to start empty, or the first focus would be dropped as well and the test would
    // prove nothing.
    ASSERT_FALSE(session->HasGameSessionActions());
    auto monument = Engine::SceneObject::Create("Monument");
    std::vector<std::string> finished;
    answer.QueueCameraFocus(monument->Transform(), 1,
                            [&finished] { finished.emplace_back("first"); });
    // No frame is stepped between the two calls, so the first focus is still waiting when the
    // second arrives.
    answer.QueueCameraFocus(monument->Transform(), 1,
                            [&finished] { finished.emplace_back("second"); });
    EXPECT_TRUE(session->HasGameSessionActions());
    // "first" is absent because its callback belongs to the queued action, which has not run.
    // "second" was reported inside its own call.
    EXPECT_THAT(finished, ElementsAre("second"));
}

// An upgrade's flying level ("+3 Lv") is a change counter that shows the text as it is, 50 units
// above the given point.
TEST_F(IslandBuildingsServicesTest, AFlyingCounterShowsItsTextAsItIs) {
    RegisterShippedComponentTypes();
    Engine::Tweens::Install();
    auto templates = Engine::SceneObject::Create("Templates");
    // The inactive parent keeps the template out of the count below, where only counters active in
    // the hierarchy are collected.
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("Counter", templates->Transform());
    auto counter = object->AddComponent<ChangeFlyingCounter>();
    counter->SetParts({.text = object->AddComponent<Engine::UI::UIText>(),
                       .canvas = object->AddComponent<Engine::UI::CanvasGroup>(),
                       .outline = {}});
    auto factory =
        Engine::SceneObject::Create("Counters")->AddComponent<ChangeFlyingCounterFactory>();
    factory->SetTemplate(counter);

    answer.ShowFlyingCounter("+3 Lv", Engine::Vector3{1, 2, 3});
    std::vector<std::string> shown;
    for (const auto& each : Engine::FindObjectsByType<ChangeFlyingCounter>()) {
        if (each->SceneObject()->ActiveInHierarchy()) {
            shown.push_back(each->Text()->Text() + " at "
                            + std::to_string(static_cast<int>(each->Transform().Position().y)));
        }
    }
    // The point's y of 2 plus 50 gives 52. No frame has passed, so no movement of the counter is
    // mixed into the number.
    EXPECT_THAT(shown, ElementsAre("+3 Lv at 52"));
}

// The skip-time screen's item the player holds none of sends the player to the store's special
// section's skip-time items, with the screen's placement as the source.
TEST_F(IslandBuildingsServicesTest, TheSkipTimeStoreIsTheStoresSpecialSection) {
    // Stands in for the session's screens and writes each store request down as one line of text,
    // so section, container, source and initiator are checked together.
    struct StoreOpenings : SessionScreenServices {
        void ShowStoreScreenToBuy(StoreSectionType section, const std::string& containerId,
                                  const std::string& source, ActionInitiator initiator,
                                  std::function<void(bool)> closed) override {
            opened.push_back(std::string(Runtime::EnumName(section)) + " '" + containerId + "' "
                             + source
                             + (initiator == ActionInitiator::User ? " by the player" : ""));
            // Reports the store as closed at once. An empty callback would throw here, so the
            // service has to pass a callable one.
            closed(true);
        }

        std::vector<std::string> opened;
    };

    const auto openings = std::make_shared<StoreOpenings>();
    SessionScreenServices::SetCurrent(openings);
    answer.ShowSkipTimeStore("home_shop_skip_timer");
    SessionScreenServices::SetCurrent(nullptr);
    EXPECT_THAT(openings->opened,
                ElementsAre("Special 'skip_time' home_shop_skip_timer by the player"));
}

}  // namespace
}  // namespace Game::Testing
