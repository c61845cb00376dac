#pragma once

// The offer-wall service as the game sees it: whether the wall can be used, the wall of a named
// placement, and the managed currency (the balance the player earns on the offer wall's side)
// with its changes. Ordinary outcomes, failures included, are results; only the forms without
// "Try" throw on a non-success. A call without a token runs under the global token.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "publisher/offerwall/tapjoy_result.h"

namespace Loomwork::Tapjoy {

enum class CurrencyBalanceChangingSource : std::int32_t {
    Init = 0,   // the first balance ever stored
    Sync = 1,   // a later balance read
    Spend = 2,  // the balance a spend returned
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(CurrencyBalanceChangingSource);

class ITapjoyCurrency {
public:
    virtual ~ITapjoyCurrency() = default;

    virtual const std::string& Name() const = 0;
    virtual int Balance() const = 0;
};

using CurrencyPtr = std::shared_ptr<const ITapjoyCurrency>;

class ITapjoyService {
public:
    using CurrencyBalanceChangedEvent =
        Runtime::Event<CurrencyBalanceChangingSource, std::string, int, int>;
    using PlacementOperationEvent = Runtime::Event<std::string>;
    using OfferwallImpressionCompletedEvent = Runtime::Event<std::string, TapjoyResultPtr>;
    using ResultCallback = std::function<void(TapjoyResultPtr)>;
    using CurrencyResultCallback = std::function<void(TapjoyCurrencyResultPtr)>;

    virtual ~ITapjoyService() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsConnected() const = 0;
    // The same object for the whole run once the first balance arrived (its values change in
    // place); null before.
    virtual CurrencyPtr ManagedCurrency() const = 0;

    // Internet reachability changed (true: reachable).
    virtual Runtime::Event<bool>& ConnectionStateChanged() = 0;
    // (source, currency name, balance, change since the stored balance).
    virtual CurrencyBalanceChangedEvent& ManagedCurrencyChanged() = 0;
    virtual PlacementOperationEvent& OfferwallImpressionRequested() = 0;
    virtual PlacementOperationEvent& OfferwallImpressionStarting() = 0;
    virtual OfferwallImpressionCompletedEvent& OfferwallImpressionCompleted() = 0;

    virtual Runtime::Task<TapjoyResultPtr>
    TryShowOfferwallAsync(std::string placement,
                          std::optional<Runtime::CancellationToken> token = std::nullopt) = 0;
    virtual Runtime::Task<>
    ShowOfferwallAsync(std::string placement,
                       std::optional<Runtime::CancellationToken> token = std::nullopt) = 0;
    virtual void ShowOfferwall(std::string placement, ResultCallback callback) = 0;

    virtual Runtime::Task<TapjoyCurrencyResultPtr> TryGetManagedCurrencyBalanceAsync(
        std::optional<Runtime::CancellationToken> token = std::nullopt) = 0;
    virtual Runtime::Task<CurrencyPtr> GetManagedCurrencyBalanceAsync(
        std::optional<Runtime::CancellationToken> token = std::nullopt) = 0;
    virtual void GetManagedCurrencyBalance(CurrencyResultCallback callback) = 0;

    virtual Runtime::Task<TapjoyCurrencyResultPtr> TrySpendManagedCurrencyAsync(
        int amount, std::optional<Runtime::CancellationToken> token = std::nullopt) = 0;
    virtual Runtime::Task<CurrencyPtr>
    SpendManagedCurrencyAsync(int amount,
                              std::optional<Runtime::CancellationToken> token = std::nullopt) = 0;
    virtual void SpendManagedCurrencyAsync(int amount, CurrencyResultCallback callback) = 0;
};

RUNTIME_TYPE_NAME(ITapjoyService, "Loomwork.Tapjoy.ITapjoyService")

// The development client's simulation tools: a currency delta added to the real balance and a
// simulated offer wall.
class ITapjoyDevTools {
public:
    virtual ~ITapjoyDevTools() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual int ManagedCurrencyBalance() const = 0;
    virtual void SetManagedCurrencyBalance(int delta) = 0;
    virtual bool UseOfferwallSimulation() const = 0;
    virtual void SetUseOfferwallSimulation(bool use) = 0;
};

RUNTIME_TYPE_NAME(ITapjoyDevTools, "Loomwork.Tapjoy.ITapjoyDevTools")

}  // namespace Loomwork::Tapjoy
