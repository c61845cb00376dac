// The small components of the screens' templates: the scale fitter, the size changer, the
// rotation anchor, the skinned counter and the overlaid image.

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/widgets/rect_size_helpers.h"
#include "ui/widgets/skinned_counter.h"
#include "ui/widgets/ui_overlaid_image.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace SmallUiComponentsTests {

using Engine::UI::RectTransform;

class SmallUiComponentsTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    // Returns the rect so that a test can resize it later; the height has a default because the
    // scale cases differ in width only.
    static Engine::Ref<RectTransform> Sized(const Engine::Ref<Engine::SceneObject>& element,
                                            float width, float height = 100) {
        auto rect = element->GetComponent<RectTransform>();
        rect->SetSizeDelta({width, height});
        return rect;
    }
};

// An area 300 wide over a rect 200 wide gives 300 / 200 = 1.5 on both axes. Both heights are 100,
// so a fit by height would give 1 and fail.
TEST_F(SmallUiComponentsTest, TheScaleFitterMatchesTheAreasWidthAndFollowsIt) {
    auto area = Element("Area");
    auto areaRect = Sized(area, 300);
    auto fitted = Element("Fitted", area.Get());
    Sized(fitted, 200);
    fitted->AddComponent<UIScaleFitter>();
    StepFrame(0.02f);
    EXPECT_FLOAT_EQ(fitted->Transform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(fitted->Transform().LocalScale().y, 1.5f);

    // The area shrinks while the rect stays 200 wide, so the next frame has to give 100 / 200 =
    // 0.5. A fitter that measured only once would still show 1.5.
    areaRect->SetSizeDelta({100, 100});
    StepFrame(0.02f);
    EXPECT_FLOAT_EQ(fitted->Transform().LocalScale().x, 0.5f);

    // A rect without width keeps its natural scale; without an area nothing is fitted.
    Sized(fitted, 0);
    StepFrame(0.02f);
    EXPECT_FLOAT_EQ(fitted->Transform().LocalScale().x, 1);
    auto loose = Element("Loose");
    Sized(loose, 50);
    // Starts from 2 and not from 1, so that a fitter falling back to the natural scale here would
    // be noticed.
    loose->Transform().SetLocalScale({2, 2, 2});
    loose->AddComponent<UIScaleFitter>();
    StepFrame(0.02f);
    EXPECT_FLOAT_EQ(loose->Transform().LocalScale().x, 2);
}

// Sizes are given small first, then big. The big one is applied first, so SetSmall really has to
// replace 80 by 60 with 40 by 30.
TEST_F(SmallUiComponentsTest, TheSizeChangerSwitchesBetweenItsTwoSizes) {
    auto element = Element("Badge");
    auto changer = element->AddComponent<SizeChanger>();
    changer->SetSizes({40, 30}, {80, 60});
    changer->SetBig();
    EXPECT_FLOAT_EQ(element->GetComponent<RectTransform>()->Rect().width, 80);
    EXPECT_FLOAT_EQ(element->GetComponent<RectTransform>()->Rect().height, 60);
    changer->SetSmall();
    EXPECT_FLOAT_EQ(element->GetComponent<RectTransform>()->Rect().width, 40);
    EXPECT_FLOAT_EQ(element->GetComponent<RectTransform>()->Rect().height, 30);
}

// The anchor sits on the turning parent and is handed the child. Two angles, 45 and then 120, show
// that the correction follows the current rotation: one worked out once for 45 would leave the
// child 75 degrees off after the second turn.
TEST_F(SmallUiComponentsTest, TheRotationAnchorKeepsItsRectUprightUnderATurningParent) {
    auto parent = Element("Wheel");
    auto child = Element("Label", parent.Get());
    auto anchor = parent->AddComponent<RotationAnchor>();
    anchor->SetAnchored(child->GetComponent<RectTransform>());
    parent->Transform().SetEulerAngles({0, 0, 45});
    StepFrame(0.02f);
    EXPECT_NEAR(child->Transform().EulerAngles().z, 0, 0.01f);
    parent->Transform().SetEulerAngles({0, 0, 120});
    StepFrame(0.02f);
    EXPECT_NEAR(child->Transform().EulerAngles().z, 0, 0.01f);
}

TEST_F(SmallUiComponentsTest, TheSkinnedCounterPaintsItsSetsAndSkipsAMissingStroke) {
    auto badge = Element("Badge");
    auto text = Add<Engine::UI::UIText>("Number", badge.Get());
    auto back = badge->AddComponent<Engine::UI::Image>();
    auto stroke = Add<Engine::UI::Image>("Stroke", badge.Get());
    auto counter = badge->AddComponent<SkinnedCounter>();
    counter->SetViews(text, back, stroke);

    counter->SetCounter(7);
    EXPECT_EQ(text->Text(), "7");
    counter->SetInactive();
    EXPECT_EQ(text->Color(), Engine::Color::Gray());
    EXPECT_EQ(back->Color(), Engine::Color::White());
    EXPECT_EQ(stroke->Color(), Engine::Color::Gray());
    counter->SetActive();
    EXPECT_EQ(text->Color(), Engine::Color::Black());
    // The back is not checked at this point, since it is white in both default sets and could not
    // tell them apart.
    EXPECT_EQ(stroke->Color(), Engine::Color::Black());

    // New colours wait for the next switch.
    counter->SetActiveColors(Engine::Color::Yellow(), Engine::Color::Blue());
    EXPECT_EQ(back->Color(), Engine::Color::White());
    counter->SetActive();
    EXPECT_EQ(back->Color(), Engine::Color::Yellow());
    EXPECT_EQ(stroke->Color(), Engine::Color::Blue());

    // Takes the stroke out of the counter while the test still holds its image. The last check can
    // then show that it keeps the blue of the previous switch, although the inactive stroke colour
    // is now green.
    counter->SetViews(text, back, nullptr);
    counter->SetInactiveColors(Engine::Color::Red(), Engine::Color::Green());
    counter->SetInactive();
    EXPECT_EQ(back->Color(), Engine::Color::Red());
    EXPECT_EQ(stroke->Color(), Engine::Color::Blue());
}

// The image draws with one private copy per base material, carrying the overlay's values; the
// copy goes when the image is switched off.
TEST_F(SmallUiComponentsTest, TheOverlaidImageTintsAPrivateCopyOfItsMaterial) {
    const int intensity = Engine::Shader::PropertyToID("_OverlayIntensity");
    auto image = Add<UIOverlaidImage>("Blueprint");
    const auto base = Engine::Material::Create("ui_overlay");
    image->SetMaterial(base);
    image->SetOverlayIntensity(1);
    image->SetOverlayDarkestColor(Engine::Color::Blue());
    StepFrame(0.02f);

    const Engine::Ref<Engine::Material> copy = image->RenderedMaterial();
    // Has to stop the test on failure, because the lines below dereference the copy.
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy == base);
    EXPECT_EQ(copy->HideFlags(), Engine::HideFlags::DontSave);
    EXPECT_FLOAT_EQ(copy->GetFloat(intensity), 1);
    EXPECT_EQ(copy->GetColor(Engine::Shader::PropertyToID("_OverlayDarkestColor")),
              Engine::Color::Blue());
    // The test never sets the brightest colour, so white here is a default.
    EXPECT_EQ(copy->GetColor(Engine::Shader::PropertyToID("_OverlayBrightestColor")),
              Engine::Color::White());
    // The base has to stay at 0, or other images sharing it would take on this image's overlay.
    EXPECT_FLOAT_EQ(base->GetFloat(intensity), 0);

    // The same base keeps its copy, which takes the new values; the same value again rebuilds
    // nothing.
    image->SetOverlayIntensity(0.5f);
    StepFrame(0.02f);
    EXPECT_TRUE(image->RenderedMaterial() == copy);
    EXPECT_FLOAT_EQ(copy->GetFloat(intensity), 0.5f);
    // The count catches work that the picture would not show: setting 0.5 a second time must leave
    // it unchanged.
    const int rebuilds = image->MaterialRebuildCount();
    image->SetOverlayIntensity(0.5f);
    StepFrame(0.02f);
    EXPECT_EQ(image->MaterialRebuildCount(), rebuilds);

    // Another base gets a copy of its own; the old one is destroyed.
    image->SetMaterial(Engine::Material::Create("ui_overlay_2"));
    StepFrames(2, 0.02f);
    const Engine::Ref<Engine::Material> other = image->RenderedMaterial();
    // Nothing reset this reference; it tests false because the material behind it was destroyed.
    EXPECT_FALSE(copy);
    ASSERT_TRUE(other);
    // The intensity belongs to the image and not to a copy, so the new copy has 0.5 without it
    // being set again.
    EXPECT_FLOAT_EQ(other->GetFloat(intensity), 0.5f);

    image->SceneObject()->SetActive(false);
    StepFrame(0.02f);
    EXPECT_FALSE(other);
}

}  // namespace SmallUiComponentsTests
}  // namespace Game
