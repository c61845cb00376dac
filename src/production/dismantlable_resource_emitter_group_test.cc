/*
 * Checks how a group of rubble emitters completes and how it holds back the receiver of a building
 * site. The fixture installs settings, then builds stones, a group and a receiver, and UseUp
 * breaks a stone through ordinary hits by the hero. Order matters in the tests: stones broken
 * before the group wakes are counted from their status, those broken later through their event. A
 * group is woken only after its parts are set.
 */
#include "production/dismantlable_resource_emitter_group.h"

#include <gtest/gtest.h>

#include "production/emitters_test_support.h"
#include "production/limited_resource_receiver.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

class DismantlableResourceEmitterGroupTest : public Testing::EmitterTest {
protected:
    static void InstallGroupSettings(bool enabled) {
        // The rule of 2 for drops differs from an emitter's usual one per part, so the recorded
        // parts show whether the group applied it. The price of 5 Wood is what the receiver tests
        // pay.
        Testing::InstallSettings(std::string(R"({"_dismantlableResourceSettings": {"_enabled": )")
                                 + (enabled ? "true" : "false") + R"(, "_dropResourceEveryPart": 2},
            "_productsSettings": {"_priceDescriptorsOverrides": [
                {"_id": "Site", "_price": [{"_type": "Wood", "_count": 5}]}]},
            "_resourceEmitterParameters": {"_resourceEmitterSettings": [
                {"_resourceType": "Stone", "_reviveTime": 60, "_maxCollectorAngle": 45}]}})");
    }

    // Two rubble stones that never grow back and, with `reviving`, one that does.
    void NewRubble(bool reviving = false) {
        // Each stone has four parts, which UseUp relies on.
        emitters.push_back(
            NewEmitter({.guid = "rubble_1", .dontRevive = true}, 4, ResourceType::Stone));
        emitters.push_back(
            NewEmitter({.guid = "rubble_2", .dontRevive = true}, 4, ResourceType::Stone));
        if (reviving) {
            emitters.push_back(NewEmitter({.guid = "rock"}, 4, ResourceType::Stone));
        }
    }

    Engine::Ref<DismantlableResourceEmitterGroup> NewGroup() {
        auto object = Engine::SceneObject::Create("Group");
        // Inactive until the parts and the listener are in place: OnEnable may complete the group
        // at once, and a listener added later would miss it.
        object->SetActive(false);
        site = Engine::SceneObject::Create("Site");
        // The opposite of the completed state, since the site is to be enabled and the rubble
        // disabled.
        site->SetActive(false);
        rubble = Engine::SceneObject::Create("Rubble");
        auto group = object->AddComponent<DismantlableResourceEmitterGroup>();
        group->SetParts({emitters.begin(), emitters.end()}, {site}, {rubble}, nullptr);
        group->Completed.Add([this](DismantlableResourceEmitterGroup&) { ++completed; });
        object->SetActive(true);
        return group;
    }

    // The building site in the rubble: a receiver of "Site" over the storage `id`, behind
    // `group` (none for no group).
    static Engine::Ref<LimitedResourceReceiver>
    NewSite(Engine::Ref<DismantlableResourceEmitterGroup> group,
            const std::string& id = "SiteStorage") {
        auto storage = NewStorage(id);
        // Switched off while the receiver gets its product, storage and group, so that it first
        // wakes with all three.
        storage->SceneObject()->SetActive(false);
        auto receiver = storage->SceneObject()->AddComponent<LimitedResourceReceiver>();
        receiver->SetProductId("Site");
        receiver->SetResourceStorage(storage);
        receiver->SetResourceEmitterGroup(std::move(group));
        storage->SceneObject()->SetActive(true);
        return receiver;
    }

    void UseUp(BaseResourceEmitter& emitter) {
        // One hit for each of the four parts.
        for (int i = 0; i < 4; ++i) {
            emitter.Collect(*hero);
        }
    }

    Engine::Ref<ResourceCollector> hero = NewHero();
    std::vector<Engine::Ref<ResourceEmitter>> emitters;
    Engine::Ref<Engine::SceneObject> site;
    Engine::Ref<Engine::SceneObject> rubble;
    int completed = 0;
};

TEST_F(DismantlableResourceEmitterGroupTest, CompletesWhenEveryRubbleStoneStaysBroken) {
    InstallGroupSettings(true);
    NewRubble();
    auto group = NewGroup();
    EXPECT_FALSE(group->IsCompleted());
    EXPECT_FALSE(site->ActiveSelf());
    EXPECT_TRUE(rubble->ActiveSelf());

    UseUp(*emitters[0]);
    // Four hits leave 3, 2, 1 and 0 parts, and only 2 and 0 drop.
    EXPECT_EQ(pickups->Parts(), (std::vector<int>{2, 0}));  // the settings' rule: every second
    EXPECT_EQ(completed, 0);
    UseUp(*emitters[1]);

    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(group->IsCompleted());
    EXPECT_TRUE(site->ActiveSelf());
    EXPECT_FALSE(rubble->ActiveSelf());
    // The group hides itself as its last step, after the event has been raised.
    EXPECT_FALSE(group->SceneObject()->ActiveSelf());
}

