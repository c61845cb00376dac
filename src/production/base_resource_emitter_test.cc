/*
 * Drives a resource emitter with blows from heroes and workers and checks the parts that break,
 * the drops, the saved state, the revival and who may collect. A typical test makes a collector
 * and an emitter through the base fixture, calls Collect through Hit, steps frames or the clock,
 * then reads the emitter, the save, or the recorders pickups and productionServices. The default
 * emitter has 4 parts and 100 health, so a level 1 axe blow of 25 breaks one part. Damage and
 * revival times live in the save under the emitter's id, which is how a rebuilt emitter finds them
 * again. Tests that loop over cases reset or replace this shared state wherever one row could
 * spill into the next.
 */
#include "production/base_resource_emitter.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "production/emitters_test_support.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Emitter settings are installed in the constructor, before a test body can create an emitter.
// Tests that need other settings install them again before NewEmitter.
class BaseResourceEmitterTest : public Testing::EmitterTest {
protected:
    BaseResourceEmitterTest() { InstallEmitterSettings(); }

    // The emitter's object destroyed and a new one with the same guid enabled: the next run.
    Engine::Ref<ResourceEmitter> Rebuild(Engine::Ref<ResourceEmitter> emitter,
                                         BaseResourceEmitter::Setup setup = {}) {
        // The frame stepped after Destroy lets the old object go before its successor with the
        // same guid is enabled, so two emitters do not work on one saved record.
        Engine::Object::Destroy(emitter->SceneObject().Get());
        StepFrame(0.1f);
        return NewEmitter(std::move(setup));
    }

    // Blows land back to back with no frame between them, so timers and routines do not advance
    // during a series. The result of Collect is ignored, so a refused blow shows only in the
    // checks that follow.
    static void Hit(ResourceEmitter& emitter, ResourceCollector& collector, int times) {
        for (int i = 0; i < times; ++i) {
            emitter.Collect(collector);
        }
    }
};

