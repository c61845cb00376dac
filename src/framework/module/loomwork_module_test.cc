/*
 * Runs complete hosts with the framework module, with and without a game module that brings its
 * own services. RunHost builds and runs the host, after which the tests inspect the static
 * UIScreenLayout, the services resolved from the container, or a shared log. GameServicesModule
 * and the recording audio service write to that log, so its order shows when the saved flags are
 * applied in relation to the game's run action. The other game services do nothing and are told
 * apart by their type.
 */
#include "framework/module/loomwork_module.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/haptic_service_module.h"
#include "extensions/sound/i_audio_service.h"
#include "extensions/sound/i_haptic_service.h"
#include "framework/module/loomwork_module_extensions.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/framework/loom_game_save_data.h"
#include "host/ioc/i_service_provider.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "liveops/app_review/app_review_service.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "publisher/ads_service_test_support.h"
#include "ui/screens/addressable_screen_manager.h"
#include "ui/screens/alerts_service.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/screens/user_input_service.h"
#include "ui/widgets/localization/i_localization_service.h"

namespace Loomwork {
namespace {

using Halden::IAppHost;
using Halden::IAppHostBuilder;
using UI::UIScreenLayout;

// Adds nothing to the base; it gives the data provider a concrete type to create.
class GameSave final : public LoomGameSaveData {};

// Keeps the save in memory only. Data is null and HasData false until LoadOrCreate has run, and
// again after Clear.
class MemorySaveProvider final : public Halden::Storage::IDataProvider<GameSave> {
public:
    std::shared_ptr<GameSave> Data() const override { return _data; }

    bool HasData() const override { return _data != nullptr; }

    void Save() override {}

    void Delete() override {}

    // There is no storage to load from, so this replaces whatever is held with a save of default
    // values.
    void LoadOrCreate() override { _data = std::make_shared<GameSave>(); }

    void Clear() override { _data = nullptr; }

private:
    std::shared_ptr<GameSave> _data;
};

// Writes what is set on it to a shared log.
class RecordingAudioService final : public IAudioService {
public:
    // Keeps a reference, so the log must outlive each use of the service. The fixture owns it.
    explicit RecordingAudioService(std::vector<std::string>& log) : _log(log) {}

    // Fixed answers: the getters do not follow the setters, and the tests read the log instead.
    bool MuteMusic() const override { return false; }

    void SetMuteMusic(bool mute) override { _log.push_back("music muted " + Text(mute)); }

    bool MuteSfx() const override { return false; }

    void SetMuteSfx(bool mute) override { _log.push_back("effects muted " + Text(mute)); }

    void PlayMusic(const Engine::Ref<Engine::AudioClip>&) override {}

    void PlaySfx(const Engine::Ref<Engine::AudioClip>&) override {}

    void StopMusic() override {}

    static std::string Text(bool value) { return value ? "yes" : "no"; }

private:
    std::vector<std::string>& _log;
};

// Recognised by its type alone. ShowAlert returns null, so nothing here may rely on an alert it
// shows.
class GameAlerts final : public IAlertsService {
public:
    std::shared_ptr<IAlert> ShowAlert(AlertOptions) override { return nullptr; }

    void CloseAlert(const std::shared_ptr<IAlert>&) override {}

    void CloseAlert(const std::optional<std::string>&) override {}
};

class GameInput final : public IUserInputService {
public:
    bool IsEnabled() const override { return true; }

    void SetIsEnabled(bool) override {}

    // The interface returns a reference to a shared pointer, so a member has to back it. Both
    // controllers stay null.
    const std::shared_ptr<ITouchesController>& TouchesController() const override {
        return _touches;
    }

    const std::shared_ptr<IBackButtonController>& BackButtonController() const override {
        return _backButton;
    }

private:
    std::shared_ptr<ITouchesController> _touches;
    std::shared_ptr<IBackButtonController> _backButton;
};

class GameReview final : public IAppReviewService {
public:
    bool IsEnabled() const override { return false; }

    bool IsReady() const override { return false; }

    bool HasReviewRequests() const override { return false; }

    bool IsReviewRequestAllowed() const override { return false; }

    void OpenApplicationPage() override {}

    void SetReviewed() override {}

    bool TryRequestReview() override { return false; }
};

// Calls neither callback, so a load or unload through it never completes. The tests only check
// which manager was chosen.
class GameScreens final : public UI::IUIScreenManager {
public:
    void Load(std::string, LoadCallback, FailureCallback) override {}

    void Unload(std::shared_ptr<UI::IUIScreenHandle>, std::function<void()>) override {}
};

// The game's own services, registered by a Main-queue configure action of CommonServices, and a
// Main-queue run action that writes to the log.
class GameServicesModule final : public Halden::IAppHostModule {
public:
    explicit GameServicesModule(std::vector<std::string>& log) : _log(log) {}

