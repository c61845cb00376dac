/*
 * Takes an ad request through a busy check, the game's filter and, for interstitials, an optional
 * handler, then on to an SDK module or a simulation. The base class owns the busy flag, the saved
 * input and music state and the completion path, while the derived classes supply only the
 * availability and show calls. An accepted show must end in Complete, which frees the service and
 * then reports to the caller and the event. Run has to precede real shows, because it looks up the
 * modules they forward to.
 */
#include "publisher/ads/common_ads_service.h"

#include <exception>
#include <utility>

#include "extensions/sound/i_audio_service.h"
#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "host/framework/engine_console_logger.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/loom_game_settings.h"
#include "host/ioc/i_service_provider.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork {

namespace {

Loggers::ILogger& Logger() {
    // Built on first use and shared by the messages logged from this file.
    static Loggers::EngineConsoleLogger logger(Loggers::LogLevel::Warning);
    return logger;
}

// Null without a running host, which the callers take to mean there is no input to switch.
std::shared_ptr<IUserInputService> Input() {
    return Halden::AppHost::Instance() != nullptr ? UserInputService::Instance() : nullptr;
}

std::shared_ptr<IAudioService> Audio() {
    return Halden::AppHost::Instance() != nullptr
               ? Halden::Ioc::ServiceNullableSingleton<IAudioService>::Instance()
               : nullptr;
}

}  // namespace

// Held by the handler only: released undecided, it skips the interstitial, so a handler whose
// screen failed to open cannot keep the service busy.
class CommonAdsService::HandlerContext final : public IAdsImpressionHandlerContext {
public:
    HandlerContext(std::weak_ptr<CommonAdsService> service, std::string placement,
                   ImpressionCallback callback)
        : _service(std::move(service))
        , _placement(std::move(placement))
        , _callback(std::move(callback)) {}

    // Deciding here runs the caller's callback inside a destructor, which must not throw; Guarded
    // catches whatever the callback throws.
    ~HandlerContext() override {
        if (!_decided) {
            Loggers::LogWarning(Logger(), "[AdsService] Impression context of '" + _placement
                                              + "' released without a decision; skipped.");
            Decide(AdsImpressionHandlerResult::Skip);
        }
    }

    const std::string& Placement() const override { return _placement; }

    // Reads Show until a decision is made, so the value alone does not tell that the handler has
    // decided.
    AdsImpressionHandlerResult Result() const override { return _result; }

    void SetResult(AdsImpressionHandlerResult result) override {
        if (_decided) {
            Loggers::LogWarning(Logger(), "[AdsService] Impression of '" + _placement
                                              + "' already decided; the second result is ignored.");
            return;
        }
        // A value cast from an unknown integer still has to end the impression, otherwise the
        // service would stay busy; it is turned into Skip.
        if (result != AdsImpressionHandlerResult::Show
            && result != AdsImpressionHandlerResult::Skip) {
            Loggers::LogError(Logger(), "[AdsService] Unknown impression result "
                                            + std::to_string(static_cast<int>(result)) + " for '"
                                            + _placement + "'; skipped.");
            result = AdsImpressionHandlerResult::Skip;
        }
        Decide(result);
    }

private:
    void Decide(AdsImpressionHandlerResult result) {
        // Marked before anything is called, so a callback that reaches SetResult again gets the
        // warning and not a second show.
        _decided = true;
        _result = result;
        // Moved out and cleared, so a context the handler keeps after deciding no longer holds on
        // to what the caller captured.
        ImpressionCallback callback = std::move(_callback);
        _callback = {};
        const std::shared_ptr<CommonAdsService> service = _service.lock();
        _service.reset();
        // With the service gone there is no impression left to finish; the callback is dropped
        // without being called.
        if (service == nullptr) {
            return;
        }
        if (result == AdsImpressionHandlerResult::Show) {
            service->ShowAcceptedInterstitial(_placement, std::move(callback));
        } else {
            service->SkipInterstitial(std::move(callback));
        }
    }

    std::weak_ptr<CommonAdsService> _service;
    std::string _placement;
    ImpressionCallback _callback;
    AdsImpressionHandlerResult _result = AdsImpressionHandlerResult::Show;
    bool _decided = false;
};

// The config is copied, so later changes to the caller's object have no effect; the setters below
// are the way to replace a rule. The filters and the handler themselves stay shared.
CommonAdsService::CommonAdsService(const AdsServiceConfig& config) : _config(config) {}

