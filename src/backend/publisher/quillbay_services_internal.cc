/*
 * Keeps the publisher's settings in one process-wide instance, made on first use and dropped by a
 * process reset. Initialize checks the config, copies it with engine values as fallbacks, and
 * hands the instance to the game-server library. Later calls return at once until a reset.
 */
#include "backend/publisher/quillbay_services_internal.h"

#include "platform/engine/application_info.h"
#include "platform/engine/system_info.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Quillbay::Services {

namespace {

std::shared_ptr<QuillbayServicesInternal>& Slot() {
    static std::shared_ptr<QuillbayServicesInternal> instance;
    return instance;
}

RUNTIME_PROCESS_RESET(Host, [] { Slot().reset(); });

}  // namespace

const std::shared_ptr<QuillbayServicesInternal>& QuillbayServicesInternal::Instance() {
    if (!Slot()) {
        // Must be owned by a shared_ptr, because Initialize calls shared_from_this().
        Slot() = std::make_shared<QuillbayServicesInternal>();
    }
    return Slot();
}

void QuillbayServicesInternal::Initialize(const QuillbayServicesConfig* config) {
    if (_initialized) {
        return;
    }
    // The checks come before the first assignment, so a failed call changes nothing and can be
    // repeated.
    if (!config) {
        throw Runtime::ArgumentNullException("config");
    }
    if (config->AppKey.empty()) {
        throw Runtime::ArgumentNullException("AppKey");
    }
    if (config->ServerKey.empty()) {
        throw Runtime::ArgumentNullException("ServerKey");
    }
    _appKey = config->AppKey;
    _serverKey = config->ServerKey;
    _appVersion =
        config->AppVersion.empty() ? Engine::ApplicationInfo::Version() : config->AppVersion;
    _deviceId =
        config->DeviceId.empty() ? Engine::SystemInfo::DeviceUniqueIdentifier() : config->DeviceId;
    // kNoIdfa is stored as empty without a warning; the check below warns just for an empty config
    // value.
    _idfa = config->Idfa == kNoIdfa ? std::string() : config->Idfa;
    if (config->Idfa.empty()) {
        Runtime::Console::LogWarning("Idfa not specified.");
    }
    _getLevel = config->GetLevel;
    _getPlayingTime = config->GetPlayingTime;
    ::Nakama::QBSInject::SetServices(shared_from_this());
    _initialized = true;
}

const std::string& QuillbayServicesInternal::GetRequiredAppKey() const {
    // Initialize rejects an empty key, so empty means not initialised.
    if (_appKey.empty()) {
        throw Runtime::NullReferenceException("AppKey is null or empty.");
    }
    return _appKey;
}

}  // namespace Quillbay::Services
