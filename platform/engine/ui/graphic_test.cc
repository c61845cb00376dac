/*
 * Checks when an image rebuilds its mesh and material by changing it, running the canvas pass and
 * comparing two rebuild counters. The setters only mark what changed; the counters move when a
 * frame is stepped or the canvases are forced to update. Helper components recolour the image late
 * in the frame or throw in the pass, to test its timing and its handling of failures.
 */
#include "platform/engine/ui/graphic.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"

namespace Engine::UI {
namespace {

// Recolours its graphic in LateUpdate, so the same frame's pass must see the new colour.
class LateTint : public Behaviour {
public:
    explicit LateTint(Ref<Graphic> graphic) : _graphic(std::move(graphic)) {}

protected:
    void LateUpdate() override { _graphic->SetColor(Color::Red()); }

private:
    Ref<Graphic> _graphic;
};

class FailingGraphic : public Graphic {
protected:
    void OnPopulateMesh(VertexHelper&) override { throw std::runtime_error("no mesh"); }
};

class GraphicTest : public Testing::SceneTest, public ::testing::Test {
protected:
    GraphicTest() {
        CanvasUpdateRegistry::Install();
        auto rect = _object->AddComponent<RectTransform>();
        rect->SetSizeDelta({40, 20});
        _image = _object->AddComponent<Image>();
    }

    // The counts are totals since the image was created, not since the last check.
    void ExpectRebuilds(int mesh, int material) const {
        EXPECT_EQ(_image->MeshRebuildCount(), mesh);
        EXPECT_EQ(_image->MaterialRebuildCount(), material);
    }

    // Declared before the image and created before the constructor's body runs, which adds the
    // components to it.
    Ref<SceneObject> _object = SceneObject::Create("Element");
    Ref<Image> _image;
};

TEST_F(GraphicTest, EnablingBuildsTheDefaultQuadOnceInTheFramesPass) {
    ExpectRebuilds(0, 0);
    StepFrames(2);
    ExpectRebuilds(1, 1);
    const UIMesh& mesh = _image->Mesh();
    ASSERT_EQ(mesh.vertices.size(), 4U);
    // A 40 by 20 rectangle around its centred pivot reaches 20 to either side and 10 up and down.
    // The corners run clockwise from the lower left, and the two triangles share the diagonal from
    // 0 to 2.
    const std::array<Vector3, 4> corners{{{-20, -10, 0}, {-20, 10, 0}, {20, 10, 0}, {20, -10, 0}}};
    const std::array<Vector4, 4> uvs{{{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices[i].position, corners[i]);
        EXPECT_EQ(mesh.vertices[i].uv0, uvs[i]);
        EXPECT_EQ(mesh.vertices[i].color, (Color32{255, 255, 255, 255}));
    }
    EXPECT_EQ(mesh.triangles, (std::vector<std::array<int, 3>>{{0, 1, 2}, {2, 3, 0}}));
    EXPECT_EQ(_image->RenderedTexture(), Texture2D::WhiteTexture());
}

TEST_F(GraphicTest, OnlyWhatChangedIsRebuiltAndOnlyOncePerPass) {
    StepFrame();
    // Both values equal what the image already holds, so nothing is marked and the counts stay at
    // 1.
    _image->SetColor(Color::White());
    _image->SetFillAmount(1);
    StepFrame();
    ExpectRebuilds(1, 1);

    _image->SetColor({1, 1, 1, 0.5f});
    _image->SetColor({1, 1, 1, 0.25f});
    StepFrame();
    ExpectRebuilds(2, 1);
    // The later colour wins: 0.25 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(_image->Mesh().vertices[0].color.a, 64);

    _image->SetMaterial(Material::Create("Custom"));
    _object->GetComponent<RectTransform>()->SetSizeDelta({10, 10});
    Canvas::ForceUpdateCanvases();
    ExpectRebuilds(3, 2);
    EXPECT_EQ(_image->Mesh().vertices[0].position, (Vector3{-5, -5, 0}));
}

TEST_F(GraphicTest, ADisabledGraphicIsSkippedAndRebuiltInFullWhenEnabledAgain) {
    StepFrame();
    // This change is still pending when the image is disabled, and the next pass must leave it
    // alone. Enabling then raises both counts by one, and the mesh shows the last colour, green.
    _image->SetColor(Color::Blue());
    _image->SetEnabled(false);
    _image->SetColor(Color::Green());
    StepFrame();
    ExpectRebuilds(1, 1);
    _image->SetEnabled(true);
    StepFrame();
    ExpectRebuilds(2, 2);
    EXPECT_EQ(_image->Mesh().vertices[0].color, (Color32{0, 255, 0, 255}));
}

TEST_F(GraphicTest, ThePassRunsAfterLateUpdateAndAFailingGraphicStopsNoOther) {
    Runtime::ConsoleCapture console;
    auto failing = SceneObject::Create("Failing")->AddComponent<FailingGraphic>();
    // The tint turns the image red only in LateUpdate, so a red mesh after a single frame proves
    // that the pass came later.
    _object->AddComponent<LateTint>(_image);
    StepFrame();
    EXPECT_EQ(_image->Mesh().vertices[0].color, (Color32{255, 0, 0, 255}));
    // The exception ends up as one console entry instead of leaving the pass, and the failed
    // rebuild is not counted.
    ASSERT_EQ(console.Entries().size(), 1U);
    EXPECT_EQ(failing->MeshRebuildCount(), 0);
}

}  // namespace
}  // namespace Engine::UI
