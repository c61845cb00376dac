/*
 * Checks the upgrade, sale, building and gem mine conditions by starting them in missions from a
 * type name and JSON fields, as mission data would. A test prepares the save or the island, starts
 * a mission through the shared fixture, then writes levels or raises events and reads the current
 * value, the performed state and the camera focus. The save belongs to the fixture, so the cases
 * of one table share it and what one case writes is still there for the next. The fixture also
 * remembers the mission started last, which is the one its destroy call ends.
 */
#include "missions/conditions/upgrade_mission_conditions.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/upgrade_control_handler.h"
#include "buildings/upgrade_screen_trigger.h"
#include "missions/guidance/hero_level_test_support.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "production/multy_stage_building_actions.h"
#include "production/multy_stage_resource_receiver.h"
#include "production/multy_stage_unlockable_by_resource.h"
#include "production/resource_converter.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/resource_level_container.h"
#include "save/save_test_support.h"
#include "save/time_container.h"

namespace Game::Testing {
namespace {

// Adds upgrade handlers, readable object names and direct access to level records to the common
// mission fixture.
class UpgradeMissionConditionsTest : public MissionsTest {
protected:
    // The current location setup services are set through a static call and would outlive the
    // test, so they are cleared after each one for the sake of the next.
    ~UpgradeMissionConditionsTest() override { LocationSetupServices::SetCurrent(nullptr); }

    // A handler of a global upgrade of `type` on its own object at `x` (the hero stands at the
    // origin), its anchor "<name>.anchor" above it.
    Engine::Ref<UpgradeControlHandler> AddHandler(const std::string& name, float x,
                                                  UpgradeType type, bool active = true) {
        auto object = Engine::SceneObject::Create(name);
        // The focus test needs an inactive object too, since the search for the nearest handler
        // skips those.
        object->SetActive(active);
        object->Transform().SetPosition({x, 0, 0});
        // The anchor has a name of its own so that a test can tell whether a search gave the
        // handler or its anchor.
        auto anchor = Engine::SceneObject::Create(name + ".anchor", object->Transform());
        auto handler = object->AddComponent<UpgradeControlHandler>();
        UpgradeControlHandler::Setup setup;
        setup.anchor = anchor;
        // No id is given to the setup, so the handler matches missions whose fields leave out
        // "_id".
        setup.upgradeType = type;
        setup.hasButton = false;
        handler->SetUp(std::move(setup));
        return handler;
    }

    // Comparing names instead of pointers makes a failed expectation say which object was picked;
    // a null focus reads "none".
    static std::string NameOf(const Engine::Transform* transform) {
        return transform != nullptr ? transform->SceneObject()->Name() : "none";
    }

    // Reads the same record the conditions subscribe to, so a test can see what a forced
    // completion wrote.
    UpgradeLevelContainer& Level(const std::string& id, UpgradeType type) {
        return SaveArea<PurchasesArea>(save)->GetUpgradeLevelContainer(id, type);
    }

