/*
 * Moves a target around a small map view and checks when the arrow shows, where it sits and how it
 * is turned. The fixture keeps the viewport and the target at simple world coordinates, so a
 * position passed to At can be read directly as an offset from the view's centre.
 */
#include "hud/map_target_compass.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"

namespace Sunmeadow {
namespace {

// A map view 200 x 100 about its centre at the origin, the compass under it.
class MapTargetCompassTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    MapTargetCompassTest() {
        auto root = Engine::SceneObject::Create("Map");
        auto scroll = root->AddComponent<Engine::UI::ScrollRect>();
        auto viewport = Engine::SceneObject::Create("Viewport", root->Transform())
                            ->AddComponent<Engine::UI::RectTransform>();
        viewport->SetSizeDelta({200, 100});
        scroll->SetViewport(viewport);
        // The island is a root object outside the viewport, so it can be placed in world
        // coordinates without moving the map.
        _island = Engine::SceneObject::Create("Island")->AddComponent<Engine::UI::RectTransform>();
        auto object = Engine::SceneObject::Create("Compass", viewport->SceneObject()->Transform());
        // Kept inactive until the parts are set, so that Awake and Update first run on a complete
        // component.
        object->SetActive(false);
        _arrow = Engine::SceneObject::Create("Arrow", object->Transform())
                     ->AddComponent<Engine::UI::RectTransform>();
        _compass = object->AddComponent<MapTargetCompass>();
        // There are no backgrounds and no icon, as placing and turning the arrow needs neither.
        _compass->SetParts(_arrow, {}, scroll, {});
    }

    // The step matters: the arrow changes only in Update, so a moved island shows no effect until
    // a frame has run.
    void At(float x, float y) {
        _island->Transform().SetPosition({x, y, 0});
        StepFrame();
    }

    Engine::Ref<Engine::UI::RectTransform> _island;
    Engine::Ref<Engine::UI::RectTransform> _arrow;
    Engine::Ref<MapTargetCompass> _compass;
};

TEST_F(MapTargetCompassTest, WithoutATargetTheCompassSwitchesItselfOff) {
    _compass->SceneObject()->SetActive(true);
    // Activation runs Awake, which finds no target and switches the object off again.
    EXPECT_FALSE(_compass->SceneObject()->ActiveSelf());
    _compass->SetTarget(_island);
    EXPECT_TRUE(_compass->SceneObject()->ActiveSelf());
}

TEST_F(MapTargetCompassTest, TheArrowShowsOutsideTheViewAtTheEdgeAlongTheDirection) {
    _compass->SetTarget(_island);
    // Well inside, as the view reaches from -100 to 100 across.
    At(50, 0);
    EXPECT_FALSE(_arrow->SceneObject()->ActiveSelf());
    // The right edge is out.
    At(100, 0);
    ASSERT_TRUE(_arrow->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(_arrow->AnchoredPosition().x, 100);
    // The arrow's own up direction must now lie along +x, which checks the turn without depending
    // on how angles are stored.
    EXPECT_NEAR(_arrow->Transform().Up().x, 1, 1e-5);
    // The left edge is in.
    At(-100, 0);
    EXPECT_FALSE(_arrow->SceneObject()->ActiveSelf());
    // 300 / 100 = 3 is more than 100 / 50 = 2, so the direction leaves through the right edge, a
    // third of 100 above the centre.
    At(300, 100);
    ASSERT_TRUE(_arrow->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(_arrow->AnchoredPosition().x, 100);
    EXPECT_NEAR(_arrow->AnchoredPosition().y, 100.0f / 3, 1e-4);
    // The turn is 18.4 - 90 = -71.6 degrees. The angle is read back between 0 and 360, so the
    // expected value is wrapped to 288.4.
    EXPECT_NEAR(
        _arrow->Transform().LocalEulerAngles().z,
        std::fmod(std::atan2(100.0f, 300.0f) * 180 / std::numbers::pi_v<float> - 90 + 360, 360.0f),
        1e-3);
    // Here the vertical share wins, 4 against 0.2: the arrow sits on the bottom edge at x = 5.
    At(20, -200);
    EXPECT_NEAR(_arrow->AnchoredPosition().x, 20 * -50.0f / -200, 1e-4);
    EXPECT_FLOAT_EQ(_arrow->AnchoredPosition().y, -50);
}

}  // namespace
}  // namespace Sunmeadow
