#include "hero_screens/loot/welcome_back_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/loot/loot_screen.h"
#include "hero_screens/loot/welcome_back_screen_trigger.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "level/objects/resource.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

class WelcomeBackScreenTest : public Testing::BuildingScreensTest {
protected:
    WelcomeBackScreenTest() {
        StartScreens("{}");
        Testing::StartShippedScreens();
        RegisterLootScreensComponentTypes();
        RegisterChangePreviewElementComponentTypes();
        RegisterWorldObjectComponentTypes();
        Testing::AddShippedScreenScene<WelcomeBackScreen>("WelcomeBackScreen");
        // A money pickup to drop, and a level whose hero stands at (3, 0, 4).
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        auto pickup = Engine::SceneObject::Create("MoneyPickup", templates->Transform())
                          ->AddComponent<Resource>();
        pickup->SetType(ResourceType::Money);
        Engine::SceneObject::Create("Factories")
            ->AddComponent<ResourceFactory>()
            ->SetTemplates({pickup});
        auto hero = Engine::SceneObject::Create("Hero");
        hero->Transform().SetPosition({3, 0, 4});
        LocationSetupServices::SetCurrent(std::make_shared<Testing::HeroLocationServices>(
            hero->AddComponent<Testing::PlainBehaviour>()));
        (void)Engine::SceneObject::Create("Level")->AddComponent<Location>();
        StepFrames(3, 0.05f);
    }

    ~WelcomeBackScreenTest() override { LocationSetupServices::SetCurrent(nullptr); }

    static Engine::Ref<WelcomeBackScreen> Open(std::vector<WelcomeBackData> earned,
                                               bool settle = true) {
        WelcomeBackScreen::Show(WelcomeBackParameters{.WelcomeBackData = std::move(earned)});
        StepFrames(settle ? 10 : 1, settle ? 0.1f : 0.01f);
        return UIScreenLayout::FindScreen<WelcomeBackScreen>();
    }

    // The amount dropped with the screen's placement, each pickup beside the hero.
    static int Dropped() {
        int dropped = 0;
        for (const auto& pickup : Engine::FindObjectsByType<Resource>()) {
            if (pickup->Placement() == WelcomeBackScreen::Placement) {
                EXPECT_NEAR(Engine::Vector3::Distance(pickup->Transform().Position(), {3, 0, 4}), 0,
                            2);
                dropped += pickup->Amount();
            }
        }
        return dropped;
    }

    static Loomwork::BackButtonPressedEventResult PressBack(WelcomeBackScreen& screen) {
        Loomwork::BackButtonPressedEventArgs args;
        screen.OnBackButtonPressed(args);
        return args.Result();
    }

    // The double button's rewarded ad ends, watched or not.
    static void EndAd(WelcomeBackScreen& screen, bool watched) {
        auto ad = screen.SceneObject()
                      ->GetComponentsInChildren<Loomwork::UI::RewardedVideoButtonModule>(true)
                      .front();
        ad->AdImpressionComplete.Raise(*ad, watched);
    }
};

// An empty list shows no row and its close gives nothing.
TEST_F(WelcomeBackScreenTest, AnEmptyListShowsNoRowAndGivesNothing) {
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Rows()->Count(), 0);
    Testing::ClickShownButton("CloseButton");
    StepFrames(5, 0.1f);
    EXPECT_EQ(Dropped(), 0);
    EXPECT_FALSE(UIScreenLayout::FindScreen<WelcomeBackScreen>());
}

struct GivingCase {
    const char* name;
    bool ad;
    int dropped;
};

class WelcomeBackGivingTest : public WelcomeBackScreenTest,
                              public ::testing::WithParamInterface<GivingCase> {};

