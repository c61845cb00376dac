#pragma once

// Root keys of the document that belong to feature areas this build does not hold yet: the
// home level and the no-ads offer. They are kept as they were read and written back unchanged
// (left out while they hold nothing), so a save passes through this build without losing them;
// each area replaces its entry here with its own property when it is built.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/raw_value.h"

namespace Game {

class PendingAreaKeys {
public:
    static constexpr auto Fields() {
        using Self = PendingAreaKeys;
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("HomeLevel", &Self::_homeLevel, kIgnoreNull),
            Field("NoAdsOffer", &Self::_noAdsOffer, kIgnoreNull),
        };
    }

private:
    Runtime::RawValue _homeLevel;
    Runtime::RawValue _noAdsOffer;
};

// Compiled in pending_area_keys.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(PendingAreaKeys);

}  // namespace Game
