/*
 * Runs the 3D scene inside a small canvas built from JSON text and checks what the camera, the
 * textures and the recorded blits show. Make builds the objects and leaves the scene inactive, so
 * a test can change its settings before Enable makes it take a texture. StepFrame then carries the
 * waiting routines forward. The blit record and the count of temporary textures are reached
 * through static calls, not through the scene, so a test that counts blits first empties the
 * record.
 */
#include "hud/ui_3d_scene.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/graphics.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/shader.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

// A canvas (with its scaler, scaled by `canvasScale`) holding a one-frame 3D scene with an
// outline material and three outline entries, its camera and holder below it, and an outline
// image beside it, switched off. The scene object starts inactive.
class UI3DSceneTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // `sceneFields` is pasted behind the outline list inside the "fields" object, so it has to be
    // empty or begin with a comma. The numbers in `_camera`, `_holder` and `_image` are ids from
    // the same text.
    void Make(float canvasScale, const std::string& sceneFields) {
        // The component types and the material are registered before the text that names them is
        // instantiated.
        Engine::UI::RegisterComponentTypes();
        RegisterUI3DSceneComponentTypes();
        // The loader captures the fixture, so it can be used only while the current test's fixture
        // exists.
        Engine::Resources::Register("Materials/TestOutline", [this] { return outline.Shared(); });
        // A scale of 0.5 is written as 0.500000, which JSON reads as a number.
        const std::string scale = std::to_string(canvasScale);
        const std::string text = R"({"objects": [
            {"id": 1, "name": "Canvas", "scale": {"x": )"
                                 + scale + R"(, "y": )" + scale + R"(, "z": 1},
             "components": [{"id": 2, "type": "Engine.UI.CanvasScaler"}]},
            {"id": 3, "name": "Scene", "parent": 1, "active": false,
             "components": [{"id": 4, "type": "Game.UI3DScene", "fields": {
                "_camera": 6, "_holder": 7, "_postprocessingOutline": "Materials/TestOutline",
                "_outlineSettings": [{"blurSize": 6, "color": {"r": 1, "g": 0, "b": 0, "a": 1}},
                                     {"blurSize": 4}, {"blurSize": 2}])"
                                 + sceneFields + R"(}}]},
            {"id": 5, "name": "Camera", "parent": 3, "active": false,
             "components": [{"id": 6, "type": "Engine.Camera"}]},
            {"id": 7, "name": "Holder", "parent": 3},
            {"id": 8, "name": "Outline", "parent": 1,
             "components": [{"id": 9, "type": "Game.UI3DSceneOutline", "fields": {"_image": 11}}]},
            {"id": 10, "name": "OutlineImage", "parent": 8, "active": false,
             "components": [{"id": 11, "type": "Engine.UI.RawImage"}]}]})";
        const auto roots = Engine::SceneFile::Parse("Scene.json", text)
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        scene = roots[0]->Transform().Find("Scene")->SceneObject()->GetComponent<UI3DScene>();
        outlineView =
            roots[0]->Transform().Find("Outline")->SceneObject()->GetComponent<UI3DSceneOutline>();
        // The camera comes from the scene's own field, so the id in the text must have been
        // resolved by now.
        camera = scene->SceneCamera();
    }

    // Switching the object on or off runs Initialize or Release at once, so tests can check the
    // texture without stepping a frame.
    void Enable(bool active) { scene->SceneObject()->SetActive(active); }

    Engine::Ref<Engine::Material> outline = Engine::Material::Create("Outline");
    Engine::Ref<UI3DScene> scene;
    Engine::Ref<UI3DSceneOutline> outlineView;
    Engine::Ref<Engine::Camera> camera;
};

