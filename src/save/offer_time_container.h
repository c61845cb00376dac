#pragma once

// Timed offers keyed by what they offer (a pet id, an upgrade type, an animal form): the seconds
// stored for each running offer. The timed-offer controllers of the store drive them.

#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/ordered_map.h"
#include "save/tolerant_enum_collections.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

namespace Detail {

// Seconds by offer: enumeration keys tolerate members this build does not declare.
template <class Key>
struct OfferTimeMap {
    using type = Runtime::OrderedMap<Key, float>;
};

template <Runtime::DeclaredEnum Key>
struct OfferTimeMap<Key> {
    using type = TolerantEnumMap<Key, float>;
};

}  // namespace Detail

template <class Key>
class OfferTimeContainer {
public:
    using ActiveMap = typename Detail::OfferTimeMap<Key>::type;

    ActiveMap& GetActiveMap() { return _activeMap; }

    const ActiveMap& GetActiveMap() const { return _activeMap; }

    template <class Self = OfferTimeContainer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_activeMap", &Self::_activeMap)};
    }

private:
    ActiveMap _activeMap;
};

using CharacterPetOfferTimeContainer = OfferTimeContainer<std::string>;
using PlayerBoostOfferTimeContainer = OfferTimeContainer<UpgradeType>;
using PlayerAnimalFormOfferTimeContainer = OfferTimeContainer<PlayerAnimalFormType>;

}  // namespace Game
