/*
 * Opens the map screen over two hand-made markers and checks which cells appear, where they lie,
 * and that the close button removes the screen.
 */
#include "island_screens/map_screen.h"

#include <string>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

class MapScreenTest : public Testing::BuildingScreensTest {
protected:
    MapScreenTest() {
        StartScreens("{}");
        RegisterIslandScreensComponentTypes();
        Testing::AddShippedScreenScene<MapScreen>("MapScreen");
    }

    // Sets the world position, which is what the map reads when it scales a marker's place.
    static void Marker(const std::string& id, const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create(id + "Marker");
        object->Transform().SetPosition(position);
        object->AddComponent<MapDescriptor>()->SetType(id);
    }
};

// 19 map units a world unit, world z up the map; a marker of an id without a cell is left out.
TEST_F(MapScreenTest, EachKnownMarkerGivesItsCellAtItsScaledPlace) {
    // Both markers must exist before Show, since the map looks for them only once, as it wakes.
    Marker("Market", {6, 0, -12});
    Marker("Nowhere", {1, 0, 1});
    MapScreen::Show();
    StepFrames(3, 0.1f);
    const auto screen = UIScreenLayout::FindScreen<MapScreen>();
    ASSERT_TRUE(screen);
    const auto maps = Engine::FindObjectsByType<UIMap>();
    ASSERT_EQ(maps.size(), 1u);
    // Two markers but one cell: "Nowhere" has no template and leaves no empty entry behind.
    ASSERT_EQ(maps[0]->Cells().size(), 1u);
    const auto& cell = maps[0]->Cells()[0];
    EXPECT_EQ(cell->Type(), "Market");
    // 6 * 114 / 6 = 114 across and -12 * 114 / 6 = -228 up; the local z is 0.
    EXPECT_EQ(cell->Transform().LocalPosition(), (Engine::Vector3{114, -228, 0}));
    // The close button closes it.
    screen->Transform()
        .Find("Close")
        ->SceneObject()
        ->GetComponent<Loomwork::UI::LoomButton>()
        ->OnClick.Raise();
    // Closing is checked after a few frames rather than right after the click.
    StepFrames(3, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MapScreen>());
}

}  // namespace
}  // namespace Game
