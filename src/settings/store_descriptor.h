#pragma once

// A themed store, as far as the settings read it: its id, the key of the store lookup.

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"

namespace Game {

class StoreDescriptor {
public:
    const std::string& Id() const { return id; }

    template <class Self = StoreDescriptor>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("id", &Self::id, kAuthored)};
    }

private:
    std::string id;
};

}  // namespace Game