CommonAdsService::~CommonAdsService() = default;

void CommonAdsService::Run(Halden::Ioc::IServiceProvider&) {}

// Null removes the filter and lets placements through to the module check. The filter is read on
// each request, so a new one applies from the next.
void CommonAdsService::SetInterstitialFilter(std::shared_ptr<IInterstitialAdsFilter> filter) {
    _config.InterstitialFilter = std::move(filter);
}

// Affects later requests only: an interstitial already given to the old handler is still decided
// through its context. Null makes interstitials show without asking.
void CommonAdsService::SetInterstitialImpressionsHandler(
    std::shared_ptr<IInterstitialImpressionsHandler> handler) {
    _config.InterstitialImpressionsHandler = std::move(handler);
}

void CommonAdsService::SetRewardedVideoFilter(std::shared_ptr<IRewardedVideoAdsFilter> filter) {
    _config.RewardedVideoFilter = std::move(filter);
}

void CommonAdsService::SetBannerFilter(std::shared_ptr<IBannerAdsFilter> filter) {
    _config.BannerFilter = std::move(filter);
}

bool CommonAdsService::IsInterstitialAvailable(const std::string& placement) {
    // The filter goes first, so a refused placement never reaches the module.
    if (_config.InterstitialFilter
        && !_config.InterstitialFilter->IsInterstitialAllowed(placement)) {
        return false;
    }
    return IsInterstitialAvailableImpl(placement);
}

bool CommonAdsService::IsRewardedVideoAvailable(const std::string& placement) {
    if (_config.RewardedVideoFilter
        && !_config.RewardedVideoFilter->IsRewardedVideoAllowed(placement)) {
        return false;
    }
    return IsRewardedVideoAvailableImpl(placement);
}

// Looks at the filter only; whether a banner module exists is not considered.
bool CommonAdsService::IsBannerAvailable() {
    return !_config.BannerFilter || _config.BannerFilter->IsBannerAllowed();
}

void CommonAdsService::ShowInterstitial(const std::string& placement, ImpressionCallback callback) {
    // Refusals reach the caller only, unguarded, and raise no event.
    if (_isPlayingAds) {
        if (callback) {
            callback(AdsImpressionResult(AdsImpressionResultCode::ConcurentOperationDenied));
        }
        return;
    }
    if (!IsInterstitialAvailable(placement)) {
        if (callback) {
            callback(AdsImpressionResult(AdsImpressionResultCode::AdsNotAvailable));
        }
        return;
    }
    // Set before the handler is asked, so an impression waiting for its decision already blocks
    // other requests of both video kinds.
    _isPlayingAds = true;
    // A local copy keeps the handler alive if it replaces itself through the setter during the
    // call.
    const std::shared_ptr<IInterstitialImpressionsHandler> handler =
        _config.InterstitialImpressionsHandler;
    if (!handler) {
        ShowAcceptedInterstitial(placement, std::move(callback));
        return;
    }
    // The context is the only link back: the handler may decide inside this call or much later. If
    // it throws without keeping the context, unwinding releases it and the interstitial is
    // skipped. weak_from_this needs the service to be owned by a shared_ptr; otherwise the
    // decision finds no service and the busy flag stays set.
    handler->HandleInterstitialImpression(
        std::make_shared<HandlerContext>(weak_from_this(), placement, std::move(callback)));
}

void CommonAdsService::ShowRewardedVideo(const std::string& placement,
                                         ImpressionCallback callback) {
    if (_isPlayingAds) {
        if (callback) {
            callback(AdsImpressionResult(AdsImpressionResultCode::ConcurentOperationDenied));
        }
        return;
    }
    if (!IsRewardedVideoAvailable(placement)) {
        if (callback) {
            callback(AdsImpressionResult(AdsImpressionResultCode::AdsNotAvailable));
        }
        return;
    }
    _isPlayingAds = true;
    // Must precede the show, since an implementation may complete before it returns and the
    // completion needs the saved values.
    const SavedEnvironment saved = SwitchOffInputAndMusic();
    ShowRewardedVideoImpl(placement, [this, saved, callback = std::move(callback)](
                                         const AdsImpressionResult& result) {
        // Restored before completing, because the callback may start another ad at once. In the
        // other order that ad would save the switched-off state as the player's own.
        Restore(saved);
        Complete(callback, _rewardedCompleted, result);
    });
}

