#pragma once

namespace Halden {

class IAppHostBuilder;

// A service module: adds its actions to the builder (and may register services in the builder's
// container).
class IAppHostModule {
public:
    virtual ~IAppHostModule() = default;

    virtual void AttachToAppHostBuilder(IAppHostBuilder& appHostBuilder) = 0;
};

}  // namespace Halden
