/*
 * Checks the requirement rows listed for the next level of an upgrade: their order and texts, the
 * purchase they guard, and what a click on an unmet row starts. The fixture creates the info
 * object over freshly started upgrades and records two streams, `states` for the condition event
 * and `trace` for what the test doubles and the two callbacks report. Levels and Wood are set
 * before the rows are initialised wherever a test depends on the order of the rows, because that
 * order is settled when they are made.
 */
#include "buildings/upgrade_requirement_info.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/upgrade_element.h"
#include "buildings/upgrade_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/layout_element.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class UpgradeRequirementInfoTest : public Testing::UpgradeScreensTest {
protected:
    UpgradeRequirementInfoTest() {
        StartUpgrades();
        // The upgrades have to be started before this; the info object then sits on a bare scene
        // object, without a screen around it.
        info = NewRequirementInfo(Engine::SceneObject::Create("Element")->Transform());
        info->ConditionStatesChanged.Add(
            [this](bool met) { states.push_back(met ? "all met" : "not all met"); });
    }

    // The rows for the level after the current one of the sawmill's capacity.
    void InitializeSawmill() {
        // The target is one past the held index: a sawmill at index 0 lists what index 1 asks for.
        info->Initialize(
            UpgradeType::SawmillCapacity, "", LevelIndex(UpgradeType::SawmillCapacity) + 1,
            UpgradeElement::Placement,
            [this](bool shown) {
                trace->push_back(std::string("shown ") + (shown ? "true" : "false"));
            },
            [this](bool hid) { trace->push_back(std::string("hid ") + (hid ? "true" : "false")); });
    }

    // One string per row in display order, such as "10/5 met", so a single comparison covers
    // order, text and state.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : info->Elements()) {
            rows.push_back(row->Text()->Text() + (row->IsConditionValid() ? " met" : " unmet"));
        }
        return rows;
    }

    Engine::Ref<UpgradeRequirementInfo> info;
    std::vector<std::string> states;
};

TEST_F(UpgradeRequirementInfoTest, RowsListUnmetFirstAndFollowTheStorageAndTheLockingUpgrade) {
    Give(ResourceType::Wood, 10);
    InitializeSawmill();
    states.clear();  // the price rows turned met as they were made
    // The lock (the axe at level 2) is unmet; 10 Wood meets each price row on its own.
    EXPECT_THAT(Rows(), ElementsAre("Axe Lv. 2 unmet", "10/10 met", "10/5 met"));
    EXPECT_FLOAT_EQ(
        info->SceneObject()->GetComponent<Engine::UI::LayoutElement>()->PreferredHeight(), 3 * 58);
    // The reference stays on the same row through the changes below. Its button shows while the
    // row is unmet.
    const auto& lock = info->Elements()[0];
    EXPECT_TRUE(lock->Button()->SceneObject()->ActiveSelf());
    EXPECT_EQ(info->Elements()[1]->Text()->Color(), UpgradeRequirementElement::kMetTextColor);
    EXPECT_FALSE(info->AreConditionsValid());

    // The axe was the last unmet condition, so this one change raises the event with true.
    SetLevelIndex(UpgradeType::Axe, 1);  // the axe reaches level 2
    EXPECT_TRUE(lock->IsConditionValid());
    EXPECT_FALSE(lock->Button()->SceneObject()->ActiveSelf());
    (void)SaveArea<ResourceStorageArea>(save)->RemoveResource(
        std::string(PlayerStorage::kPlayerStorageId), ResourceType::Wood, 6, "test");
    // 10 less 6 leaves 4, short of both 10 and 5. The lock is met now and still stands first: a
    // change of state does not sort the rows again.
    EXPECT_THAT(Rows(), ElementsAre("Axe Lv. 2 met", "4/10 unmet", "4/5 unmet"));
    EXPECT_EQ(info->Elements()[1]->Text()->Color(), UpgradeRequirementElement::kUnmetTextColor);
    // The two price rows turn unmet one after the other and the event is raised for each, so the
    // last report repeats the value before it.
    EXPECT_THAT(states, ElementsAre("all met", "not all met", "not all met"));
}