TEST_F(BaseResourceEmitterTest, PartsBreakFromTheTopAndDropByTheRule) {
    // The droppingParts list holds part indices in the order their drops arrive, and standingParts
    // the index reported after each blow that changed it. That index is the highest part still
    // standing, and -1 means none is left.
    struct Case {
        const char* name;
        // 1 and -1 drop from every broken part and 0 only from the last one. 2 drops from every
        // second part counted from the top: part 3 gives nothing, part 2 drops, part 1 gives
        // nothing, part 0 drops.
        int rule;
        // Damage 25 per level.
        int level;
        int hits;
        std::vector<int> droppingParts;
        std::vector<int> standingParts;
    };

    // In the overshooting row the first blow of 75 leaves 25 health, which breaks parts 1, 2 and 3
    // and reports index 0. The second blow takes health to -50, but only part 0 is left to break,
    // so there is one more drop and the index goes to -1.
    const Case cases[] = {
        {"every part", 1, 1, 4, {3, 2, 1, 0}, {2, 1, 0, -1}},
        {"every part (-1)", -1, 1, 4, {3, 2, 1, 0}, {2, 1, 0, -1}},
        {"only the last part", 0, 1, 4, {0}, {2, 1, 0, -1}},
        {"every second part", 2, 1, 4, {2, 0}, {2, 1, 0, -1}},
        // 50 a blow breaks two parts at once, callbacks in ascending order.
        {"two parts a blow", 1, 2, 2, {2, 3, 0, 1}, {1, -1}},
        // 75 then 150: the last blow overshoots.
        {"an overshooting blow", 1, 3, 2, {1, 2, 3, 0}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hero = NewHero();
        hero->SetPowerLevel(UpgradeType::Axe, c.level);
        auto emitter = NewEmitter({.dropResourceEveryPart = c.rule});
        std::vector<int> standing;
        emitter->DamagePartIndexChanged.Add(
            [&](BaseResourceEmitter&, int index) { standing.push_back(index); });
        int collected = 0;
        // Counts completed collections, not blows: two or four blows still have to raise Collected
        // exactly once.
        emitter->Collected.Add([&](BaseResourceEmitter&, ResourceCollector&) { ++collected; });

        Hit(*emitter, *hero, c.hits);

        EXPECT_THAT(pickups->Parts(), ElementsAreArray(c.droppingParts));
        EXPECT_THAT(standing, ElementsAreArray(c.standingParts));
        EXPECT_EQ(collected, 1);
        EXPECT_TRUE(emitter->IsReviving());
        for (const auto& part : emitter->Parts()) {
            EXPECT_FALSE(part.Object()->ActiveSelf());
        }
        EXPECT_EQ(emitter->Collect(*hero), CharacterAction::Empty);  // exhausted: busy
        // The expected lists are compared whole, so the next row needs a fresh recorder. It has to
        // be both stored in pickups and made current, since the emitter writes to the current one
        // and the test reads the member.
        Restart();
        InstallEmitterSettings();
        ResourcePickups::SetCurrent(pickups = std::make_shared<Testing::RecordingPickups>());
    }
}

TEST_F(BaseResourceEmitterTest, ThePlayersExhaustingBlowIsReportedPerPartItBreaks) {
    struct Case {
        const char* name;
        const char* collectorId;
        bool fake;
        int level;
        int hits;
        std::vector<ResourceType> exhausted;
        std::size_t drops;
    };

    // At level 2 the second blow takes health from 50 to 0 and breaks parts 0 and 1, hence two
    // Wood reports; the first blow also breaks two parts but exhausts nothing, so it reports none.
    // At level 3 the second blow finds only part 0, hence one. The worker gets the same 4 drops
    // without a report, and the fake emitter gives neither.
    const Case cases[] = {
        {"hero breaking the last two parts",
         "Player",
         false,
         2,
         2,
         {ResourceType::Wood, ResourceType::Wood},
         4},
        {"hero overshooting on the last part", "Player", false, 3, 2, {ResourceType::Wood}, 4},
        {"boat hero", "BoatPlayer", false, 1, 4, {ResourceType::Wood}, 4},
        {"worker", "Worker", false, 1, 4, {}, 4},
        {"fake emitter", "Player", true, 1, 4, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto collector = NewCollector(c.collectorId, "Bag");
        // Gives the collector the axe itself; the level set next only decides the damage. A worker
        // without this power is refused by the emitter, as the availability test shows.
        collector->SetPower(UpgradeType::Axe, 1);
        collector->SetPowerLevel(UpgradeType::Axe, c.level);
        auto emitter = NewEmitter({.fakeEmitter = c.fake});

        Hit(*emitter, *collector, c.hits);

        EXPECT_THAT(productionServices->exhausted, ElementsAreArray(c.exhausted));
        EXPECT_EQ(pickups->drops.size(), c.drops);
        Restart();
        InstallEmitterSettings();
        ResourcePickups::SetCurrent(pickups = std::make_shared<Testing::RecordingPickups>());
    }
}

TEST_F(BaseResourceEmitterTest, HealthIsSavedOnlyBelowTheInitialAndNeverBelowZero) {
    auto hero = NewHero();
    // With self revival off, the record changes only through the blows and the ForceRevive call
    // below, not through a timer.
    auto emitter = NewEmitter({.disableSelfRevive = true});
    const std::string id = emitter->StaticObjectId();
    float health = -1;
    // An untouched emitter has no record, so the lookup returns false. A missing record therefore
    // stands for full health.
    EXPECT_FALSE(SaveArea<ResourceStorageArea>(save)->GetEmitterHealth(id, health));

    emitter->Collect(*hero);
    ASSERT_TRUE(SaveArea<ResourceStorageArea>(save)->GetEmitterHealth(id, health));
    EXPECT_EQ(health, 75);

    // A blow far beyond what is left keeps 0, not the overshoot.
    hero->SetPowerLevel(UpgradeType::Axe, 1000000);
    emitter->Collect(*hero);
    ASSERT_TRUE(SaveArea<ResourceStorageArea>(save)->GetEmitterHealth(id, health));
    EXPECT_EQ(health, 0);
    // The object keeps the overshoot in memory while the save holds 0, so the two values differ
    // until the revival.
    EXPECT_LT(emitter->Health(), 0);

    emitter->ForceRevive();
    // Reviving removes the record instead of writing 100, which restores the state an untouched
    // emitter has.
    EXPECT_FALSE(SaveArea<ResourceStorageArea>(save)->GetEmitterHealth(id, health));
    EXPECT_EQ(emitter->Health(), 100);
}

TEST_F(BaseResourceEmitterTest, DamageKeptAcrossRunsIsRestored) {
    auto hero = NewHero();
    auto emitter = NewEmitter({});
    emitter->Collect(*hero);
    emitter->Collect(*hero);

    emitter = Rebuild(emitter);

    // Two blows of 25 leave 50 of 100, so parts 0 and 1 stand and parts 2 and 3 are gone. The new
    // object has to work out both the index and the visible parts from the saved health alone.
    EXPECT_EQ(emitter->Health(), 50);
    EXPECT_EQ(emitter->DamagePartIndex(), 1);
    EXPECT_TRUE(emitter->Parts()[1].Object()->ActiveSelf());
    EXPECT_FALSE(emitter->Parts()[2].Object()->ActiveSelf());
    EXPECT_TRUE(emitter->IsReady());
}

TEST_F(BaseResourceEmitterTest, RevivalSurvivesRestartsOnTheDeviceClock) {
    auto hero = NewHero();
    auto emitter = NewEmitter({});
    Hit(*emitter, *hero, 4);
    // The wait is the 60 s revive time from the settings, and it is stored as soon as the last
    // blow lands.
    EXPECT_FLOAT_EQ(SavedTimeLeft(*emitter), 60);

    // A second run 30 s later: broken, and the timer goes on from where it is.
    AdvanceClock(30);
    emitter = Rebuild(emitter);
    EXPECT_EQ(emitter->Health(), 0);
    EXPECT_TRUE(emitter->IsReviving());
    EXPECT_FALSE(emitter->IsReady());
    // 30 of 60 s have passed, so progress is 0.5. The tolerances leave room for the 0.1 s frame
    // stepped by Rebuild.
    EXPECT_NEAR(emitter->GetProgress(), 0.5f, 0.01f);
    EXPECT_NEAR(emitter->GetTimeLeft(), 30, 0.2f);

    // Passes the 30 s that remain. Health returns to 100 at that moment, but the emitter is ready
    // only once it has grown back, which takes the further 1.6 s below.
    Advance(30.5f);
    EXPECT_EQ(emitter->Health(), 100);
    Advance(1.6f);  // grown back
    EXPECT_TRUE(emitter->IsReady());
    EXPECT_EQ(SavedTimeLeft(*emitter), -1);  // no revival kept
    EXPECT_EQ(emitter->GetProgress(), 0);

    // Used up again; the next run starts after the revive time: it stands at once.
    Hit(*emitter, *hero, 4);
    // One second more than the 60 s wait, so the revival falls due between the two runs and the
    // new object skips both the wait and the growing.
    AdvanceClock(61);
    emitter = Rebuild(emitter);
    EXPECT_EQ(emitter->Health(), 100);
    EXPECT_TRUE(emitter->IsReady());
    EXPECT_FALSE(emitter->IsReviving());
    for (const auto& part : emitter->Parts()) {
        EXPECT_TRUE(part.Object()->ActiveSelf());
    }
}

TEST_F(BaseResourceEmitterTest, TheRewindFixCutsARevivalEndTooFarAhead) {
    for (bool fix : {true, false}) {
        SCOPED_TRACE(fix ? "fix on" : "fix off");
        // The setting is a JSON fragment with its own trailing comma, so it can be placed among
        // other keys; an empty string leaves the key out.
        InstallEmitterSettings(fix ? R"("_rewindTimeFix": true,)" : "");
        // The last argument keeps the emitter inactive, so that the revive time can be written
        // first and is already in the save when SetActive enables it.
        auto emitter = NewEmitter({}, 4, ResourceType::Wood, false);
        // A clock set back by five hours after the emitter was used up.
        SaveArea<ResourceStorageArea>(save)->SetEmitterReviveTime(
            emitter->StaticObjectId(), saveServices->deviceNow.AddHours(5));
        emitter->SceneObject()->SetActive(true);

        EXPECT_TRUE(emitter->IsReviving());
        // With the fix on, 18000 s is cut to the 60 s a revival can take at most; with it off, the
        // emitter keeps the five hours.
        EXPECT_FLOAT_EQ(SavedTimeLeft(*emitter), fix ? 60 : 5 * 3600);
        Restart();
    }
}

TEST_F(BaseResourceEmitterTest,
       AFullGrowBonusRevivesAfterTheShortWaitAndGrowsInOneAndAHalfSeconds) {
    // This bonus brings ReviveTime down to 0, so only the short fixed wait and the growing remain
    // to be measured.
    InstallGameplayValues({{StatType::CottonBonus, 3}});
    auto root = Engine::SceneObject::Create("Root");
    auto emitter = NewEmitter({.upgradeType = UpgradeType::Sickle}, 4, ResourceType::Cotton);
    emitter->SetRoots(root, nullptr);
    EXPECT_EQ(emitter->ReviveTime(), 0);
    auto hero = NewHero();
    hero->SetPower(UpgradeType::Sickle, 1);
    int reviveStarts = 0;
    emitter->OnReviveStart.Add([&] { ++reviveStarts; });

    Hit(*emitter, *hero, 4);
    // The revival has to start between 0.1 s and 0.25 s after the last blow: health is still 0
    // after this frame and 100 after the next.
    StepFrame(0.1f);
    EXPECT_EQ(emitter->Health(), 0);
    StepFrame(0.15f);
    EXPECT_EQ(reviveStarts, 1);
    EXPECT_EQ(emitter->Health(), 100);
    EXPECT_TRUE(emitter->Busy());  // growing back
    // Five frames make 1.25 s, short of the 1.5 s of growing, and the 0.3 s frame after them
    // brings it to 1.55 s. The root then has to be back at exactly full scale.
    StepFrames(5, 0.25f);
    EXPECT_TRUE(emitter->Busy());
    StepFrame(0.3f);
    EXPECT_FALSE(emitter->Busy());
    EXPECT_EQ(root->Transform().LocalScale(), Engine::Vector3::One());
}

TEST_F(BaseResourceEmitterTest, ABattleZoneEmitterStaysBroken) {
    // The level is marked as a battle zone before the emitter exists, so the emitter meets the
    // mark from its first enable on.
    NewLevel([](Location& level) { level.SetBattleZone(true); });
    auto hero = NewHero();
    auto emitter = NewEmitter({});
    int listed = 0;
    emitter->DontReviveStatisActivated.Add([&](BaseResourceEmitter&) { ++listed; });

    Hit(*emitter, *hero, 4);

    EXPECT_EQ(listed, 1);
    EXPECT_TRUE(emitter->HasDontReviveStatus());
    EXPECT_FALSE(emitter->IsReviving());
    EXPECT_EQ(SavedTimeLeft(*emitter), -1);  // no revival kept
    // An hour is far beyond the 60 s revive time. The rebuilt emitter stays at 0 because health
    // was saved without a revive time.
    AdvanceClock(3600);
    emitter = Rebuild(emitter);
    EXPECT_EQ(emitter->Health(), 0);
    EXPECT_FALSE(emitter->IsReady());
    EXPECT_FALSE(emitter->Parts()[0].Object()->ActiveSelf());
}

TEST_F(BaseResourceEmitterTest, AvailabilityByDistanceAndFacing) {
    struct Case {
        const char* name;
        Engine::Vector3 position;
        float customAngle;
        float diagonalAngle;
        bool available;
    };

    // The collector stands at the origin facing +z; reach 0.5 to 2, facing angle 45 degrees
    // (the settings'; a custom angle replaces it where one is given).
    const Case cases[] = {
        {"inside the minimum distance, behind", {0, 0, -0.3f}, 45, -1, true},
        {"beyond it, behind", {0, 0, -1}, 45, -1, false},
        {"in front within reach", {0, 0, 1.5f}, 45, -1, true},
        {"in front out of reach", {0, 0, 2.5f}, 45, -1, false},
        {"aside beyond the angle", {1.2f, 0, 1}, 45, -1, false},
        {"aside within a wider angle", {1.2f, 0, 1}, 60, -1, true},
        {"height does not count", {0, 5, 1.5f}, 45, -1, true},
        {"on a side axis", {0, 0, 1.5f}, 45, 10, true},
        {"on the diagonal", {1, 0, 1}, 90, 10, false},
    };
    auto hero = NewHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto emitter = NewEmitter(
            {.customCollectorAngle = c.customAngle, .diagonalMiningAngle = c.diagonalAngle});
        emitter->Transform().SetPosition(c.position);
        EXPECT_EQ(emitter->IsAvailable(*hero), c.available);
    }

    // The emitter is placed in reach and in front, so the two refusals below come from the missing
    // tool and from the revival, not from position.
    auto emitter = NewEmitter({});
    emitter->Transform().SetPosition({0, 0, 1});
    auto worker = NewCollector("Worker", "Bag");
    EXPECT_FALSE(emitter->IsAvailable(*worker));  // no axe
    Hit(*emitter, *hero, 4);
    StepFrame(0.1f);
    EXPECT_FALSE(emitter->IsAvailable(*hero));  // reviving
}

TEST_F(BaseResourceEmitterTest, CollectingOnSiteWaitsUntilTheCollectorStands) {
    Testing::InstallSettings(R"({"_resourceEmitterParameters": {"_resourceEmitterSettings": [
        {"_resourceType": "Wood", "_reviveTime": 60, "_maxCollectorAngle": 45,
         "_collectOnSite": true}]}})");
    auto hero = NewHero();
    auto emitter = NewEmitter({});
    emitter->Transform().SetPosition({0, 0, 1});
    EXPECT_FALSE(emitter->IsAvailable(*hero));
    // The hero has not moved, but standing is recognised only after some frames have run, which is
    // why the check before them fails.
    StepFrames(3, 0.1f);
    EXPECT_TRUE(hero->StandingOnPlace());
    EXPECT_TRUE(emitter->IsAvailable(*hero));
}

