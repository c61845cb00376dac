/*
 * Loads a small road scene and steps the tween clock by hand to check the order and timing of the
 * fades. The fixture builds the road, Alphas samples the opacity of its points, and each test
 * calls Show or Hide and then compares the samples after a chosen time.
 */
#include "meta_screens/islands_map/island_map_road_constructor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta_screens/islands_map/islands_map_component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"

namespace Game {
namespace island_map_road_constructor_test {

// A road of three points, each 0.1 s to fade, drawn blue and hidden.
constexpr const char* kRoad = R"({"objects": [
    {"id": 1, "name": "Road", "components": [{"id": 2, "type": "Game.IslandMapRoadConstructor",
        "fields": {"_roadPoints": [11, 21, 31], "_pointFadeDuration": 0.1}}]},
    {"id": 10, "name": "P1", "parent": 1, "components": [{"id": 11, "type": "Engine.UI.Image",
        "fields": {"color": {"r": 0.2, "g": 0.4, "b": 0.9, "a": 0}}}]},
    {"id": 20, "name": "P2", "parent": 1, "components": [{"id": 21, "type": "Engine.UI.Image",
        "fields": {"color": {"r": 0.2, "g": 0.4, "b": 0.9, "a": 0}}}]},
    {"id": 30, "name": "P3", "parent": 1, "components": [{"id": 31, "type": "Engine.UI.Image",
        "fields": {"color": {"r": 0.2, "g": 0.4, "b": 0.9, "a": 0}}}]}]})";

class IslandMapRoadConstructorTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    IslandMapRoadConstructorTest() {
        // Both registrations come before the scene is instantiated, since its components are given
        // by type name, one from the engine's UI and one from the map.
        Engine::UI::RegisterComponentTypes();
        RegisterIslandsMapComponentTypes();
        const auto roots = Engine::SceneFile::Parse("Road.json", kRoad)
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        road = roots[0]->GetComponent<IslandMapRoadConstructor>();
    }

    // Gives the opacities in road order, so index 0 is the first point whichever way a fade runs.
    // Expects the point references to be set, as they are in kRoad.
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& point : road->RoadPoints()) {
            alphas.push_back(point->Color().a);
        }
        return alphas;
    }

    Engine::Ref<IslandMapRoadConstructor> road;
};

// The points come in one after the other, first to last, over 0.1 s each; their colour stays.
TEST_F(IslandMapRoadConstructorTest, ThePointsFadeInInTheirOrder) {
    ASSERT_TRUE(road);
    EXPECT_EQ(road->PointCount(), 3);
    road->Show(false);
    // At 0.15 s the first fade (0 to 0.1 s) is over, the second (0.1 to 0.2 s) is halfway and the
    // third has not begun.
    StepFrame(0.15f);
    std::vector<float> alphas = Alphas();
    EXPECT_FLOAT_EQ(alphas[0], 1);
    EXPECT_GT(alphas[1], 0);
    EXPECT_LT(alphas[1], 1);
    EXPECT_FLOAT_EQ(alphas[2], 0);
    // Brings the total to 0.35 s, past the 0.3 s that three fades take.
    StepFrame(0.2f);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1}));
    EXPECT_FLOAT_EQ(road->RoadPoints()[2]->Color().b, 0.9f);
}

// A hide right after a show stops the fade-in where it is and fades out from the last point:
// the first, already in, goes last.
TEST_F(IslandMapRoadConstructorTest, AHideAfterAShowFadesOutFromTheLastPoint) {
    road->Show(false);
    StepFrame(0.15f);
    road->Hide(false);
    const float second = Alphas()[1];
    EXPECT_GT(second, 0);
    // The third point is still at 0, yet its fade to 0 takes up the first 0.1 s of the chain, so
    // at 0.05 s neither of the other two has moved.
    StepFrame(0.05f);
    EXPECT_FLOAT_EQ(Alphas()[0], 1) << "the first point goes last";
    EXPECT_FLOAT_EQ(Alphas()[1], second) << "the fade-in stopped where it was";
    StepFrame(0.3f);
    EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 0}));
}

TEST_F(IslandMapRoadConstructorTest, AForcedShowOrHideSetsEveryPointAtOnce) {
    road->Show(false);
    // Comes while the chain from the line above is pending, so it also covers the switch from a
    // timed fade to a forced one.
    road->Show(true);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1}));
    // Lets time pass after the forced call, so that a leftover tween would have the chance to show
    // itself.
    StepFrame(0.1f);
    road->Hide(true);
    StepFrame(0.1f);
    EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 0}));
}

}  // namespace island_map_road_constructor_test
}  // namespace Game
