#pragma once

// The ads service. So far only what the framework module's fallback needs: the abstraction, the
// stub that stands in when the game adds no ads module, and the fallback module.

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class IAdsService {
public:
    virtual ~IAdsService() = default;
};

RUNTIME_TYPE_NAME(IAdsService, "Loomwork.IAdsService")

class AdsServiceStub final : public IAdsService {};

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
