/*
 * Presses the popup's real buttons in its shipped scene and checks the answers that come back,
 * then plays the whole visit to a boss zone. Open shows the popup and collects each answer in
 * `results`; stepped frames carry it through its pop-in and close. One test supplies a factory
 * with a single boss template to check the preview. The last one moves a walker in and out of a
 * trigger and checks that the zone asks, remembers and shows its battle ground.
 */
#include "hero_screens/raid_hub/confirm_battle_special_zone_screen.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/enemies/enemy_component_types.h"
#include "ai/enemies/special_boss_zone_fake_enemy.h"
#include "buildings/building_screens_test_support.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/raid_hub/special_boss_zone_dialog_controller.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ConfirmBattleSpecialZoneScreenTest : public Testing::BuildingScreensTest {
protected:
    ConfirmBattleSpecialZoneScreenTest() {
        StartScreens("{}");
        Testing::StartShippedScreens();
        // The component types are registered before the scene that uses them is added.
        RegisterRaidHubScreensComponentTypes();
        Testing::AddShippedScreenScene<ConfirmBattleSpecialZoneScreen>(
            "ConfirmBattleSpecialZoneScreen");
    }

    // With `popped`, eight frames of 0.1 s make 0.8 s, well past the 0.3 s pop-in, so the buttons
    // answer. Without it, a single frame of 0.01 s leaves the popup at the start of its pop-in.
    Engine::Ref<ConfirmBattleSpecialZoneScreen>
    Open(std::optional<ConfirmBattleSpecialZoneInput> input = {}, bool popped = true) {
        ConfirmBattleSpecialZoneScreen::Show(input, [this](const auto& result) {
            results.push_back(static_cast<int>(result.Confirm));
        });
        StepFrames(popped ? 8 : 1, popped ? 0.1f : 0.01f);
        return UIScreenLayout::FindScreen<ConfirmBattleSpecialZoneScreen>();
    }

    // The answers as numbers, -1 for None, 0 for Ok and 1 for Cancel, in the order the popups
    // closed. They add up over a test unless it clears them.
    std::vector<int> results;
};

TEST_F(ConfirmBattleSpecialZoneScreenTest, EachControlAnswersItsResultOnce) {
    struct Case {
        const char* button;
        ConfirmResult result;
    };

    for (const Case& c :
         {Case{"FightButton", ConfirmResult::Ok}, Case{"PeaceButton", ConfirmResult::Cancel},
          Case{"TouchBlocker", ConfirmResult::None}}) {
        SCOPED_TRACE(c.button);
        // The cases share one fixture, so the previous case's answer has to go before this one is
        // counted.
        results.clear();
        ASSERT_TRUE(Open());
        Testing::ClickShownButton(c.button);
        // The second press falls while the popup is closing and must add no answer; ElementsAre
        // below accepts exactly one.
        Testing::ClickShownButton(c.button);
        StepFrames(8, 0.1f);
        EXPECT_THAT(results, ElementsAre(static_cast<int>(c.result)));
        EXPECT_FALSE(UIScreenLayout::FindScreen<ConfirmBattleSpecialZoneScreen>());
    }
}

TEST_F(ConfirmBattleSpecialZoneScreenTest, TheButtonsAreDeadWhileThePopupPopsIn) {
    ASSERT_TRUE(Open({}, false));
    Testing::ClickShownButton("FightButton");
    Testing::ClickShownButton("PeaceButton");
    // Enough time for a press to take effect if it had been kept for later. The list stays empty,
    // so early presses are dropped, and the next press shows that the popup is still open and
    // working.
    StepFrames(8, 0.1f);
    EXPECT_THAT(results, IsEmpty());
    Testing::ClickShownButton("PeaceButton");
    StepFrames(8, 0.1f);
    EXPECT_THAT(results, ElementsAre(static_cast<int>(ConfirmResult::Cancel)));
}

TEST_F(ConfirmBattleSpecialZoneScreenTest, TheAltarHintWithoutAnAltarOrCameraDoesNothing) {
    auto altar = Engine::SceneObject::Create("Altar");
    // Three ways to have nothing to show: no input at all, an input without an altar, and an altar
    // while the test has made no gameplay camera.
    for (const std::optional<ConfirmBattleSpecialZoneInput>& input :
         {std::optional<ConfirmBattleSpecialZoneInput>{},
          std::optional(ConfirmBattleSpecialZoneInput{}),
          std::optional(ConfirmBattleSpecialZoneInput{.ResourceCollectHintObject = altar})}) {
        const auto screen = Open(input);
        ASSERT_TRUE(screen);
        Testing::ClickShownButton("AltarHintButton");
        StepFrames(8, 0.1f);
        EXPECT_FALSE(screen->IsHintShowing());
        // The popup must still answer after the refused hint; the three rounds together give the
        // three results counted at the end.
        Testing::ClickShownButton("PeaceButton");
        StepFrames(8, 0.1f);
    }
    EXPECT_EQ(results.size(), 3u);
}

