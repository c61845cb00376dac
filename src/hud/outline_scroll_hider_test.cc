#include "hud/outline_scroll_hider.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "ui/screens/hud_manager.h"

namespace Game {
namespace outline_scroll_hider_test {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class OutlineScrollHiderTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // A text in a list whose area stands at y 0, its zone 100 above to 100 below.
    OutlineScrollHiderTest() {
        _outline = _text->AddComponent<Engine::UI::Outline>();
        _outline->SetEffectColor({0.2f, 0.4f, 0.6f, 0.5f});
        _hider = _text->AddComponent<OutlineScrollHider>();
        _hider->SetParts(_outline, {10, 20});
        _hider->SetTarget(_area->AddComponent<Engine::UI::RectTransform>());
        _hider->SetVerticalZone({100, -100});
    }

    // The game's HUD, its canvas scaled by `scale`.
    void Hud(float scale) {
        const auto hud = Engine::SceneObject::Create("Hud");
        hud->SetActive(false);
        const auto canvas = hud->AddComponent<Engine::UI::RectTransform>();
        hud->AddComponent<Loomwork::UI::HudManager>()->SetParts(
            {.canvas = hud->AddComponent<Engine::UI::Canvas>(),
             .canvasScaler = hud->AddComponent<Engine::UI::CanvasScaler>(),
             .canvasTransform = canvas,
             .rootTransform = {},
             .overlayRootTransform = {},
             .currencyDefinitions = {},
             .currencyControls = {},
             .shadow = {}});
        hud->SetActive(true);
        canvas->Transform().SetLocalScale({scale, scale, scale});
        ASSERT_EQ(Loomwork::UI::HudManager::GetInstanceOnScene(true)->GlobalUIScale(), scale);
    }

    float AlphaAtWorld(float y) {
        _text->Transform().SetPosition({0, y, 0});
        StepFrames(1, 0.02f);
        return _outline->EffectColor().a;
    }

    Engine::Ref<Engine::SceneObject> _area = Engine::SceneObject::Create("Area");
    Engine::Ref<Engine::SceneObject> _text = Engine::SceneObject::Create("Text");
    Engine::Ref<Engine::UI::Outline> _outline;
    Engine::Ref<OutlineScrollHider> _hider;
};

// Full inside the zone, half way through the fall-off 15 units past either end, none past it;
// the distance is read in the HUD's units and the outline keeps its colour.
TEST_F(OutlineScrollHiderTest, TheOutlineFadesOverTheBlendRangeBeyondEachEndOfTheZone) {
    Hud(2);
    const std::vector<std::pair<float, float>> cases = {
        {0, 1}, {180, 1}, {210, 0.5f}, {240, 0}, {400, 0}, {-180, 1}, {-210, 0.5f}, {-1000, 0}};
    for (const auto& [y, alpha] : cases) {
        EXPECT_NEAR(AlphaAtWorld(y), alpha, 1e-4f) << "at world y " << y;
    }
    EXPECT_FLOAT_EQ(_outline->EffectColor().r, 0.2f);
    EXPECT_FLOAT_EQ(_outline->EffectColor().b, 0.6f);
    // A frame in which the text did not move leaves the outline alone.
    _outline->SetEffectColor({0.2f, 0.4f, 0.6f, 0.3f});
    StepFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(_outline->EffectColor().a, 0.3f);
}

// Without the HUD, or with its scale at 0 or not a number, nothing is written; a hostile zone or
// range still gives an alpha within 0..1.
TEST_F(OutlineScrollHiderTest, NoHudOrAZeroScaleWritesNothingAndHostileValuesStayInRange) {
    EXPECT_FLOAT_EQ(AlphaAtWorld(500), 0.5f);
    Hud(0);
    EXPECT_FLOAT_EQ(AlphaAtWorld(500), 0.5f);

    _hider->SetParts(_outline, {-5, -5});
    EXPECT_FLOAT_EQ(_hider->AlphaAt(50), 1);
    EXPECT_FLOAT_EQ(_hider->AlphaAt(101), 0);
    _hider->SetParts(_outline, {kNaN, 20});
    const float alpha = _hider->AlphaAt(150);
    EXPECT_TRUE(alpha >= 0 && alpha <= 1) << alpha;
    _hider->SetVerticalZone({kNaN, kNaN});
    EXPECT_FLOAT_EQ(_hider->AlphaAt(0), 0);
    EXPECT_FLOAT_EQ(_hider->AlphaAt(kNaN), 0);
}

}  // namespace outline_scroll_hider_test
}  // namespace Game
