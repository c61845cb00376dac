/*
 * Follows emitters from the first blow to the regrowth: what a collection drops, who may take it,
 * when a regrown emitter turns golden, and which settings apply. The tests strike emitters and
 * then read what the fixture's `pickups` and `productionServices` recorded. Random draws are
 * scripted and time is advanced by hand, so each outcome is fixed.
 */
#include "production/resource_emitter.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extensions/core/global_event_manager.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/resources.h"
#include "production/emitters_test_support.h"
#include "production/resource_events.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class ResourceEmitterTest : public Testing::EmitterTest {
protected:
    ResourceEmitterTest() { InstallEmitterSettings(); }

    // Used up by `collector` and grown back over the revive time.
    void ExhaustAndRevive(ResourceEmitter& emitter, ResourceCollector& collector) {
        // The collector has to be able to lower the health, or this loop does not end.
        while (emitter.Health() > 0) {
            emitter.Collect(collector);
        }
        // This must outlast the revive time of the installed settings, as the callers go on with a
        // regrown emitter.
        Advance(62);
    }
};

TEST_F(ResourceEmitterTest, TheGoldenLookIsRolledAtARevivalByAnOfferCollector) {
    struct Case {
        const char* name;
        const char* collectorId;
        bool masked;
        // The draw, when one is made.
        std::vector<float> draws;
        bool golden;
    };

    // The settings' golden chance is 0.05.
    const Case cases[] = {
        {"hero, lucky draw", "Player", false, {0.05f}, true},
        {"hero, unlucky draw", "Player", false, {0.06f}, false},
        {"worker with a resource mask", "Worker", true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto random = Engine::Testing::ScriptedRandom::Install();
        // Only the expected draws are queued. A draw equal to the chance, 0.05, still turns the
        // emitter golden and 0.06 does not; the masked worker has none queued because no roll is
        // expected for him.
        for (float draw : c.draws) {
            random->Floats({draw});
        }
        auto collector = NewCollector(c.collectorId, "Bag");
        collector->SetPower(UpgradeType::Axe, 1);
        if (c.masked) {
            collector->SetResourceMask({ResourceType::Wood});
        }
        auto emitter = NewEmitter({});
        ExhaustAndRevive(*emitter, *collector);
        EXPECT_EQ(emitter->IsGolden(), c.golden);
        // The drops of the exhausting blows are discarded so that the next blow's drop stands
        // alone. `pickups->pickups` keeps its earlier entries, which is why the amount below is
        // read from the last one.
        pickups->drops.clear();

        emitter->Collect(*collector);
        ASSERT_EQ(pickups->drops.size(), 1u);
        EXPECT_EQ(Runtime::HasFlag(pickups->drops[0].flags, ResourceBehaviourType::Golden),
                  c.golden);
        // The same single unit of power yields 5 from a golden emitter and 1 from a plain one.
        EXPECT_EQ(pickups->pickups.back()->Amount(), c.golden ? 5 : 1);
        // The fixture's constructor runs once for the whole test, so after a restart each case
        // needs the settings and a fresh recorder installed again.
        Restart();
        InstallEmitterSettings();
        ResourcePickups::SetCurrent(pickups = std::make_shared<Testing::RecordingPickups>());
    }
}

TEST_F(ResourceEmitterTest, AGoldenEmitterUsedUpByTheHeroIsAnnouncedOnTheBus) {
    struct Listener {
        std::vector<ResourceType> announced;

        void OnGolden(const GoldenEmitterExhaustedByPlayerEvent& event) {
            announced.push_back(event.GetResourceType());
        }
    } listener;

    auto bus = Engine::SceneObject::Create("Bus")->AddComponent<Tarn::GlobalEventManager>();
    bus->AddListener<GoldenEmitterExhaustedByPlayerEvent>({&listener, &Listener::OnGolden});
    const std::vector<ResourceType>& announced = listener.announced;
    // The one draw serves the revival: 0.01 lies under the golden chance.
    Engine::Testing::ScriptedRandom::Install()->Floats({0.01f});
    auto hero = NewHero();
    auto emitter = NewEmitter({});
    ExhaustAndRevive(*emitter, *hero);
    ASSERT_TRUE(emitter->IsGolden());

    for (int i = 0; i < 4; ++i) {
        emitter->Collect(*hero);
    }
    // The emitter is used up twice, first plain and then golden. The bus hears of the golden time
    // only, while the services record both.
    EXPECT_THAT(announced, ElementsAre(ResourceType::Wood));
    EXPECT_THAT(productionServices->exhausted, ElementsAre(ResourceType::Wood, ResourceType::Wood));
}

TEST_F(ResourceEmitterTest, TheHerosFirstBlowYieldsTheCollectBonus) {
    InstallGameplayValues({{StatType::StoneBonus, 2}});
    auto hero = NewHero(3);
    auto rock = NewEmitter({.upgradeType = UpgradeType::Pickaxe}, 4, ResourceType::Stone);
    rock->Collect(*hero);
    rock->Collect(*hero);
    auto worker = NewCollector("Worker", "Bag");
    worker->SetPower(UpgradeType::Pickaxe, 3);
    // The worker strikes a second rock with a guid of its own, so his is a first blow as well.
    auto other =
        NewEmitter({.guid = "rock", .upgradeType = UpgradeType::Pickaxe}, 4, ResourceType::Stone);
    other->Collect(*worker);

    ASSERT_EQ(pickups->drops.size(), 3u);
    // Power 3 plus the stone bonus 2 makes 5 on the first blow; the second blow brings the bare 3.
    EXPECT_EQ(pickups->drops[0].amount, 5);
    EXPECT_EQ(pickups->drops[1].amount, 3);
    EXPECT_EQ(pickups->drops[2].amount, 3);  // a worker gets no bonus
    EXPECT_EQ(pickups->drops[0].type, ResourceType::Stone);
}

TEST_F(ResourceEmitterTest, DropsCarryTheFlagsAndOnlyAllowedCollectorsTakeThem) {
    auto hero = NewHero();
    auto emitter = NewEmitter({.disableCountMultiplier = true});
    emitter->SetBehaviourType(ResourceBehaviourType::DontDestroy);
    hero->SetPower(UpgradeType::Axe, 4);  // ignored: every drop is one unit
    emitter->Collect(*hero);

    ASSERT_EQ(pickups->pickups.size(), 1u);
    const Engine::Ref<Testing::TestPickup>& drop = pickups->pickups[0];
    EXPECT_EQ(drop->baseAmount, 1);
    EXPECT_EQ(drop->behaviour, ResourceBehaviourType::DontDestroy);
    EXPECT_TRUE(drop->CanCollect("Player"));
    EXPECT_FALSE(drop->CanCollect("Worker"));
    // Each refusal below differs from this accepted pair in one thing: first the collector, then
    // the type.
    EXPECT_TRUE(emitter->IsCollectorValid(ResourceType::Wood, "Player"));
    EXPECT_FALSE(emitter->IsCollectorValid(ResourceType::Wood, "Worker"));
    EXPECT_FALSE(emitter->IsCollectorValid(ResourceType::Stone, "Player"));
}

TEST_F(ResourceEmitterTest, LiveEventsAddTheirPickupsToTheHerosDrops) {
    productionServices->eventResources = {ResourceType::Candy, ResourceType::Candy};
    auto hero = NewHero();
    auto worker = NewCollector("Worker", "Bag");
    worker->SetPower(UpgradeType::Axe, 1);
    NewEmitter({})->Collect(*hero);
    NewEmitter({.guid = "worked"})->Collect(*worker);

    // The hero's blow makes a wood drop and a candy drop, the two candy entries being merged into
    // one of amount 2. The worker's blow adds wood alone.
    ASSERT_EQ(pickups->drops.size(), 3u);
    EXPECT_EQ(pickups->drops[1].type, ResourceType::Candy);
    EXPECT_EQ(pickups->drops[1].amount, 2);
    EXPECT_EQ(pickups->drops[2].type, ResourceType::Wood);
}

TEST_F(ResourceEmitterTest, ATypeWithoutSettingsWorksWithTheDefaultsAndSaysSo) {
    // The capture starts before the emitter exists, so that no message is missed. Two reads of the
    // revive time leave a single entry.
    Runtime::ConsoleCapture console;
    auto emitter = NewEmitter({}, 4, ResourceType::Gold);
    EXPECT_EQ(emitter->ReviveTime(), 10);
    EXPECT_EQ(emitter->ReviveTime(), 10);
    EXPECT_EQ(console.Entries().size(), 1u);
}

TEST_F(ResourceEmitterTest, TheBuiltInDataHasTheDemoResourcesAndTheGoldenMaterial) {
    Restart();  // the built-in settings
    for (auto [type, seconds] : {std::pair{ResourceType::Wood, 60.0f},
                                 {ResourceType::Stone, 120.0f},
                                 {ResourceType::Corn, 30.0f}}) {
        const auto* settings = GameSettings::Get().GetResourceEmitterSettings(type);
        // A missing entry has to stop the test here, because the next line dereferences the
        // pointer.
        ASSERT_NE(settings, nullptr) << Runtime::EnumName(type);
        EXPECT_EQ(settings->ReviveTime(), seconds);
    }
    EXPECT_TRUE(GameSettings::Get().RewindTimeFix());
    EXPECT_TRUE(Engine::Resources::Load<Engine::Material>(ResourceMaterialSet::kGoldMaterial));
}

}  // namespace
}  // namespace Game