TEST_F(BaseResourceEmitterTest, PlayersDropsAskForOffersOfTheirTool) {
    auto hero = NewHero();
    auto axe = NewEmitter({.placement = "tree_drop"});
    Hit(*axe, *hero, 4);
    // The guids differ so that each emitter starts whole. With the guid of an exhausted one it
    // would load that one's broken state.
    auto skipped = NewEmitter({.guid = "skipped", .isOfferLootSkipped = true});
    Hit(*skipped, *hero, 4);
    auto worker = NewCollector("Worker", "Bag");
    worker->SetPower(UpgradeType::Axe, 1);
    auto worked = NewEmitter({.guid = "worked"});
    Hit(*worked, *worker, 4);

    // Exactly four offers, one per drop of the first emitter: the tool's name, then its placement
    // with "_offer" added. The skipped emitter and the worker's add none. The last drop shows the
    // placement used when none is given.
    EXPECT_EQ(productionServices->offers, std::vector<std::string>(4, "Axe tree_drop_offer"));
    EXPECT_EQ(pickups->drops.front().placement, "tree_drop");
    EXPECT_EQ(pickups->drops.back().placement, "collect_drop");
}

TEST_F(BaseResourceEmitterTest, EffectsAtBrokenPartsAndTheLastOne) {
    auto hero = NewHero();
    auto emitter = NewEmitter({});
    emitter->SetVfx(CustomVfxType::FxLeaves, CustomVfxType::FxFirePoof, CustomVfxType::None, false);
    Hit(*emitter, *hero, 4);
    // The part number doubles as its position, so the list proves the order from top to bottom.
    // The second effect comes once, after the last part's own.
    EXPECT_THAT(productionServices->effects,
                ElementsAre("FxLeaves at 3.000000", "FxLeaves at 2.000000", "FxLeaves at 1.000000",
                            "FxLeaves at 0.000000", "FxFirePoof at 0.000000"));
}

