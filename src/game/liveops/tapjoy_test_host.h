#pragma once

// The tests' host with the game's start-up row of the offer wall: the publisher SDK started, the
// game's settings, the SDK's scene component with the build's key, and the offer-wall module
// configured by the game. Test programs only.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/liveops/tapjoy.h"
#include "host/app_host/app_host.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/i_tapjoy_client.h"
#include "publisher/offerwall/i_tapjoy_service.h"
#include "publisher/offerwall/tapjoy_service_module.h"
#include "publisher/quill_kit_test_support.h"
#include "save/save_test_support.h"

namespace Game::Testing {

class TapjoyTestHost : protected Engine::Testing::SceneTest {
protected:
    ~TapjoyTestHost() { Halden::Threading::EngineCancellationTokenSource::CancelGlobal(); }

    // The host with the game's settings; the service once it is ready. With `beforeReady`, the
    // SDK connects only after that ran on the running host.
    Loomwork::Tapjoy::ITapjoyService& Start(const std::string& settings = "{}",
                                            const std::function<void()>& beforeReady = {}) {
        Sdk::Tapjoy::Scripted().connectAnswered = !beforeReady;
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallSettings(settings);
        Engine::SceneObject::Create("TapjoyComponent")
            ->AddComponent<Sdk::TapjoyComponent>()
            ->GetSettings()
            .Android.SdkKey = Tapjoy::GetSdkKey();
        auto builder = Halden::AppHost::CreateDefault();
        Loomwork::Tapjoy::TapjoyServiceModuleExtensions::AddTapjoyService(
            *builder, [this](Loomwork::Tapjoy::TapjoyServiceConfig& config) {
                Tapjoy::Configure(config);
                configured = config;
            });
        _host = builder->Build();
        const Runtime::Task<> run = _host->RunAsync({});
        StepUntil([&] { return run.IsCompleted(); });
        if (beforeReady) {
            beforeReady();
            EXPECT_FALSE(Tapjoy::Service()->IsReady());
            Sdk::Tapjoy::Scripted().connectAnswered = true;
            Sdk::Tapjoy::Connect(Tapjoy::GetSdkKey());
        }
        StepUntil([] { return Tapjoy::Service()->IsReady(); });
        return *Tapjoy::Service();
    }

    // A new run of the game: the host ended, the process back at start-up.
    void Restart() {
        Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
        _host.reset();
        SceneTest::Restart();
    }

    static void StepUntil(const std::function<bool()>& done, int frames = 400) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            StepFrame();
        }
        ASSERT_TRUE(done());
    }

    template <class T>
    static T Await(const Runtime::Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    Loomwork::Tapjoy::TapjoyServiceConfig configured;

private:
    std::shared_ptr<Halden::IAppHost> _host;
};

}  // namespace Game::Testing
