// The scene and render helpers: the banner-relative scale, the blurred background, the layer
// changer, the material animation, the named effect groups and the proportional scaling.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/components/vfx.h"
#include "hud/banner_layout_helpers.h"
#include "hud/banner_relative_scale.h"
#include "hud/blured_background_image.h"
#include "hud/layer_changer.h"
#include "hud/material_animation.h"
#include "hud/play_particle_animator_event.h"
#include "hud/proportional_scaling.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/graphics.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

// Tests share no objects; the tween base supplies the frame steps that scales, tweens, animator
// events and destruction need.
class RenderHelpersTest : public ::testing::Test, public Engine::Testing::TweenTest {};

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
    // Several frames pass so that a late reaction to the unactivated area would show as well.
    StepFrames(3);
    EXPECT_EQ(scales(), (std::vector<float>{1, 1})) << "an area not at work is not followed";
    area->Activate();
    StepFrame();
    EXPECT_FLOAT_EQ(scales()[0], 0.8f);
    // The inverse, 1 / 0.8, cancels the popup's own scale: 0.8 * 1.25 = 1.
    EXPECT_FLOAT_EQ(scales()[1], 1.25f);
    popup->Transform().SetLocalScale({1, 1, 1});
    StepFrame();
    EXPECT_EQ(scales(), (std::vector<float>{1, 1}));
    // A collapsed area leaves the inverting element at its own scale.
    popup->Transform().SetLocalScale({0, 0, 0});
    StepFrame();
    // The follower takes the 0 over; 1 / 0 has no finite value, so the inverting one stays at 1.
    EXPECT_EQ(scales(), (std::vector<float>{0, 1}));
}

TEST_F(RenderHelpersTest, TheBlurredBackgroundRendersTheCameraOnceIntoAReducedTexture) {
    Engine::Screen::SetSize(1080, 2340);
    auto cameraObject = Engine::SceneObject::Create("GameplayCamera");
    auto camera = cameraObject->AddComponent<Engine::Camera>();
    auto screen = Engine::SceneObject::Create("Background");
    auto image = screen->AddComponent<Engine::UI::RawImage>();
    // Starts disabled so that the check after UpdateImage proves the image was switched on by it.
    image->SetEnabled(false);
    auto background = screen->AddComponent<BluredBackgroundImage>();
    background->SetOutputImage(image);
    // Empties the recorded blits, so the later lists hold this test's passes alone; the count of
    // temporaries is likewise compared with a starting value, not with zero.
    static_cast<void>(Engine::Graphics::TakeMaterialBlits());
    const int temporaries = Engine::RenderTexture::TemporaryCount();

    background->UpdateImage();  // no camera yet
    EXPECT_FALSE(background->RenderTexture());
    EXPECT_TRUE(Engine::Graphics::TakeMaterialBlits().empty());

    background->SetCamera(camera);
    background->UpdateImage();
    const auto texture = background->RenderTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 540);
    EXPECT_EQ(texture->Height(), 1170);
    EXPECT_EQ(texture->Depth(), 16);
    ASSERT_TRUE(camera->LastFrame());
    // The camera was pointed at the texture for one frame and let go again; a target left set
    // would keep it drawing there instead of on the screen.
    EXPECT_EQ(camera->LastFrame()->target, texture);
    EXPECT_FALSE(camera->TargetTexture());
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->Texture(), texture);
    EXPECT_EQ(image->Material()->ShaderName(), BluredBackgroundImage::kDefaultUiShader);
    // One down pass, then two rounds of a vertical and a horizontal pass, spreading by one.
    const int parameter = Engine::Shader::PropertyToID(BluredBackgroundImage::kParameterName);
    // Pairs of pass and spread. The spread goes from 3 in the first round to 4 in the second, and
    // travels to the shader as (spread, -spread).
    const std::vector<std::pair<int, float>> expected{{0, 3}, {1, 3}, {2, 3}, {1, 4}, {2, 4}};
    const auto blits = Engine::Graphics::TakeMaterialBlits();
    ASSERT_EQ(blits.size(), expected.size());
    for (std::size_t i = 0; i < blits.size(); ++i) {
        EXPECT_EQ(blits[i].pass, expected[i].first) << i;
        const Engine::Vector4 value = blits[i].material->GetVector(parameter);
        EXPECT_FLOAT_EQ(value.x, expected[i].second) << i;
        EXPECT_FLOAT_EQ(value.y, -expected[i].second) << i;
    }
    // The chain starts from the texture the camera filled. One temporary more than before means
    // that the intermediate ones were given back.
    EXPECT_EQ(blits.front().source, texture.Get());
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), temporaries + 1);

    background->UpdateImage();  // the same size keeps its texture
    EXPECT_EQ(background->RenderTexture(), texture);
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), temporaries + 1);

    // firstPass is the vertical pass of a blur type; the horizontal one follows it directly.
    struct ShiftCase {
        int downsample;
        BluredBackgroundImage::BlurType type;
        int width, height, firstPass;
    };

    // Reduction halves the size per step, within limits: -1 counts as none, 2 gives 1080 / 4 = 270
    // and 2340 / 4 = 585, and 40 stops at 1 by 1.
    for (const ShiftCase& row :
         {ShiftCase{-1, BluredBackgroundImage::BlurType::SgxGauss, 1080, 2340, 3},
          ShiftCase{40, BluredBackgroundImage::BlurType::StandardGauss, 1, 1, 1},
          ShiftCase{2, BluredBackgroundImage::BlurType::SgxGauss, 270, 585, 3}}) {
        background->SetDownsample(row.downsample);
        background->SetBlur(3, 1, row.type);
        static_cast<void>(Engine::Graphics::TakeMaterialBlits());
        background->UpdateImage();
        EXPECT_EQ(background->RenderTexture()->Width(), row.width) << row.downsample;
        EXPECT_EQ(background->RenderTexture()->Height(), row.height) << row.downsample;
        const auto round = Engine::Graphics::TakeMaterialBlits();
        // One round makes three blits: the down pass and then one vertical and one horizontal
        // pass.
        ASSERT_EQ(round.size(), 3u) << row.downsample;
        EXPECT_EQ(round[1].pass, row.firstPass) << row.downsample;
        EXPECT_EQ(round[2].pass, row.firstPass + 1) << row.downsample;
        // A change of size swaps the texture; if the old one were not released, this count would
        // rise with the rows.
        EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), temporaries + 1) << row.downsample;
    }

    // The object gives its texture back when destroyed, seen after a frame.
    Engine::Object::Destroy(screen.Get());
    StepFrame();
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), temporaries);
}