// The input's boss stands under the preview root in the UI's 3D layer and takes its popup pose
// once the popup has popped in; a kind without a template, or no input, shows none and the
// buttons still answer.
TEST_F(ConfirmBattleSpecialZoneScreenTest, TheBossPreviewTakesItsPoseOnceThePopupStands) {
    // The screen finds its layer by name, so the test gives that name to a number of its own
    // choice and looks for the number on the preview.
    Engine::Layers::SetName(18, ConfirmBattleSpecialZoneScreen::kPreviewLayerName);
    RegisterEnemyComponentTypes();
    Engine::ComponentTypes::Register<Engine::Animator>();
    auto templates = Engine::SceneObject::Create("Templates");
    // An inactive parent keeps the template itself out of play.
    templates->SetActive(false);
    auto golem = Engine::SceneObject::Create("Golem", templates->Transform());
    // Placed away from the origin, so that the preview's position of zero proves a reset. The
    // child added next gives the layer change a descendant to reach.
    golem->Transform().SetLocalPosition({4, 5, 6});
    (void)Engine::SceneObject::Create("Model", golem->Transform());
    auto boss = golem->AddComponent<SpecialBossZoneFakeEnemy>();
    boss->SetType(AIEnemyType::Golem);
    boss->SetAnimator(golem->AddComponent<Engine::Animator>());
    Engine::SceneObject::Create("BossPreviews")
        ->AddComponent<SpecialBossZoneFakeEnemyFactory>()
        ->SetTemplates({boss});
    // The animator reports fired triggers as hashes, so the expected one is hashed as well.
    const int pose = Engine::Animator::StringToHash(SpecialBossZoneFakeEnemy::kUIStateTrigger);

    // Opened without waiting for the pop-in, so the preview can be seen before it takes its pose.
    auto screen = Open(ConfirmBattleSpecialZoneInput{.ResourceCollectHintObject = {},
                                                     .FakeEnemyType = AIEnemyType::Golem},
                       false);
    ASSERT_TRUE(screen);
    const auto preview = screen->BossPreview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Transform().Parent()->SceneObject()->Name(), "BossPreview");
    EXPECT_EQ(preview->Transform().LocalPosition(), Engine::Vector3(0, 0, 0));
    // Every object of the preview, itself and its descendants (a transform is no component, so a
    // search for components of that type would find none).
    std::vector<const Engine::Transform*> parts{&preview->Transform()};
    // Walks the tree level by level while the list grows: each object adds its children at the
    // end. It goes by index because push_back may move the elements and break iterators.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->Owner().Layer(), 18) << parts[i]->Owner().Name();
        for (int child = 0; child < parts[i]->ChildCount(); ++child) {
            parts.push_back(&parts[i]->GetChild(child));
        }
    }
    // Without a child in the list, the loop would have checked only the root and proved nothing
    // about descendants.
    EXPECT_GT(parts.size(), 1u);
    // No trigger yet during the pop-in; after 0.8 s exactly one has fired, so the pose is taken
    // once and not early.
    EXPECT_THAT(preview->Animator()->FiredTriggers(), IsEmpty());
    StepFrames(8, 0.1f);
    EXPECT_THAT(preview->Animator()->FiredTriggers(), ElementsAre(pose));
    Testing::ClickShownButton("FightButton");
    StepFrames(8, 0.1f);

    // First no input, then a dragon, for which the factory has no template, as it was given only
    // the golem's.
    for (const std::optional<ConfirmBattleSpecialZoneInput>& input :
         {std::optional<ConfirmBattleSpecialZoneInput>{},
          std::optional(ConfirmBattleSpecialZoneInput{.ResourceCollectHintObject = {},
          .FakeEnemyType = AIEnemyType::Dragon})}) {
        screen = Open(input);
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->BossPreview());
        Testing::ClickShownButton("PeaceButton");
        StepFrames(8, 0.1f);
    }
    // One fight from the golem's popup, then one peace from each popup without a preview: 0, 1, 1.
    EXPECT_THAT(results, ElementsAre(static_cast<int>(ConfirmResult::Ok),
                                     static_cast<int>(ConfirmResult::Cancel),
                                     static_cast<int>(ConfirmResult::Cancel)));
}

