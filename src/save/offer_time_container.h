#pragma once

// Timed offers keyed by what they offer (a pet id, an upgrade type, an animal form, a backpack):
// the seconds stored for each running offer. The timed-offer controllers of the store drive them.

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/ordered_map.h"
#include "save/tolerant_enum_collections.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

// A backpack offer: the backpack's id, which is also its key text in a saved map.
struct BackpackOfferId {
    std::string ID;

    bool operator==(const BackpackOfferId&) const = default;
};

}  // namespace Game

template <>
struct std::hash<Game::BackpackOfferId> {
    std::size_t operator()(const Game::BackpackOfferId& id) const noexcept {
        return std::hash<std::string>{}(id.ID);
    }
};

namespace Runtime {

// A document keyed by the backpack ids; compiled in offer_time_container.cc.
template <>
struct DataConverter<OrderedMap<Game::BackpackOfferId, float>> {
    static void Write(DataWriter& writer, const OrderedMap<Game::BackpackOfferId, float>& map);
    static void Read(DataReader& reader, OrderedMap<Game::BackpackOfferId, float>& map);
};

}  // namespace Runtime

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
using CharacterBackpackOfferTimeContainer = OfferTimeContainer<BackpackOfferId>;

}  // namespace Game
