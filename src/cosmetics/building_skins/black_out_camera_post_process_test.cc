/*
 * Checks the black-out effect on a real camera object in three situations: without skins content,
 * through a full cycle of fades, disable and enable, and driven by a preview's Prepare. The
 * fixture feeds the controller its content directly, and the tests move time by hand with
 * StepFrames, so each expected blend value follows from the number of frames stepped. Blend value
 * 0 is black and 1 is the unchanged picture.
 */
#include "cosmetics/building_skins/black_out_camera_post_process.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cosmetics/building_skins/building_view_skin_preview.h"
#include "cosmetics/building_skins/buildings_view_content.h"
#include "cosmetics/building_skins/buildings_view_controller.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/command_buffer.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/runtime/console.h"
#include "save/save_test_support.h"
#include "settings/buildings_view_settings.h"

namespace Game {
namespace {

class BlackOutCameraPostProcessTest : public ::testing::Test, protected Engine::Testing::TweenTest {
protected:
    BlackOutCameraPostProcessTest() {
        Engine::ComponentTypes::Register<Engine::Camera>();
        Engine::ComponentTypes::Register<Engine::Animator>();
        RegisterBuildingSkinsComponentTypes();
        _controller =
            BuildingsViewController::Create(Testing::NewSave(), _settings, nullptr, nullptr);
        // The shader name set here is the one the effect later asks the controller for, so it must
        // match the names expected in the tests.
        auto content = Engine::SceneObject::Create("Content")->AddComponent<BuildingsViewContent>();
        content->SetParts("Icons", "Hidden/BlackOutCamera", {});
        _controller->OnContentDownloaded(nullptr, content);
        _camera = Engine::SceneObject::Create("PreviewCamera")->AddComponent<Engine::Camera>();
    }

    ~BlackOutCameraPostProcessTest() override { _controller->Dispose(); }

    // The effect on the preview camera, over the loaded content (the object wakes once the
    // controller is set).
    Engine::Ref<BlackOutCameraPostProcess> AddEffect() {
        // Added to an active object, the effect would run its setup before the controller is set,
        // find no shader and stay without a material until the next enable.
        _camera->SceneObject()->SetActive(false);
        auto effect = _camera->SceneObject()->AddComponent<BlackOutCameraPostProcess>();
        effect->SetBuildingsViewController(_controller);
        _camera->SceneObject()->SetActive(true);
        return effect;
    }

    // Needs an effect that has its material; without content this would dereference an empty
    // reference.
    float Lerp(const BlackOutCameraPostProcess& effect) const {
        return effect.CurrentMaterial()->GetFloat(effect.LerpValueKey());
    }

