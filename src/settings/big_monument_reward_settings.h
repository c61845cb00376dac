/*
 * Holds authored reward lists and finds the one of a product by its id. The data is nested: the
 * section lists descriptors, a descriptor pairs a product id with its rewards, and a reward pairs
 * a stage with a resource set. The private members have no setters here and are described to the
 * record conversions by Fields(), while the accessors hand out references into the section instead
 * of copies.
 */
#pragma once

// The staged rewards of big monument products.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "settings/first_match.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class BigMonumentRewardSettings {
public:
    class Reward {
    public:
        // The type needs its namespace, because inside this class the plain name means this
        // method.
        const Game::ResourceSet& ResourceSet() const { return _resourceSet; }

        // The stage comes from the data and is independent of the reward's position in the list.
        int Stage() const { return _stage; }

        template <class Self = Reward>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_resourceSet", &Self::_resourceSet, kAuthored),
                              Field("_stage", &Self::_stage, kAuthored)};
        }

    private:
        Game::ResourceSet _resourceSet;
        int _stage = 0;
    };

    class BigMonumentRewardDescriptor {
    public:
        const std::string& MonumentProductId() const { return _monumentProductId; }

        const std::vector<Reward>& Rewards() const { return _rewards; }

        template <class Self = BigMonumentRewardDescriptor>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_monumentProductId", &Self::_monumentProductId, kAuthored),
                              Field("_rewards", &Self::_rewards, kAuthored)};
        }

    private:
        std::string _monumentProductId;
        std::vector<Reward> _rewards;
    };

    const std::vector<BigMonumentRewardDescriptor>& BigMonumentRewardDescriptors() const {
        return _bigMonumentRewardDescriptors;
    }

    // The rewards of the first descriptor of the product (exact comparison); null when none.
    const std::vector<Reward>* GetRewards(std::string_view productId) const {
        const BigMonumentRewardDescriptor* descriptor =
            FirstMatch(_bigMonumentRewardDescriptors, [productId](const auto& entry) {
                return entry.MonumentProductId() == productId;
            });
        // A known product with no rewards gives a pointer to an empty list, so null means only
        // that no descriptor matched. The pointer leads into the section and lasts no longer than
        // its descriptor list stays unchanged.
        return descriptor == nullptr ? nullptr : &descriptor->Rewards();
    }

    template <class Self = BigMonumentRewardSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_bigMonumentRewardDescriptors",
                                         &Self::_bigMonumentRewardDescriptors, kAuthored)};
    }

private:
    std::vector<BigMonumentRewardDescriptor> _bigMonumentRewardDescriptors;
};

}  // namespace Game