    using Step = std::function<void(GameSaveData&)>;
};

// Every upgrade kind shows the level index + 1 from its start, follows the record, and marks the
// save's tutorial upgrade kind only while a global upgrade's mission runs.
TEST_F(UpgradeMissionConditionsTest, UpgradeKindsMirrorTheLevelIndexPlusOne) {
    // One row is one mission's life: `before` edits the save ahead of the start, `atStart` and the
    // tutorial kind are checked right after it, then `change` runs and `after` and `performed` are
    // checked.
    struct Case {
        const char* name;
        const char* type;
        const char* fields;
        Step before;
        int atStart;
        UpgradeType tutorialWhileRunning;
        Step change;
        int after;
        bool performed;
    };

    const Case cases[] = {
        {"a building's upgrade at level index 2 shows 3", "Game.DedicatedUpgradeMissionCondition",
         R"({"_targetValue": 5, "_id": "Mill", "_upgradeType": "PlayerPower"})",
         [](GameSaveData& s) {
             // Written before the mission starts, so the 3 expected at the start can come only
             // from the report made on subscribing.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("Mill", UpgradeType::PlayerPower)
                 .SetLevelIndex(2);
         },
         3, UpgradeType::None,
         [](GameSaveData& s) {
             // The first two writes share just the kind or just the id with the mission's pair.
             // The third is the pair itself: index 4 gives 5, which is the target.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("Saw", UpgradeType::PlayerPower)
                 .SetLevelIndex(6);
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("Mill", UpgradeType::PlayerHealth)
                 .SetLevelIndex(6);
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("Mill", UpgradeType::PlayerPower)
                 .SetLevelIndex(4);
         },
         5, true},
        {"a global upgrade is the tutorial's kind until performed",
         "Game.GetUpgradeMissionCondition", R"({"_targetValue": 2, "_upgradeType": "PlayerPower"})",
         [](GameSaveData&) {}, 0, UpgradeType::PlayerPower,  // locked: no level bought yet
         [](GameSaveData& s) {
             // The empty id names the global record. Index 1 gives 2, the target, so the mission
             // is performed and its tutorial mark must be gone before the mission is destroyed.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("", UpgradeType::PlayerPower)
                 .SetLevelIndex(1);
         },
         2, true},
        {"a factory upgrade below its target", "Game.DedicatedFactoryUpgradeMissionCondition",
         R"({"_targetValue": 4, "_id": "Kiln", "_upgradeType": "PlayerPower"})",
         [](GameSaveData&) {}, 1, UpgradeType::None,
         [](GameSaveData& s) {
             // A fresh record with an id stands at index 0 and shows 1. Index 1 then shows 2 of 4,
             // the one row that ends unperformed.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("Kiln", UpgradeType::PlayerPower)
                 .SetLevelIndex(1);
         },
         2, false},
        {"a worker upgrade", "Game.DedicatedWorkerUpgradeMissionCondition",
         R"({"_targetValue": 2, "_id": "House_1", "_upgradeType": "PlayerPower"})",
         [](GameSaveData&) {}, 1, UpgradeType::None,
         [](GameSaveData& s) {
             // Index 1 gives 2 and meets the target; the id keeps the tutorial kind at None
             // throughout.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("House_1", UpgradeType::PlayerPower)
                 .SetLevelIndex(1);
         },
         2, true},
        {"the trident while locked", "Game.CollectTridentMissionCondition",
         R"({"_targetValue": 7})",
         [](GameSaveData& s) {
             // Index -1 is written openly so that the mission starts from 0.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("", UpgradeType::TridentTool)
                 .SetLevelIndex(-1);
         },
         0, UpgradeType::TridentTool,
         [](GameSaveData& s) {
             // Index 0 gives 1 and performs the mission although its fields ask for 7, because the
             // condition sets its own target of 1.
             AreaOf<PurchasesArea>(s)
                 .GetUpgradeLevelContainer("", UpgradeType::TridentTool)
                 .SetLevelIndex(0);
         },
         1, true},
    };
    // Numbers the mission ids from Upgrade1 to Upgrade5. The rows also use different level
    // records, as the save is not renewed between them.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveArea<ExperienceArea>(save)->SetTutorialUpgradeType(
            UpgradeType::None);  // a new save holds the first kind
        c.before(*save);
        MissionCondition& condition =
            StartConditionMission("Upgrade" + std::to_string(++index), c.type, c.fields);
        // Nothing has changed since the start, so this value shows that the mission picks up the
        // level already saved.
        EXPECT_EQ(condition.CurrentValue(), c.atStart);
        EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialUpgradeType(), c.tutorialWhileRunning);
        c.change(*save);
        EXPECT_EQ(condition.CurrentValue(), c.after);
        EXPECT_EQ(condition.WasPerformed(), c.performed);
        // Being performed must clear the mark by itself, before the mission is destroyed below.
        if (c.performed) {
            EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialUpgradeType(), UpgradeType::None);
        }
        DestroyConditionMission();
        // Holds for performed and unperformed rows alike: no mission leaves a mark behind.
        EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialUpgradeType(), UpgradeType::None);
    }
}

// A building's upgrade ending (a quest's, say) leaves the running global upgrade's tutorial mark.
TEST_F(UpgradeMissionConditionsTest, OnlyTheMissionThatMarkedTheTutorialKindClearsIt) {
    StartConditionMission("Global", "Game.DedicatedUpgradeMissionCondition",
                          R"({"_targetValue": 5, "_upgradeType": "PlayerPower"})");
    // The fixture keeps only the last mission started, so this one is held here before the second
    // start replaces it.
    Engine::Ref<Mission> global = conditionMission;
    StartConditionMission("Building", "Game.DedicatedUpgradeMissionCondition",
                          R"({"_targetValue": 5, "_id": "Mill", "_upgradeType": "PlayerHealth"})");
    // Ends the building's mission. It has an id and never set the mark, so the global mission's
    // PlayerPower must remain.
    DestroyConditionMission();
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialUpgradeType(), UpgradeType::PlayerPower);
    // Handing the first mission back lets the same destroy call end it, and this time the mark
    // goes with it.
    conditionMission = global;
    DestroyConditionMission();
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialUpgradeType(), UpgradeType::None);
}