TEST_F(BaseResourceEmitterTest, TheBreakClipStartsOverOnEveryBlowAndStopsAsTheEmitterShrinks) {
    auto hero = NewHero();
    auto emitter = NewEmitter({});
    auto clip = emitter->SceneObject()->AddComponent<Engine::ClipPlayer>();
    clip->SetClipLength(1);
    emitter->SetBreakAnimation(clip);

    Hit(*emitter, *hero, 1);
    StepFrames(5, 0.1f);
    EXPECT_TRUE(clip->IsPlaying());
    // Five frames of 0.1 s reach the middle of the 1 s clip. The next blow has to bring the time
    // back to 0, not let the clip run on.
    EXPECT_NEAR(clip->Time(), 0.5f, 1e-4f);
    Hit(*emitter, *hero, 1);
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_NEAR(clip->Time(), 0, 1e-4f);

    Hit(*emitter, *hero, 2);  // exhausted: the revival shrinks it after 0.2 s
    // 0.1 s after the last blow the clip still plays; two more frames pass the 0.2 s mark and it
    // has to be stopped.
    StepFrames(1, 0.1f);
    EXPECT_TRUE(clip->IsPlaying());
    StepFrames(2, 0.1f);
    EXPECT_FALSE(clip->IsPlaying());
}

