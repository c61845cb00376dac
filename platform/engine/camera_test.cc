#include "platform/engine/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

class CameraTest : public ::testing::Test, protected Testing::SceneTest {};

// Logs its hooks, and switches the fog on before the frame when told.
class Hooks final : public Behaviour, public CameraRenderHooks {
public:
    Hooks(std::vector<std::string>* log, const char* tag, bool fails = false)
        : _log(log)
        , _tag(tag)
        , _fails(fails) {}

    void OnPreRender() override {
        _log->push_back(std::string(_tag) + ".pre");
        if (_fails) {
            throw Runtime::InvalidOperationException("broken hook");
        }
    }

    void OnPostRender() override { _log->push_back(std::string(_tag) + ".post"); }

private:
    std::vector<std::string>* _log;
    const char* _tag;
    bool _fails;
};

TEST_F(CameraTest, TheAspectFollowsTheScreenUntilSet) {
    auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);
    Screen::SetSize(2048, 1536);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2048.0f / 1536.0f);
    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 2048.0f / 1536.0f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
}

TEST_F(CameraTest, RenderingCallsTheRunningHooksAroundTheFrameItRecords) {
    std::vector<std::string> log;
    auto object = SceneObject::Create("camera");
    auto camera = object->AddComponent<Camera>();
    object->AddComponent<Hooks>(&log, "a", true);
    auto disabled = object->AddComponent<Hooks>(&log, "off");
    disabled->SetEnabled(false);
    object->AddComponent<Hooks>(&log, "b");
    EXPECT_FALSE(camera->LastFrame().has_value());

    Runtime::ConsoleCapture console;
    RenderSettings::SetFog(true);
    camera->Render();
    EXPECT_EQ(log, (std::vector<std::string>{"a.pre", "b.pre", "a.post", "b.post"}));
    ASSERT_TRUE(camera->LastFrame().has_value());
    EXPECT_TRUE(camera->LastFrame()->fog);
    EXPECT_EQ(console.Entries().size(), 1u);  // the failing hook

    log.clear();
    camera->SetEnabled(false);
    camera->Render();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Engine