// Follows one mission from an empty card through a running timer to forced completion, which must
// write the level and remove the timer.
TEST_F(UpgradeMissionConditionsTest, ForcedCompletionWritesTheLevelAndTheCardShowsTheTimer) {
    MissionCondition& condition = StartConditionMission(
        "UpgradeMill", "Game.DedicatedUpgradeMissionCondition",
        R"({"_targetValue": 3, "_id": "Mill", "_upgradeType": "PlayerPower"})");
    const auto card = conditionMission->TaskCardData();
    // No upgrade is under way when the mission starts, so there is no timer to take over.
    EXPECT_EQ(card->TimeContainer, nullptr);

    // Another owner's upgrade leaves the card alone; this one's timer is shown as a copy.
    SaveArea<PurchasesArea>(save)->UpgradeStarted(UpgradeType::PlayerPower, "Saw",
                                                  TimeContainer(60, {}));
    EXPECT_EQ(card->TimeContainer, nullptr);
    // Kind and id both match now. The timer passed in is a temporary, so what the card holds
    // afterwards must be its own.
    SaveArea<PurchasesArea>(save)->UpgradeStarted(UpgradeType::PlayerPower, "Mill",
                                                  TimeContainer(60, {}));
    ASSERT_NE(card->TimeContainer, nullptr);

    // Skipping the time must lead to the upgrade screen of this mission's id and kind; the
    // expected call names the kind by its number.
    card->SkipTimeAction(nullptr);
    EXPECT_EQ(
        services->CallsStartingWith("OpenUpgradeScreen"),
        std::vector<std::string>{"OpenUpgradeScreen Mill "
                                 + std::to_string(static_cast<int>(UpgradeType::PlayerPower))});

    // Target 3 writes index 2. The value is not set directly: the record's change brings it to 3,
    // which performs the mission and clears the card's timer.
    condition.ForceComplete();
    EXPECT_EQ(Level("Mill", UpgradeType::PlayerPower).LevelIndex(), 2);
    EXPECT_TRUE(condition.WasPerformed());
    EXPECT_EQ(card->TimeContainer, nullptr);  // the upgrade is done
}

// Where the camera looks for an upgrade: the place of the kind's upgrade screen, a handler that
// offers it to its workers, the house, the default.
TEST_F(UpgradeMissionConditionsTest, GetUpgradeLooksForTheScreenTheWorkersAndTheHouse) {
    // The island begins without handlers or screens, and later steps add places that rank higher,
    // so each expectation shows one step of the search winning.
    auto set = AddIsland("Level", {});
    auto house = AddReceiver(*set, "House_Storage", "House_2");
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    MissionCondition& condition =
        StartConditionMission("GetPower", "Game.GetUpgradeMissionCondition",
                              R"({"_targetValue": 2, "_upgradeType": "PlayerPower"})");
    // No receiver is named exactly "House", so the exact search fails and the mask finds
    // "House_2".
    EXPECT_EQ(condition.GetCameraFocus(fallback), &house->Transform());  // by the "House" mask

    auto workers = Engine::SceneObject::Create("Workers", set->Transform())
                       ->AddComponent<UpgradeControlHandler>();
    UpgradeControlHandler::Setup setup;
    // The handler's own kind is deliberately another one, so it can be found only through the
    // kinds it offers its workers.
    setup.upgradeType = UpgradeType::PlayerHealth;
    setup.workerUpgradeTypes = {UpgradeType::PlayerPower};
    setup.hasButton = false;
    workers->SetUp(std::move(setup));
    // This trigger is given no upgrades. Screens are searched before workers, so the workers'
    // handler being picked shows that a screen not offering the kind is passed over.
    auto screen = Engine::SceneObject::Create("Screen", set->Transform())
                      ->AddComponent<UpgradeScreenTrigger>();
    set->SetUpgradeZones({workers}, {screen});
    EXPECT_EQ(condition.GetCameraFocus(fallback), &workers->Transform());

    auto exact = AddReceiver(*set, "Home", "House");
    // The zones are emptied so that the search reaches the houses again; both now exist, and the
    // exact "House" must beat "House_2".
    set->SetUpgradeZones({}, {});
    EXPECT_EQ(condition.GetCameraFocus(fallback), &exact->Transform());  // the exact name first

    MissionCondition& custom = StartConditionMission(
        "GetCustom", "Game.GetUpgradeMissionCondition",
        R"({"_targetValue": 2, "_upgradeType": "PlayerPower", "_customHouseName": "Palace"})");
    // No receiver is called "Palace", and a custom name is not tried by mask, so the existing
    // houses are ignored. No handler is left either, which leaves the default.
    EXPECT_EQ(custom.GetCameraFocus(fallback), fallback);
}

