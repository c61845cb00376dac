/*
 * Each test runs a default host with the fallback module and examines the service that
 * AudioService::Instance() then gives. Together they take the three ways through the fallback: a
 * sound manager is ready, none is, or a service is already registered. The captured console output
 * shows whether the stub's warning was logged.
 */
#include "extensions/sound/audio_service.h"

#include <gtest/gtest.h>

#include "extensions/sound/audio_service_module.h"
#include "extensions/sound/audio_service_stub.h"
#include "extensions/sound/sound_test_support.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/console.h"

namespace Loomwork {
namespace {

class AudioServiceTest : public ::testing::Test, protected Tarn::SoundTarnger::Testing::SoundTest {
protected:
    // Runs a host whose modules are the audio fallback, after the actions `addModules` adds.
    void RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules = {}) {
        auto builder = Halden::AppHost::CreateDefault();
        // The fallback is added before the test's own actions, so the last test proves that the
        // queue and not the order of adding decides which runs first.
        AudioServiceModuleExtensions::AddAudioServiceFallback(*builder);
        if (addModules) {
            addModules(*builder);
        }
        // Kept in a member because the tests go on using the service from this host's container
        // after the function returns.
        _host = builder->Build();
        // The run has to finish synchronously, as nothing here waits for it.
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    Runtime::ConsoleCapture _console;
    std::shared_ptr<Halden::IAppHost> _host;
};

TEST_F(AudioServiceTest, WithASoundManagerTheServiceForwardsToIt) {
    // The manager must exist before the host runs, because the fallback looks for it during
    // configuration.
    auto manager = Build();
    RunHost();
    IAudioService& service = *AudioService::Instance();
    service.SetMuteSfx(true);
    EXPECT_TRUE(service.MuteSfx());
    // Reads the manager's own volume, so a service that merely stored the flag would fail here.
    EXPECT_EQ(Decibels(*manager, "SfxVolume"), -80);

    auto theme = AddClip("Music/Theme", 10);
    service.PlayMusic(theme);
    EXPECT_EQ(_sources.musicSource1->Clip(), theme);
    EXPECT_TRUE(_sources.musicSource1->Loop());
    service.StopMusic();
    EXPECT_FALSE(manager->IsMusicPlaying());
    auto click = AddClip("Sfx/Click", 1);
    service.PlaySfx(click);
    EXPECT_EQ(_sources.sfxSource->OneShots(), (std::vector{click}));
    EXPECT_TRUE(_console.Entries().empty());
}

TEST_F(AudioServiceTest, WithoutASoundManagerAStubKeepsTheFlags) {
    RunHost();
    EXPECT_EQ(
        _console.Messages(),
        (std::vector<std::string>{
            "Failed to resolve audio service implementation. SoundTarnger.Instance == null."}));
    IAudioService& service = *AudioService::Instance();
    // The wrapper has the same interface, so only the cast shows that the stub was chosen.
    EXPECT_NE(dynamic_cast<AudioServiceStub*>(&service), nullptr);
    service.SetMuteMusic(true);
    EXPECT_TRUE(service.MuteMusic());
    EXPECT_FALSE(service.MuteSfx());
}

TEST_F(AudioServiceTest, AServiceAnotherModuleRegisteredStaysInPlace) {
    auto own = std::make_shared<AudioServiceStub>();
    // Capturing own by reference is enough, since RunHost builds and runs the host before it
    // returns.
    RunHost([&own](Halden::IAppHostBuilder& builder) {
        Halden::AppHostActionExtensions::AddConfigureAction(
            builder, Halden::AppHostQueue::Main, "GameAudio",
            Halden::AppHostAction::Callback(
                "Game.GameAudio.Configure", [&own](Halden::IAppHost& host) {
                    Halden::Ioc::CreateService(host.ServiceContainer(), own)
                        .ExclusivelyBindTo<IAudioService>()
                        .AsSingleton();
                }));
    });
    // The game's service has the same type as the fallback's stub, so the pointers are compared to
    // tell them apart.
    EXPECT_EQ(AudioService::Instance(), own);
    EXPECT_TRUE(_console.Entries().empty());
}

}  // namespace
}  // namespace Loomwork
