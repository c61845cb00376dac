/*
 * Runs a collector in a small scene and checks its effects: amounts in the save, what pickups and
 * emitters recorded, the state of tools and animator. Pickups reach it through its zone or by
 * force; emitters are handed over with BeginCollect, whose first blow lands inside the call when
 * the collector is ready. A frame lasts a quarter second unless StepFrame is given a length, and
 * an emitter logs a blow as its name, @ and the time in hundredths of a second. Where cases would
 * share storage or a clock, each begins with Restart.
 */
#include "production/resource_collector.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "player/character_animator.h"
#include "player/character_tool.h"
#include "production/collect_resource_indicator.h"
#include "production/production_test_support.h"
#include "production/resource_collector_trigger.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

using Testing::ProductionTest;
using Testing::TestEmitter;
using Testing::TestPickup;

class ResourceCollectorTest : public ProductionTest {
protected:
    struct Tools {
        Engine::Ref<CharacterToolController> controller;
        Engine::Ref<CharacterTool> axe;
        Engine::Ref<CharacterTool> shovel;
    };

    // A tool controller on a child of the collector with an axe that overheats and a shovel,
    // each swinging 0.5 s; the new controller holds the axe.
    static Tools AddTools(ResourceCollector& collector) {
        auto object = Engine::SceneObject::Create("Tools", collector.Transform());
        // Inactive while it is put together, so that the controller comes to life at the SetActive
        // below with its parts already listed.
        object->SetActive(false);
        Tools tools;
        tools.controller = object->AddComponent<CharacterToolController>();
        auto add = [&](const char* name, CharacterAction action) {
            auto tool = Engine::SceneObject::Create(name, object->Transform())
                            ->AddComponent<CharacterTool>();
            tool->SetActions(action);
            tool->SetCharacterActionTime(0.5f);
            return tool;
        };
        tools.axe = add("Axe", CharacterAction::UseAxe);
        tools.axe->SetOverheat(true);
        tools.shovel = add("Shovel", CharacterAction::UseShovel);
        tools.controller->SetParts({tools.axe, tools.shovel});
        object->SetActive(true);
        collector.SetToolController(tools.controller);
        return tools;
    }
};

