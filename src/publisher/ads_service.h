#pragma once

// The ads service: the abstraction the rewarded-video buttons and the interstitial placements use,
// the stub that stands in when the game adds no ads module (no video is ever available, and a
// request is answered at once with NotSupported), and the fallback module.

#include <cstdint>
#include <functional>
#include <string>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

enum class AdsImpressionResultCode : std::uint8_t {
    None = 0,
    Ok = 1,
    Failed = 2,
    Aborted = 3,
    NotSupported = 4,
    AdsNotAvailable = 5,
    ConcurentOperationDenied = 6,
};

// How a shown video ended; watched means its reward is due.
struct AdsImpressionResult {
    AdsImpressionResultCode resultCode = AdsImpressionResultCode::None;
    bool isWatched = false;
};

class IAdsService {
public:
    using ImpressionCallback = std::function<void(const AdsImpressionResult& result)>;

    virtual ~IAdsService() = default;

    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;

    // Calls back on the main thread once the video ended, or with AdsNotAvailable or
    // ConcurentOperationDenied when it cannot be shown now.
    virtual void ShowRewardedVideo(const std::string& placement, ImpressionCallback callback) = 0;

    // Shows the interstitial of `placement` when one is available and none is showing. Calls
    // back once in every case: when it ended, or at once when nothing was shown.
    virtual void ShowInterstitial(const std::string& placement, ImpressionCallback callback) = 0;
};

RUNTIME_TYPE_NAME(IAdsService, "Loomwork.IAdsService")

class AdsServiceStub final : public IAdsService {
public:
    bool IsRewardedVideoAvailable(const std::string&) override { return false; }

    void ShowRewardedVideo(const std::string&, ImpressionCallback callback) override {
        NotSupported(callback);
    }

    void ShowInterstitial(const std::string&, ImpressionCallback callback) override {
        NotSupported(callback);
    }

private:
    static void NotSupported(const ImpressionCallback& callback) {
        if (callback) {
            callback({AdsImpressionResultCode::NotSupported, false});
        }
    }
};

RUNTIME_TYPE_NAME(AdsServiceStub, "Loomwork.AdsServiceStub")

// Only the fallback module attaches anything: a configure action "AdsService" in layer
// CommonServices on the Backward queue that registers AdsServiceStub, made by the container,
// bound exclusively to IAdsService, unless that abstraction is bound already.
class AdsServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AdsService";

    explicit AdsServiceModule(bool isFallback) : _isFallback(isFallback) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void ConfigureFallback(Halden::IAppHost& appHost);

    bool _isFallback;
};

RUNTIME_TYPE_NAME(AdsServiceModule, "Loomwork.AdsServiceModule")

class AdsServiceModuleExtensions {
public:
    AdsServiceModuleExtensions() = delete;

    // A fallback module, added with AllowMultiple.
    static Halden::IAppHostBuilder& AddAdsServiceFallback(Halden::IAppHostBuilder& builder);
};

}  // namespace Loomwork
