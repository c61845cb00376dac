#include "hero_screens/raid_hub/confirm_battle_special_zone_screen.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "platform/engine/scene_object.h"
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
        RegisterRaidHubScreensComponentTypes();
        Testing::AddShippedScreenScene<ConfirmBattleSpecialZoneScreen>(
            "ConfirmBattleSpecialZoneScreen");
    }

    Engine::Ref<ConfirmBattleSpecialZoneScreen>
    Open(std::optional<ConfirmBattleSpecialZoneInput> input = {}, bool popped = true) {
        ConfirmBattleSpecialZoneScreen::Show(input, [this](const auto& result) {
            results.push_back(static_cast<int>(result.Confirm));
        });
        StepFrames(popped ? 8 : 1, popped ? 0.1f : 0.01f);
        return UIScreenLayout::FindScreen<ConfirmBattleSpecialZoneScreen>();
    }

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
        results.clear();
        ASSERT_TRUE(Open());
        Testing::ClickShownButton(c.button);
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
    StepFrames(8, 0.1f);
    EXPECT_THAT(results, IsEmpty());
    Testing::ClickShownButton("PeaceButton");
    StepFrames(8, 0.1f);
    EXPECT_THAT(results, ElementsAre(static_cast<int>(ConfirmResult::Cancel)));
}

TEST_F(ConfirmBattleSpecialZoneScreenTest, TheAltarHintWithoutAnAltarOrCameraDoesNothing) {
    auto altar = Engine::SceneObject::Create("Altar");
    for (const std::optional<ConfirmBattleSpecialZoneInput>& input :
         {std::optional<ConfirmBattleSpecialZoneInput>{},
          std::optional(ConfirmBattleSpecialZoneInput{}),
          std::optional(ConfirmBattleSpecialZoneInput{.ResourceCollectHintObject = altar})}) {
        const auto screen = Open(input);
        ASSERT_TRUE(screen);
        Testing::ClickShownButton("AltarHintButton");
        StepFrames(8, 0.1f);
        EXPECT_FALSE(screen->IsHintShowing());
        Testing::ClickShownButton("PeaceButton");
        StepFrames(8, 0.1f);
    }
    EXPECT_EQ(results.size(), 3u);
}

}  // namespace
}  // namespace Game
