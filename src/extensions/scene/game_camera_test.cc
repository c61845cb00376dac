/*
 * Exercises GameCamera's field-of-view arithmetic and screen fitting, and the fog switch of
 * CameraFogModule, in a simulated scene. The fixture builds a camera that wakes only after its
 * stored fields are in place and records the change events it sends, so a test can check both the
 * final values and how often they were announced. Screen size and the global fog flag are shared
 * state, set before the wake or render that reads them.
 */
#include "extensions/scene/game_camera.h"

#include <gtest/gtest.h>

#include "extensions/scene/camera_fog_module.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork {
namespace {

class GameCameraTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // A camera object whose GameCamera reads `fields` (its stored data) before it wakes.
    Engine::Ref<GameCamera> MakeGameCamera(const char* fields = "{}") {
        auto object = Engine::SceneObject::Create("camera");
        // Kept inactive while it is assembled: the fit happens on waking, so the fields and both
        // handlers have to be in place before SetActive(true), or the first events would go
        // unrecorded.
        object->SetActive(false);
        _camera = object->AddComponent<Engine::Camera>();
        auto gameCamera = object->AddComponent<GameCamera>(_camera);
        gameCamera->FovChanged().Add([this](float fov) { _fovs.push_back(fov); });
        gameCamera->OrthographicSizeChanged().Add([this](float size) { _sizes.push_back(size); });
        Runtime::PopulateFromJsonText(fields, Runtime::RecordRef(*gameCamera));
        object->SetActive(true);
        return gameCamera;
    }

    Engine::Ref<Engine::Camera> _camera;
    std::vector<float> _fovs;
    std::vector<float> _sizes;
};

TEST_F(GameCameraTest, TheFieldOfViewFormulasAreInverse) {
    EXPECT_NEAR(GameCamera::CalculateVerticalFov(90, 1), 90, 1e-4f);
    // Half of 90 degrees has tangent 1; divided by the aspect 2 that is 0.5, and twice its
    // arctangent is 53.1301 degrees.
    EXPECT_NEAR(GameCamera::CalculateVerticalFov(90, 2), 53.1301f, 1e-3f);
    EXPECT_NEAR(GameCamera::CalculateHorizontalFov(53.1301f, 2), 90, 1e-3f);
    for (float aspect : {0.4615f, 0.5625f, 1.3333f}) {
        EXPECT_NEAR(GameCamera::CalculateHorizontalFov(GameCamera::CalculateVerticalFov(36, aspect),
                                                       aspect),
                    36, 1e-4f)
            << aspect;
    }
}

TEST_F(GameCameraTest, ANarrowScreenKeepsTheHorizontalFieldOfViewAndAWideOneKeepsTheCamerasOwn) {
    struct Case {
        int width;
        int height;
        bool fitted;
        float orthographicSize;
    };

    // At 1536x2048 the aspect is 0.75, where 36 horizontal degrees need only about 47 vertical
    // ones, so the camera's 60 stays. Its orthographic size is 960 * 0.5625 / 0.75 = 720, while
    // the narrower 1080x2340 stays at 960.
    const Case cases[] = {
        {1080, 2340, true, 960},
        {1080, 1920, true, 960},
        {1536, 2048, false, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Restart();
        // The recorders outlive a case; left uncleared, the one-element comparisons below would
        // also see the previous case's events.
        _fovs.clear();
        _sizes.clear();
        Engine::Screen::SetSize(c.width, c.height);
        auto gameCamera = MakeGameCamera(R"({"_horizontalFov": 36})");
        if (c.fitted) {
            EXPECT_NEAR(
                GameCamera::CalculateHorizontalFov(_camera->FieldOfView(), _camera->Aspect()), 36,
                1e-4f);
            EXPECT_EQ(_fovs, std::vector<float>{_camera->FieldOfView()});
        } else {
            EXPECT_EQ(_camera->FieldOfView(), 60);
            EXPECT_TRUE(_fovs.empty());
        }
        EXPECT_FLOAT_EQ(_camera->OrthographicSize(), c.orthographicSize);
        EXPECT_EQ(_sizes, std::vector<float>{_camera->OrthographicSize()});
        EXPECT_FLOAT_EQ(gameCamera->ReferenceScreenAspect(), 1080.0f / 1920.0f);
    }
}

TEST_F(GameCameraTest, TheHorizontalFieldOfViewCanBeTakenFromTheCameraAndResetFindsTheCamera) {
    auto gameCamera = MakeGameCamera();
    // The 70 degrees are turned into a horizontal angle and back, so applying it must leave the
    // camera where it was.
    _camera->SetFieldOfView(70);
    gameCamera->RecalculateHorizontalFov();
    gameCamera->ApplyFov();
    EXPECT_NEAR(_camera->FieldOfView(), 70, 1e-4f);

    auto lonely = Engine::SceneObject::Create("lonely");
    lonely->SetActive(false);
    auto unbound = lonely->AddComponent<GameCamera>();
    unbound->Reset();
    EXPECT_EQ(unbound->Camera().Get(), lonely->GetComponent<Engine::Camera>().Get());
    // Two null references would pass the comparison above, so this makes sure a camera was found.
    EXPECT_TRUE(unbound->Camera().IsSet());
}

TEST_F(GameCameraTest, AFogModuleSwitchesTheFogForItsCameraOnly) {
    Engine::RenderSettings::SetFog(true);
    auto withoutFog = Engine::SceneObject::Create("ui camera");
    auto first = withoutFog->AddComponent<Engine::Camera>();
    auto disabling = withoutFog->AddComponent<CameraFogModule>();
    Runtime::PopulateFromJsonText(R"({"_fogMode": "Disabled"})", Runtime::RecordRef(*disabling));
    auto second = Engine::SceneObject::Create("world camera")->AddComponent<Engine::Camera>();
    auto unchanged = Engine::SceneObject::Create("other camera");
    auto third = unchanged->AddComponent<Engine::Camera>();
    auto module = unchanged->AddComponent<CameraFogModule>();
    EXPECT_EQ(module->Camera().Get(), third.Get());

    first->Render();
    second->Render();
    Engine::RenderSettings::SetFog(false);
    third->Render();
    EXPECT_FALSE(first->LastFrame()->fog);
    // Rendered right after the camera that disables fog, so this shows that the switch did not
    // outlast that camera's frame.
    EXPECT_TRUE(second->LastFrame()->fog);
    EXPECT_FALSE(third->LastFrame()->fog);
    EXPECT_FALSE(Engine::RenderSettings::Fog());
}

}  // namespace
}  // namespace Loomwork