TEST_F(RenderHelpersTest, TheLayerChangerTakesEveryDescendant) {
    auto display = Engine::SceneObject::Create("Display");
    auto model = Engine::SceneObject::Create("Model", display->Transform());
    auto part = Engine::SceneObject::Create("Part", model->Transform());
    // The layer is set before the object is activated. Part lies two levels down, so the change
    // has to go beyond direct children.
    display->SetActive(false);
    display->AddComponent<LayerChanger>()->SetLayer(9);
    display->SetActive(true);
    for (const auto& object : {display, model, part}) {
        EXPECT_EQ(object->Layer(), 9) << object->Name();
    }
}

TEST_F(RenderHelpersTest, AMaterialPropertyIsTweenedThroughBlocksAndABadSlotIsSkipped) {
    auto object = Engine::SceneObject::Create("Glow");
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    // Two materials make 0 and 1 the valid slots. Of the two entries in meshInfos, the one for 2
    // is skipped with a console message, and the one for 1 is expected to drive slot 0 as well.
    renderer->SetSharedMaterials(
        {Engine::Material::Create("Body"), Engine::Material::Create("Rim")});
    auto animation = object->AddComponent<MaterialAnimation>();
    ShaderAnimationInfo info;
    info.tweenAnimationInfo.SetDuration(1);
    info.animateFieldName = "_Glow";
    info.animationValue = {0.2f, 1.0f};
    info.meshInfos = {{1, renderer}, {2, renderer}};
    animation->SetAnimationInfos({info});
    const int glow = Engine::Shader::PropertyToID("_Glow");
    const auto value = [&](int slot) {
        return renderer->GetPropertyBlock(slot).GetFloat(glow);
    };
    // Capturing has to begin before PlayAnimation, which reports the bad slot straight away.
    Runtime::ConsoleCapture capture;
    animation->PlayAnimation();
    ASSERT_EQ(capture.Messages().size(), 1u) << "the missing slot 2";
    // Half of the one-second duration: 0.2 + (1.0 - 0.2) * 0.5 = 0.6.
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(value(0), 0.6f);
    EXPECT_FLOAT_EQ(value(1), 0.6f);
    // The value lives in the renderer's property blocks, so other users of the same material are
    // not affected.
    EXPECT_EQ(renderer->SharedMaterials()[0]->GetFloat(glow), 0) << "the material stays shared";
    // That makes 1.5 s in total, past the end, and the value rests on the final one.
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(value(1), 1.0f);
    animation->ResetBeforeAnimate();
    EXPECT_FLOAT_EQ(value(1), 0.2f);
    // Disabled midway, it stays where it was.
    animation->PlayAnimation();
    StepFrame(0.5f);
    animation->SetEnabled(false);
    const float stopped = value(1);
    // A further second would have carried a running tween to 1.0, so the unchanged value shows it
    // has stopped.
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(value(1), stopped);
    EXPECT_LT(stopped, 1.0f);
}

