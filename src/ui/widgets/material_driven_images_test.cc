/*
 * Each test builds elements on a 200 x 100 rectangle, sets their properties, steps a frame so the
 * material refresh runs, and reads the parameters back from the element's own material copy. The
 * shaders have to be registered before the first element is made, because a class settles its
 * default material on first use. Between them the tests cover copy lifetime, change detection, the
 * fixed-size gradient buffers, clamping, and the fallback for a missing pattern shader.
 */
#include "ui/widgets/material_driven_images.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/shader.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

using Engine::Color;

// Materials are read by integer property id, so a parameter name misspelt here would look up a
// different property instead of failing to compile.
int Id(const char* name) {
    return Engine::Shader::PropertyToID(name);
}

class MaterialImageTest : public Testing::WidgetTest {
protected:
    // The size gives a width over height of 2, which the local pattern image's aspect check relies
    // on.
    template <class T>
    Engine::Ref<T> Make() {
        auto element = Element("Image");
        element->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 100});
        return element->AddComponent<T>();
    }

    // Stop i carries i / 10 both as its alpha and as its location, so a value read back from a
    // buffer tells which stop was written there: 0.4 can only be stop 4.
    static GradientStops Stops(int count) {
        auto stops = std::make_shared<std::vector<GradientStop>>();
        for (int i = 0; i < count; ++i) {
            stops->push_back({{1, 1, 1, static_cast<float>(i) / 10}, static_cast<float>(i) / 10});
        }
        return stops;
    }
};

// Follows one element through its copy's whole life, with a second element of the same class to
// show what is shared and what is not.
TEST_F(MaterialImageTest, ParametersReachEachElementsOwnCopyAtEveryRefresh) {
    RegisterMaterialImageShaders();
    auto first = Make<GlobalCheckerboardImage>();
    auto second = Make<GlobalCheckerboardImage>();
    first->SetColorA({1, 0, 0, 1});
    first->SetTileSize(4);
    StepFrame();
    // Held by the test beyond the element's own reference, so that later checks can tell a
    // rewritten copy from a new one and can see it being destroyed.
    const auto copy = first->ModifiedMaterial();
    ASSERT_TRUE(copy);
    EXPECT_EQ(first->RenderedMaterial(), copy);
    EXPECT_EQ(copy->ShaderName(), "Loomwork/UI/GlobalCheckerboard");
    EXPECT_EQ(copy->HideFlags(), Engine::HideFlags::DontSave);
    EXPECT_EQ(copy->GetColor(Id("_ColorA")), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->GetColor(Id("_ColorB")), (Color{0, 0, 0, 1}));
    EXPECT_EQ(copy->GetFloat(Id("_Size")), 4);
    // One shared default per class, one copy per element.
    EXPECT_EQ(first->Material(), second->Material());
    EXPECT_NE(second->ModifiedMaterial(), copy);
    EXPECT_NE(first->Material(), copy);

    // A colour within the tolerance asks for nothing.
    const int rebuilds = first->MaterialRebuildCount();
    // Blue moves by 1e-6, a squared distance of 1e-12, which is below the 1e-10 limit. The tile
    // size is set to the value it already has, so neither call may cause a rebuild.
    first->SetColorA({1, 0, 0.000001f, 1});
    first->SetTileSize(4);
    StepFrame();
    EXPECT_EQ(first->MaterialRebuildCount(), rebuilds);
    // Tile size is compared exactly, so even this small step counts as a change and costs one
    // rebuild.
    first->SetTileSize(4.0001f);
    StepFrame();
    EXPECT_EQ(first->MaterialRebuildCount(), rebuilds + 1);
    EXPECT_EQ(first->ModifiedMaterial(), copy);  // the same copy, written again

    // Disabling destroys the copy; the next refresh makes a new one.
    first->SetEnabled(false);
    // The element lets go of its copy at once, whereas the test's own reference is checked only
    // after a frame has passed; it then reads as empty because the material itself was destroyed.
    EXPECT_FALSE(first->ModifiedMaterial());
    StepFrame();
    EXPECT_FALSE(copy);
    first->SetEnabled(true);
    StepFrame();
    ASSERT_TRUE(first->ModifiedMaterial());
    // The new copy starts from the default material, so finding 4.0001 here shows that the
    // parameters were written again from the element's fields.
    EXPECT_EQ(first->ModifiedMaterial()->GetFloat(Id("_Size")), 4.0001f);
}

// Buffer entries past the count are left over from earlier lists, so the count is what tells how
// many entries are current.
TEST_F(MaterialImageTest, GradientBuffersHoldEightStopsAndKeepStaleEntries) {
    RegisterMaterialImageShaders();
    auto image = Make<LinearMultipleGradientImage>();
    image->SetGradientDirection({0, 1});
    image->SetStops(Stops(5));
    StepFrame();
    // The frame between the two lists matters: the buffers are filled during a refresh, so without
    // it the list of five would never reach them and entries 3 and 4 would have nothing to keep.
    image->SetStops(Stops(3));
    StepFrame();
    const auto& material = *image->ModifiedMaterial();
    EXPECT_EQ(material.GetVector(Id("_GradientDirection")), (Engine::Vector4{0, 1, 0, 0}));
    EXPECT_EQ(material.GetInt(Id("_GradientStopsCount")), 3);
    const auto locations = material.GetFloatArray(Id("_GradientStopLocations"));
    ASSERT_EQ(locations.size(), 8U);
    EXPECT_EQ(locations[2], 0.2f);
    EXPECT_EQ(locations[3], 0.3f);  // from the list of five
    EXPECT_EQ(locations[4], 0.4f);
    // No list so far had a sixth stop, so this entry still has its initial zero.
    EXPECT_EQ(locations[5], 0);
    EXPECT_EQ(material.GetColorArray(Id("_GradientStopColors"))[4], (Color{1, 1, 1, 0.4f}));

    // Ten stops exceed the buffers: the count stops at 8 and the last entry is stop 7 at 0.7,
    // while stops 8 and 9 are dropped.
    image->SetStops(Stops(10));
    StepFrame();
    EXPECT_EQ(image->ModifiedMaterial()->GetInt(Id("_GradientStopsCount")), 8);
    EXPECT_EQ(image->ModifiedMaterial()->GetFloatArray(Id("_GradientStopLocations"))[7], 0.7f);
}

