#pragma once

// The ads service's contract: the one door through which game code shows interstitials,
// rewarded videos and the banner; the filters and the interstitial impressions handler a game
// configures; the ad-module interfaces an SDK registers; the stub that stands in when the game
// adds no ads service (nothing is ever available, a request is answered at once with
// NotSupported); and the accessor AdsService::Instance(). The real services are in
// publisher/ads.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/app_host/service_singleton.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

enum class AdsImpressionResultCode : std::int32_t {
    None = 0,
    Ok = 1,
    Failed = 2,
    Aborted = 3,
    NotSupported = 4,
    AdsNotAvailable = 5,
    ConcurentOperationDenied = 6,
};

RUNTIME_TYPE_NAME(AdsImpressionResultCode, "Loomwork.AdsImpressionResultCode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AdsImpressionResultCode);

// How a show request ended; watched means its reward is due.
class AdsImpressionResult {
public:
    AdsImpressionResult() = default;

    // Not watched.
    explicit AdsImpressionResult(AdsImpressionResultCode resultCode) : _resultCode(resultCode) {}

    // Shown and closed (Ok).
    explicit AdsImpressionResult(bool isWatched)
        : _resultCode(AdsImpressionResultCode::Ok)
        , _isWatched(isWatched) {}

    AdsImpressionResultCode ResultCode() const { return _resultCode; }

    bool IsWatched() const { return _isWatched; }

    // "AdsImpressionResult: ResultCode = Ok, IsWatched = True".
    std::string ToString() const;

private:
    AdsImpressionResultCode _resultCode = AdsImpressionResultCode::None;
    bool _isWatched = false;
};

using AdsImpressionCallback = std::function<void(const AdsImpressionResult& result)>;

class IAdsService {
public:
    using ImpressionCallback = AdsImpressionCallback;
    using ImpressionEvent = Runtime::Event<const AdsImpressionResult&>;

    virtual ~IAdsService() = default;

    // After each completed or skipped interstitial.
    virtual ImpressionEvent& InterstitialImpressionCompleted() = 0;
    // After each completed rewarded video.
    virtual ImpressionEvent& RewardedVideoImpressionCompleted() = 0;
    // Only on a real change of the banner's state.
    virtual Runtime::Event<>& BannerShown() = 0;
    virtual Runtime::Event<>& BannerHidden() = 0;
    virtual bool IsBannerShown() const = 0;

    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
    // Calls back once on the main thread: when the ad ended, or at once with AdsNotAvailable or
    // ConcurentOperationDenied when it cannot be shown now. The callback may be empty.
    virtual void ShowInterstitial(const std::string& placement, ImpressionCallback callback) = 0;

    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
    // As ShowInterstitial.
    virtual void ShowRewardedVideo(const std::string& placement, ImpressionCallback callback) = 0;

    virtual bool IsBannerAvailable() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

RUNTIME_TYPE_NAME(IAdsService, "Loomwork.IAdsService")

// Empty when no host or no ads service is there.
class AdsService : public Halden::Ioc::ServiceNullableSingleton<IAdsService> {};

class IInterstitialAdsFilter {
public:
    virtual ~IInterstitialAdsFilter() = default;

    virtual bool IsInterstitialAllowed(const std::string& placement) = 0;
};

class IRewardedVideoAdsFilter {
public:
    virtual ~IRewardedVideoAdsFilter() = default;

    virtual bool IsRewardedVideoAllowed(const std::string& placement) = 0;
};

class IBannerAdsFilter {
public:
    virtual ~IBannerAdsFilter() = default;

    virtual bool IsBannerAllowed() = 0;
};

// The function-backed filters; an empty predicate throws ArgumentNullException("predicate").
class InterstitialAdsFilterFunc final : public IInterstitialAdsFilter {
public:
    explicit InterstitialAdsFilterFunc(std::function<bool(const std::string&)> predicate);

    bool IsInterstitialAllowed(const std::string& placement) override {
        return _predicate(placement);
    }

private:
    std::function<bool(const std::string&)> _predicate;
};

class RewardedVideoAdsFilterFunc final : public IRewardedVideoAdsFilter {
public:
    explicit RewardedVideoAdsFilterFunc(std::function<bool(const std::string&)> predicate);

    bool IsRewardedVideoAllowed(const std::string& placement) override {
        return _predicate(placement);
    }

private:
    std::function<bool(const std::string&)> _predicate;
};

class BannerAdsFilterFunc final : public IBannerAdsFilter {
public:
    explicit BannerAdsFilterFunc(std::function<bool()> predicate);

    bool IsBannerAllowed() override { return _predicate(); }

private:
    std::function<bool()> _predicate;
};

enum class AdsImpressionHandlerResult : std::int32_t {
    Show = 0,
    Skip = 1,
};

// One interstitial request waiting for the impressions handler's decision. SetResult decides
// once: a second call is ignored with a warning, and a value other than Show or Skip counts as
// Skip. A context released undecided skips the interstitial, so a handler that never decides
// cannot keep the service busy.
class IAdsImpressionHandlerContext {
public:
    virtual ~IAdsImpressionHandlerContext() = default;

    virtual const std::string& Placement() const = 0;
    // Show until decided.
    virtual AdsImpressionHandlerResult Result() const = 0;
    virtual void SetResult(AdsImpressionHandlerResult result) = 0;
};

// Sees every accepted interstitial before it is shown.
class IInterstitialImpressionsHandler {
public:
    virtual ~IInterstitialImpressionsHandler() = default;

    virtual void
    HandleInterstitialImpression(std::shared_ptr<IAdsImpressionHandlerContext> context) = 0;
};

// The game's rules, filled by the configure callback of AddAdsService; every member may stay
// empty (everything allowed, no handler).
struct AdsServiceConfig {
    std::shared_ptr<IInterstitialAdsFilter> InterstitialFilter;
    std::shared_ptr<IInterstitialImpressionsHandler> InterstitialImpressionsHandler;
    std::shared_ptr<IRewardedVideoAdsFilter> RewardedVideoFilter;
    std::shared_ptr<IBannerAdsFilter> BannerFilter;
};

RUNTIME_TYPE_NAME(AdsServiceConfig, "Loomwork.AdsServiceConfig")

// The ad modules an SDK registers in the host's container. A module calls the callback of every
// show request it accepts exactly once: the service stays busy until it does.
class IInterstitialAdsServiceModule {
public:
    virtual ~IInterstitialAdsServiceModule() = default;

    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement, AdsImpressionCallback callback) = 0;
};

RUNTIME_TYPE_NAME(IInterstitialAdsServiceModule, "Loomwork.IInterstitialAdsServiceModule")

class IRewardedVideoAdsServiceModule {
public:
    virtual ~IRewardedVideoAdsServiceModule() = default;

    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
    virtual void ShowRewardedVideo(const std::string& placement,
                                   AdsImpressionCallback callback) = 0;
};

RUNTIME_TYPE_NAME(IRewardedVideoAdsServiceModule, "Loomwork.IRewardedVideoAdsServiceModule")

class IBannerAdsServiceModule {
public:
    virtual ~IBannerAdsServiceModule() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

RUNTIME_TYPE_NAME(IBannerAdsServiceModule, "Loomwork.IBannerAdsServiceModule")

class AdsServiceStub final : public IAdsService {
public:
    ImpressionEvent& InterstitialImpressionCompleted() override { return _interstitialCompleted; }

    ImpressionEvent& RewardedVideoImpressionCompleted() override { return _rewardedCompleted; }

    Runtime::Event<>& BannerShown() override { return _bannerShown; }

    Runtime::Event<>& BannerHidden() override { return _bannerHidden; }

    bool IsBannerShown() const override { return false; }

    bool IsInterstitialAvailable(const std::string&) override { return false; }

    void ShowInterstitial(const std::string&, ImpressionCallback callback) override {
        NotSupported(callback);
    }

    bool IsRewardedVideoAvailable(const std::string&) override { return false; }

    void ShowRewardedVideo(const std::string&, ImpressionCallback callback) override {
        NotSupported(callback);
    }

    bool IsBannerAvailable() override { return false; }

    void ShowBanner() override {}

    void HideBanner() override {}

private:
    static void NotSupported(const ImpressionCallback& callback) {
        if (callback) {
            callback(AdsImpressionResult(AdsImpressionResultCode::NotSupported));
        }
    }

    // Accept subscribers, never raised.
    ImpressionEvent _interstitialCompleted;
    ImpressionEvent _rewardedCompleted;
    Runtime::Event<> _bannerShown;
    Runtime::Event<> _bannerHidden;
};

RUNTIME_TYPE_NAME(AdsServiceStub, "Loomwork.AdsServiceStub")

}  // namespace Loomwork
