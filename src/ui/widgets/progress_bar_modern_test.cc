/*
 * Checks the cropped fill image through the vertices, UVs and rebuild counts of its mesh, and the
 * bar that drives it through its fill, count and text. The fixture's helpers build a fill over a
 * region of an atlas and a bar that is configured while still inactive. Tests then change a value
 * and step frames by hand, since meshes are rebuilt and tweens advance only as frames pass,
 * whereas instant changes can be read straight away.
 */
#include "ui/widgets/progress_bar_modern.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/tween/tweens.h"
#include "ui/widgets/procedural_image_test_support.h"
#include "ui/widgets/progress_bar_fill_image.h"

namespace Loomwork::UI {
namespace {

using Testing::Expected;
using Testing::Triangles;

class ProgressBarModernTest : public Testing::ProceduralImageTest {
protected:
    // A fill image `width` x 40 over the atlas region of the fixture with `border` (left,
    // bottom, right, top) in sprite pixels, sliced when it has one.
    Engine::Ref<ProgressBarFillImage> Fill(float width, Engine::Vector4 border) {
        auto element = Element("Fill");
        element->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({width, 40});
        auto fill = element->AddComponent<ProgressBarFillImage>();
        fill->SetSprite(Engine::Sprite::Create("Bar", _texture, {64, 32, 128, 64}, border));
        fill->SetImageType(Engine::UI::Image::Type::Sliced);
        return fill;
    }

    // The x of the left and right edge of each quad.
    static std::vector<std::pair<float, float>> Columns(const Engine::UI::Graphic& image) {
        // A quad is four vertices in a row, of which the first two are its lower left and lower
        // right corners.
        std::vector<std::pair<float, float>> columns;
        const auto& vertices = image.Mesh().vertices;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            columns.emplace_back(vertices[i].position.x, vertices[i + 1].position.x);
        }
        return columns;
    }

    Engine::Ref<ProgressBarModern> Bar(const Engine::Ref<ProgressBarFillImage>& fill) {
        auto object = Element("Bar");
        // The object stays inactive until the bar has its image and text, because Awake, which
        // writes to both, runs on activation. The ease is linear so that the fill is proportional
        // to the time, while the pause of 0.4 and the duration of 1 keep their defaults.
        object->SetActive(false);
        auto bar = object->AddComponent<ProgressBarModern>();
        _counter = object->AddComponent<Engine::UI::RichTextLabel>();
        bar->Configure({.fillImage = fill, .ease = Engine::Ease::Linear, .counterText = _counter});
        object->SetActive(true);
        return bar;
    }

