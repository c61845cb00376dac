// The scene and render helpers: the banner-relative scale, the layer changer and the
// proportional scaling.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "hud/banner_layout_helpers.h"
#include "hud/banner_relative_scale.h"
#include "hud/layer_changer.h"
#include "hud/proportional_scaling.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_scaler.h"

namespace Game {
namespace {

class RenderHelpersTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(RenderHelpersTest, ElementsFollowOrUndoTheBannerAreasScale) {
    auto popup = Engine::SceneObject::Create("Popup");
    auto area = popup->AddComponent<BannerScalableArea>();
    auto follower = Engine::SceneObject::Create("Content", popup->Transform());
    follower->AddComponent<BannerRelativeScale>();
    auto keeper = Engine::SceneObject::Create("CloseButton", popup->Transform());
    keeper->AddComponent<BannerRelativeScale>()->SetShouldInvert(true);
    const auto scales = [&] {
        return std::vector<float>{follower->Transform().LocalScale().x,
                                  keeper->Transform().LocalScale().x};
    };
    popup->Transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    StepFrames(3);
    EXPECT_EQ(scales(), (std::vector<float>{1, 1})) << "an area not at work is not followed";
    area->Activate();
    StepFrame();
    EXPECT_FLOAT_EQ(scales()[0], 0.8f);
    EXPECT_FLOAT_EQ(scales()[1], 1.25f);
    popup->Transform().SetLocalScale({1, 1, 1});
    StepFrame();
    EXPECT_EQ(scales(), (std::vector<float>{1, 1}));
    // A collapsed area leaves the inverting element at its own scale.
    popup->Transform().SetLocalScale({0, 0, 0});
    StepFrame();
    EXPECT_EQ(scales(), (std::vector<float>{0, 1}));
}

TEST_F(RenderHelpersTest, TheLayerChangerTakesEveryDescendant) {
    auto display = Engine::SceneObject::Create("Display");
    auto model = Engine::SceneObject::Create("Model", display->Transform());
    auto part = Engine::SceneObject::Create("Part", model->Transform());
    display->SetActive(false);
    display->AddComponent<LayerChanger>()->SetLayer(9);
    display->SetActive(true);
    for (const auto& object : {display, model, part}) {
        EXPECT_EQ(object->Layer(), 9) << object->Name();
    }
}

TEST_F(RenderHelpersTest, ProportionalScalingFollowsTheScreenOrTheCanvasScaler) {
    Engine::Screen::SetSize(720, 1280);
    auto field = Engine::SceneObject::Create("Field");
    field->SetActive(false);
    field->AddComponent<ProportionalScaling>()->SetLayoutScaleFactor(1.5f);
    field->SetActive(true);
    StepFrame();
    EXPECT_FLOAT_EQ(field->Transform().LocalScale().x, 1.0f);  // 2/3 of 1.5
    auto plain = Engine::SceneObject::Create("Plain");
    auto scaling = plain->AddComponent<ProportionalScaling>();
    EXPECT_FLOAT_EQ(scaling->GetProportionalScaleFactor({1080, 1920}, {720, 1280}).y, 2.0f / 3);
    EXPECT_FLOAT_EQ(scaling->GetProportionalScaleFactor({0, 0}, {720, 1280}).x, 1.0f);

    auto canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::CanvasScaler>();
    canvas->Transform().SetLocalScale({0.5f, 0.25f, 1});
    auto inner = Engine::SceneObject::Create("Field", canvas->Transform());
    EXPECT_FLOAT_EQ(inner->AddComponent<ProportionalScaling>()
                        ->GetProportionalScaleFactor({1080, 1920}, {720, 1280})
                        .z,
                    2.0f);
}

}  // namespace
}  // namespace Game
