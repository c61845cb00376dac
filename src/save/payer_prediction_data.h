#pragma once

// The player's payer tier as payer prediction last set it, and the prediction step reached; the
// save keeps it under "_payerPrediction". A new record has no tier (-1) and step 0.

#include <cstdint>
#include <tuple>

#include "platform/runtime/data_record.h"

namespace Game {

class PayerPredictionData {
public:
    std::int32_t UserTier() const { return _userTier; }

    void SetUserTier(std::int32_t tier) { _userTier = tier; }

    bool HasUserTier() const { return _userTier >= 0; }

    std::int32_t LastPredictionStep() const { return _lastPredictionStep; }

    void SetLastPredictionStep(std::int32_t step) { _lastPredictionStep = step; }

    template <class Self = PayerPredictionData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("UserTier", &Self::_userTier),
                          Field("LastPredictionStep", &Self::_lastPredictionStep)};
    }

private:
    std::int32_t _userTier = -1;
    std::int32_t _lastPredictionStep = 0;
};

}  // namespace Game
