#pragma once

// What the offer-wall service needs of a client over the SDK (tapjoy_clients.h), and the
// service's configuration.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time_span.h"
#include "publisher/offerwall/tapjoy_result.h"

namespace Loomwork::Loggers {
class ILogger;
}

namespace Sdk {
class TJPlacement;
}

namespace Loomwork::Tapjoy {

struct TapjoyServiceConfig {
    bool Enabled = true;
    // Empty: the key stored on the SDK's scene component.
    std::string SdkKey;
    // Period of the balance refresh; none: no periodic refresh; under a minute: a minute.
    std::optional<Runtime::TimeSpan> ManagedCurrencyAutoupdateInterval =
        Runtime::TimeSpan::FromMinutes(10);
    std::vector<std::shared_ptr<Loggers::ILogger>> Loggers;
};

class ITapjoyClient {
public:
    virtual ~ITapjoyClient() = default;

    // The client can serve requests.
    virtual bool IsReady() const = 0;
    // The user-input switch while the wall is on screen (false: the game's input is off).
    virtual bool RequiredInteraction() const = 0;
    // Once, before anything else is asked: starts the SDK's connection.
    virtual void Run(const TapjoyServiceConfig& config,
                     const std::shared_ptr<Loggers::ILogger>& logger) = 0;
    // Succeeded: the placement's content can be shown.
    virtual Runtime::Task<TapjoyResultPtr>
    RequestContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                        Runtime::CancellationToken token) = 0;
    // Completes when the wall is closed.
    virtual Runtime::Task<TapjoyResultPtr>
    ShowContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                     Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<TapjoyCurrencyResultPtr>
    GetManagedCurrencyBalanceAsync(Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<TapjoyCurrencyResultPtr>
    SpendManagedCurrencyAsync(int amount, Runtime::CancellationToken token) = 0;
};

}  // namespace Loomwork::Tapjoy
