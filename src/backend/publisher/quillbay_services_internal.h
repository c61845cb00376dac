#pragma once

// The publisher's process-wide settings: the application and server keys, the versions, the
// device and advertising ids and the player's level and playing-time sources. The services
// client initialises them once at its start; from then on the game-server client library reads
// them (QBSInject) for every web call's headers and every storage write's query.

#include <functional>
#include <memory>
#include <string>

#include "platform/gameserver/i_quillbay_services.h"

namespace Quillbay::Services {

struct QuillbayServicesConfig {
    std::string AppKey;
    std::string ServerKey;
    // The engine's application version when empty.
    std::string AppVersion;
    // The engine's device identifier when empty.
    std::string DeviceId;
    // Empty, or the all-zero id, when there is none.
    std::string Idfa;
    std::function<int()> GetLevel;
    std::function<int()> GetPlayingTime;
};

// The library's own view of the settings.
class IQuillbayServices {
public:
    virtual ~IQuillbayServices() = default;

    virtual const std::string& DeviceId() const = 0;
    virtual const std::string& Idfa() const = 0;
    // Once: later calls change nothing. Argument errors name "config", "AppKey" or "ServerKey"
    // and leave the settings uninitialised.
    virtual void Initialize(const QuillbayServicesConfig* config) = 0;
    // Raises "AppKey is null or empty." before initialisation.
    virtual const std::string& GetRequiredAppKey() const = 0;
};

class QuillbayServicesInternal final
    : public IQuillbayServices,
      public ::Nakama::IQuillbayServices,
      public std::enable_shared_from_this<QuillbayServicesInternal> {
public:
    static constexpr const char* kSdkVersion = "1.0.57";
    static constexpr const char* kNoIdfa = "00000000-0000-0000-0000-000000000000";

    // The one instance, made at the first use and again after a process reset.
    static const std::shared_ptr<QuillbayServicesInternal>& Instance();

    const std::string& DeviceId() const override { return _deviceId; }

    const std::string& Idfa() const override { return _idfa; }

    void Initialize(const QuillbayServicesConfig* config) override;
    const std::string& GetRequiredAppKey() const override;

    const std::string& AppKey() const override { return _appKey; }

    const std::string& ServerKey() const override { return _serverKey; }

    const std::string& AppVersion() const override { return _appVersion; }

    const std::string& SdkVersion() const override { return _sdkVersion; }

    int GetPlayingTime() const override { return _getPlayingTime ? _getPlayingTime() : 0; }

    int GetLevel() const override { return _getLevel ? _getLevel() : 0; }

    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
    std::function<int()> _getLevel;
    std::function<int()> _getPlayingTime;
    std::string _appKey;
    std::string _serverKey;
    std::string _appVersion;
    const std::string _sdkVersion = kSdkVersion;
    std::string _deviceId;
    std::string _idfa;
};

// The settings as the library's own view.
class QuillbayServices {
public:
    static std::shared_ptr<IQuillbayServices> Instance() {
        return QuillbayServicesInternal::Instance();
    }
};

}  // namespace Quillbay::Services
