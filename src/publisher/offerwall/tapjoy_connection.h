#pragma once

// The SDK's connection, and the SDK's scene component that holds the game's key. The connection
// logs what the SDK reports and retries nothing: the client is ready exactly when the SDK says
// it is connected. The key is never logged.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/framework/logger.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"

namespace Sdk {
class TapjoyComponent;
}

namespace Loomwork::Tapjoy {

class TapjoyComponentHelper {
public:
    TapjoyComponentHelper() = delete;

    // The component found by the first search (none included); searches when none was made.
    static Engine::Ref<Sdk::TapjoyComponent> Current();
    // Finds the component in the loaded scenes; a found one's object survives scene loads.
    static Engine::Ref<Sdk::TapjoyComponent> GetAndInitComponent();
    // A component is cached, or a new search finds one.
    static bool CheckComponentExists();
    // The component's Android key; none without a component.
    static std::optional<std::string> GetSdkKey();
};

class TapjoyConnection {
public:
    explicit TapjoyConnection(std::shared_ptr<Loggers::ILogger> logger);
    TapjoyConnection(const TapjoyConnection&) = delete;
    TapjoyConnection& operator=(const TapjoyConnection&) = delete;

    static bool IsConnected();

    // An empty key takes the component's.
    void Connect(const std::string& sdkKey);

private:
    void Log(Loggers::LogLevel level, const std::string& message) const;

    std::shared_ptr<Loggers::ILogger> _logger;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

}  // namespace Loomwork::Tapjoy