TEST_F(UI3DSceneTest, AOneFrameSceneRendersAtTheEndOfTheFrameItWasEnabledIn) {
    struct Case {
        float canvasScale;
        // Expected value: scale * 512 * 0.5, so 256 for a scale of 1 and 128 for 0.5.
        float orthographicSize;
    };

    for (const Case c : {Case{1, 256}, Case{0.5f, 128}}) {
        SCOPED_TRACE(c.canvasScale);
        // Each case builds its canvas anew, since the scale is fixed in the text that Make
        // instantiates.
        Restart();
        Make(c.canvasScale, R"(, "_oneFrameCamera": true)");
        Enable(true);

        const Engine::Ref<Engine::RenderTexture> texture = scene->SceneTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), 512);
        EXPECT_EQ(texture->Height(), 512);
        EXPECT_EQ(texture->Depth(), 16);
        EXPECT_EQ(texture->AntiAliasing(), 2);
        EXPECT_FALSE(texture->UseMipMap());
        EXPECT_EQ(scene->Texture(), texture);
        EXPECT_EQ(camera->TargetTexture(), texture);
        EXPECT_TRUE(camera->SceneObject()->ActiveSelf());
        EXPECT_TRUE(camera->Orthographic());
        // Between enabling and the end of the frame the camera has its target, but nothing is
        // drawn yet.
        EXPECT_FALSE(scene->IsReady());
        EXPECT_FALSE(camera->LastFrame());

        StepFrame();
        EXPECT_TRUE(scene->IsReady());
        ASSERT_TRUE(camera->LastFrame());
        EXPECT_EQ(camera->LastFrame()->target, texture);
        EXPECT_FALSE(camera->Enabled());  // one frame, then off
        // Enabling sized the camera with the default scale of 1, which gives 256 in both cases.
        // The 128 of the second case therefore shows that the routine measured the canvas and
        // sized the camera again.
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.orthographicSize);

        // Made live, the camera draws every frame from now on.
        scene->SetOneFrameCamera(false);
        EXPECT_TRUE(camera->Enabled());
    }
}

TEST_F(UI3DSceneTest, TheOutlineBlursTwiceVerticallyThenHorizontallyPerEntry) {
    const int colorId = Engine::Shader::PropertyToID("_Color");
    const int sizeId = Engine::Shader::PropertyToID("_Size");
    const int directionId = Engine::Shader::PropertyToID("_Direction");
    Make(1, R"(, "_oneFrameCamera": true)");
    // Only the first entry, with blur size 6, is left, and it is the last one too, so
    // SetOutlineColor below colours it.
    scene->SetOutlineColorLimit(1);
    ASSERT_EQ(scene->Outlines().size(), 1u);
    EXPECT_EQ(scene->Outlines()[0].blurSize, 6);
    scene->SetOutlineColor(Engine::Color{0, 0, 1, 1});
    // Taking the blits empties the record, so the next count covers only what is rendered after
    // this call.
    Engine::Graphics::TakeMaterialBlits();
    Enable(true);
    StepFrame();

    const std::vector<Engine::Graphics::MaterialBlit> blits = Engine::Graphics::TakeMaterialBlits();
    // One entry, two rounds and two directions make 1 * 2 * 2 = 4 blits.
    ASSERT_EQ(blits.size(), 4u);
    const Engine::RenderTexture* picture = scene->SceneTexture().Get();
    for (std::size_t i = 0; i < blits.size(); ++i) {
        SCOPED_TRACE(i);
        // Even blits go from the picture to the scratch texture, odd ones come back, so the
        // picture ends up in the texture that the image shows.
        const bool vertical = i % 2 == 0;
        EXPECT_EQ(vertical ? blits[i].source : blits[i].destination, picture);
        EXPECT_NE(vertical ? blits[i].destination : blits[i].source, picture);
        EXPECT_EQ(blits[i].pass, 0);
        // Half the blur size of 6.
        EXPECT_FLOAT_EQ(blits[i].material->GetFloat(sizeId), 3);
        EXPECT_EQ(blits[i].material->GetColor(colorId), (Engine::Color{0, 0, 1, 1}));
        // The scene changes one material between blits, so this passes only because each record
        // holds the values from the time of its blit.
        EXPECT_EQ(blits[i].material->GetVector(directionId),
                  vertical ? (Engine::Vector4{0, 1, 0, 0}) : (Engine::Vector4{1, 0, 0, 0}));
    }
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 1);  // the blur's texture went back

    // Another render runs the passes again; switched off, or on a live scene, there are none.
    scene->RenderOneFrame();
    EXPECT_EQ(Engine::Graphics::TakeMaterialBlits().size(), 4u);
    scene->SetOutlineEnabled(false);
    scene->RenderOneFrame();
    EXPECT_TRUE(Engine::Graphics::TakeMaterialBlits().empty());
    scene->SetOutlineEnabled(true);
    // A live scene ignores RenderOneFrame, and the frame stepped after it brings no outline passes
    // either.
    scene->SetOneFrameCamera(false);
    scene->RenderOneFrame();
    StepFrame();
    EXPECT_TRUE(Engine::Graphics::TakeMaterialBlits().empty());
}

