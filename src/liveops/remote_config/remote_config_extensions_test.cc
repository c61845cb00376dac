#include "liveops/remote_config/remote_config_extensions.h"

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/app_host/app_host_extensions.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

int applied = 0;

void Apply(Halden::IAppHost&) {
    ++applied;
}

class RemoteConfigExtensionsTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(RemoteConfigExtensionsTest, TheActionRunsOnlyForAPlatformSetWithAndroid) {
    for (auto [platforms, runs] :
         {std::pair{Platforms::Player, 1}, std::pair{Platforms::Android, 1},
          std::pair{Platforms::Ios, 0}, std::pair{Platforms::Editor, 0}}) {
        SCOPED_TRACE(static_cast<int>(platforms));
        Restart();
        applied = 0;
        auto builder = Halden::AppHost::CreateDefault();
        RemoteConfigExtensions::ApplyRemoteConfig(*builder, platforms, &Apply);
        auto host = builder->Build();
        auto run = Halden::AppHostExtensions::RunAsync(*host);
        for (int frame = 0; frame < 20 && !run.IsCompleted(); ++frame) {
            StepFrame();
        }
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(applied, runs);
    }
}

TEST_F(RemoteConfigExtensionsTest, AnEmptyActionIsRefused) {
    auto builder = Halden::AppHost::CreateDefault();
    try {
        RemoteConfigExtensions::ApplyRemoteConfig(*builder, Platforms::Player, nullptr);
        FAIL() << "no error";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "action");
    }
}

}  // namespace
}  // namespace Loomwork
