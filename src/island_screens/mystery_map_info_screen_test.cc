#include "island_screens/mystery_map_info_screen.h"

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The shipped scene of the notice (five pieces) over a save holding two map parts.
class MysteryMapInfoScreenTest : public Testing::BuildingScreensTest {
protected:
    MysteryMapInfoScreenTest() {
        StartScreens("{}");
        RegisterIslandScreensComponentTypes();
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        Testing::AddShippedScreenScene<MysteryMapInfoScreen>("MysteryMapInfoScreen");
        Give(ResourceType::SpecialMapPart, 2);
    }

    // Opens the notice and steps `seconds` in frames of 0.05 s.
    Engine::Ref<MysteryMapInfoScreen> Open(MysteryMapInfoScreen::Input input, float seconds) {
        input.ShowMapLoot = [this] {
            ++loots;
        };
        MysteryMapInfoScreen::Show(std::move(input), [this](const auto&) { ++closed; });
        Step(seconds);
        return UIScreenLayout::FindScreen<MysteryMapInfoScreen>();
    }

    void Step(float seconds) { StepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    static int Shown(const MysteryMapInfoScreen& screen) {
        int shown = 0;
        for (const auto& piece : screen.MapPieces()) {
            shown += piece && piece->SceneObject()->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    int loots = 0;
    int closed = 0;
};

// From the inventory, without a merge: the parts owned, the ok button after the entrance.
TEST_F(MysteryMapInfoScreenTest, WithoutInputItShowsThePartsOwnedAndItsOkButtonAtOnce) {
    const auto screen = Open({}, 0.3f);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->MapPieces().size(), 5u);
    EXPECT_EQ(Shown(*screen), 2);
    EXPECT_FALSE(screen->IsOkButtonShown());
    Step(0.5f);
    EXPECT_TRUE(screen->IsOkButtonShown());
    EXPECT_EQ(loots, 0);
}

// A completing merge: every piece, the last flown in to its place and scale, the loot, then
// the ok button; closing mid-merge ends it with no loot afterwards.
TEST_F(MysteryMapInfoScreenTest, TheCompletingMergeShowsTheLootUnlessClosedBeforeItsEnd) {
    MysteryMapInfoScreen::Input input;
    input.AnimateMerge = true;
    input.MapCompleted = true;
    auto screen = Open(input, 1.0f);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Shown(*screen), 5);
    EXPECT_FALSE(screen->IsOkButtonShown()) << "the ok button waits for the merge";
    Step(2);
    EXPECT_EQ(loots, 1);
    EXPECT_TRUE(screen->IsOkButtonShown());
    const auto& last = screen->MapPieces().back();
    EXPECT_FLOAT_EQ(last->Transform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(last->Color().a, 1);
    screen->Close();
    Step(1);
    EXPECT_EQ(closed, 1);

    screen = Open(input, 1.0f);
    ASSERT_TRUE(screen);
    screen->Close();
    Step(3);
    EXPECT_EQ(loots, 1) << "a closed notice opened the loot";
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MysteryMapInfoScreen>());
}

}  // namespace
}  // namespace Game