TEST_F(ResourceCollectorTest, CreditsPickupsThatEnterItsZone) {
    enum class Level {
        Island,
        Arena,
        Intro
    };

    // The amount stored is checked apart from whether the pickup was taken, because the two can
    // differ: the paid one and the hero's in an intro scene are collected while the bag stays at
    // 5.
    struct Case {
        const char* name;
        const char* collectorId;
        ResourceBehaviourType behaviour;
        // Purchases pass the limit for the hero alone: IAPStore_pack brings Player to 5 + 2 = 7
        // but leaves Worker at 5.
        const char* placement;
        Level level;
        int expectedStored;
        bool expectedCollected;
        int expectedCounters;
        // Refusals the pickup was told of; of the three refused cases only the hero's full bag
        // gives one.
        int expectedCantCollect;
    };

    // A bag of limit 5 holding 5 wood; the pickup is worth 2.
    const std::vector<Case> cases{
        {"the hero's store purchase at a full bag", "Player", ResourceBehaviourType::Default,
         "IAPStore_pack", Level::Island, 7, true, 1, 0},
        {"a remote offer for the hero in the boat", "BoatPlayer", ResourceBehaviourType::Default,
         "remote IAPRemoteOffer", Level::Island, 7, true, 1, 0},
        {"a store purchase refused by a worker's full bag", "Worker",
         ResourceBehaviourType::Default, "IAPStore_pack", Level::Island, 5, false, 0, 0},
        {"not to be wasted", "Worker", ResourceBehaviourType::DontWaste, "drop", Level::Island, 7,
         true, 1, 0},
        {"ignoring the room", "Worker", ResourceBehaviourType::IgnoreAvailablePlace, "drop",
         Level::Island, 7, true, 1, 0},
        {"the hero's full bag", "Player", ResourceBehaviourType::Default, "drop", Level::Island, 5,
         false, 0, 1},
        {"paid already", "Player",
         ResourceBehaviourType::AlreadyCredited | ResourceBehaviourType::DontWaste, "drop",
         Level::Island, 5, true, 1, 0},
        {"in an arena", "Player", ResourceBehaviourType::DontWaste, "drop", Level::Arena, 7, true,
         0, 0},
        {"the hero in an intro scene", "Player", ResourceBehaviourType::DontWaste, "drop",
         Level::Intro, 5, true, 0, 0},
        {"a worker in an intro scene", "Worker", ResourceBehaviourType::DontWaste, "drop",
         Level::Intro, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        NewLevel([&](Location& level) {
            level.SetIsArena(c.level == Level::Arena);
            level.SetIntroScene(c.level == Level::Intro);
        });
        auto counters = AddCounterFactory();
        auto collector = NewCollector(c.collectorId, "Bag");
        collector->GetResourceStorage()->SetResourceLimit(5);
        (void)collector->GetResourceStorage()->AddResource(ResourceType::Wood, 5);
        auto pickup = NewPickup({0.5f, 0, 0});
        pickup->baseAmount = 2;
        pickup->behaviour = c.behaviour;
        pickup->placement = c.placement;

        // Enough for the zone to hand the pickup over and for its routine to end, which the
        // initiated log below confirms with true, then false.
        StepFrames(2);

        EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Bag", ResourceType::Wood),
                  c.expectedStored);
        EXPECT_EQ(pickup->collected, c.expectedCollected);
        ASSERT_EQ(counters->ActiveProducts().size(), static_cast<size_t>(c.expectedCounters));
        EXPECT_EQ(pickup->cantCollect, c.expectedCantCollect);
        // Queued on entry and taken off the queue once done.
        EXPECT_EQ(pickup->initiated, (std::vector<bool>{true, false}));
        if (c.expectedCounters == 1) {
            EXPECT_EQ(counters->ActiveProducts()[0]->Value(), 2);
        }
    }
}

TEST_F(ResourceCollectorTest, AGoldenPickupIsWorthFiveTimesItsBase) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto pickup = NewPickup({0.5f, 0, 0});
    pickup->baseAmount = 2;
    pickup->behaviour = ResourceBehaviourType::Golden;
    StepFrames(2);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Wood),
              10);
}

TEST_F(ResourceCollectorTest, AWaitingPickupIsTakenOnceReadyAndForgottenWhenItLeaves) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto early = NewPickup({0.5f, 0, 0});
    early->ready = false;
    auto leaving = NewPickup({-0.5f, 0, 0});
    leaving->ready = false;
    StepFrames(2);
    EXPECT_FALSE(early->collected);

    // Out of the zone, the pickup is taken off the queue, so that turning ready later credits
    // nothing. Only the early one is counted, at the default worth of 1.
    leaving->Transform().SetPosition({5, 0, 0});
    StepFrame();
    EXPECT_EQ(leaving->initiated, (std::vector<bool>{true, false}));
    early->ready = true;
    leaving->ready = true;
    StepFrames(2);
    EXPECT_TRUE(early->collected);
    EXPECT_FALSE(leaving->collected);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Wood),
              1);
}

// Two filters act here: the collector's mask goes by resource type, a pickup's collectMask by
// collector id. The wood fails the first, the hero's stone the second.
TEST_F(ResourceCollectorTest, MasksLimitWhatIsTaken) {
    auto collector = NewCollector("Worker", "Bag");
    collector->SetResourceMask({ResourceType::Stone});
    auto wood = NewPickup({0.5f, 0, 0});
    auto stone = NewPickup({-0.5f, 0, 0});
    stone->type = ResourceType::Stone;
    auto forHero = NewPickup({0, 0, 0.5f});
    forHero->type = ResourceType::Stone;
    forHero->collectMask = "Player";
    StepFrames(2);
    EXPECT_FALSE(wood->collected);
    EXPECT_TRUE(stone->collected);
    EXPECT_FALSE(forHero->collected);
    EXPECT_FALSE(collector->CanReceiveOffer());

    auto tree = NewEmitter("Tree", {0, 0, 1});
    collector->SetPower(UpgradeType::Axe, 1);
    EXPECT_FALSE(collector->IsEmitterAvailable(*tree));
    tree->resourceType = ResourceType::Stone;
    EXPECT_TRUE(collector->IsEmitterAvailable(*tree));
}