// 120 earned: the close drops 120 once, a watched ad 240 once, whatever comes while the panel
// goes; an ad not watched keeps the screen; a row of a negative amount gives nothing.
TEST_P(WelcomeBackGivingTest, TheEarnedAmountIsDroppedOnceBesideTheHero) {
    const auto screen = Open({{ResourceType::Money, 120}, {ResourceType::Money, -5}});
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Rows()->Count(), 2);
    EXPECT_EQ((*screen->Rows())[0]->Text(), "120");
    if (GetParam().ad) {
        EndAd(*screen, false);
        StepFrames(5, 0.1f);
        EXPECT_EQ(Dropped(), 0);
        EXPECT_TRUE(UIScreenLayout::FindScreen<WelcomeBackScreen>());
        EndAd(*screen, true);
    } else {
        Testing::ClickShownButton("CloseButton");
    }
    // While the panel goes, a late ad result and a second close give nothing more.
    EndAd(*screen, true);
    Testing::ClickShownButton("CloseButton");
    StepFrames(5, 0.1f);
    EXPECT_EQ(Dropped(), GetParam().dropped);
    EXPECT_FALSE(UIScreenLayout::FindScreen<WelcomeBackScreen>());
}

INSTANTIATE_TEST_SUITE_P(Paths, WelcomeBackGivingTest,
                         ::testing::Values(GivingCase{"Close", false, 120},
                                           GivingCase{"WatchedAd", true, 240}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the panel pops in the back button does nothing; afterwards it closes without giving.
TEST_F(WelcomeBackScreenTest, TheBackButtonWaitsForThePanelAndClosesWithoutGiving) {
    const auto screen = Open({{ResourceType::Money, 120}}, false);
    ASSERT_TRUE(screen);
    EXPECT_EQ(PressBack(*screen), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(10, 0.1f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<WelcomeBackScreen>());
    PressBack(*screen);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<WelcomeBackScreen>());
    EXPECT_EQ(Dropped(), 0);
}

// The sign opens the screen with its rows as the hero walks in and closes it, giving nothing, as
// the hero walks away; once a close gave the rows, the island's record keeps them given, in this
// run and the next, and the sign opens nothing more.
TEST_F(WelcomeBackScreenTest, TheSignGivesItsRowsOnceAndClosesItsScreenWhenTheHeroWalksAway) {
    Engine::Physics::RegisterComponentTypes();
    auto walker = Engine::SceneObject::Create("Walker");
    walker->Transform().SetPosition({-10, 0, 0});
    walker->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    walker->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    walker->AddComponent<ResourceCollector>()->SetId("Player");
    auto zone = Engine::SceneObject::Create("Sign");
    zone->SetActive(false);
    zone->Transform().SetPosition({10, 0, 0});
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(2);
    auto sign = zone->AddComponent<WelcomeBackScreenTrigger>();
    sign->SetEarned({{ResourceType::Money, 120}});
    zone->SetActive(true);
    const auto walk = [&walker](float x) {
        walker->Transform().SetPosition({x, 0, 0});
        StepFrames(10, 0.1f);
    };
    const auto given = [this, &sign] {
        return SaveArea<IslandsArea>(save)->GetIslandWelcomeBackWasGivenValue(sign->IslandId());
    };

    walk(10);
    auto screen = UIScreenLayout::FindScreen<WelcomeBackScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Rows()->Count(), 1);
    walk(-10);
    EXPECT_FALSE(UIScreenLayout::FindScreen<WelcomeBackScreen>());
    EXPECT_EQ(Dropped(), 0);
    EXPECT_FALSE(given());

    walk(10);
    ASSERT_TRUE(UIScreenLayout::FindScreen<WelcomeBackScreen>());
    Testing::ClickShownButton("CloseButton");
    StepFrames(5, 0.1f);
    EXPECT_EQ(Dropped(), 120);
    EXPECT_TRUE(given());
    EXPECT_TRUE(
        SaveArea<IslandsArea>(Reloaded())->GetIslandWelcomeBackWasGivenValue(sign->IslandId()));

    walk(-10);
    walk(10);
    EXPECT_FALSE(UIScreenLayout::FindScreen<WelcomeBackScreen>());
    EXPECT_EQ(Dropped(), 120);
}

}  // namespace
}  // namespace Game
