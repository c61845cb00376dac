/*
 * Checks how mines turn elapsed time into stored units and how those units leave again. Each
 * fixture writes its JSON settings first; a test then wires a mine to a storage, activates it and
 * lets time pass in frames or in one jump. Results are read from the storage, from the saved timer
 * and from the lists that productionServices records. Timers and storage events are looked up by
 * storage name, so the strings in a test must match the name given to NewStorage.
 */
#include "production/resource_mine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animator.h"
#include "production/factory_test_support.h"
#include "production/special_resource_mine.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/resource_mine_container.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/time_container.h"
#include "world/gameplay_data.h"

namespace Game::Testing {
namespace {

constexpr double kYear = 365.0 * 24 * 3600;

// Counts the changes of a storage.
struct Credits {
    // Number of events rather than units: a credit of 180 units in one go counts as 1.
    int count = 0;
    std::vector<int> changes;

    void On(ResourceType, int current, int previous, const std::string&) {
        ++count;
        // Signed difference, so a withdrawal would show up as a negative entry.
        changes.push_back(current - previous);
    }
};

class ResourceMineTest : public FactoryTest {
protected:
    // Tests that don't call Begin themselves run at 3 a minute, which is a 20 s cycle.
    ResourceMineTest() { Begin(3); }

    // A fresh run: stone at `perMinute` a minute, its storage capacity following
    // StoneMineCapacity, and the gameplay values.
    void Begin(double perMinute) {
        // Begin may run several times in one test, so it restarts first and replaces `data` last;
        // capacities set before the call have to be set again.
        Restart();
        SetProductionSettings(R"({"_resourceMineSettings": [)" + MineEntry("Stone", perMinute)
                              + R"(], "_capacityUpgradeDescriptors": [{"_resourceType": "Stone",
                                   "_upgradeType": "StoneMineCapacity", "_statType": "None"}]})");
        data = AddGameplayData();
    }

    // Call it after Begin, because it writes to the gameplay data that Begin created.
    void SetCapacity(float value) { data->GetCapacityValue(ResourceType::Stone)->SetValue(value); }

    // A stone mine "Quarry" over "QuarryStore" with a trigger of radius 1 at the origin.
    static Engine::Ref<ResourceMine> NewMine(bool active = true) {
        auto object = NewZoneObject("Quarry");
        auto mine = object->AddComponent<ResourceMine>();
        mine->SetResourceType(ResourceType::Stone);
        mine->SetStorage(NewStorage("QuarryStore", &object->Transform()));
        // Activation comes after the type and storage are set. Passing false leaves the mine off,
        // so a test can add parts or a required upgrade before it is enabled.
        object->SetActive(active);
        return mine;
    }

    Engine::Ref<GameplayData> data;
};