// With the built-in 25 per level, power 3 counts as 1, so 1 x 25 x 1 x 1 = 25; worker power 2
// doubles it to 50 and power 0 gives 0. The boosts answer with the largest float even at power 0.
TEST_F(ResourceCollectorTest, DamageFollowsPowerLevelWorkerPowerAndBoosts) {
    struct Case {
        const char* name;
        int power;
        float workerPower;
        bool toolBoost;
        bool intro;
        float expectedDamage;
    };

    const std::vector<Case> cases{
        {"no tool", 0, 1, false, false, 0},
        {"any tool strikes as one", 3, 1, false, false, 25},
        {"a worker of power 2", 1, 2, false, false, 50},
        {"a tool boost", 0, 1, true, false, std::numeric_limits<float>::max()},
        {"an intro scene", 0, 1, false, true, std::numeric_limits<float>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        NewLevel([&](Location& level) { level.SetIntroScene(c.intro); });
        auto collector = NewCollector("Player", "PlayerStorage");
        auto boost = collector->SceneObject()->AddComponent<PlayerResourceCollectorBoost>();
        boost->SetUsedUpgrades({UpgradeType::Axe});
        collector->SetBoost(boost);
        if (c.toolBoost) {
            productionServices->toolBoosts.push_back(UpgradeType::Axe);
        }
        collector->SetPower(UpgradeType::Axe, c.power);
        collector->SetPowerMultiplier(c.workerPower);
        EXPECT_EQ(collector->GetDamage(UpgradeType::Axe), c.expectedDamage);
        // The power is also the yield per hit.
        EXPECT_EQ(collector->GetPower(UpgradeType::Axe), c.power);
        // Tools the boost does not list keep the plain rule.
        collector->SetPower(UpgradeType::Pickaxe, 1);
        // Level 2 gives 25 x 1 x 2 = 50, or 100 for worker power 2. This holds in the boosted and
        // intro cases too, as the boost turns down an unlisted tool before it looks at either.
        collector->SetPowerLevel(UpgradeType::Pickaxe, 2);
        EXPECT_EQ(collector->GetDamage(UpgradeType::Pickaxe), 50 * c.workerPower);
    }
}

TEST_F(ResourceCollectorTest, HitsTheOneActiveEmitterItFacesMost) {
    auto collector = NewCollector("Player", "PlayerStorage");
    // Aside is nearer, about 1.41 units against 2, but lies 45 degrees off the way the collector
    // faces, while Ahead lies straight on; direction has to win over distance.
    auto aside = NewEmitter("Aside", {1, 0, 1});
    auto ahead = NewEmitter("Ahead", {0, 0, 2});
    ahead->hits = aside->hits;
    aside->oneActive = true;
    ahead->oneActive = true;
    // Both are listed before the first blow.
    collector->SetReadyToCollect(false);
    collector->BeginCollect(*aside);
    collector->BeginCollect(*ahead);
    collector->SetReadyToCollect(true);
    StepFrames(4);
    ASSERT_FALSE(aside->hits->empty());
    for (const std::string& hit : *aside->hits) {
        EXPECT_EQ(hit.substr(0, 6), "Ahead@");
    }
}

TEST_F(ResourceCollectorTest, PlainEmittersAreHitLastFirstWithBothIntervalMultipliers) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto first = NewEmitter("First", {0, 0, 1});
    auto second = NewEmitter("Second", {0, 0, 1.5f});
    second->hits = first->hits;
    first->intervalMultiplier = 2;
    second->intervalMultiplier = 1.5f;
    int started = 0;
    int completed = 0;
    collector->OnCollectingStarted.Add([&] { ++started; });
    collector->CollectActionCompleted.Add([&] { ++completed; });
    // Held back until both are listed; otherwise First would be struck inside its own
    // BeginCollect, before Second is known.
    collector->SetReadyToCollect(false);
    collector->BeginCollect(*first);
    collector->BeginCollect(*second);
    collector->SetReadyToCollect(true);
    // 1 s x 2 x 1.5 between the cycles.
    StepFrames(16);
    // The first frame after the release ends at 0.25 s, hence 25; one wait of 3 s later comes 325.
    // Both emitters are struck within a cycle, the one listed last first. Only the first wait ends
    // within the 4 s stepped, so one completion is counted.
    EXPECT_EQ(*first->hits,
              (std::vector<std::string>{"Second@25", "First@25", "Second@325", "First@325"}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);

    // A run that ended arms the start again.
    collector->EndCollect(*first);
    collector->EndCollect(*second);
    // Lets the second wait, due to end at 6.25 s, run out with no emitter left, so the routine
    // ends. While it still waited, BeginCollect would start no new routine, and no blow would land
    // inside the call to raise the event.
    StepFrames(12);
    collector->BeginCollect(*first);
    EXPECT_EQ(started, 2);
}

// With an interval of 1 s, the axe strikes at 0, 1 and 2 s, the shovel at 0 and 1 + 1 = 2 s, and
// an emitter that ignores the interval once a frame. That one needs only 2 frames for three blows,
// the others 8.
TEST_F(ResourceCollectorTest, ShovelsWaitASecondMoreAndIgnoredIntervalsAFrame) {
    struct Case {
        const char* name;
        CharacterAction action;
        bool ignoreInterval;
        std::vector<std::string> expectedHits;
    };

    const std::vector<Case> cases{
        {"axe", CharacterAction::UseAxe, false, {"Tree@0", "Tree@100", "Tree@200"}},
        {"shovel", CharacterAction::UseShovel, false, {"Tree@0", "Tree@200"}},
        {"no interval", CharacterAction::UseAxe, true, {"Tree@0", "Tree@25", "Tree@50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto collector = NewCollector("Player", "PlayerStorage");
        auto tree = NewEmitter("Tree", {0, 0, 1});
        tree->action = c.action;
        tree->ignoreInterval = c.ignoreInterval;
        collector->BeginCollect(*tree);
        StepFrames(c.ignoreInterval ? 2 : 8);
        EXPECT_EQ(*tree->hits, c.expectedHits);
    }
}

TEST_F(ResourceCollectorTest, TheToolControllerSelectsAndTimesTheTools) {
    auto collector = NewCollector("Player", "PlayerStorage");
    EXPECT_EQ(collector->GetActionTime(CharacterAction::UseAxe), 0);
    Tools tools = AddTools(*collector);
    ASSERT_EQ(tools.controller->Selected(), tools.axe.Get());
    // An interval of 1 s keeps the swings as authored; 2.1 s doubles the axe's and leaves the
    // shovel's; a negative interval changes none.
    EXPECT_FLOAT_EQ(collector->GetActionTime(CharacterAction::UseAxe), 0.5f);
    // The factor is (2.1 + 0.1) / 1.1 = 2, hence 0.5 s x 2 = 1 s for the axe.
    collector->SetInterval(2.1f);
    EXPECT_FLOAT_EQ(collector->GetActionTime(CharacterAction::UseAxe), 1);
    EXPECT_FLOAT_EQ(collector->GetActionTime(CharacterAction::UseShovel), 0.5f);
    collector->SetInterval(-1);
    EXPECT_FLOAT_EQ(collector->GetActionTime(CharacterAction::UseAxe), 1);
    // The factor becomes 1.1 / 1.1 = 1. The swing returns to 0.5 s because it is worked out from
    // the authored time and not from the slowed one.
    collector->SetInterval(1);
    EXPECT_FLOAT_EQ(collector->GetActionTime(CharacterAction::UseAxe), 0.5f);

    // The shovel comes to hand with the first blow and is put away a second after the
    // blow's interval, once the hole lets the collector go.
    auto hole = NewEmitter("Hole", {0, 0, 1});
    hole->action = CharacterAction::UseShovel;
    hole->upgradeType = UpgradeType::Shovel;
    collector->BeginCollect(*hole);
    EXPECT_EQ(tools.controller->Selected(), tools.shovel.Get());
    collector->EndCollect(*hole);
    // Seven frames reach 1.75 s, with the shovel still in hand; the eighth reaches 2 s, the 1 s
    // interval plus the further second, and puts it away. Letting go of the hole does not cut the
    // wait short.
    StepFrames(7);
    EXPECT_EQ(tools.controller->Selected(), tools.shovel.Get());
    StepFrame();
    EXPECT_EQ(tools.controller->Selected(), nullptr);
    EXPECT_FALSE(tools.shovel->SceneObject()->ActiveSelf());
}

// What counts is the emitter's level less the tool's. At 2 the blow adds its interval, 1 x 0.25 x
// 1 = 0.25; at 3 the heat goes straight to the full 1; at 1 the tool stays cold.
TEST_F(ResourceCollectorTest, HitsOnEmittersLevelsAboveTheToolHeatIt) {
    struct Case {
        const char* name;
        int emitterLevel;
        // The collector's level of the axe; none when 0.
        int toolLevel;
        bool overheats;
        CharacterAction action;
        float heat;
    };

    // The blow's interval is 1 s x 0.25, the built-in heating factor 1.
    const std::vector<Case> cases{
        {"two above", 3, 1, true, CharacterAction::UseAxe, 0.25f},
        {"three above", 4, 1, true, CharacterAction::UseAxe, 1},
        {"one above", 3, 2, true, CharacterAction::UseAxe, 0},
        {"plain emitter", 1, 0, true, CharacterAction::UseAxe, 0},
        {"no tool level", 4, 0, true, CharacterAction::UseAxe, 0},
        {"tool without heat", 4, 1, false, CharacterAction::UseAxe, 0},
        {"busy emitter", 4, 1, true, CharacterAction::Empty, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto collector = NewCollector("Player", "PlayerStorage");
        collector->SetPower(UpgradeType::Axe, 1);
        // Skipped for 0, so the collector has no level entry for the axe; without one there is no
        // difference to measure and no heat, even at emitter level 4.
        if (c.toolLevel > 0) {
            collector->SetPowerLevel(UpgradeType::Axe, c.toolLevel);
        }
        Tools tools = AddTools(*collector);
        tools.axe->SetOverheat(c.overheats);
        auto tree = NewEmitter("Tree", {0, 0, 1});
        tree->upgradeLevel = c.emitterLevel;
        tree->intervalMultiplier = 0.25f;
        tree->action = c.action;
        collector->BeginCollect(*tree);
        EXPECT_FLOAT_EQ(tools.axe->Overheating(), c.heat);
        EXPECT_EQ(tools.axe->Overheated(), c.heat == 1);
    }
}

TEST_F(ResourceCollectorTest, ABusyOrGoneEmitterIsTriedAgainOrDropped) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto tree = NewEmitter("Tree", {0, 0, 1});
    tree->action = CharacterAction::Empty;
    collector->BeginCollect(*tree);
    StepFrames(2);
    // An Empty action brings no wait for the interval: the emitter is tried inside BeginCollect
    // and again in each of the two frames, which makes 3.
    EXPECT_EQ(tree->hits->size(), 3u);

    // An inactive emitter is dropped from the list and not merely skipped, so switching it on
    // again brings no more hits. The count is taken after the frame in which it is dropped.
    tree->SceneObject()->SetActive(false);
    StepFrame();
    const size_t hits = tree->hits->size();
    tree->SceneObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(tree->hits->size(), hits);
}

TEST_F(ResourceCollectorTest, ReachComesFromTheBuiltInSettings) {
    auto collector = NewCollector("Player", "PlayerStorage");
    EXPECT_FLOAT_EQ(collector->MinCollectorDistance(), 0.5f);
    EXPECT_FLOAT_EQ(collector->MaxCollectorDistance(), 2);
    EXPECT_FLOAT_EQ(collector->GoldenResourceChance(), 0.05f);
    collector->SetAdditionalCollectorDistance(1.5f);
    EXPECT_FLOAT_EQ(collector->MaxCollectorDistance(), 3.5f);
}

TEST_F(ResourceCollectorTest, StandsOnPlaceAfterATenthOfASecondStill) {
    auto collector = NewCollector("Player", "PlayerStorage");
    StepFrame(0.1f);
    EXPECT_FALSE(collector->StandingOnPlace());
    StepFrame(0.01f);
    EXPECT_TRUE(collector->StandingOnPlace());
    // A shift of 0.01 exceeds the 0.001 allowed as standing, so the time starts over, and the 0.2
    // s of that frame do not count toward it.
    collector->Transform().SetPosition({0, 0, 0.01f});
    StepFrame(0.2f);
    EXPECT_FALSE(collector->StandingOnPlace());
    // Height does not count.
    collector->Transform().SetPosition({0, 3, 0.01f});
    StepFrame(0.2f);
    EXPECT_TRUE(collector->StandingOnPlace());
}

TEST_F(ResourceCollectorTest, TheIntervalDrivesTheAnimator) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto animator = collector->SceneObject()->AddComponent<CharacterAnimator>();
    animator->SetDisableDirectionUpdate(true);
    auto engineAnimator = Engine::SceneObject::Create("Model", collector->Transform())
                              ->AddComponent<Engine::Animator>();
    animator->ReplaceAnimator(engineAnimator);
    collector->SetAnimator(animator);
    const int id = Engine::Animator::StringToHash("CollectInterval");
    collector->SetInterval(0.5f);
    EXPECT_EQ(engineAnimator->GetFloat(id), 2);
    // No division by 0 here: the animator keeps the 2 from before, yet the interval itself is
    // stored as 0.
    collector->SetInterval(0);
    EXPECT_EQ(engineAnimator->GetFloat(id), 2);
    EXPECT_EQ(collector->Interval(), 0);
}

class MaskedZone : public ResourceCollectorTrigger {
public:
    using ResourceCollectorTrigger::IsValid;
};

// A mask is split at spaces and a whole word must equal the id, case included, so Play and player
// fail. Two spaces in a row leave an empty word between them, which admits a collector with an
// empty id.
TEST_F(ResourceCollectorTest, CollectorZonesAdmitTheWordsOfTheirMask) {
    struct Case {
        const char* mask;
        const char* id;
        bool admitted;
    };

    const std::vector<Case> cases{
        {"Player", "Player", true},         {"Player Worker", "Player", true},
        {"Player Worker", "Worker", true},  {"Player Worker", "BoatPlayer", false},
        {"Player Worker", "player", false}, {"Player Worker", "Play", false},
        {"Player  Worker", "", true},       {"Player", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " / " + c.id);
        auto zone = Engine::SceneObject::Create("Zone")->AddComponent<MaskedZone>();
        zone->SetAllowCollectorMask(c.mask);
        auto collector = NewCollector(c.id, "Bag");
        EXPECT_EQ(zone->IsValid(*collector), c.admitted);
    }
}

// A character's template names the collector its pick-up zone feeds.
TEST_F(ResourceCollectorTest, APickUpZoneReadFromAFileFeedsTheCollectorItNames) {
    // The zone hangs under the hero through its parent 1, hence the single root, and its _target 2
    // is the id of the collector component.
    const auto file = Engine::SceneFile::Parse("Hero", R"({"objects": [
        {"id": 1, "name": "Hero", "components": [{"id": 2, "type": "Game.ResourceCollector"}]},
        {"id": 3, "name": "PickUpZone", "parent": 1, "components": [
            {"id": 4, "type": "Engine.SphereCollider", "fields": {"isTrigger": true}},
            {"id": 5, "type": "Game.ResourceTrigger", "fields": {"_target": 2}}]}]})");
    const auto roots = file->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    ASSERT_EQ(roots.size(), 1u);
    const auto zone =
        roots[0]->Transform().GetChild(0).SceneObject()->GetComponent<ResourceTrigger>();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Target().Get(), roots[0]->GetComponent<ResourceCollector>().Get());
}