    Runtime::ConsoleCapture _console;
    // Declared before the controller, so the settings are built before it and destroyed after it.
    BuildingsViewSettings _settings = BuildingsViewSettings::Create(
        true, {BuildingViewSettings::Create("Hut", "hut_key", "Hut",
                                            {BuildingViewSkinSettings::Create("Hut")})});
    std::shared_ptr<BuildingsViewController> _controller;
    Engine::Ref<Engine::Camera> _camera;
};

TEST_F(BlackOutCameraPostProcessTest, WithoutTheSkinsContentNothingIsMadeAndAFadeDoesNothing) {
    // No game manager here: no controller, hence no content.
    auto effect = _camera->SceneObject()->AddComponent<BlackOutCameraPostProcess>();
    EXPECT_FALSE(effect->CurrentMaterial());
    EXPECT_FALSE(effect->CommandBuffer());
    // A negative duration would write the value at once, so this call reaches the guard against a
    // missing material.
    effect->Fade(false, -1);
    EXPECT_TRUE(_camera->GetCommandBuffers(Engine::CameraEvent::AfterEverything).empty());
}

TEST_F(BlackOutCameraPostProcessTest, TheEffectStartsBlackFadesAndIsReleasedOnDisable) {
    auto effect = AddEffect();
    ASSERT_TRUE(effect->CurrentMaterial());
    EXPECT_EQ(effect->CurrentMaterial()->ShaderName(), "Hidden/BlackOutCamera");
    EXPECT_EQ(Lerp(*effect), 0.0f);
    EXPECT_EQ(effect->CommandBuffer()->Commands(),
              (std::vector<std::string>{
                  "GetTemporaryRT _TempRT " + std::to_string(_camera->PixelWidth()) + "x"
                      + std::to_string(_camera->PixelHeight()) + " depth 0 Bilinear",
                  "Blit CameraTarget -> _TempRT with Hidden/BlackOutCamera",
                  "Blit _TempRT -> CameraTarget"}));
    // A rendered frame shows that the buffer is attached to the camera, not merely filled with
    // commands.
    _camera->Render();
    EXPECT_EQ(_camera->LastFrame()->afterEverything, std::vector<std::string>{"Black out camera"});

    effect->Fade(false, -1);
    EXPECT_EQ(Lerp(*effect), 1.0f);
    effect->Fade(true, 0.5f);
    // Still 1 although the target is 0: a timed fade to black begins at the unchanged picture, and
    // no frame has passed yet.
    EXPECT_EQ(Lerp(*effect), 1.0f);
    // Two frames make 0.25 s of the 0.5 s fade, so the value lies strictly between the ends.
    StepFrames(2, 0.125f);
    EXPECT_GT(Lerp(*effect), 0.0f);
    EXPECT_LT(Lerp(*effect), 1.0f);
    // Three more frames bring the total to 0.625 s, past the end of the fade.
    StepFrames(3, 0.125f);
    EXPECT_EQ(Lerp(*effect), 0.0f);

    // Held here because disabling drops the effect's own pointer, and the release could not be
    // checked afterwards.
    const std::shared_ptr<Engine::CommandBuffer> buffer = effect->CommandBuffer();
    effect->SetEnabled(false);
    EXPECT_TRUE(buffer->IsReleased());
    EXPECT_TRUE(_camera->GetCommandBuffers(Engine::CameraEvent::AfterEverything).empty());
    effect->SetEnabled(true);
    // Exactly one: the enable built a new buffer and the old one did not stay on the camera.
    EXPECT_EQ(_camera->GetCommandBuffers(Engine::CameraEvent::AfterEverything).size(), 1u);
}

TEST_F(BlackOutCameraPostProcessTest, APreparedPreviewStartsBlackAndComesBackAfterItsRealTimeWait) {
    auto effect = AddEffect();
    // Brings the picture back first, so that the black seen after Prepare comes from Prepare and
    // not from the effect's starting value.
    effect->Fade(false, -1);
    auto model = Engine::SceneObject::Create("Preview_Hut");
    auto dark = Engine::SceneObject::Create("Dark", model->Transform());
    // The child starts inactive and the animator disabled, so the checks below prove that Prepare
    // turns them on.
    dark->SetActive(false);
    auto animator = model->AddComponent<Engine::Animator>();
    animator->SetLayerNames({"Base", "Preview"});
    animator->SetEnabled(false);
    auto preview = model->AddComponent<BuildingViewSkinPreview>();
    preview->SetParts(dark, {animator}, "Preview");

    // With the game's clock stopped, only waits and fades on real time can advance.
    Engine::Time::SetTimeScale(0);
    // The second pass shows that preparing again goes black at once too and reuses the camera's
    // effect instead of adding another.
    for (int prepared = 0; prepared < 2; ++prepared) {
        preview->Prepare(_camera);
        EXPECT_EQ(Lerp(*effect), 0.0f) << "black at once";
    }
    EXPECT_EQ(_camera->SceneObject()->GetComponentsInChildren<BlackOutCameraPostProcess>().size(),
              1u);
    EXPECT_TRUE(dark->ActiveSelf());
    EXPECT_TRUE(animator->Enabled());
    // Layer 1 is "Preview", the second of the names set above and the one given to SetParts.
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    // 14 frames make 1.4 s, just short of the 1.5 s wait; the next 4 reach 1.8 s, past the 1.7 s
    // at which the fade ends.
    StepFrames(14, 0.1f);
    EXPECT_EQ(Lerp(*effect), 0.0f) << "still black before 1.5 s";
    StepFrames(4, 0.1f);
    EXPECT_EQ(Lerp(*effect), 1.0f) << "back 0.2 s later, while the game's clock stands";
    // The time scale is global, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1);
    preview->Prepare({});  // no camera: nothing
}

}  // namespace
}  // namespace Game