// The zone asks as the hero walks in; a tap beside keeps no dialog, so walking in again asks
// again; a fight or peace is kept by the zone's id, a fight shows the battle ground (also to the
// zone of a later visit), and an answered zone asks nothing more. Each case's zone has its own id.
TEST_F(ConfirmBattleSpecialZoneScreenTest, TheBossZoneAsksUntilAnsweredAndKeepsTheAnswer) {
    // The button's name also serves as the zone's id, which keeps the two cases apart in the save.
    struct Case {
        const char* button;
        bool fight;
    };

    Engine::Physics::RegisterComponentTypes();
    for (const Case& c : {Case{"FightButton", true}, Case{"PeaceButton", false}}) {
        SCOPED_TRACE(c.button);
        // Has the body, the collider and the collector id "Player" with which it sets off the
        // zone's trigger.
        auto walker = Engine::SceneObject::Create("Walker");
        walker->Transform().SetPosition({-10, 0, 0});
        walker->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        walker->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        walker->AddComponent<ResourceCollector>()->SetId("Player");
        // Builds the zone switched off and turns it on last, so the dialog wakes with its id,
        // altar and battle ground set. The trigger of radius 2 at x = 10 meets the walker of
        // radius 0.5 within 2.5 units, so x = -10 is far outside.
        const auto makeZone = [&c] {
            auto zone = Engine::SceneObject::Create("BossZone");
            zone->SetActive(false);
            zone->Transform().SetPosition({10, 0, 0});
            auto sphere = zone->AddComponent<Engine::SphereCollider>();
            sphere->SetIsTrigger(true);
            sphere->SetRadius(2);
            auto battle = Engine::SceneObject::Create("BattleGround", zone->Transform());
            auto dialog = zone->AddComponent<SpecialBossZoneDialogController>();
            dialog->SetParts(c.button, Engine::SceneObject::Create("Altar", zone->Transform()),
                             battle);
            zone->SetActive(true);
            StepFrames(2, 0.1f);
            return dialog;
        };
        // Jumps straight to `x`, then steps one second: time for physics to notice the entry or
        // exit and for a popup to finish its pop-in.
        const auto walk = [&walker](float x) {
            walker->Transform().SetPosition({x, 0, 0});
            StepFrames(10, 0.1f);
        };
        const auto asked = [] {
            return static_cast<bool>(UIScreenLayout::FindScreen<ConfirmBattleSpecialZoneScreen>());
        };
        const auto dialog = makeZone();
        EXPECT_FALSE(dialog->IsBattleZoneShown());

        walk(10);
        ASSERT_TRUE(asked());
        Testing::ClickShownButton("TouchBlocker");
        StepFrames(8, 0.1f);
        EXPECT_FALSE(asked());
        // The tap beside answered None, which the zone does not count as an answer.
        EXPECT_FALSE(dialog->DialogHappened());
        // The walker still stands in the trigger, so it has to leave before it can enter again.
        walk(-10);
        walk(10);
        ASSERT_TRUE(asked());
        Testing::ClickShownButton(c.button);
        StepFrames(8, 0.1f);
        EXPECT_TRUE(dialog->DialogHappened());
        EXPECT_EQ(dialog->FightApproved(), c.fight);
        EXPECT_EQ(dialog->IsBattleZoneShown(), c.fight);
        // Looks in the reloaded save rather than at the dialog, so the answer must have been
        // stored and not just remembered by the zone.
        const auto kept = SaveArea<LotteryAndMedalsArea>(Reloaded());
        EXPECT_TRUE(kept->GetSpecialZoneDialogHappened(c.button));
        EXPECT_EQ(kept->GetSpecialZoneFightApprove(c.button), c.fight);

        walk(-10);
        walk(10);
        EXPECT_FALSE(asked());
        // A second zone with the same id takes its state from the kept answer: the battle ground
        // shows after a fight and stays hidden after peace, with no new question.
        EXPECT_EQ(makeZone()->IsBattleZoneShown(), c.fight);
        // Nothing here removes this case's walker and zones, so the walker steps out of the place
        // where the next case puts its zone.
        walk(-10);
    }
}

}  // namespace
}  // namespace Game
