/*
 * Checks the chest against a fake screen service and a hero moved in and out of its trigger box.
 * The fake only records requests and keeps the callbacks, so a test decides when the screen
 * arrives and when it closes, and can move the hero or destroy the chest in between. Expectations
 * read the recorded calls, the lid triggers fired on the animator, the storage limit and the
 * animator's "Value".
 */
#include "production/player_container.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "production/production_test_support.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/gameplay_data.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The container screen as the seam sees it: "open", "close" and "shown: close" / "shown: keep"
// per call, the screen's arrival and its closing run by the test.
class ContainerScreens final : public ProductionServices {
public:
    // Requests leave this flag alone: it changes in Arrive and Close, or when a test sets it, so
    // the time between asking and arriving can be tested.
    bool open = false;
    std::vector<std::string> calls;
    std::function<bool()> shown;
    std::function<void()> closed;

    bool IsContainerScreenOpen() override { return open; }

    void ShowContainerScreen(std::function<bool()> onShown,
                             std::function<void()> onClosed) override {
        calls.emplace_back("open");
        shown = std::move(onShown);
        closed = std::move(onClosed);
    }

    // Records the request only. A test that wants the closing to finish calls Close itself, which
    // runs the chest's callback.
    void CloseContainerScreen() override { calls.emplace_back("close"); }

    // The screen asked for arrives.
    void Arrive() {
        open = true;
        // The answer comes from the chest: true means nobody waits for the screen any more, and it
        // is closed at once through the same path as a normal closing.
        const bool close = shown();
        calls.emplace_back(close ? "shown: close" : "shown: keep");
        if (close) {
            Close();
        }
    }

    void Close() {
        open = false;
        closed();
    }
};

class PlayerContainerTest : public Testing::ProductionTest {
protected:
    // Member initialisers run before this body, so `screens` already holds the fake when it
    // becomes the current service.
    PlayerContainerTest() { ProductionServices::SetCurrent(screens); }

    // A chest of trigger size 2 at x = `x` over "ContainerStorage", with its model's animator
    // unless told otherwise; enabled after the capacity value is set when `capacity` is given.
    Engine::Ref<PlayerContainer> NewContainer(std::optional<float> capacity, bool animated = true,
                                              float x = 0) {
        if (capacity) {
            values->PlayerContainer().SetValue(*capacity);
        }
        auto object = Engine::SceneObject::Create("Chest");
        // Kept inactive while the parts are added, so the chest's OnEnable first runs with its
        // storage and animator in place.
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto box = object->AddComponent<Engine::BoxCollider>();
        // Size 2 centred on x = 0 spans -1 to 1, so the hero's sphere of radius 0.5 at x = 50
        // starts well outside.
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        auto container = object->AddComponent<PlayerContainer>();
        container->SetResourceStorage(NewStorage("ContainerStorage", &object->Transform()));
        if (animated) {
            // Kept in the fixture as well, since Lid and the "Value" checks read it there. Without
            // a model the fixture's animator is left as it was.
            animator = Engine::SceneObject::Create("Model", object->Transform())
                           ->AddComponent<Engine::Animator>();
            container->SetAnimator(animator);
        }
        object->SetActive(true);
        return container;
    }

    // The hero's collector: a kinematic body with a sphere, away from every chest.
    Engine::Ref<ResourceCollector> NewHero() {
        auto object = Engine::SceneObject::Create("Hero");
        object->Transform().SetPosition({50, 0, 0});
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto collector = object->AddComponent<ResourceCollector>();
        collector->SetId("Player");
        return collector;
    }

    // The frame after the move lets the trigger notice the entry or exit, so the chest has reacted
    // by the time this returns.
    static void MoveTo(const Engine::Component& mover, float x) {
        mover.Transform().SetPosition({x, 0, 0});
        StepFrame(0.02f);
    }

    static void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            StepFrame(0.02f);
        }
    }

    // The lid's triggers fired so far, by name.
    std::vector<std::string> Lid() const {
        std::vector<std::string> names;
        for (int hash : animator->FiredTriggers()) {
            // An unknown hash becomes "?" instead of being dropped, so an unexpected trigger makes
            // the comparison fail.
            names.push_back(hash == Engine::Animator::StringToHash("Open")    ? "Open"
                            : hash == Engine::Animator::StringToHash("Close") ? "Close"
                                                                              : "?");
        }
        return names;
    }

    // Made with the fixture, ahead of any chest, because the chest looks the gameplay values up
    // only when it is enabled.
    Engine::Ref<GameplayData> values =
        Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
    Engine::Ref<Engine::Animator> animator;
    std::shared_ptr<ContainerScreens> screens = std::make_shared<ContainerScreens>();
};