    void AttachToAppHostBuilder(IAppHostBuilder& builder) override {
        using Halden::AppHostAction;
        Halden::AppHostActionExtensions::AddConfigureAction(
            builder, Halden::AppHostQueue::Main, "Game",
            AppHostAction::Callback::Of(this, &GameServicesModule::Configure, "Configure"));
        Halden::AppHostActionExtensions::AddRunAction(
            builder, Halden::AppHostQueue::Main, "Game",
            AppHostAction::Callback::Of(this, &GameServicesModule::Run, "Run"));
    }

private:
    // Binds six services but no haptic and no localization service, so those come from elsewhere.
    // Running in the Main queue, it is done before the fallbacks look for existing bindings in the
    // Backward one.
    void Configure(IAppHost& host) {
        auto& container = host.ServiceContainer();
        using Halden::Ioc::CreateService;
        CreateService(container, std::make_shared<RecordingAudioService>(_log))
            .ExclusivelyBindTo<IAudioService>()
            .AsSingleton();
        CreateService(container, std::make_shared<GameAlerts>())
            .ExclusivelyBindTo<IAlertsService>()
            .AsSingleton();
        CreateService(container, std::make_shared<Loomwork::Testing::ScriptedAdsService>())
            .ExclusivelyBindTo<IAdsService>()
            .AsSingleton();
        CreateService(container, std::make_shared<GameInput>())
            .ExclusivelyBindTo<IUserInputService>()
            .AsSingleton();
        CreateService(container, std::make_shared<GameReview>())
            .ExclusivelyBindTo<IAppReviewService>()
            .AsSingleton();
        CreateService(container, std::make_shared<GameScreens>())
            .ExclusivelyBindTo<UI::IUIScreenManager>()
            .AsSingleton();
    }

    // The marker that shows whether the saved flags were applied before or after the layer's Main
    // run actions.
    void Run(IAppHost&) { _log.push_back("game run"); }

    std::vector<std::string>& _log;
};

RUNTIME_TYPE_NAME(GameServicesModule, "Game.GameServicesModule")
RUNTIME_TYPE_NAME(RecordingAudioService, "Game.RecordingAudioService")
RUNTIME_TYPE_NAME(GameAlerts, "Game.GameAlerts")
RUNTIME_TYPE_NAME(GameInput, "Game.GameInput")
RUNTIME_TYPE_NAME(GameReview, "Game.GameReview")
RUNTIME_TYPE_NAME(GameScreens, "Game.GameScreens")

class LoomworkModuleTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // Builds a host from the modules the callback adds and expects the run to be complete when
    // RunAsync returns. A failed ASSERT leaves this method only; the calling test goes on. The
    // host is kept so that Resolve can reach its container.
    void RunHost(const std::function<void(IAppHostBuilder&)>& addModules) {
        auto builder = Halden::AppHost::CreateDefault();
        addModules(*builder);
        _host = builder->Build();
        Runtime::Task<> run = _host->RunAsync({});
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        // Valid after RunHost only, since there is no host before it.
        return Halden::Ioc::GetRequiredService<T>(_host->ServiceContainer());
    }

    void AddGameServices(IAppHostBuilder& builder) {
        builder.AddModule(std::make_shared<GameServicesModule>(_log));
    }

