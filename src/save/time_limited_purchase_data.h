#pragma once

// The sales record of one time-limited store product: when its current sale period began, how
// often it was bought in that period and how often it was put into the store.
//
// The period start is stored as Unix seconds in 32 bits, the form older builds read and write;
// it runs out in January 2038, which a later version of the save must widen.

#include <cstdint>
#include <tuple>

#include "platform/runtime/data_record.h"

namespace Game {

class TimeLimitedPurchaseData {
public:
    // Unix seconds of the device clock; 0 when no period runs.
    std::int32_t PeriodStartTime() const { return _periodStartTime; }

    std::int32_t PurchaseCount() const { return _purchaseCount; }

    std::int32_t SellsCount() const { return _sellsCount; }

    void TrackNewPurchase() { ++_purchaseCount; }

    // Starts a sale period now (the device clock) and counts one more time in the store.
    void SelectForStore();

    // No period, no purchases in it; the sells count stays.
    void ResetCurrentPeriodData() {
        _periodStartTime = 0;
        _purchaseCount = 0;
    }

    bool operator==(const TimeLimitedPurchaseData&) const = default;

    template <class Self = TimeLimitedPurchaseData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_periodStartTime", &Self::_periodStartTime),
            Field("_purchaseCount", &Self::_purchaseCount),
            Field("_sellsCount", &Self::_sellsCount),
        };
    }

private:
    std::int32_t _periodStartTime = 0;
    std::int32_t _purchaseCount = 0;
    std::int32_t _sellsCount = 0;
};

}  // namespace Game
