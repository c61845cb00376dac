/*
 * Checks the pause overlay and the haptic pulse player in a scene built in code. The fixture makes
 * a gameplay camera, a UI camera and a raw image, and gives the screen the image and a time scale
 * manager. The pause tests switch the screen on and off with Enable() and read back the cameras,
 * the image, the time scale and the number of temporary render textures. The haptic test uses none
 * of those objects: it steps frames and counts the feedbacks a recording service received.
 */
#include "world/view/paused_game_screen.h"

#include <cstddef>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "ui/screens/ui_camera.h"
#include "world/view/camera_test_support.h"
#include "world/view/haptic_sequence_player.h"

namespace Game {
namespace {

class PausedGameScreenTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    PausedGameScreenTest() {
        camera = Testing::NewGameplayCamera();
        auto ui = Engine::SceneObject::Create("UICamera");
        // Kept inactive until SetCamera() has run, so that activation finds the UI camera with its
        // camera already assigned.
        ui->SetActive(false);
        uiCamera = ui->AddComponent<Engine::Camera>();
        uiCamera->SetClearFlags(Engine::CameraClearFlags::Depth);
        ui->AddComponent<Loomwork::UICamera>()->SetCamera(uiCamera);
        ui->SetActive(true);
        auto object = Engine::SceneObject::Create("Paused");
        object->SetActive(false);
        image = Engine::SceneObject::Create("Image", object->Transform())
                    ->AddComponent<Engine::UI::RawImage>();
        screen = object->AddComponent<PausedGameScreen>();
        screen->SetImage(image);
        screen->SetTimeScaleManager(timeScales);
    }

    std::shared_ptr<TimeScaleManager> timeScales = std::make_shared<TimeScaleManager>();
    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::UI::RawImage> image;
    Engine::Ref<PausedGameScreen> screen;
};

TEST_F(PausedGameScreenTest, ThePauseShowsAStillOfTheIslandAndStopsGameTime) {
    Engine::Screen::SetSize(1080, 2340);
    screen->Enable(true);
    const Engine::Ref<Engine::RenderTexture> still = screen->RenderTexture();
    ASSERT_TRUE(still);
    EXPECT_EQ(still->Width(), 1080);
    EXPECT_EQ(still->Height(), 2340);
    EXPECT_EQ(still->Depth(), 24);
    EXPECT_EQ(still->AntiAliasing(), 2);
    EXPECT_EQ(camera->Camera()->LastFrame()->target, still);  // drawn once into it
    // The camera lets go of the still after the one draw and is switched off, so nothing redraws
    // the picture during the pause.
    EXPECT_FALSE(camera->Camera()->TargetTexture());
    EXPECT_FALSE(camera->Camera()->Enabled());
    // With the gameplay camera off, nothing fills the background before the UI is drawn, so
    // clearing depth alone would not be enough.
    EXPECT_EQ(uiCamera->ClearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(image->Texture(), still);
    EXPECT_EQ(image->Color(), Engine::Color::White());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);

    screen->Enable(false);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_TRUE(camera->Camera()->Enabled());
    EXPECT_EQ(uiCamera->ClearFlags(), Engine::CameraClearFlags::Depth);
    EXPECT_FALSE(image->Texture());
    EXPECT_EQ(image->Color(), (Engine::Color{0, 0, 0, 0}));
    // Zero shows that the still was given back and not merely detached from the image.
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 0);
}

TEST_F(PausedGameScreenTest, WithTheGameCameraGoneTheEndOfThePauseStillRestoresTime) {
    screen->Enable(true);
    // The camera goes while the pause is on, so ending the pause has no camera to switch back on
    // but must still restore the rest.
    Engine::Object::Destroy(camera->SceneObject().Get());
    StepFrame();
    screen->Enable(false);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 0);
    EXPECT_FALSE(image->Texture());
}

TEST_F(PausedGameScreenTest, HapticSequencesCountDownInSinglePrecision) {
    struct Case {
        float period;
        float time;
        bool realtime;
        std::size_t pulses;
    };

    // Taking 0.1f from 0.5 five times leaves about 1.5e-8 in floats, just enough for a sixth
    // pulse, while ten steps down from 1 end slightly below zero and give ten. A period of zero or
    // less gives a single pulse, and a time of zero gives none.
    for (const Case& item : {Case{0.1f, 0.5f, false, 6}, Case{0.1f, 1, true, 10},
                             Case{0, 1, false, 1}, Case{-1, 1, true, 1}, Case{0.1f, 0, false, 0}}) {
        SCOPED_TRACE(std::to_string(item.period) + " " + std::to_string(item.time));
        auto haptics = std::make_shared<Loomwork::Testing::RecordingHapticService>();
        auto player = Engine::SceneObject::Create("Haptics")->AddComponent<HapticSequencePlayer>();
        player->SetHapticService(haptics);
        player->PlayHapticSequence(Loomwork::HapticFeedbackType::RigidImpact, item.period,
                                   item.time, item.realtime);
        // Forty frames of 0.05 s make 2 s, twice the longest case, so the count is final by then.
        StepFrames(40, 0.05f);
        EXPECT_EQ(haptics->feedbacks.size(), item.pulses);
        Engine::Object::Destroy(player->SceneObject().Get());
    }

    // Stopping ends the pulses.
    auto haptics = std::make_shared<Loomwork::Testing::RecordingHapticService>();
    auto player = Engine::SceneObject::Create("Haptics")->AddComponent<HapticSequencePlayer>();
    player->SetHapticService(haptics);
    player->PlayHapticSequence(Loomwork::HapticFeedbackType::Success, 0.1f, 1, false);
    StepFrames(3, 0.05f);
    player->StopHapticSequence();
    // Counted after the stop; the 20 frames that follow last 1 s, in which a running sequence
    // would add pulses.
    const std::size_t played = haptics->feedbacks.size();
    StepFrames(20, 0.05f);
    EXPECT_EQ(haptics->feedbacks.size(), played);
}

}  // namespace
}  // namespace Game