// A dedicated upgrade points at the first handler of the pair; in the new factory mode an upgrade
// that factories offer points at the anchor of the nearest handler active in the scene; a worker
// upgrade without a handler of its pair points at its house's workers.
TEST_F(UpgradeMissionConditionsTest, TheNearestHandlerOfTheUpgradeIsTheFocus) {
    // The factory step needs both switches and the kind in the factory list; without one of them
    // the nearest handler would not be looked for.
    InstallSettings(R"({"_upgradeSettings": {"_newFactoryUpgradeMode": true,
        "_factoryAsTargetForUpgradeMission": true, "_upgradeFactoryTypes": ["PlayerPower"]}})");
    // The nearest handler is measured from the player, so this test needs a hero in the level.
    auto heroServices = std::make_shared<HeroServices>();
    StartHeroLevel(heroServices, "Level");
    StepFrames(3);
    auto set = AddIsland("Level", {});
    // "Far" comes first in the list but stands 30 away, while "Near" is 10 away on the negative
    // side. "Other" at 1 has the wrong kind and "Hidden" at 2 is inactive, so ignoring either test
    // would change the winner.
    set->SetUpgradeZones({AddHandler("Far", 30, UpgradeType::PlayerPower),
                          AddHandler("Other", 1, UpgradeType::PlayerHealth),
                          AddHandler("Near", -10, UpgradeType::PlayerPower),
                          AddHandler("Hidden", 2, UpgradeType::PlayerPower, false)},
                         {});
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();

    struct Case {
        const char* type;
        const char* upgradeType;
        const char* focus;
    };

    // The same kind gives "Far" by list order for a dedicated upgrade and "Near.anchor" by
    // distance for the other. TridentTool has no handler, which shows what each type falls back
    // to; the last row shows that a handler still beats the workers' house.
    const Case cases[] = {
        {"Game.DedicatedUpgradeMissionCondition", "PlayerPower", "Far"},
        {"Game.GetUpgradeMissionCondition", "PlayerPower", "Near.anchor"},
        {"Game.DedicatedUpgradeMissionCondition", "PlayerHealth", "Other"},
        {"Game.DedicatedUpgradeMissionCondition", "TridentTool", "Default"},
        {"Game.DedicatedWorkerUpgradeMissionCondition", "TridentTool", "WorkersHouse"},
        {"Game.DedicatedWorkerUpgradeMissionCondition", "PlayerPower", "Far"},
    };
    // Stays set for all the rows, though just the worker upgrade asks for it; the dedicated
    // TridentTool row must still give the default.
    services->workersHandler = &Engine::SceneObject::Create("WorkersHouse")->Transform();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.upgradeType);
        // The fields carry no "_id", so the empty id matches the handlers made above.
        MissionCondition& condition = StartConditionMission(
            "Focus" + std::to_string(++index), c.type,
            std::string(R"({"_targetValue": 4, "_upgradeType": ")") + c.upgradeType + "\"}");
        EXPECT_EQ(NameOf(condition.GetCameraFocus(fallback)), c.focus);
    }
}