TEST_F(ResourceCollectorTest, AMonoZoneFeedsOnePickupAtATime) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto zone = collector->Transform().GetChild(0).SceneObject();
    // The zone comes with a plain trigger, which has to go first: left in place, it would hand
    // over the second pickup and spoil the check.
    Engine::Object::Destroy(zone->GetComponent<ResourceTrigger>().Get());
    StepFrame();
    zone->AddComponent<ResourceMonoTrigger>()->SetTarget(collector);
    auto first = NewPickup({0.5f, 0, 0});
    // The first stays unready and so keeps the zone occupied. The second is ready, yet its empty
    // initiated log shows that it was not even queued.
    first->ready = false;
    auto second = NewPickup({-0.5f, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(second->collected);
    EXPECT_TRUE(second->initiated.empty());
}

TEST_F(ResourceCollectorTest, ACollectorThatWastesNothingTakesOnlyForcedPickups) {
    auto collector = NewCollector("Worker", "Bag");
    collector->SetNotWasteResources(true);
    auto passing = NewPickup({0.5f, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(passing->collected);

    collector->ForceCollectResource(*passing, false);
    // Placed out of the zone's reach, as is the next, so that only the forced call could bring
    // them in. The pickup's mask still binds with false and is passed over with true; passing and
    // anyway make 1 + 1 = 2.
    auto forHero = NewPickup({5, 0, 0});
    forHero->collectMask = "Player";
    collector->ForceCollectResource(*forHero, false);
    auto anyway = NewPickup({5, 0, 5});
    anyway->collectMask = "Player";
    collector->ForceCollectResource(*anyway, true);
    StepFrames(2);
    EXPECT_TRUE(passing->collected);
    EXPECT_FALSE(forHero->collected);
    EXPECT_TRUE(anyway->collected);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Bag", ResourceType::Wood), 2);
}

TEST_F(ResourceCollectorTest, ADisabledCollectorLetsItsWaitingPickupsGo) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto pickup = NewPickup({0.5f, 0, 0});
    pickup->ready = false;
    StepFrame();
    // The pickup is released inside this call, with no frame needed, and its wait is over for
    // good: turning ready afterwards credits nothing.
    collector->SceneObject()->SetActive(false);
    EXPECT_EQ(pickup->initiated, (std::vector<bool>{true, false}));
    pickup->ready = true;
    StepFrames(2);
    EXPECT_FALSE(pickup->collected);
}

TEST_F(ResourceCollectorTest, TheActionAnimationLoopsAtTheInterval) {
    auto collector = NewCollector("Worker", "Bag");
    int started = 0;
    int actions = 0;
    collector->CollectActionStarted.Add([&] { ++started; });
    collector->StartAnimation(CharacterAction::UsePickaxe, [&] { ++actions; });
    // Without tools the action takes no time (a frame): an action every 1.25 s in frames of 0.25.
    StepFrames(10);
    // Starts fall at 0, 1.25 and 2.5 s, the last on the tenth frame, and the callbacks one frame
    // after a start, at 0.25 and 1.5 s; the third would come at 2.75 s.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(actions, 2);
    collector->StopAnimation();
    // Two more seconds go past 3.75 s, when the loop would have started again.
    StepFrames(8);
    EXPECT_EQ(started, 3);
}

}  // namespace
}  // namespace Game
