#pragma once

// The themed stores' saved state: one container per store id. The stores' own containers belong
// to the themed stores, which are not built yet: each is kept as it was read and written back
// unchanged.

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/raw_value.h"

namespace Game {

class FacadeStoreSaveData {
public:
    template <class Self = FacadeStoreSaveData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_storeToStoreContainer", &Self::_storeToStoreContainer)};
    }

private:
    Runtime::OrderedMap<std::string, Runtime::RawValue> _storeToStoreContainer;
};

}  // namespace Game