TEST_F(UpgradeMissionConditionsTest, SalesAtTheLinksExchangePointCountTheirUnits) {
    // Two links are made, but an exchange point is added only to the first, which leaves "Nowhere"
    // for the mission that must stay idle.
    AddIsland("Level", {"SellWood", "Nowhere"});
    auto converter = objects["SellWood.interactable"]->AddComponent<ResourceConverter>();
    MissionCondition& condition =
        StartConditionMission("SellWood", "Game.SellResourceMissionCondition",
                              R"({"_targetValue": 5, "_resourceType": "Wood"})");
    // Wood 3 counts, and the 9 units of stone would pass the target of 5 if the resource were not
    // compared.
    converter->ResourceSold(ResourceType::Wood, 3);
    converter->ResourceSold(ResourceType::Stone, 9);
    EXPECT_EQ(condition.CurrentValue(), 3);
    // 3 + 2 reaches 5 exactly, which is enough to be performed.
    converter->ResourceSold(ResourceType::Wood, 2);
    EXPECT_TRUE(condition.WasPerformed());

    // Without an exchange point on its link it stays where it is.
    MissionCondition& idle = StartConditionMission(
        "Nowhere", "Game.SellResourceMissionCondition",
        R"({"_targetValue": 5, "_resourceType": "Wood"})", R"({"_useCachedState": false})");
    // The exchange point still reports sales, but it is not on this mission's link, so the value
    // stays 0.
    converter->ResourceSold(ResourceType::Wood, 4);
    EXPECT_EQ(idle.CurrentValue(), 0);
}

// Covers the three sources of a stage: purchases already saved, events of the building's own
// receiver, and events of another building, which must not count.
TEST_F(UpgradeMissionConditionsTest, ABigBuildingTakesTheStageItsReceiverReports) {
    AddIsland("Level", {"Monument"});
    auto receiver = objects["Monument.interactable"]->AddComponent<MultyStageResourceReceiver>();
    receiver->SetProductId("BigMonument");
    auto building =
        Engine::SceneObject::Create("Building")->AddComponent<MultyStageUnlockableByResource>();
    // Only this building gets the receiver; `other` stays without it, so its events cannot match
    // the mission's.
    building->SetReceiver(receiver);
    auto other =
        Engine::SceneObject::Create("Other")->AddComponent<MultyStageUnlockableByResource>();
    // Bought before the mission starts, so it is read as the first value and not heard as an
    // event.
    SaveArea<PurchasesArea>(save)->PurchaseMultyStageProduct("Level_BigMonument");

    // The ids of receiver and purchase are the same for both missions below; only the mission id
    // varies, and with it the link.
    const auto start = [this](const std::string& id) -> MissionCondition& {
        return StartConditionMission(id, "Game.UpgradeBigBuildingMissionCondition",
                                     R"({"_targetValue": 3, "_receiverId": "BigMonument",
                                         "_purchaseId": "Level_BigMonument"})",
                                     R"({"_useCachedState": false})");
    };
    MissionCondition& condition = start("Monument");
    EXPECT_EQ(condition.CurrentValue(), 1);  // the purchases so far
    EXPECT_EQ(condition.GetCameraFocus(nullptr), &receiver->CameraTarget());
    // Stage 3 is the target, so accepting another building's event would complete the mission
    // here.
    MultyStageUpgradeEventAction::OnMultistageBuildingUpgrade()(*other, 3);
    EXPECT_EQ(condition.CurrentValue(), 1);
    // The value becomes the reported stage, 2, and not 1 + 2, which would already reach the
    // target.
    MultyStageUpgradeEventAction::OnMultistageBuildingUpgrade()(*building, 2);
    EXPECT_EQ(condition.CurrentValue(), 2);
    MultyStageUpgradeEventAction::OnMultistageBuildingUpgrade()(*building, 3);
    EXPECT_TRUE(condition.WasPerformed());

    // Purchases at the target complete it at once, with nothing watched.
    SaveArea<PurchasesArea>(save)->PurchaseMultyStageProduct("Level_BigMonument");
    // Three purchases are saved now, equal to the target of 3.
    SaveArea<PurchasesArea>(save)->PurchaseMultyStageProduct("Level_BigMonument");
    MissionCondition& done = start("Monument2");
    EXPECT_TRUE(done.WasPerformed());
    // The default passed in is null, so a null focus shows that no receiver was taken.
    EXPECT_EQ(done.GetCameraFocus(nullptr), nullptr);
}