    Runtime::ConsoleCapture _console;
    std::shared_ptr<IAppHost> _host;
    std::vector<std::string> _log;
};

TEST_F(LoomworkModuleTest, TheScreenSettingsAreCopiedIntoTheLayout) {
    // Both values differ from the defaults checked below, so the test would notice if Configure
    // had copied nothing.
    UIScreenLayout::SetOrder(77);
    UIScreenLayout::SetUnloadUnusedAssetsAfterClose(false);
    RunHost([](IAppHostBuilder& builder) { LoomworkModuleExtensions::AddLoomwork(builder); });
    EXPECT_EQ(UIScreenLayout::Order(), 0);
    EXPECT_EQ(UIScreenLayout::PlaneDistance(), 900);
    EXPECT_EQ(UIScreenLayout::PlaneDistanceStep(), -10);
    EXPECT_TRUE(UIScreenLayout::UnloadUnusedAssetsAfterClose());

    Restart();
    RunHost([](IAppHostBuilder& builder) {
        // The callback changes the default configuration inside AddLoomwork, before the host is
        // even built. All four values differ from the defaults, so each setter is seen to take
        // effect.
        LoomworkModuleExtensions::AddLoomwork(builder, [](LoomworkConfig& config) {
            config.UiScreen()->SetOrder(5);
            config.UiScreen()->SetPlaneDistance(500);
            config.UiScreen()->SetPlaneDistanceStep(-5);
            config.UiScreen()->SetUnloadUnusedAssetsAfterClose(false);
        });
    });
    EXPECT_EQ(UIScreenLayout::Order(), 5);
    EXPECT_EQ(UIScreenLayout::PlaneDistance(), 500);
    EXPECT_EQ(UIScreenLayout::PlaneDistanceStep(), -5);
    EXPECT_FALSE(UIScreenLayout::UnloadUnusedAssetsAfterClose());
}

TEST_F(LoomworkModuleTest, WithoutAScreenManagerTheDefaultOneIsRegisteredAndUsed) {
    RunHost([](IAppHostBuilder& builder) { LoomworkModuleExtensions::AddLoomwork(builder); });
    auto manager = UIScreenLayout::ScreenManager();
    EXPECT_NE(std::dynamic_pointer_cast<UI::AddressableScreenManager>(manager), nullptr);
    // The layout and the container must share one manager, not merely hold two of the same type.
    EXPECT_EQ(Resolve<UI::IUIScreenManager>(), manager);
}

TEST_F(LoomworkModuleTest, FallbacksRegisterTheDefaultServicesWhenTheGameHasNone) {
    RunHost([](IAppHostBuilder& builder) { LoomworkModuleExtensions::AddLoomwork(builder); });
    EXPECT_NE(std::dynamic_pointer_cast<CommonUserInputService>(Resolve<IUserInputService>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<CommonAlertsService>(Resolve<IAlertsService>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AdsServiceStub>(Resolve<IAdsService>()), nullptr);
    // Compared with the static instance instead of by type: the fallback has to register that very
    // object.
    EXPECT_EQ(Resolve<IAppReviewService>(), AppReviewService::Instance());
    // For these three services the test asks only that something is registered, not which class it
    // is.
    EXPECT_NE(Resolve<IAudioService>(), nullptr);
    EXPECT_NE(Resolve<IHapticService>(), nullptr);
    EXPECT_NE(Resolve<Localization::ILocalizationService>(), nullptr);
}

TEST_F(LoomworkModuleTest, TheGamesOwnServicesWinWhetherAddedBeforeOrAfter) {
    // Both orders must give the same result, because the fallbacks decide after the Main queue has
    // bound its services and not when modules are added.
    for (const bool gameFirst : {true, false}) {
        SCOPED_TRACE(gameFirst ? "game first" : "framework first");
        Restart();
        RunHost([&](IAppHostBuilder& builder) {
            if (gameFirst) {
                AddGameServices(builder);
            }
            LoomworkModuleExtensions::AddLoomwork(builder);
            // A second exclusive binding would fail the run.
            HapticServiceModuleExtensions::AddHapticService(builder);
            if (!gameFirst) {
                AddGameServices(builder);
            }
        });
        EXPECT_NE(std::dynamic_pointer_cast<GameAlerts>(Resolve<IAlertsService>()), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<Loomwork::Testing::ScriptedAdsService>(
                      Resolve<IAdsService>()),
                  nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<GameInput>(Resolve<IUserInputService>()), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<GameReview>(Resolve<IAppReviewService>()), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<RecordingAudioService>(Resolve<IAudioService>()),
                  nullptr);
        // PreRun must have found the game's manager in the container instead of registering its
        // own, which the next line confirms by type.
        EXPECT_EQ(UIScreenLayout::ScreenManager(), Resolve<UI::IUIScreenManager>());
        EXPECT_NE(std::dynamic_pointer_cast<GameScreens>(UIScreenLayout::ScreenManager()), nullptr);
    }
}

TEST_F(LoomworkModuleTest, TheSavedFlagsAreAppliedAfterTheLayersRunActions) {
    // The provider has to be set before the host runs, because PostRun asks for the save and does
    // nothing without one.
    LoomGameSaveData::SetDataProvider<GameSave>(std::make_shared<MemorySaveProvider>());
    // Only music is muted; the effects flag keeps its default of false, which is why the log
    // expects "effects muted no". False values are applied as well as true ones.
    LoomGameSaveData::Instance()->SetMuteMusic(true);
    LoomGameSaveData::Instance()->SetIsHapticEnabled(true);  // the service starts disabled
    RunHost([&](IAppHostBuilder& builder) {
        // The framework is added first, yet "game run" comes first in the log: the queue decides
        // the order, not the order of adding.
        LoomworkModuleExtensions::AddLoomwork(builder);
        AddGameServices(builder);
    });
    EXPECT_EQ(_log, (std::vector<std::string>{"game run", "music muted yes", "effects muted no"}));
    // The game module binds no haptic service, so this is the fallback's, switched on by the saved
    // flag.
    EXPECT_TRUE(Resolve<IHapticService>()->IsEnabled());
}

TEST_F(LoomworkModuleTest, WithoutASaveNoFlagIsApplied) {
    RunHost([&](IAppHostBuilder& builder) {
        AddGameServices(builder);
        LoomworkModuleExtensions::AddLoomwork(builder);
    });
    // No provider is set here, so PostRun returns early. Applying any mute flag would have left a
    // further entry, as the game's audio service logs both setters.
    EXPECT_EQ(_log, (std::vector<std::string>{"game run"}));
}

}  // namespace
}  // namespace Loomwork