TEST_F(ResourceMineTest, TimeAwayIsCreditedInWholeCyclesCappedByRoom) {
    struct Case {
        const char* name;
        double away;
        float capacity;
        int units;
        double kept;
    };

    // 3 a minute: a 20 s cycle.
    const Case cases[] = {
        {"95 s with room for 10", 95, 10, 4, 15},
        {"an hour", 3600, 1000, 180, 0},
        // Full: the time it was full is lost.
        {"five cycles with room for 2", 110, 2, 2, 0},
        {"a year", kYear, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(3);
        SetCapacity(c.capacity);
        // The elapsed time is put into the save before the mine exists, so the credit has to come
        // from the mine's own start and first frame.
        Timer("QuarryStore") = ResourceMineContainer(TimeContainer(20, clock->now));
        Timer("QuarryStore").UpdateLastIterationTime(c.away);
        Credits credits;
        // Subscribed before NewMine, so a credit made during activation is counted as well.
        SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdatedEvent("QuarryStore", &credits,
                                                                           &Credits::On);
        auto mine = NewMine();
        StepFrame(0.01f);

        EXPECT_FLOAT_EQ(Timer("QuarryStore").Interval(), 20);
        EXPECT_EQ(mine->Storage()->GetResource(ResourceType::Stone), c.units);
        EXPECT_DOUBLE_EQ(Timer("QuarryStore").Timer(), c.kept);
        // However many cycles have passed, the units arrive as a single change.
        EXPECT_EQ(credits.count, 1);
        // The subscription refers to `credits`, a local of this loop pass, so it must end before
        // the pass does.
        SaveArea<ResourceStorageArea>(save)->UnsubscribeResourceUpdatedEvent(
            "QuarryStore", &credits, &Credits::On);
    }
}

TEST_F(ResourceMineTest, TheMinerWorksOnceAndIdlesOnceWhenTheStorageFills) {
    // 60 a minute is a 1 s cycle: the two units of room are full after about 2 s, and the
    // remaining 1.5 s must add neither a unit nor a trigger.
    Begin(60);
    SetCapacity(2);
    auto mine = NewMine(false);
    auto npc = Engine::SceneObject::Create("Miner")->AddComponent<ResourceMineNPC>();
    auto animator = npc->SceneObject()->AddComponent<Engine::Animator>();
    npc->SetAnimator(animator);
    mine->SetParts({.npc = npc});
    mine->SceneObject()->SetActive(true);

    Run(3.5, 0.1f);

    EXPECT_EQ(mine->Storage()->GetResource(ResourceType::Stone), 2);
    // The whole list is compared, so a repeated trigger or a swapped order fails too.
    EXPECT_EQ(animator->FiredTriggers(),
              (std::vector<int>{Engine::Animator::StringToHash("Working"),
                                Engine::Animator::StringToHash("Idle")}));
}

TEST_F(ResourceMineTest, TheSenderHandsOutInGrowingStepsAndAsksForAnAdvertAfterTakingSomething) {
    SetCapacity(100);
    auto mine = NewMine();
    auto hero = NewHero();
    // 25 units cover all three step sizes: 10 x 1, then 10, then the remaining 5. The run lasts
    // about 2 s, well inside the 20 s cycle, so no newly mined unit disturbs the sum.
    static_cast<void>(mine->Storage()->AddResource(ResourceType::Stone, 25));
    Run(0.1);
    mine->Storage()->SetResourceLimit(100);

    Credits steps;
    SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdatedEvent("PlayerStorage", &steps,
                                                                       &Credits::On);
    // The trigger has radius 1, so 0 puts the hero inside and 50 takes it out, which ends the
    // visit.
    MoveTo(*hero, 0);
    Run(2, 0.1f);
    SaveArea<ResourceStorageArea>(save)->UnsubscribeResourceUpdatedEvent("PlayerStorage", &steps,
                                                                         &Credits::On);

    // Ten steps of 1, then 10, then the 5 left.
    EXPECT_EQ(steps.changes, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 5}));
    EXPECT_EQ(mine->Storage()->GetResource(ResourceType::Stone), 0);
    // One transfer for each of the twelve steps, whatever the size of the step.
    EXPECT_EQ(productionServices->transfers.size(), 12u);

    MoveTo(*hero, 50);
    EXPECT_EQ(productionServices->interstitials,
              (std::vector<std::string>{"ad_interstitial_get_resources"}));

    // A visit that takes nothing asks for nothing.
    MoveTo(*hero, 0);
    Run(0.5, 0.1f);
    MoveTo(*hero, 50);
    // The list keeps growing over the test, so a size that is still 1 means the second visit added
    // no request.
    EXPECT_EQ(productionServices->interstitials.size(), 1u);
}

TEST_F(ResourceMineTest, ARequiredUpgradeShowsItsBubbleAndHandsOutNothing) {
    SetCapacity(100);
    auto mine = NewMine(false);
    // The requirement and its level are both in place before activation. Level index -1 lies below
    // the first level, so the upgrade counts as missing.
    mine->SetRequiredUpgrade(UpgradeType::Pickaxe);
    SaveArea<PurchasesArea>(save)
        ->GetUpgradeLevelContainer("", UpgradeType::Pickaxe)
        .SetLevelIndex(-1);
    mine->SceneObject()->SetActive(true);
    auto hero = NewHero();
    // The storage holds units, so the hero's zero below comes from the missing upgrade and not
    // from an empty mine.
    static_cast<void>(mine->Storage()->AddResource(ResourceType::Stone, 5));

    MoveTo(*hero, 0);
    Run(0.5, 0.1f);
    MoveTo(*hero, 50);

    EXPECT_EQ(hero->GetResourceStorage()->GetResource(ResourceType::Stone), 0);
    // ASSERT ends the test here on an empty list, since front() and back() need at least one
    // element.
    ASSERT_FALSE(productionServices->bubbles.empty());
    EXPECT_EQ(productionServices->bubbles.front(), "show Pickaxe");
    EXPECT_EQ(productionServices->bubbles.back(), "hide");
    EXPECT_TRUE(productionServices->interstitials.empty());
}

TEST_F(ResourceMineTest, BadRatesProduceNothing) {
    // A cycle lasts 60 / rate seconds: a rate of 0 has no finite cycle, and -3 would give -20 s.
    for (double perMinute : {0.0, -3.0}) {
        SCOPED_TRACE(perMinute);
        Begin(perMinute);
        SetCapacity(10);
        auto mine = NewMine();
        Run(5, 0.25f);
        EXPECT_EQ(mine->Storage()->GetResource(ResourceType::Stone), 0);
    }
}