// Sets the properties of four image classes before a single frame, then checks each class's
// parameters under its own names.
TEST_F(MaterialImageTest, TheOtherImagesPassTheirParameters) {
    RegisterMaterialImageShaders();
    auto texture = Engine::Texture2D::Create("Ramp", 4, 4);
    auto sprite = Engine::Sprite::Create("Ramp", texture, {0, 0, 4, 4});
    auto ramp = Make<ColorRampImage>();
    ramp->SetColorRamp(sprite);
    auto fill = Make<MaskedFillImage>();
    fill->SetFill(sprite);
    fill->SetRatio(0.5f);
    fill->SetColor({0, 0, 1, 1});
    auto overlay = Make<OverlayByChannelsImage>();
    overlay->SetOverlayRChannel({1, 0, 0, 1});
    overlay->SetOverlayBChannel({0, 0, 1, 1});
    auto pattern = Make<RepetitivePatternImageLocal>();
    // Zero is below the setter's minimum, so 0.001 is stored and later reaches the material.
    pattern->SetAspectRatio(0);
    pattern->SetOffsetY(3);
    StepFrame();
    EXPECT_EQ(ramp->ModifiedMaterial()->GetTexture(Id("_Ramp")), texture);
    EXPECT_EQ(fill->ModifiedMaterial()->GetTexture(Id("_Fill")), texture);
    EXPECT_EQ(fill->ModifiedMaterial()->GetFloat(Id("_Ratio")), 0.5f);
    EXPECT_EQ(fill->ModifiedMaterial()->GetColor(Id("_Color")), (Color{0, 0, 1, 1}));
    // The colour was set before the first mesh was built, so the vertices carry it as well as the
    // material.
    EXPECT_EQ(fill->Mesh().vertices[0].color, (Engine::Color32{0, 0, 255, 255}));
    // The red channel's overlay is stored as the graphic's colour, so it must be readable through
    // both names.
    EXPECT_EQ(overlay->Color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(overlay->ModifiedMaterial()->GetColor(Id("_OverlayRChannel")), (Color{1, 0, 0, 1}));
    EXPECT_EQ(overlay->ModifiedMaterial()->GetColor(Id("_OverlayBChannel")), (Color{0, 0, 1, 1}));
    EXPECT_EQ(pattern->AspectRatio(), 0.001f);
    // A negative ratio is raised to the same 0.001, which matches the stored value and leaves the
    // field as it was.
    pattern->SetAspectRatio(-2);
    EXPECT_EQ(pattern->AspectRatio(), 0.001f);
    EXPECT_EQ(pattern->ModifiedMaterial()->GetFloat(Id("_AspectRatio")), 0.001f);
    EXPECT_EQ(pattern->ModifiedMaterial()->GetFloat(Id("_OffsetY")), 3);
    EXPECT_EQ(pattern->ModifiedMaterial()->GetFloat(Id("_RectTransformAspect")), 2);
    // No setter of the image is called here: the resize alone must take the aspect again, from 200
    // / 100 = 2 to 50 / 100 = 0.5.
    pattern->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({50, 100});
    StepFrame();
    EXPECT_EQ(pattern->ModifiedMaterial()->GetFloat(Id("_RectTransformAspect")), 0.5f);
}

TEST_F(MaterialImageTest, AMissingPatternShaderFallsBackToTheDefaultUiMaterial) {
    // Only the world shader is registered, so the local class has to take its missing-shader path
    // while the world class works normally.
    Engine::Shader::Register("Loomwork/UI/RepetitivePattern-world");
    // Capturing starts before any element exists, because the error is logged when the default
    // material is first needed.
    Runtime::ConsoleCapture console;
    auto local = Make<RepetitivePatternImageLocal>();
    auto world = Make<RepetitivePatternImageWorld>();
    StepFrame();
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(console.Entries()[0].message,
              "Shader 'Loomwork/UI/RepetitivePattern-local' not found.");
    EXPECT_EQ(local->Material(), Engine::UI::Graphic::DefaultMaterial());
    EXPECT_EQ(world->Material()->ShaderName(), "Loomwork/UI/RepetitivePattern-world");
    // A second element of the class reuses the fallback already chosen, so the shader is not
    // looked up and reported again.
    Make<RepetitivePatternImageLocal>();
    StepFrame();
    EXPECT_EQ(console.Entries().size(), 1U);  // the fallback is kept
}

}  // namespace
}  // namespace Loomwork::UI