TEST_F(PlayerContainerTest, TheCapacityLimitsTheStorageAndTheModelShowsHowFullItIs) {
    struct Case {
        const char* name;
        float capacity;
        int stored;
        bool animated;
        int expectedLimit;
        std::optional<float> expectedValue;
    };

    // The capacity is cut to a whole number, 10.9 to 10, before 5 / 10 gives 0.5. Both 10 / 10 and
    // 6 / 4 end at 0.999, since the fill stops just short of 1.
    const std::vector<Case> cases{
        {"half full", 10.9f, 5, true, 10, 0.5f},
        {"full", 10, 10, true, 10, 0.999f},
        {"held past a lowered capacity", 4, 6, true, 4, 0.999f},
        {"empty", 20, 0, true, 20, 0.0f},
        {"no capacity", 0, 3, true, 0, std::nullopt},
        {"no model", 10, 5, false, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        values = Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
        animator = {};
        // The stock enters the save before the chest exists, so 6 units can be there when the
        // limit of 4 is applied.
        static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
            "ContainerStorage", ResourceType::Wood, c.stored, "test", true));
        auto container = NewContainer(c.capacity, c.animated);
        EXPECT_EQ(container->GetResourceStorage()->GetResourceLimit(), c.expectedLimit);
        if (!c.animated) {
            continue;
        }
        const int value = Engine::Animator::StringToHash("Value");
        if (c.expectedValue) {
            EXPECT_FLOAT_EQ(animator->GetFloat(value), *c.expectedValue);
        } else {
            EXPECT_EQ(animator->GetFloat(value), 0);
            // An animator value starts at 0, so reading 0 cannot tell "not written" from "written
            // as 0". With -1 in place, the next resource update would show any write.
            animator->SetFloat(value, -1);
            static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
                "ContainerStorage", ResourceType::Wood, 1, "test"));
            EXPECT_EQ(animator->GetFloat(value), -1);  // never written
        }
    }
}

TEST_F(PlayerContainerTest, FollowsTheCapacityAndTheStoredResourcesWhileEnabled) {
    auto container = NewContainer(8);
    const int value = Engine::Animator::StringToHash("Value");
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "ContainerStorage", ResourceType::Stone, 2, "test"));
    // 2 stored of 8 gives 0.25.
    EXPECT_FLOAT_EQ(animator->GetFloat(value), 0.25f);
    values->PlayerContainer().SetValue(16);
    EXPECT_EQ(container->GetResourceStorage()->GetResourceLimit(), 16);

    // Disabling drops both subscriptions, so neither the capacity of 32 nor the two extra stones
    // reach the chest.
    container->SetEnabled(false);
    values->PlayerContainer().SetValue(32);
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "ContainerStorage", ResourceType::Stone, 2, "test"));
    EXPECT_EQ(container->GetResourceStorage()->GetResourceLimit(), 16);
    EXPECT_FLOAT_EQ(animator->GetFloat(value), 0.25f);

    container->SetEnabled(true);
    EXPECT_EQ(container->GetResourceStorage()->GetResourceLimit(), 32);
    // Enabling reads both again: 4 stones of 32 gives 0.125.
    EXPECT_FLOAT_EQ(animator->GetFloat(value), 0.125f);
}

TEST_F(PlayerContainerTest, WalkingUpAsksForOneScreenAndWalkingOffClosesIt) {
    NewContainer(10);
    auto hero = NewHero();
    MoveTo(*hero, 0);
    // Standing in the zone for more frames must not ask for a second screen or fire the lid again.
    StepFrames(5);
    screens->Arrive();
    EXPECT_THAT(screens->calls, ElementsAre("open", "shown: keep"));
    EXPECT_THAT(Lid(), ElementsAre("Open"));

    // Leaving closes the open screen, and its closing closes the lid once more.
    MoveTo(*hero, 50);
    // The first "Close" came from the hero leaving, the second comes from the screen's closed
    // callback.
    screens->Close();
    EXPECT_THAT(screens->calls, ElementsAre("open", "shown: keep", "close"));
    EXPECT_THAT(Lid(), ElementsAre("Open", "Close", "Close"));
}

TEST_F(PlayerContainerTest, AScreenOpenAlreadyIsNotAskedForAgainNorIsTheLid) {
    NewContainer(10);
    // Set by hand, as if the screen had been opened by something other than this chest. The chest
    // then returns before it touches the lid.
    screens->open = true;
    auto hero = NewHero();
    MoveTo(*hero, 0);
    StepFrames(5);
    EXPECT_TRUE(screens->calls.empty());
    EXPECT_TRUE(Lid().empty());
}

TEST_F(PlayerContainerTest, ClosingTheScreenByItsButtonClosesTheLid) {
    NewContainer(10);
    auto hero = NewHero();
    MoveTo(*hero, 0);
    screens->Arrive();
    // The hero still stands in the zone, so the single "Close" can come only from the closed
    // callback.
    screens->Close();
    EXPECT_THAT(Lid(), ElementsAre("Open", "Close"));
}

TEST_F(PlayerContainerTest, AScreenStillOpeningWhenTheHeroLeavesIsClosedAsItArrives) {
    auto container = NewContainer(10);
    auto hero = NewHero();
    MoveTo(*hero, 0);
    // Leaving before the arrival sends no "close" call; it only marks the coming screen, which is
    // why the list holds "shown: close" alone after "open".
    MoveTo(*hero, 50);
    screens->Arrive();
    EXPECT_THAT(screens->calls, ElementsAre("open", "shown: close"));

    // Back before it arrives: the coming screen stays.
    screens->calls.clear();
    MoveTo(*hero, 0);
    MoveTo(*hero, 50);
    // The return finds the first request still pending, so it clears the mark instead of asking
    // again, and one "open" covers both visits.
    MoveTo(*hero, 0);
    screens->Arrive();
    EXPECT_THAT(screens->calls, ElementsAre("open", "shown: keep"));

    // A chest gone before its screen arrives closes it.
    screens->Close();
    MoveTo(*hero, 50);
    screens->calls.clear();
    MoveTo(*hero, 0);
    // The callback outlives the chest here: its Ref tests false, and it answers that the screen
    // should close.
    Engine::Object::Destroy(container->SceneObject().Get());
    StepFrame(0.02f);
    screens->Arrive();
    EXPECT_THAT(screens->calls, ElementsAre("open", "shown: close"));
}

}  // namespace
}  // namespace Game