TEST_F(DismantlableResourceEmitterGroupTest, AGroupUsedUpInAnEarlierVisitCompletesAtOnce) {
    InstallGroupSettings(true);
    NewRubble();
    // Both stones break before any group exists, so no event can reach it and the count of 2 must
    // come from their status.
    UseUp(*emitters[0]);
    UseUp(*emitters[1]);

    auto group = NewGroup();

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(group->CollectedCount(), 2);
    EXPECT_FALSE(group->SceneObject()->ActiveSelf());
}

TEST_F(DismantlableResourceEmitterGroupTest, EmittersThatGrowBackNeverCount) {
    InstallGroupSettings(true);
    // With the third stone the list has three entries while the count stops at 2.
    NewRubble(true);
    NewGroup();
    for (const auto& emitter : emitters) {
        UseUp(*emitter);
    }
    EXPECT_EQ(completed, 0);
}

TEST_F(DismantlableResourceEmitterGroupTest, SwitchedOffInTheSettingsItHidesWithoutCounting) {
    InstallGroupSettings(false);
    NewRubble();
    // The group hides in OnEnable before it looks at the stones, so it neither subscribes nor
    // passes on its drop rule.
    auto group = NewGroup();
    UseUp(*emitters[0]);
    UseUp(*emitters[1]);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(group->CollectedCount(), 0);
    EXPECT_FALSE(group->SceneObject()->ActiveSelf());
    // Without the group's rule each part drops: 3, 2, 1, 0 for the first stone and again for the
    // second.
    EXPECT_EQ(pickups->Parts(), (std::vector<int>{3, 2, 1, 0, 3, 2, 1, 0}));
    // This local receiver hides the fixture's scene object of the same name.
    auto site = NewSite(group);
    EXPECT_FALSE(site->IsLockedByResourceEmitterGroup()) << "a switched-off group locks nothing";
    EXPECT_TRUE(site->IsInitialized());
}

TEST_F(DismantlableResourceEmitterGroupTest, ItsReceiverTakesNothingUntilTheRubbleIsCleared) {
    InstallGroupSettings(true);
    NewRubble();
    auto group = NewGroup();
    auto site = NewSite(group);
    EXPECT_TRUE(site->IsLockedByResourceEmitterGroup());
    EXPECT_FALSE(site->IsLocked()) << "the rubble is no parent or blueprint lock";
    (void)hero->GetResourceStorage()->AddResource(ResourceType::Wood, 5);
    // The hero holds the full price and asks to pay while the group still blocks the receiver.
    StepFrames(2, 0.1f);
    site->TryStartReceiving(*hero);

    // One of two stones is not enough: ten more frames must leave the storage empty.
    UseUp(*emitters[0]);
    StepFrames(10, 0.1f);
    EXPECT_FALSE(site->IsInitialized());
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("SiteStorage", ResourceType::Wood),
              0);

    // Completes the group. Receiving is not started again, so the 5 Wood must arrive from the
    // earlier request once the receiver opens.
    UseUp(*emitters[1]);
    EXPECT_FALSE(site->IsLockedByResourceEmitterGroup());
    EXPECT_TRUE(site->IsInitialized()) << "opened by the group's completion";
    StepFrames(10, 0.1f);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("SiteStorage", ResourceType::Wood),
              5);
    site->FinishReceiving(*hero);
}

TEST_F(DismantlableResourceEmitterGroupTest, AReceiverWithoutALiveGroupOpensAtOnce) {
    struct Case {
        const char* name;
        bool withGroup;
        bool usedUpBefore;
    };

    // The group switched off in the settings: see the settings' test above.
    const Case cases[] = {
        {"no group", false, false},
        {"the rubble cleared in an earlier visit", true, true},
    };
    InstallGroupSettings(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own stones, so the group is not handed those of the case before.
        emitters.clear();
        NewRubble();
        if (c.usedUpBefore) {
            UseUp(*emitters[0]);
            UseUp(*emitters[1]);
        }
        // The case name doubles as the storage id, which keeps the saved amounts of the two cases
        // apart.
        auto site = NewSite(c.withGroup ? NewGroup() : nullptr, c.name);
        EXPECT_FALSE(site->IsLockedByResourceEmitterGroup());
        EXPECT_TRUE(site->IsInitialized());
    }
}

TEST_F(DismantlableResourceEmitterGroupTest, AGroupWokenAfterItsReceiverStillOpensIt) {
    InstallGroupSettings(true);
    NewRubble();
    // The stones are already broken but the group is still asleep, so it has not counted them.
    UseUp(*emitters[0]);
    UseUp(*emitters[1]);
    auto object = Engine::SceneObject::Create("Group");
    object->SetActive(false);
    auto group = object->AddComponent<DismantlableResourceEmitterGroup>();
    group->SetParts({emitters.begin(), emitters.end()}, {}, {}, nullptr);
    auto site = NewSite(group);
    // IsCompleted reads as false until the first completion check, even with nothing left to
    // clear.
    EXPECT_TRUE(site->IsLockedByResourceEmitterGroup()) << "not checked yet, so not completed";
    EXPECT_FALSE(site->IsInitialized());

    // Waking runs the count, finds 2 of 2 and completes, and that has to open a receiver which was
    // set up earlier.
    object->SetActive(true);
    EXPECT_TRUE(group->IsCompleted());
    EXPECT_TRUE(site->IsInitialized());
}

}  // namespace
}  // namespace Game