TEST_F(UI3DSceneTest, TexturesGoBackWhateverTheOrderOfEnablesAndInitializations) {
    Make(1, R"(, "_oneFrameCamera": true)");
    Enable(true);
    StepFrame();
    // Kept to compare with the texture taken after the scene is enabled again.
    const Engine::Ref<Engine::RenderTexture> first = scene->SceneTexture();

    // Disabled: no texture held, the camera's object off; enabled again: a new texture and a new
    // first render at the end of the frame.
    Enable(false);
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 0);
    EXPECT_FALSE(scene->SceneTexture());
    EXPECT_FALSE(scene->Texture());
    EXPECT_FALSE(camera->TargetTexture());
    EXPECT_FALSE(camera->SceneObject()->ActiveSelf());
    EXPECT_FALSE(scene->IsReady());
    Enable(true);
    EXPECT_NE(scene->SceneTexture(), first);
    EXPECT_FALSE(scene->IsReady());
    StepFrame();
    EXPECT_TRUE(scene->IsReady());
    EXPECT_EQ(camera->LastFrame()->target, scene->SceneTexture());

    // A caller initialising an enabled scene again leaves one texture out.
    scene->Initialize(true);
    // Initialize releases the held texture first; without that the count would be 2.
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 1);
    EXPECT_FALSE(scene->IsReady());

    // Enabled and disabled within one frame: nothing out, nothing rendered later.
    Enable(false);
    Enable(true);
    Enable(false);
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 0);
    // Despite its name this holds the target of the last render, not a number of frames.
    const auto framesBefore = camera->LastFrame()->target;
    StepFrame();
    // Had the first-render routine survived the disable, it would have set the scene ready at the
    // end of this frame.
    EXPECT_FALSE(scene->IsReady());
    EXPECT_EQ(camera->LastFrame()->target, framesBefore);
}

TEST_F(UI3DSceneTest, TheOutlineImageShowsThePictureOnceTheSceneHasOne) {
    // Size 0 is there to reach the warning and the fallback to 1; the scene renders live, as
    // `_oneFrameCamera` is not set.
    Make(1, R"(, "_textureSize": 0)");
    const auto image = outlineView->SceneObject()->Transform().Find("OutlineImage")->SceneObject();
    // Init is called while the scene has no texture, so its routine keeps waiting and the image
    // stays off after a whole frame.
    outlineView->Init(scene);
    StepFrame();
    EXPECT_FALSE(image->ActiveSelf());

    // The capture has to exist before Enable, because the warning is logged while the scene
    // initialises.
    Runtime::ConsoleCapture console;
    Enable(true);
    EXPECT_THAT(console.Entries().at(0).message, ::testing::HasSubstr("texture size 0"));
    EXPECT_EQ(scene->SceneTexture()->Width(), 1);
    // The texture has been there since Enable, but the waiting routine notices it only when it
    // next runs.
    StepFrame();
    EXPECT_TRUE(image->ActiveSelf());
    EXPECT_EQ(image->GetComponent<Engine::UI::RawImage>()->Texture(), scene->SceneTexture());
    outlineView->SetColor(Engine::Color{1, 0.5f, 0, 1});
    EXPECT_EQ(outlineView->Color(), (Engine::Color{1, 0.5f, 0, 1}));
    // Disabling gives the scene's texture back before the test ends.
    Enable(false);
}

}  // namespace
}  // namespace Game
