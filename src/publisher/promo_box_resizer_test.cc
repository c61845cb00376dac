/*
 * Checks the size verdict and the choice of reference on boxes placed under a canvas object in a
 * test scene. The canvas starts without a scaler, so the fallback reference applies until a test
 * adds one.
 */
#include "publisher/promo_box_resizer.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/rect_transform.h"

namespace QuillKitInternal {
namespace {

class PromoBoxResizerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // A box of `width` × `height` under a canvas object.
    Engine::Ref<PromoBoxResizer> Box(float width, float height) {
        _canvas = Engine::SceneObject::Create("Canvas");
        _canvas->AddComponent<Engine::UI::RectTransform>();
        auto box = Engine::SceneObject::Create("PromoBox");
        box->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({width, height});
        box->Transform().SetParent(&_canvas->Transform(), false);
        return box->AddComponent<PromoBoxResizer>();
    }

    // Kept so that a test can add a scaler above the box after the box has been made.
    Engine::Ref<Engine::SceneObject> _canvas;
};

TEST_F(PromoBoxResizerTest, TheBoxNeeds140Of320UnitsOfTheReferenceWidth) {
    struct Case {
        float width;
        float height;
        const char* status;
    };

    // The minimum is 1440 * 140 / 320 = 630. A width of 629 misses it, 629.8 passes thanks to the
    // quarter-pixel slack, and 700×400 fails on its height, so both edges count.
    for (const Case& c : {Case{629, 700,
                               "Ref 1440×2960 (fallback (1440×2960)) | need ≥ 630 px | "
                               "current 629×700 px | TOO SMALL"},
                          Case{629.8f, 700,
                               "Ref 1440×2960 (fallback (1440×2960)) | need ≥ 630 px | "
                               "current 630×700 px | OK"},
                          Case{700, 400,
                               "Ref 1440×2960 (fallback (1440×2960)) | need ≥ 630 px | "
                               "current 700×400 px | TOO SMALL"}}) {
        SCOPED_TRACE(c.status);
        const auto resizer = Box(c.width, c.height);
        resizer->Recalculate();
        EXPECT_FLOAT_EQ(resizer->MinPx(), 630.0f);
        EXPECT_EQ(resizer->Status(), c.status);
    }
}

TEST_F(PromoBoxResizerTest, TheReferenceComesFromTheOverrideElseAScreenScalingCanvasScaler) {
    const auto resizer = Box(500, 500);
    const auto scaler = _canvas->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    std::string source;
    // A scaler of constant pixel size gives no reference.
    EXPECT_EQ(resizer->GetReferenceResolution(source).x, 1440.0f);
    EXPECT_EQ(source, "fallback (1440×2960)");

    // The same scaler now counts: just its mode has changed since the fallback was reported.
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    resizer->Recalculate();
    EXPECT_EQ(resizer->RefSource(), "CanvasScaler");
    // 1080 * 140 / 320 = 472.5, which the status shows as 473 whole pixels.
    EXPECT_FLOAT_EQ(resizer->MinPx(), 472.5f);
    EXPECT_EQ(resizer->Status(),
              "Ref 1080×1920 (CanvasScaler) | need ≥ 473 px | current 500×500 px | OK");

    // The scaler is still in place and scaling, so this shows that the override comes before it.
    resizer->SetOverrideReferenceResolution(true, {2000, 3000});
    resizer->Recalculate();
    EXPECT_EQ(resizer->RefSource(), "override");
    EXPECT_EQ(resizer->RefRes().x, 2000.0f);
}

TEST_F(PromoBoxResizerTest, WithoutARectangleThereIsNothingToCheck) {
    const auto resizer = Engine::SceneObject::Create("Plain")->AddComponent<PromoBoxResizer>();
    // Reset reaches the check because autoResizeOnAdd is on by default; the missing rectangle ends
    // it with a message, not a crash.
    resizer->Reset();
    EXPECT_EQ(resizer->Status(), "RectTransform not found");
}

}  // namespace
}  // namespace QuillKitInternal