// Gem mines whose tracks the settings offer: the ruby mine's production has 3 levels, the
// emerald's speed 2, every other track one: 3 upgrades in all.
TEST_F(UpgradeMissionConditionsTest, ADiamondMinesMissionNeedsAFurtherUpgrade) {
    // Sapphire and Crystal have no entry and the emerald lists just its speed, so missing mines
    // and missing tracks must add nothing: 2 for ruby production plus 1 for emerald speed.
    const std::string settings = R"({"_resourceFactoryAndMineSettings": {
        "_specialMineSettingsPresets": [{"_maxVersion": 1, "_settings": [
            {"_resourceType": "Ruby", "_productionLevels": [{"_value": 1}, {"_value": 2},
             {"_value": 3}], "_speedLevels": [{"_value": 1}], "_capacityLevels": [{"_value": 5}]},
            {"_resourceType": "Emerald", "_speedLevels": [{"_value": 9}, {"_value": 5}]}]}]}})";
    // Each track is picked by a plain function: a member pointer into the save's record parts
    // needs a this-adjustment that the undefined-behaviour checker's type check misreads.
    using Track = ResourceLevelContainer& (*)(GameSaveData&);
    const Track production = [](GameSaveData& save) -> ResourceLevelContainer& {
        return AreaOf<ProductionArea>(save).SpecialMineProduction();
    };
    const Track speed = [](GameSaveData& save) -> ResourceLevelContainer& {
        return AreaOf<ProductionArea>(save).SpecialMineSpeed();
    };
    const Track capacity = [](GameSaveData& save) -> ResourceLevelContainer& {
        return AreaOf<ProductionArea>(save).SpecialMineCapacity();
    };
    // Builds a step that sets one gem's level on one track. It captures by value because the step
    // runs after this call has returned.
    const auto level = [](Track track, ResourceType type, int index) {
        return [=](GameSaveData& save) {
            track(save).SetLevelIndex(type, index);
        };
    };
    const auto nothing = [](GameSaveData&) {
    };
    const char* type = "Game.DiamondMinesLevelMissionCondition";
    // The last four columns are the save's preparation, the value at the start, the change and the
    // value after it. In the second row the baseline is 1 and writing ruby production 1 again
    // keeps the sum at 1, so nothing counts; in the third row sapphire capacity raises it to 2.
    const SaveCase cases[] = {
        {"an upgrade of a fresh mine", type, "{}", "{}", nothing, 0,
         level(speed, ResourceType::Emerald, 1), 1},
        {"upgraded before: only a further upgrade counts", type, "{}", "{}",
         level(production, ResourceType::Ruby, 1), 0, level(production, ResourceType::Ruby, 1), 0},
        {"upgraded before, then further", type, "{}", "{}",
         level(production, ResourceType::Ruby, 1), 0, level(capacity, ResourceType::Sapphire, 1),
         1},
        {"every track at its last level: done at once", type, "{}", "{}",
         [](GameSaveData& save) {
             // Ruby production at index 2 and emerald speed at index 1 sum to 3, equal to the 3
             // upgrades offered, so the value is 1 without any change.
             AreaOf<ProductionArea>(save).SpecialMineProduction().SetLevelIndex(ResourceType::Ruby,
                                                                                2);
             AreaOf<ProductionArea>(save).SpecialMineSpeed().SetLevelIndex(ResourceType::Emerald,
                                                                           1);
         },
         1, nothing, 1},
    };
    RunSaveCases(cases, settings, "Mines");
}

TEST_F(UpgradeMissionConditionsTest, ADiamondMinesMissionLooksAtTheLibrary) {
    // Started before an island exists, which is the case where even the default passed in is not
    // returned.
    MissionCondition& homeless =
        StartConditionMission("MinesAway", "Game.DiamondMinesLevelMissionCondition", "{}");
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    EXPECT_EQ(homeless.GetCameraFocus(fallback), nullptr);  // no island
    DestroyConditionMission();
    auto island = AddIsland("Level", {"Mines"});
    MissionCondition& condition =
        StartConditionMission("Mines", "Game.DiamondMinesLevelMissionCondition", "{}");
    // There is an island now but no library on it, so the default is used.
    EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
    // The library is added after the mission has started and is still found, as the search runs
    // anew on each request. It goes by the name "SettlementLibrary", not "Library_1".
    auto library = AddReceiver(*island, "Library_1", "SettlementLibrary");
    EXPECT_EQ(condition.GetCameraFocus(fallback), &library->Transform());
    DestroyConditionMission();
}

}  // namespace
}  // namespace Game::Testing
