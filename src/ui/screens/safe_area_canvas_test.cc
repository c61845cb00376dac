/*
 * Fits a rectangle on a 1080 x 1920 screen and compares its anchors with fractions worked out from
 * the safe area. AddFitter configures the component while its object is inactive, so that
 * activating it runs Awake with the settings in place. One test goes through safe areas and
 * margins; the other delays the fit and counts frames.
 */
#include "ui/screens/safe_area_canvas.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"

namespace Loomwork {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;

class SafeAreaCanvasTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    // A canvas object, inactive while the fitter is configured, then activated (the fitter wakes).
    Engine::Ref<SafeAreaCanvas> AddFitter(const Vector4& negateBy, bool callInStart = false) {
        _object->SetActive(false);
        auto fitter = _object->AddComponent<SafeAreaCanvas>();
        fitter->SetCanvas(_object->AddComponent<Engine::UI::Canvas>());
        // Picks up the RectTransform on the same object, so that one must have been added already.
        fitter->Reset();
        fitter->SetNegateSafeZoneBy(negateBy);
        fitter->SetCallInStart(callInStart);
        _object->SetActive(true);
        return fitter;
    }

    const Engine::UI::RectTransform& Area() const { return *_rect; }

    Engine::Ref<Engine::SceneObject> _object = Engine::SceneObject::Create("Canvas");
    Engine::Ref<Engine::UI::RectTransform> _rect =
        _object->AddComponent<Engine::UI::RectTransform>();
};

TEST_F(SafeAreaCanvasTest, AnchorsFollowTheSafeAreaWidenedByTheMarginsWithinTheScreen) {
    struct Case {
        const char* name;
        Rect safeArea;
        Vector4 negateBy;  // x left, y top, z right, w bottom
        Vector2 anchorMin;
        Vector2 anchorMax;
    };

    // The third case is clamped on four sides: left 20 - 50 and bottom 100 - 200 stop at 0, right
    // 1060 + 50 at 1080 and top 1820 + 200 at 1920.
    const Case cases[] = {
        {"the whole screen, margins unused", {0, 0, 1080, 1920}, {50, 50, 50, 50}, {0, 0}, {1, 1}},
        {"a notch and a bar, widened",
         {0, 100, 1080, 1720},
         {0, 50, 0, 30},
         {0, 70.0f / 1920},
         {1, 1870.0f / 1920}},
        {"margins beyond the border stop there",
         {20, 100, 1040, 1720},
         {50, 200, 50, 200},
         {0, 0},
         {1, 1}},
        {"no margins",
         {40, 96, 1000, 1728},
         {0, 0, 0, 0},
         {40.0f / 1080, 0.05f},
         {1040.0f / 1080, 0.95f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set before AddFitter, since the fit is made once, as the object is activated.
        Engine::Screen::SetSafeArea(c.safeArea);
        _object = Engine::SceneObject::Create("Canvas");
        _rect = _object->AddComponent<Engine::UI::RectTransform>();
        AddFitter(c.negateBy);
        EXPECT_EQ(Area().AnchorMin(), c.anchorMin);
        EXPECT_EQ(Area().AnchorMax(), c.anchorMax);
    }
}

TEST_F(SafeAreaCanvasTest, CallInStartAppliesOneFrameAfterTheStart) {
    Engine::Screen::SetSafeArea({0, 192, 1080, 1536});
    AddFitter({}, true);
    // Still the anchors of an untouched rectangle: Awake leaves them when the fit is delayed.
    EXPECT_EQ(Area().AnchorMin(), (Vector2{0.5f, 0.5f}));
    StepFrame();  // Start
    // Start has run by now, but it merely scheduled the fit for the next frame.
    EXPECT_EQ(Area().AnchorMin(), (Vector2{0.5f, 0.5f}));
    StepFrame();
    EXPECT_EQ(Area().AnchorMin(), (Vector2{0, 0.1f}));
    EXPECT_EQ(Area().AnchorMax(), (Vector2{1, 0.9f}));
}

}  // namespace
}  // namespace Loomwork
