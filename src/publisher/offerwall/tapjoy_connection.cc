/*
 * Holds the scene component search behind a process-wide cache and forwards the SDK's three
 * connection events to the logger. The constructor subscribes before Connect can be called, so the
 * outcome of this object's attempts reaches the log. Connect returns nothing about the result;
 * IsConnected asks the SDK directly.
 */
#include "publisher/offerwall/tapjoy_connection.h"

#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/tapjoy.h"

namespace Loomwork::Tapjoy {

namespace {

struct ComponentCache {
    // May be empty while inited is true: that records a search that found nothing.
    Engine::Ref<Sdk::TapjoyComponent> current;
    bool inited = false;
};

ComponentCache& Cache() {
    static ComponentCache cache;
    return cache;
}

RUNTIME_PROCESS_RESET(Host, [] { Cache() = {}; });

}  // namespace

Engine::Ref<Sdk::TapjoyComponent> TapjoyComponentHelper::Current() {
    // Tests inited and not current, so a search that found nothing is not repeated here on later
    // calls.
    return Cache().inited ? Cache().current : GetAndInitComponent();
}

Engine::Ref<Sdk::TapjoyComponent> TapjoyComponentHelper::GetAndInitComponent() {
    Engine::Ref<Sdk::TapjoyComponent> found = Sdk::TapjoyComponent::FindInstance();
    if (found) {
        Engine::Object::DontDestroyOnLoad(found->SceneObject().Get());
    }
    // A miss is stored too and replaces whatever was cached before.
    Cache() = {found, true};
    return found;
}

bool TapjoyComponentHelper::CheckComponentExists() {
    // Unlike Current(), an empty cache leads to a new search. If Current() ran before the
    // component was loaded, it goes on returning none until this call or GetAndInitComponent()
    // finds one and stores it.
    return Cache().current || GetAndInitComponent();
}

std::optional<std::string> TapjoyComponentHelper::GetSdkKey() {
    const Engine::Ref<Sdk::TapjoyComponent> component = Current();
    if (!component) {
        return std::nullopt;
    }
    return component->GetSettings().Android.SdkKey;
}

TapjoyConnection::TapjoyConnection(std::shared_ptr<Loggers::ILogger> logger)
    : _logger(std::move(logger)) {
    using Loggers::LogLevel;
    // The callbacks capture this, which is why the class can't be copied and keeps its
    // subscriptions as members.
    _subscriptions.push_back(Sdk::Tapjoy::OnConnectSuccess().Subscribe(
        [this] { Log(LogLevel::Information, "Successfully connected."); }));
    _subscriptions.push_back(
        Sdk::Tapjoy::OnConnectFailed().Subscribe([this](int code, std::string message) {
            Log(LogLevel::Error,
                Runtime::Format("Failed to connect (Code = {0}, Message = '{1}').", code, message));
        }));
    _subscriptions.push_back(
        Sdk::Tapjoy::OnConnectWarning().Subscribe([this](int code, std::string message) {
            Log(LogLevel::Warning,
                Runtime::Format("Connected with warning (Code = {0}, Message = '{1}').", code,
                                message));
        }));
}

bool TapjoyConnection::IsConnected() {
    return Sdk::Tapjoy::IsConnected();
}

void TapjoyConnection::Connect(const std::string& sdkKey) {
    Log(Loggers::LogLevel::Information, "Try connect.");
    Sdk::Tapjoy::Connect(sdkKey.empty() ? TapjoyComponentHelper::GetSdkKey().value_or("") : sdkKey);
}

void TapjoyConnection::Log(Loggers::LogLevel level, const std::string& message) const {
    if (_logger) {
        _logger->Log(level, message);
    }
}

}  // namespace Loomwork::Tapjoy