    Engine::Ref<Engine::UI::RichTextLabel> _counter;
};

TEST_F(ProgressBarModernTest, ASimpleFillCropsTheSpriteInsideItsOffsets) {
    // The fill is left at its initial 0.5, which the expected 0.45 below relies on.
    auto fill = Fill(200, {});
    fill->SetColor({1, 0.5f, 0.25f, 1});
    fill->SetStartProgressOffset(0.1f);
    fill->SetEndProgressOffset(0.2f);
    StepFrame();
    // 0.1 + 0.5 * 0.7 = 0.45 of the width, the UVs cropped alike.
    ExpectVertices(*fill,
                   {{-100, -20, 0.25f, 0.25f},
                    {-10, -20, 0.475f, 0.25f},
                    {-10, 20, 0.475f, 0.75f},
                    {-100, 20, 0.25f, 0.75f}},
                   kColor, 1e-6f);
    EXPECT_EQ(fill->Mesh().triangles, (Triangles{{0, 1, 2}, {2, 3, 0}}));

    // A full bar ignores the offsets and spans the whole width, although 0.1 and 0.2 are still
    // set.
    fill->SetFill(1);
    StepFrame();
    EXPECT_EQ(Columns(*fill), (std::vector<std::pair<float, float>>{{-100, 100}}));
    fill->SetFill(0);
    StepFrame();
    EXPECT_TRUE(fill->Mesh().vertices.empty());
    // The fill goes back to 1 so that the empty mesh can only come from the missing sprite.
    fill->SetFill(1);
    fill->SetSprite({});
    StepFrame();
    EXPECT_TRUE(fill->Mesh().vertices.empty());
}

TEST_F(ProgressBarModernTest, ASlicedFillKeepsItsCapsAndSqueezesItsCentre) {
    // Borders 20 (left, right) and 10 (bottom, top): the inner UVs are 0.328125 to 0.671875.
    auto fill = Fill(100, {20, 10, 20, 10});
    // 0.1 of 100 is 10 units, half of the 20 wide left cap.
    fill->SetFill(0.1f);
    StepFrame();
    // Only the left cap, 10 wide, its UVs ending halfway to the inner rectangle; three rows.
    const auto& vertices = fill->Mesh().vertices;
    ASSERT_EQ(vertices.size(), 12U);
    EXPECT_EQ(Columns(*fill),
              (std::vector<std::pair<float, float>>{{-50, -40}, {-50, -40}, {-50, -40}}));
    // Halfway between the outer 0.25 and the inner 0.328125.
    EXPECT_EQ(vertices[1].uv0.x, 0.2890625f);
    EXPECT_EQ(vertices[0].uv0.y, 0.25f);
    EXPECT_EQ(vertices[3].uv0.y, 0.328125f);
    // Vertex 4 opens the second row, which starts above the 10 high bottom cap: -20 + 10 = -10.
    EXPECT_EQ(vertices[4].position.y, -10);
    EXPECT_EQ(vertices[11].uv0.y, 0.75f);

    fill->SetFill(0.5f);
    StepFrame();
    // Quads come column by column, three rows each, so vertex 12 is the first of the centre. The
    // fill ends at -50 + 0.5 * 100 = 0.
    EXPECT_EQ(Columns(*fill),
              (std::vector<std::pair<float, float>>{
                  {-50, -30}, {-50, -30}, {-50, -30}, {-30, 0}, {-30, 0}, {-30, 0}}));
    // The centre takes the whole inner width however far it reaches.
    EXPECT_EQ(vertices[12].uv0.x, 0.328125f);
    EXPECT_EQ(vertices[13].uv0.x, 0.671875f);

    // Borders wider than half the bar: two caps of half each and no centre.
    auto wide = Fill(100, {60, 0, 60, 0});
    // With no bottom or top border there is a single row, so each cap is one quad.
    wide->SetFill(1);
    StepFrame();
    EXPECT_EQ(Columns(*wide), (std::vector<std::pair<float, float>>{{-50, 0}, {0, 50}}));
}

TEST_F(ProgressBarModernTest, TheFillSettersCompareApproximatelyAndClamp) {
    auto fill = Fill(100, {});
    StepFrame();
    auto rebuildsAfter = [&](const auto& change) {
        const int before = fill->MeshRebuildCount();
        change();
        StepFrame();
        return fill->MeshRebuildCount() - before;
    };
    EXPECT_EQ(rebuildsAfter([&] { fill->SetFill(0.5f + 1e-8f); }), 0);
    // The 2 is clamped to 1, which still differs from the 0.5 before it, hence one rebuild.
    EXPECT_EQ(rebuildsAfter([&] { fill->SetFill(2); }), 1);
    EXPECT_EQ(fill->Fill(), 1);
    EXPECT_EQ(rebuildsAfter([&] { fill->SetStartProgressOffset(0.8f); }), 1);
    EXPECT_EQ(fill->StartProgressOffset(), 0.5f);
    // White is the initial colour, so nothing changes.
    EXPECT_EQ(rebuildsAfter([&] { fill->SetColor({1, 1, 1, 1}); }), 0);
    EXPECT_EQ(rebuildsAfter([&] { fill->SetColor({1, 0, 0, 1}); }), 1);
    EXPECT_EQ(fill->Color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(fill->MainTexture(), _texture);
}

TEST_F(ProgressBarModernTest, TheCounterFollowsTheFillAnimation) {
    auto fill = Fill(100, {});
    auto bar = Bar(fill);
    EXPECT_EQ(fill->Fill(), 0);
    EXPECT_EQ(_counter->Text(), "0/1");

    bar->SetValues(0, 10);
    EXPECT_EQ(_counter->Text(), "0/10");
    bar->SetCurrentValue(10);
    StepFrame(0.4f);  // the pause
    EXPECT_EQ(fill->Fill(), 0);
    // Half of the one second duration after the pause: the fill is at 0.5 and the counter shows
    // 0.5 * 10 = 5, although the stored count is already 10.
    StepFrame(0.5f);
    EXPECT_NEAR(fill->Fill(), 0.5f, 1e-5f);
    EXPECT_EQ(_counter->Text(), "5/10");
    // An instant change stops the animation where it is.
    bar->SetProgressNormalized(0.25f);
    EXPECT_EQ(bar->CurrentValue(), 2);  // 2.5 rounds to the even 2
    EXPECT_EQ(_counter->Text(), "2/10");
    // Long enough to move the fill visibly if the killed tween were still running.
    StepFrame(1);
    EXPECT_EQ(fill->Fill(), 0.25f);

    bar->SetValue(1);
    // 1.5 seconds in all, which covers the pause of 0.4 and the duration of 1.
    StepFrames(2, 0.75f);
    EXPECT_EQ(fill->Fill(), 1);
    EXPECT_EQ(_counter->Text(), "10/10");
    EXPECT_EQ(bar->CurrentValue(), 10);
}

TEST_F(ProgressBarModernTest, TheMaximumIsAtLeastOneAndValuesRoundHalvesToEven) {
    auto bar = Bar(Fill(100, {}));
    for (int max : {0, 1, -3}) {
        // Moves the maximum away from 1 first, since setting it to the stored value returns early
        // and would leave the lower limit untested.
        bar->SetMaxValue(5);
        bar->SetMaxValue(max);
        EXPECT_EQ(bar->MaxValue(), 1) << max;
    }

    struct Case {
        int max;
        int current;
    };

    for (const Case& each : {Case{5, 2}, Case{7, 4}}) {
        // Brings the value back to 0, or the second case would find 0.5 already stored and
        // SetValue would do nothing.
        bar->SetValues(0, each.max);
        bar->SetValue(0.5f);
        EXPECT_EQ(bar->CurrentValue(), each.current) << each.max;
    }
}

}  // namespace
}  // namespace Loomwork::UI
