#pragma once

// The game's offer-wall manager: whether a wall may be shown at a placement (HUD or store), the
// wall's opening, the player's total spend read from the publisher's live server, and the
// managed currency the wall pays turned into the settings' resource. It lives in the host's
// container under IOfferWallsLocator, made on the first request after Initialize.
//
// A currency gain is spent on the vendor's side first; only a spend that succeeded raises
// CurrencyAmountChanged with its amount, so a failed spend grants nothing and the balance it
// leaves is paid by a later read that finds it (the next start's first read). The handler
// attaches once the offer-wall service is ready, also when it becomes ready after the manager.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/offer_walls_settings.h"

namespace Loomwork::Tapjoy {
enum class CurrencyBalanceChangingSource : std::int32_t;
}  // namespace Loomwork::Tapjoy

namespace Game {

// The live server's answer to "payer_spends": the player's total spend, in dollars.
struct SpendData {
    float spends = 0;

    template <class Self = SpendData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("spends", &Self::spends)};
    }
};

struct PayerData {
    bool result = false;
    std::optional<SpendData> data;

    template <class Self = PayerData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("result", &Self::result), Field("data", &Self::data)};
    }
};

RUNTIME_TYPE_NAME(SpendData, "Game.SpendData");
RUNTIME_TYPE_NAME(PayerData, "Game.PayerData");

class IOfferWallsLocator {
public:
    // (resource, amount): what the wall paid, to be granted by its listener.
    using CurrencyAmountChangedEvent = Runtime::Event<ResourceType, int>;

    virtual ~IOfferWallsLocator() = default;

    virtual CurrencyAmountChangedEvent& CurrencyAmountChanged() = 0;
    [[nodiscard]] virtual bool
    IsOfferWallsAvailable(OfferWallsPlacementFilterType placementType) const = 0;
    virtual void RequestOfferWall(const std::string& placement) = 0;
    virtual void UpdateInfo() = 0;
};

RUNTIME_TYPE_NAME(IOfferWallsLocator, "Game.IOfferWallsLocator");

class OfferWallsManager final : public IOfferWallsLocator,
                                public std::enable_shared_from_this<OfferWallsManager> {
public:
    using PayerDataCallback = std::function<void(const std::optional<PayerData>&)>;

    OfferWallsManager();
    ~OfferWallsManager() override;

    // Registers the manager under IOfferWallsLocator and itself, made on the first request;
    // nothing without a host or when it is registered already.
    static void Initialize();
    // The registered locator, or none.
    [[nodiscard]] static std::shared_ptr<IOfferWallsLocator> Service();
    // False without a locator.
    [[nodiscard]] static bool IsPlacementAvailable(OfferWallsPlacementFilterType placementType);
    static void UpdatePayerInfo();
    // `onSuccess` with the live server's answer; none without the publisher SDK, with an empty
    // or unreadable answer.
    static void GetPayerData(PayerDataCallback onSuccess);
    // The last answer; none until one arrived (every player counts as a non-payer then).
    [[nodiscard]] static const std::optional<PayerData>& PayerInfo();

    CurrencyAmountChangedEvent& CurrencyAmountChanged() override { return _currencyAmountChanged; }

    [[nodiscard]] bool
    IsOfferWallsAvailable(OfferWallsPlacementFilterType placementType) const override;
    void RequestOfferWall(const std::string& placement) override;
    void UpdateInfo() override;

private:
    // Attaches the currency handler once the offer-wall service is available and ready.
    void SubscribeEvents();
    void CurrencyChange_Handler(Loomwork::Tapjoy::CurrencyBalanceChangingSource source,
                                const std::string& currencyName, int balance, int lastChange);

    CurrencyAmountChangedEvent _currencyAmountChanged;
    Runtime::ScopedSubscription _connectionChanged;
    Runtime::ScopedSubscription _currencyChanged;
};

RUNTIME_TYPE_NAME(OfferWallsManager, "Game.OfferWallsManager");

}  // namespace Game