// Reached directly when there is no handler, or from the context on Show. The busy flag is already
// set, and neither the filter nor the module is asked about availability again after the handler's
// decision.
void CommonAdsService::ShowAcceptedInterstitial(const std::string& placement,
                                                ImpressionCallback callback) {
    const SavedEnvironment saved = SwitchOffInputAndMusic();
    ShowInterstitialImpl(placement, [this, saved, callback = std::move(callback)](
                                        const AdsImpressionResult& result) {
        Restore(saved);
        Complete(callback, _interstitialCompleted, result);
    });
}

// Nothing was switched off before the decision, so there is nothing to restore. Listeners of the
// event still hear of the skip, as Aborted.
void CommonAdsService::SkipInterstitial(ImpressionCallback callback) {
    Complete(callback, _interstitialCompleted,
             AdsImpressionResult(AdsImpressionResultCode::Aborted));
}

void CommonAdsService::Complete(const ImpressionCallback& callback, ImpressionEvent& event,
                                const AdsImpressionResult& result) {
    // Cleared first, so the callback or an event listener can request the next ad without being
    // denied.
    _isPlayingAds = false;
    Guarded(callback, result);
    // Guarded separately from the callback, so a throwing callback does not cost the listeners
    // their event.
    Guarded([&event](const AdsImpressionResult& r) { event.Raise(r); }, result);
}

void CommonAdsService::Guarded(const ImpressionCallback& target,
                               const AdsImpressionResult& result) {
    // Callers may pass no callback; the event is still raised.
    if (!target) {
        return;
    }
    try {
        target(result);
    } catch (...) {
        Loggers::LogError(Logger(), "Suppressed exception (not a crash).",
                          std::current_exception());
    }
}

// Returns what it changed, for Restore to undo. The values stay empty when control is off or a
// service is missing, and Restore skips empty values.
CommonAdsService::SavedEnvironment CommonAdsService::SwitchOffInputAndMusic() {
    SavedEnvironment saved;
    if (!ControlInputAndMusic()) {
        return saved;
    }
    if (const std::shared_ptr<IUserInputService> input = Input()) {
        saved.inputEnabled = input->IsEnabled();
        input->SetIsEnabled(false);
    }
    if (const std::shared_ptr<IAudioService> audio = Audio()) {
        // Stored as enabled, the opposite of muted: music playing gives MuteMusic() false and a
        // saved true, which Restore writes back as SetMuteMusic(false).
        saved.musicEnabled = !audio->MuteMusic();
        audio->SetMuteMusic(true);
    }
    return saved;
}

// Looks the services up again and does not hold them during the ad, so a host that has gone away
// by then is simply skipped.
void CommonAdsService::Restore(const SavedEnvironment& saved) {
    if (saved.inputEnabled.has_value()) {
        if (const std::shared_ptr<IUserInputService> input = Input()) {
            input->SetIsEnabled(*saved.inputEnabled);
        }
    }
    if (saved.musicEnabled.has_value()) {
        if (const std::shared_ptr<IAudioService> audio = Audio()) {
            audio->SetMuteMusic(!*saved.musicEnabled);
        }
    }
}

// The implementation is called even when the banner is already up; only the event is limited to a
// real change.
void CommonAdsService::ShowBanner() {
    if (!IsBannerAvailable()) {
        return;
    }
    const bool wasShown = _isBannerShown;
    ShowBannerImpl();
    // Recorded before the event, so a listener that reads IsBannerShown gets the new state.
    _isBannerShown = true;
    if (!wasShown) {
        _bannerShown.Raise();
    }
}

// The filter is not asked, so a banner shown earlier can be taken down after the filter starts
// refusing.
void CommonAdsService::HideBanner() {
    const bool wasShown = _isBannerShown;
    HideBannerImpl();
    _isBannerShown = false;
    if (wasShown) {
        _bannerHidden.Raise();
    }
}

// A module that is not registered leaves its pointer null; the methods below check for that on
// each use.
void CommonAdsService_Runtime::Run(Halden::Ioc::IServiceProvider& services) {
    _interstitialService = Halden::Ioc::GetService<IInterstitialAdsServiceModule>(services);
    _rewardedVideoService = Halden::Ioc::GetService<IRewardedVideoAdsServiceModule>(services);
    _bannerService = Halden::Ioc::GetService<IBannerAdsServiceModule>(services);
}