class SpecialResourceMineTest : public FactoryTest {
protected:
    // Ruby tracks: production 1 then 3 a cycle, speed 2 then 1 hours, capacity 5.5 then 20.
    SpecialResourceMineTest() {
        SetProductionSettings(R"({"_specialMineSettingsPresets": [{"_maxVersion": 1, "_settings": [
            {"_resourceType": "Ruby",
             "_productionLevels": [{"_value": 1}, {"_value": 3}],
             "_speedLevels": [{"_value": 2}, {"_value": 1}],
             "_capacityLevels": [{"_value": 5.5}, {"_value": 20}]}]}]})");
    }

    // The ruby mine "GemMine" over "GemStore", with its switch under the id "RubyMine".
    Engine::Ref<SpecialResourceMine> NewGemMine() {
        auto object = Engine::SceneObject::Create("GemMine");
        // The object stays off while its components are added and linked, so they are first
        // enabled with everything in place.
        object->SetActive(false);
        auto mine = object->AddComponent<ResourceMine>();
        mine->SetResourceType(ResourceType::Ruby);
        mine->SetStorage(NewStorage("GemStore", &object->Transform()));
        root = Engine::SceneObject::Create("Active", object->Transform());
        auto id = object->AddComponent<EntityId>();
        id->SetId("RubyMine");
        auto special = object->AddComponent<SpecialResourceMine>();
        special->SetParts({.activeRoot = root, .entityId = id, .resourceMine = mine});
        object->SetActive(true);
        return special;
    }

    // Kept so that tests can see whether the switch turned this child on or off.
    Engine::Ref<Engine::SceneObject> root;
};

TEST_F(SpecialResourceMineTest, GemMinesFollowTheirTracksAndCreditAtTheOldRateFirst) {
    auto special = NewGemMine();
    StepFrame(0.01f);
    const auto& mine = special->Mine();
    // Level index 0 applies at first: 2 hours are 7200 s, and the capacity of 5.5 loses its
    // fraction to become a limit of 5.
    EXPECT_FLOAT_EQ(Timer("GemStore").Interval(), 7200);
    EXPECT_FLOAT_EQ(Timer("GemStore").Multiplier(), 1);
    EXPECT_EQ(mine->Storage()->GetResourceLimit(), 5);

    SaveArea<ProductionArea>(save)->SpecialMineCapacity().SetLevelIndex(ResourceType::Ruby, 1);
    EXPECT_EQ(mine->Storage()->GetResourceLimit(), 20);
    // Two cycles at the old speed are credited before the new one applies.
    Away(2 * 7200 + 100);
    // 14,500 s hold two cycles of 7200 s with 100 s over. At the new 3600 s they would hold four,
    // so an amount of 2 shows that the old speed was used; the 100 s carry over.
    SaveArea<ProductionArea>(save)->SpecialMineSpeed().SetLevelIndex(ResourceType::Ruby, 1);
    EXPECT_EQ(special->ResourceAmount(), 2);
    EXPECT_FLOAT_EQ(Timer("GemStore").Interval(), 3600);
    EXPECT_DOUBLE_EQ(Timer("GemStore").Timer(), 100);
    SaveArea<ProductionArea>(save)->SpecialMineProduction().SetLevelIndex(ResourceType::Ruby, 1);
    Away(3600);
    // 100 s carried over plus 3600 s complete one cycle, now worth 3 units: 2 + 3 = 5.
    special->ForceUpdateProduction();
    EXPECT_EQ(special->ResourceAmount(), 5);
}

TEST_F(SpecialResourceMineTest, GivingMovesWhatIsAskedAndHeldAndSwitchingOffStopsTheClock) {
    auto special = NewGemMine();
    const auto& mine = special->Mine();
    // Makes room for the 8 units, which the first capacity level of 5 would not hold.
    mine->Storage()->SetResourceLimit(100);
    static_cast<void>(mine->Storage()->AddResource(ResourceType::Ruby, 8));

    EXPECT_EQ(special->GiveResource(5, "gems_mine"), 5);
    EXPECT_EQ(special->ResourceAmount(), 3);
    // Asking for more than is held gives what is left, and the return value reports the amount
    // really moved.
    EXPECT_EQ(special->GiveResource(10, "gems_mine"), 3);
    EXPECT_EQ(special->ResourceAmount(), 0);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage", ResourceType::Ruby),
              8);

    EXPECT_FALSE(root->ActiveSelf());
    // One call flips both the child object and the flag saved under the entity's id.
    special->SwitchActivity();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(SaveArea<ProductionArea>(save)->IsSpecialResourceMineActive("RubyMine"));
    // 100 s is far below the 7200 s cycle, so it stays on the timer as progress.
    Away(100);
    EXPECT_DOUBLE_EQ(Timer("GemStore").Timer(), 100);
    special->SwitchActivity();
    EXPECT_FALSE(root->ActiveSelf());
    Away(1000);
    // Zero rather than 100 or 1100: the started cycle is gone and the time spent switched off does
    // not count.
    EXPECT_DOUBLE_EQ(Timer("GemStore").Timer(), 0);
}

}  // namespace
}  // namespace Game::Testing
