#pragma once

// The game's side of the offer wall: the configuration of the offer-wall service from the game
// settings and the build's SDK key, the service kept for the rest of the run, and the wall's
// impressions and managed-currency changes reported to analytics (the first balance, Init, is
// not a change the player made, so it is not reported). The game's offer-wall code passes the
// placements below.

#include <memory>
#include <string>

namespace Loomwork::Tapjoy {
class ITapjoyService;
struct TapjoyServiceConfig;
enum class CurrencyBalanceChangingSource : int;
class ITapjoyResult;
}  // namespace Loomwork::Tapjoy

namespace Game {

class TapjoyPlacement {
public:
    TapjoyPlacement() = delete;

    static constexpr const char* MainOfferwall = "Offerwall_MainMenuButton";
    static constexpr const char* ShopOfferwall = "Offerwall_ShopButton";
};

class Tapjoy {
public:
    Tapjoy() = delete;

    // The offer-wall service; null before Configure ran.
    static const std::shared_ptr<Loomwork::Tapjoy::ITapjoyService>& Service();

    // The offer-wall module's configure action (the host's configure step).
    static void Configure(Loomwork::Tapjoy::TapjoyServiceConfig& config);

    // The build's SDK key (a build setting, never logged).
    static std::string GetSdkKey();

    static void OnOfferwallImpressionStarting(const std::string& placement);
    static void OnOfferwallImpressionCompleted(
        const std::string& placement,
        const std::shared_ptr<const Loomwork::Tapjoy::ITapjoyResult>& result);
    static void OnManagedCurrencyChanged(Loomwork::Tapjoy::CurrencyBalanceChangingSource source,
                                         const std::string& currencyName, int balance,
                                         int lastChange);
};

}  // namespace Game