bool CommonAdsService_Runtime::IsInterstitialAvailableImpl(const std::string& placement) {
    return _interstitialService && _interstitialService->IsInterstitialAvailable(placement);
}

void CommonAdsService_Runtime::ShowInterstitialImpl(const std::string& placement,
                                                    ImpressionCallback completion) {
    if (!_interstitialService) {
        // Only reached when a subclass reported availability without a module.
        completion(AdsImpressionResult(AdsImpressionResultCode::Failed));
        return;
    }
    _interstitialService->ShowInterstitial(placement, std::move(completion));
}

bool CommonAdsService_Runtime::IsRewardedVideoAvailableImpl(const std::string& placement) {
    return _rewardedVideoService && _rewardedVideoService->IsRewardedVideoAvailable(placement);
}

void CommonAdsService_Runtime::ShowRewardedVideoImpl(const std::string& placement,
                                                     ImpressionCallback completion) {
    // Completing with Failed lets the base restore input and music and clear the busy flag; a bare
    // return would leave both as they are.
    if (!_rewardedVideoService) {
        completion(AdsImpressionResult(AdsImpressionResultCode::Failed));
        return;
    }
    _rewardedVideoService->ShowRewardedVideo(placement, std::move(completion));
}

void CommonAdsService_Runtime::ShowBannerImpl() {
    if (_bannerService) {
        _bannerService->ShowBanner();
    }
}

void CommonAdsService_Runtime::HideBannerImpl() {
    if (_bannerService) {
        _bannerService->HideBanner();
    }
}

namespace {

// Missing settings count as simulation off.
bool IsAdsSimulationEnabled() {
    const Engine::Ref<LoomGameSettings<>> settings = LoomGameSettings<>::GetInstance(true);
    return settings && settings->DevelopmentBuildSettings().IsAdsSimulationEnabled();
}

}  // namespace

// The settings are read once; the other two switches copy the first. This relies on
// _simulateInterstitials being declared first in the class, since members are initialized in
// declaration order.
CommonAdsService_DevBuild::CommonAdsService_DevBuild(const AdsServiceConfig& config)
    : CommonAdsService_Runtime(config)
    , _simulateInterstitials(IsAdsSimulationEnabled())
    , _simulateRewardedVideos(_simulateInterstitials)
    , _simulateBanner(_simulateInterstitials) {}

// One simulated kind turns control off for both. With interstitials simulated and rewarded videos
// real, !true && !false is false, so a real rewarded video plays with input and music untouched.
bool CommonAdsService_DevBuild::ControlInputAndMusic() const {
    return !_simulateInterstitials && !_simulateRewardedVideos;
}

bool CommonAdsService_DevBuild::IsInterstitialAvailableImpl(const std::string& placement) {
    // A simulated kind never asks the module, but the base has already applied the game's filter
    // before coming here.
    return _simulateInterstitials
           || CommonAdsService_Runtime::IsInterstitialAvailableImpl(placement);
}

void CommonAdsService_DevBuild::ShowInterstitialImpl(const std::string& placement,
                                                     ImpressionCallback completion) {
    if (_simulateInterstitials) {
        // Completes inside the call, so without a handler the caller's callback has run by the
        // time ShowInterstitial returns.
        completion(AdsImpressionResult(true));
        return;
    }
    CommonAdsService_Runtime::ShowInterstitialImpl(placement, std::move(completion));
}

bool CommonAdsService_DevBuild::IsRewardedVideoAvailableImpl(const std::string& placement) {
    return _simulateRewardedVideos
           || CommonAdsService_Runtime::IsRewardedVideoAvailableImpl(placement);
}

void CommonAdsService_DevBuild::ShowRewardedVideoImpl(const std::string& placement,
                                                      ImpressionCallback completion) {
    if (_simulateRewardedVideos) {
        completion(AdsImpressionResult(true));
        return;
    }
    CommonAdsService_Runtime::ShowRewardedVideoImpl(placement, std::move(completion));
}

void CommonAdsService_DevBuild::ShowBannerImpl() {
    // When simulated, no module is called, yet the base still records the banner as shown and
    // raises the event.
    if (!_simulateBanner) {
        CommonAdsService_Runtime::ShowBannerImpl();
    }
}

}  // namespace Loomwork
