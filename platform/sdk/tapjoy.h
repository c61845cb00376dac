#pragma once

// A stand-in of the offer-wall SDK, for a machine without it: the connection with an SDK key,
// placements whose content is requested and shown, and the managed currency that the wall's
// offers earn. The SDK answers through static callbacks, never through return values; every
// answer reaches the game at a later pump of the main-thread context, as the native side's own
// threads would deliver it.
//
// What it does: Connect accepts a key of 60 letters, digits, "_" and "-" and reports success at
// the next pump (any other key: a failure with code 1); the currency "Coins" starts at 0; a
// balance read answers with the balance, a spend above the balance fails with "Balance too
// low"; a placement's request reports success and content ready; a shown wall stays on screen
// for a second, then its offers earn 25 and it is dismissed. Tests script other answers below.
// Every call is recorded.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Sdk {

// One placement of the SDK, made by name; its callbacks name the very object.
class TJPlacement {
public:
    explicit TJPlacement(std::string name);

    static std::shared_ptr<TJPlacement> CreatePlacement(const std::string& name);

    const std::string& Name() const { return _name; }

    void RequestContent();
    void ShowContent();

    bool IsContentAvailable() const { return _contentAvailable; }

    bool IsContentReady() const { return _contentReady; }

    // The static callbacks of every placement.
    static Runtime::Event<TJPlacement*>& OnRequestSuccess();
    static Runtime::Event<TJPlacement*, std::string>& OnRequestFailure();
    static Runtime::Event<TJPlacement*>& OnContentReady();
    static Runtime::Event<TJPlacement*>& OnContentShow();
    static Runtime::Event<TJPlacement*>& OnContentDismiss();

private:
    std::string _name;
    bool _contentAvailable = false;
    bool _contentReady = false;
};

class Tapjoy {
public:
    Tapjoy() = delete;

    static constexpr std::size_t kSdkKeyLength = 60;

    // Whether the SDK takes `key`: kSdkKeyLength letters, digits, "_" and "-".
    [[nodiscard]] static bool IsValidSdkKey(const std::string& key);

    static void Connect(const std::string& sdkKey);
    static bool IsConnected();

    static void GetCurrencyBalance();
    static void SpendCurrency(int amount);

    // The connection's callbacks: success; failure and warning with a code and a message.
    static Runtime::Event<>& OnConnectSuccess();
    static Runtime::Event<int, std::string>& OnConnectFailed();
    static Runtime::Event<int, std::string>& OnConnectWarning();
    // The currency's callbacks: (currency name, balance) or an error message.
    static Runtime::Event<std::string, int>& OnGetCurrencyBalanceResponse();
    static Runtime::Event<std::string>& OnGetCurrencyBalanceResponseFailure();
    static Runtime::Event<std::string, int>& OnSpendCurrencyResponse();
    static Runtime::Event<std::string>& OnSpendCurrencyResponseFailure();

    // How the stand-in answers; Reset by a process reset.
    struct Script {
        std::string currencyName = "Coins";
        int balance = 0;
        // What a shown wall's offers earn once it closes.
        int wallEarning = 25;
        // Seconds of real time a shown wall stays on screen.
        double wallSeconds = 1;
        // A set text fails the next calls of that kind with it (an empty one included).
        std::optional<std::string> balanceFailure;
        std::optional<std::string> spendFailure;
        std::optional<std::string> requestFailure;
        // Connect gets no answer at all (the vendor's service out of reach).
        bool connectAnswered = true;
        // Currency calls get no answer at all (a lost callback).
        bool currencyAnswered = true;
        // A request succeeds without content (the placement has nothing to show).
        bool noContent = false;
        // A shown wall is dismissed without ever being shown.
        bool dismissWithoutShow = false;
    };

    static Script& Scripted();

    // The calls the game made, in order: "Connect", "GetCurrencyBalance", "SpendCurrency 25",
    // "RequestContent Offerwall_MainMenuButton", "ShowContent Offerwall_MainMenuButton". The key
    // is not recorded.
    static const std::vector<std::string>& Calls();
    // The key of the last Connect, for tests.
    static const std::string& ConnectedKey();
};

// The SDK's scene component; its settings hold the key of each platform.
class TapjoyComponent final : public Engine::Behaviour {
public:
    struct PlatformSettings {
        std::string SdkKey;
    };

    struct Settings {
        PlatformSettings Android;
    };

    // The component of the loaded scenes, or none.
    static Engine::Ref<TapjoyComponent> FindInstance();

    Settings& GetSettings() { return _settings; }

    const Settings& GetSettings() const { return _settings; }

private:
    Settings _settings;
};

RUNTIME_TYPE_NAME(TapjoyComponent, "Sdk.TapjoyComponent")

}  // namespace Sdk
