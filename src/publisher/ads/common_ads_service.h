#pragma once

// The real ads services over the ad modules an SDK registers: one ad at a time, the game's
// filters and interstitial impressions handler, player input and music switched off while an
// ad plays and restored afterwards, a result for every request and service-wide events after
// each completed impression. Made as shared objects (the handler's context reaches the service
// weakly). Main thread only.
//
// A module that never calls back keeps the service busy: there is no time-out, since a late
// real close would then be reported twice; every module below calls back exactly once.

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/type_info.h"
#include "publisher/ads_service.h"

namespace Halden::Ioc {
class IServiceProvider;
}

namespace Loomwork {

class CommonAdsService : public IAdsService, public std::enable_shared_from_this<CommonAdsService> {
public:
    explicit CommonAdsService(const AdsServiceConfig& config = {});
    ~CommonAdsService() override;

    ImpressionEvent& InterstitialImpressionCompleted() final { return _interstitialCompleted; }

    ImpressionEvent& RewardedVideoImpressionCompleted() final { return _rewardedCompleted; }

    Runtime::Event<>& BannerShown() final { return _bannerShown; }

    Runtime::Event<>& BannerHidden() final { return _bannerHidden; }

    bool IsBannerShown() const final { return _isBannerShown; }

    bool IsInterstitialAvailable(const std::string& placement) final;
    void ShowInterstitial(const std::string& placement, ImpressionCallback callback) final;
    bool IsRewardedVideoAvailable(const std::string& placement) final;
    void ShowRewardedVideo(const std::string& placement, ImpressionCallback callback) final;
    bool IsBannerAvailable() final;
    void ShowBanner() final;
    void HideBanner() final;

    // The run step: finds what the service forwards to.
    virtual void Run(Halden::Ioc::IServiceProvider& services);

    const AdsServiceConfig& Config() const { return _config; }

    // Replace one rule after configuration.
    void SetInterstitialFilter(std::shared_ptr<IInterstitialAdsFilter> filter);
    void
    SetInterstitialImpressionsHandler(std::shared_ptr<IInterstitialImpressionsHandler> handler);
    void SetRewardedVideoFilter(std::shared_ptr<IRewardedVideoAdsFilter> filter);
    void SetBannerFilter(std::shared_ptr<IBannerAdsFilter> filter);

protected:
    virtual bool IsInterstitialAvailableImpl(const std::string& placement) = 0;
    virtual void ShowInterstitialImpl(const std::string& placement,
                                      ImpressionCallback completion) = 0;
    virtual bool IsRewardedVideoAvailableImpl(const std::string& placement) = 0;
    virtual void ShowRewardedVideoImpl(const std::string& placement,
                                       ImpressionCallback completion) = 0;
    virtual void ShowBannerImpl() = 0;
    virtual void HideBannerImpl() = 0;

    // Whether a show switches input and music off for its duration.
    virtual bool ControlInputAndMusic() const { return true; }

private:
    // The values a show switched off, to be written back; a missing one was not touched.
    struct SavedEnvironment {
        std::optional<bool> inputEnabled;
        std::optional<bool> musicEnabled;
    };

    class HandlerContext;

    SavedEnvironment SwitchOffInputAndMusic();
    static void Restore(const SavedEnvironment& saved);
    void ShowAcceptedInterstitial(const std::string& placement, ImpressionCallback callback);
    void SkipInterstitial(ImpressionCallback callback);
    // Ends the impression in progress: callback first, then the event.
    void Complete(const ImpressionCallback& callback, ImpressionEvent& event,
                  const AdsImpressionResult& result);
    static void Guarded(const ImpressionCallback& target, const AdsImpressionResult& result);

    bool _isPlayingAds = false;
    AdsServiceConfig _config;
    ImpressionEvent _interstitialCompleted;
    ImpressionEvent _rewardedCompleted;
    Runtime::Event<> _bannerShown;
    Runtime::Event<> _bannerHidden;
    bool _isBannerShown = false;
};

// Forwards to the ad modules found in the host's container by the run step; before it, or
// without a module, interstitials and rewarded videos are unavailable and the banner's module
// calls do nothing (the recorded state and events still change).
class CommonAdsService_Runtime : public CommonAdsService {
public:
    using CommonAdsService::CommonAdsService;

    void Run(Halden::Ioc::IServiceProvider& services) override;

protected:
    bool IsInterstitialAvailableImpl(const std::string& placement) override;
    void ShowInterstitialImpl(const std::string& placement, ImpressionCallback completion) override;
    bool IsRewardedVideoAvailableImpl(const std::string& placement) override;
    void ShowRewardedVideoImpl(const std::string& placement,
                               ImpressionCallback completion) override;
    void ShowBannerImpl() override;
    void HideBannerImpl() override;

private:
    std::shared_ptr<IInterstitialAdsServiceModule> _interstitialService;
    std::shared_ptr<IRewardedVideoAdsServiceModule> _rewardedVideoService;
    std::shared_ptr<IBannerAdsServiceModule> _bannerService;
};

RUNTIME_TYPE_NAME(CommonAdsService_Runtime, "Loomwork.CommonAdsService_Runtime")

// The developer console's switches of a development build's ads.
class IAdsServiceDevTools {
public:
    virtual ~IAdsServiceDevTools() = default;

    virtual bool SimulateInterstitialImpressions() const = 0;
    virtual void SetSimulateInterstitialImpressions(bool value) = 0;
    virtual bool SimulateRewardedVideoImpressions() const = 0;
    virtual void SetSimulateRewardedVideoImpressions(bool value) = 0;
    virtual bool SimulateBannerImpressions() const = 0;
    virtual void SetSimulateBannerImpressions(bool value) = 0;
};

// A development build's service: a simulated kind is available for every placement its filter
// passes and completes at once with Ok and watched, without asking the module; while either
// video kind is simulated, input and music are left alone. All three switches start at the
// build settings' ads simulation.
class CommonAdsService_DevBuild final : public CommonAdsService_Runtime,
                                        public IAdsServiceDevTools {
public:
    explicit CommonAdsService_DevBuild(const AdsServiceConfig& config = {});

    bool SimulateInterstitialImpressions() const override { return _simulateInterstitials; }

    void SetSimulateInterstitialImpressions(bool value) override { _simulateInterstitials = value; }

    bool SimulateRewardedVideoImpressions() const override { return _simulateRewardedVideos; }

    void SetSimulateRewardedVideoImpressions(bool value) override {
        _simulateRewardedVideos = value;
    }

    bool SimulateBannerImpressions() const override { return _simulateBanner; }

    void SetSimulateBannerImpressions(bool value) override { _simulateBanner = value; }

protected:
    bool IsInterstitialAvailableImpl(const std::string& placement) override;
    void ShowInterstitialImpl(const std::string& placement, ImpressionCallback completion) override;
    bool IsRewardedVideoAvailableImpl(const std::string& placement) override;
    void ShowRewardedVideoImpl(const std::string& placement,
                               ImpressionCallback completion) override;
    void ShowBannerImpl() override;
    bool ControlInputAndMusic() const override;

private:
    bool _simulateInterstitials;
    bool _simulateRewardedVideos;
    bool _simulateBanner;
};

RUNTIME_TYPE_NAME(CommonAdsService_DevBuild, "Loomwork.CommonAdsService_DevBuild")

}  // namespace Loomwork