TEST_F(BaseResourceEmitterTest, TheStandingPartsAreMergedUnderTheirCountAfterEveryBlow) {
    auto hero = NewHero();
    auto emitter = NewEmitter({.guid = "merged"});
    for (const auto& part : emitter->Parts()) {
        // Each part gets one triangle of 3 vertices, so the merged vertex count tells how many
        // parts went in: 9 for three parts, 0 for none.
        auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2}, 0);
        part.Object()->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        part.Object()->AddComponent<Engine::MeshRenderer>();
    }
    auto combiner = emitter->SceneObject()->AddComponent<Loomwork::RuntimeMeshCombiner>();
    combiner->Configure({.meshFiltersRoot = emitter->SceneObject()});
    emitter->SetPartsMeshCombiner(combiner, "BaseResourceEmitterTest-oak-");
    auto filter = emitter->SceneObject()->GetComponent<Engine::MeshFilter>();

    std::vector<std::string> merged;
    for (int blow = 0; blow < 4; ++blow) {
        Hit(*emitter, *hero, 1);
        // The name is the given prefix followed by the number of standing parts, and the vertex
        // count after the space checks the content against it.
        merged.push_back(filter->SharedMesh()->Name() + " "
                         + std::to_string(filter->SharedMesh()->VertexCount()));
    }
    EXPECT_THAT(merged,
                ElementsAre("BaseResourceEmitterTest-oak-3 9", "BaseResourceEmitterTest-oak-2 6",
                            "BaseResourceEmitterTest-oak-1 3", "BaseResourceEmitterTest-oak-0 0"));
}

