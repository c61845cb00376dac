/*
 * Joins the framework to the host by queueing its own actions and the fallback modules of the
 * common services. Configure hands the screen settings to the static UIScreenLayout, PreRun gives
 * that layout a screen manager, and PostRun applies the saved sound and haptics flags. The split
 * follows what each step needs: a manager can be looked up once the configure actions have bound
 * the game's services, and the flags need services that are already running.
 */
#include "framework/module/loomwork_module.h"

#include "extensions/sound/audio_service_module.h"
#include "extensions/sound/haptic_service_module.h"
#include "extensions/sound/i_audio_service.h"
#include "extensions/sound/i_haptic_service.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/service_singleton.h"
#include "host/framework/loom_game_save_data.h"
#include "host/ioc/i_service_provider.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "liveops/app_review/app_review_service.h"
#include "publisher/ads/ads_service_module.h"
#include "ui/screens/addressable_screen_manager.h"
#include "ui/screens/alerts_service_module.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/screens/user_input_service_module.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"

namespace Loomwork {

void LoomworkModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostAction;
    using Halden::AppHostActionExtensions;
    using Halden::AppHostQueue;
    // The three callbacks are bound to this module, so it has to stay alive until the host has run
    // its queues.
    AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, AppHostQueue::Main, ServiceName,
        AppHostAction::Callback::Of(this, &LoomworkModule::Configure, "Configure"));
    AppHostActionExtensions::AddRunAction(
        appHostBuilder, AppHostQueue::Main, ServiceName,
        AppHostAction::Callback::Of(this, &LoomworkModule::PreRun, "PreRun"));
    // Added ahead of the fallbacks on purpose: the Backward queue takes its actions in reverse, so
    // this one runs after theirs.
    AppHostActionExtensions::AddRunAction(
        appHostBuilder, AppHostQueue::Backward, ServiceName,
        AppHostAction::Callback::Of(this, &LoomworkModule::PostRun, "PostRun"));

    UserInputServiceModuleExtensions::AddUserInputServiceFallback(appHostBuilder);
    AlertsServiceModuleExtensions::AddAlertsServiceFallback(appHostBuilder);
    AudioServiceModuleExtensions::AddAudioServiceFallback(appHostBuilder);
    AdsServiceModuleExtensions::AddAdsServiceFallback(appHostBuilder);
    HapticServiceModuleExtensions::AddHapticServiceFallback(appHostBuilder);
    Localization::LocalizationServiceModuleExtensions::AddLocalizationServiceFallback(
        appHostBuilder);
    AppReviewServiceModuleExtensions::AddAppReviewServiceFallback(appHostBuilder);
}

void LoomworkModule::Configure(Halden::IAppHost&) {
    // The settings are read when the host configures, so changes made to the config up to then
    // still count. A missing config or UiScreen is not checked for here.
    const UIScreenConfig& screens = *_config->UiScreen();
    UI::UIScreenLayout::SetOrder(screens.Order());
    UI::UIScreenLayout::SetPlaneDistance(screens.PlaneDistance());
    UI::UIScreenLayout::SetPlaneDistanceStep(screens.PlaneDistanceStep());
    UI::UIScreenLayout::SetUnloadUnusedAssetsAfterClose(screens.UnloadUnusedAssetsAfterClose());
}

void LoomworkModule::PreRun(Halden::IAppHost& appHost) {
    UI::UIScreenLayout::SetScreenManager(ResolveScreenManager(appHost));
}

std::shared_ptr<UI::IUIScreenManager>
LoomworkModule::ResolveScreenManager(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    // Looking first avoids a second exclusive binding, and it makes repeated calls return the
    // manager that the first one registered.
    if (auto registered = Halden::Ioc::GetService<UI::IUIScreenManager>(container)) {
        return registered;
    }
    auto manager = std::make_shared<UI::AddressableScreenManager>();
    Halden::Ioc::CreateService(container, manager)
        .ExclusivelyBindTo<UI::IUIScreenManager>()
        .AsSingleton();
    return manager;
}

void LoomworkModule::PostRun(Halden::IAppHost&) {
    const std::shared_ptr<LoomGameSaveData> save = LoomGameSaveData::Instance();
    // Without a save the services keep the state they started with.
    if (!save) {
        return;
    }
    using Halden::Ioc::ServiceSingleton;
    // Used without a null check: the fallbacks added above provide the audio and haptic services
    // when the game binds none.
    auto audio = ServiceSingleton<IAudioService>::Instance();
    audio->SetMuteMusic(save->MuteMusic());
    audio->SetMuteSfx(save->MuteSfx());
    ServiceSingleton<IHapticService>::Instance()->SetIsEnabled(save->IsHapticEnabled());
}

}  // namespace Loomwork