TEST_F(RenderHelpersTest, AnAnimationEventPlaysTheGroupOfItsName) {
    auto effects = Engine::SceneObject::Create("Effects");
    // Builds an effect with its main particle system attached; whether that system plays is what
    // the test observes.
    const auto vfx = [&effects](const char* name) {
        auto object = Engine::SceneObject::Create(name, effects->Transform());
        auto effect = object->AddComponent<Loomwork::Vfx>();
        effect->SetMainSystem(object->AddComponent<Engine::ParticleSystem>());
        return effect;
    };
    auto sparks = vfx("Sparks");
    auto dust = vfx("Dust");
    auto player = effects->AddComponent<PlayParticleAnimatorEvent>();
    player->SetParticlesInfos({{"Hit", {sparks, dust}}, {"Land", {dust}}, {"", {sparks}}});
    for (const char* unknown : {"Swing", ""}) {
        player->Play(unknown);
    }
    EXPECT_FALSE(sparks->MainSystem()->IsPlaying());
    EXPECT_FALSE(dust->MainSystem()->IsPlaying());
    // "Land" is played first because dust belongs to both "Land" and "Hit": sparks staying idle
    // proves that just the named group started.
    player->Play("Land");
    EXPECT_FALSE(sparks->MainSystem()->IsPlaying());
    EXPECT_TRUE(dust->MainSystem()->IsPlaying());
    player->Play("Hit");
    EXPECT_TRUE(sparks->MainSystem()->IsPlaying());
    // The object carries no animator here, and the list of names is empty.
    EXPECT_TRUE(player->GetAnimationsNames().empty());
}

TEST_F(RenderHelpersTest, AClipsPlayEventNamesTheGroupItPlays) {
    auto effects = Engine::SceneObject::Create("Effects");
    // Clip events, groups and the listener are put in place before activation starts the default
    // state, so the first event cannot slip by.
    effects->SetActive(false);
    auto object = Engine::SceneObject::Create("Frost", effects->Transform());
    auto frost = object->AddComponent<Loomwork::Vfx>();
    frost->SetMainSystem(object->AddComponent<Engine::ParticleSystem>());
    auto animator = effects->AddComponent<Engine::Animator>();
    animator->SetDefaultState("Cast");
    animator->AddStateEvent("Cast", 0.1f, "Play", "Burst");
    animator->AddStateEvent("Cast", 0.2f, "Play", "Swirl");
    auto player = effects->AddComponent<PlayParticleAnimatorEvent>();
    player->SetParticlesInfos({{"Burst", {frost}}});
    std::vector<std::string> played;
    const auto heard =
        player->Played.Subscribe([&](const std::string& name) { played.push_back(name); });
    effects->SetActive(true);
    // At 0.15 s the event at 0.1 s has passed and the one at 0.2 s has not; the next step reaches
    // 0.25 s.
    StepFrame(0.15f);
    EXPECT_TRUE(frost->MainSystem()->IsPlaying());
    StepFrame(0.1f);  // no group is named "Swirl"
    // Played is raised for a name that has a group, so "Swirl" leaves no trace.
    EXPECT_EQ(played, std::vector<std::string>{"Burst"});
}

TEST_F(RenderHelpersTest, ProportionalScalingFollowsTheScreenOrTheCanvasScaler) {
    Engine::Screen::SetSize(720, 1280);
    auto field = Engine::SceneObject::Create("Field");
    field->SetActive(false);
    // Set before activation because Start reads the factor once.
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
    // The axes give 1 / 0.5 = 2 and 1 / 0.25 = 4; the smaller one reaches z too, whose own scale
    // is not consulted.
    canvas->Transform().SetLocalScale({0.5f, 0.25f, 1});
    auto inner = Engine::SceneObject::Create("Field", canvas->Transform());
    EXPECT_FLOAT_EQ(inner->AddComponent<ProportionalScaling>()
                        ->GetProportionalScaleFactor({1080, 1920}, {720, 1280})
                        .z,
                    2.0f);
}

}  // namespace
}  // namespace Game