TEST_F(BaseResourceEmitterTest, TheHeroWithoutTheToolIsToldWhichOneOnceItsHintIsUnlocked) {
    struct Case {
        const char* name;
        const char* collectorId;
        int axePower;
        // The mission the settings make the axe's hint wait for; empty: none.
        const char* hintMission;
        bool missionCompleted;
        std::vector<std::string> bubbles;
    };

    // The bubble is shown on entering the zone and hidden on leaving it. Before the hint's mission
    // is done only the hide arrives, while a hero with the axe or a worker causes neither. A
    // mission of blanks counts as none.
    const Case cases[] = {
        {"the hero without an axe", "Player", 0, "", false, {"show Axe", "hide"}},
        {"the hero with an axe", "Player", 1, "", false, {}},
        {"a worker without an axe", "Worker", 0, "", false, {}},
        {"before the hint's mission", "Player", 0, "Level_Upgrade_Axe", false, {"hide"}},
        {"after the hint's mission", "Player", 0, "Level_Upgrade_Axe", true, {"show Axe", "hide"}},
        {"a blank hint mission", "Player", 0, "  ", false, {"show Axe", "hide"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        InstallEmitterSettings(
            std::string(R"("_toolHintSettings": [{"_upgradeType": "Axe", "_mission": ")")
            + c.hintMission + R"("}],)");
        if (c.missionCompleted) {
            productionServices->completedMissions.emplace_back(c.hintMission);
        }
        auto collector = NewCollector(c.collectorId, "Bag");
        collector->SetPower(UpgradeType::Axe, c.axePower);
        // The body alone meets the emitter's zone, as on the island's layers.
        collector->Transform().Find("PickUpZone")->SceneObject()->SetActive(false);
        collector->SceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        collector->SceneObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        auto emitter = NewEmitter({});
        emitter->Transform().SetPosition({0, 0, 3});
        auto zone = emitter->SceneObject()->AddComponent<Engine::SphereCollider>();
        zone->SetIsTrigger(true);
        zone->SetRadius(1);

        // Moves the collector to the zone's centre and then 3 away, clear of the two radii of 1
        // and 0.3, so it enters once and leaves once. Frames are stepped after each move so that
        // the contact is noticed.
        collector->Transform().SetPosition({0, 0, 3});
        StepFrames(2, 0.1f);
        collector->Transform().SetPosition({0, 0, 0});
        StepFrames(2, 0.1f);

        EXPECT_EQ(productionServices->bubbles, c.bubbles);
    }
}

}  // namespace
}  // namespace Game