TEST_F(UpgradeRequirementInfoTest, APurchasePaysEveryRowOrNothing) {
    struct Case {
        const char* name;
        int axeLevelIndex;
        int sawmillLevelIndex;
        int wood;
        bool bought;
        int woodLeft;
    };

    // The level asks for 10 and 5 Wood and the axe at index 1. In the first case 20 Wood would pay
    // the 15, so the lock alone refuses.
    const std::vector<Case> cases = {
        {"locked", 0, 0, 20, false, 20},
        // Each row alone is met, but both rows of Wood together ask for 15.
        {"short of the sum of one type", 1, 0, 12, false, 12},
        {"everything met", 1, 0, 15, true, 0},
        {"maximum level", 1, 4, 20, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUpgrades();
        info = NewRequirementInfo(Engine::SceneObject::Create("Element")->Transform());
        SetLevelIndex(UpgradeType::Axe, c.axeLevelIndex);
        SetLevelIndex(UpgradeType::SawmillCapacity, c.sawmillLevelIndex);
        Give(ResourceType::Wood, c.wood);
        InitializeSawmill();
        EXPECT_EQ(info->TryPurchase(), c.bought);
        // A refusal must leave the Wood whole: taking 10 for one row and then failing at the other
        // would show here as 2 instead of 12.
        EXPECT_EQ(Held(ResourceType::Wood), c.woodLeft);
    }
}

TEST_F(UpgradeRequirementInfoTest, AResourceRowAsksTheNotEnoughFlowForWhatIsMissing) {
    SetLevelIndex(UpgradeType::Axe, 1);
    Give(ResourceType::Wood, 7);
    InitializeSawmill();
    // The axe is met and 7 covers the price of 5, so the row asking for 10 is the one unmet and
    // stands first. Its click asks for 10 - 7 = 3.
    const auto& row = info->Elements()[0];
    ASSERT_EQ(row->Text()->Text(), "7/10");
    row->Button()->OnClick.Raise();
    EXPECT_THAT(*trace, ElementsAre("not enough Wood 3 upgrade"));
    // The test plays the flow's part by calling the stored callbacks, which must pass their value
    // on to those given to Initialize.
    buildings->notEnoughShown(true);
    buildings->notEnoughHidden(true);
    EXPECT_THAT(*trace, ElementsAre("not enough Wood 3 upgrade", "shown true", "hid true"));
}

TEST_F(UpgradeRequirementInfoTest, ALevelRowFocusesTheNearestControlOfTheLockingUpgrade) {
    // No Wood is given, so the price rows are unmet too; the lock still comes before them.
    InitializeSawmill();
    const auto& lock = info->Elements()[0];

    lock->Button()->OnClick.Raise();  // no control and no default target
    EXPECT_THAT(*trace, ElementsAre("nearest handler Axe ", "shown false", "hid false"));

    trace->clear();
    // This reference keeps the object alive while the test double holds a plain pointer to its
    // transform.
    auto forge = Engine::SceneObject::Create("Forge");
    buildings->nearestHandler = &forge->Transform();
    lock->Button()->OnClick.Raise();
    EXPECT_THAT(*trace, ElementsAre("nearest handler Axe ", "shown true", "focus Forge 2.000000"));
    // With a target found, the end is reported when the focus finishes and not at the click.
    buildings->focusFinished();
    EXPECT_EQ(trace->back(), "hid true");
}

TEST_F(UpgradeRequirementInfoTest, ALevelRowLeadsBackToTheTabOfAnOpenScreenThatShowsTheUpgrade) {
    UpgradeScreen::Parameters forAxe;
    forAxe.UpgradeType = UpgradeType::Axe;
    forAxe.AdditionalUpgradeTypes = {UpgradeType::Shovel};
    auto axeScreen = Show(forAxe);
    ASSERT_TRUE(axeScreen);
    UpgradeScreen::Parameters forSawmill;
    forSawmill.UpgradeType = UpgradeType::SawmillCapacity;
    forSawmill.ShowShade = true;
    UpgradeScreen::Show(forSawmill);
    // Three steps of 0.2 s outlast the 0.3 s of the opening animation.
    StepFrames(3, 0.2f);
    auto screens = Loomwork::UI::UIScreenLayout::Screens();
    ASSERT_EQ(screens.size(), 2u);
    auto nested = Engine::Ref<UpgradeScreen>(std::dynamic_pointer_cast<UpgradeScreen>(screens[1]));
    // Moves the first screen to its list tab, away from the axe's own, before the lock leads back
    // to it.
    axeScreen->SelectTab(1, UpgradeType::Shovel);

    // The nested screen's main element lists the lock on the axe, the first screen's main type.
    const auto& rows = nested->Elements()[0]->RequirementInfo()->Elements();
    ASSERT_FALSE(rows.empty());
    rows[0]->Button()->OnClick.Raise();
    StepFrames(3, 0.2f);
    EXPECT_EQ(Loomwork::UI::UIScreenLayout::Screens().size(), 1u);  // the nested one closed
    EXPECT_EQ(OpenScreen(), axeScreen);
    // Returning to the open screen takes the place of moving the view to a building.
    EXPECT_THAT(*trace, ::testing::Not(::testing::Contains(::testing::StartsWith("focus"))));
}

}  // namespace
}  // namespace Game
