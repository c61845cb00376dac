#pragma once

// A reward as settings describe it (a kind, a resource or an id, an amount, a level), which the
// store's reward giving turns into products.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"

namespace Game {

enum class RewardType : std::int32_t {
    None = -1,
    Resource = 0,
    Coins = 1,
    Tiket = 2,
    Item = 3,
    Pet = 4,
    Bag = 5,
    Gold = 6,
    Scroll = 7,
    Outfit = 8,
    Chest = 9,
    BuildingSkin = 10,
    Blueprint = 11,
    TierChest = 12,
    Medal = 13,
    Emblem = 14,
};
RUNTIME_TYPE_NAME(RewardType, "Game.RewardType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(RewardType);

class RewardSettings {
public:
    RewardSettings() = default;

    // An amount of a resource.
    RewardSettings(Game::ResourceType resourceType, int amount)
        : _resourceType(resourceType)
        , _amount(amount) {}

    // A reward of a kind by id and level (an item, a chest, a pet, ...).
    RewardSettings(Game::RewardType rewardType, std::string id, int level)
        : _rewardType(rewardType)
        , _id(std::move(id))
        , _level(level) {}

    Game::RewardType RewardType() const { return _rewardType; }

    Game::ResourceType ResourceType() const { return _resourceType; }

    const std::string& Id() const { return _id; }

    int Amount() const { return _amount; }

    int Level() const { return _level; }

    template <class Self = RewardSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardType", &Self::_rewardType, kAuthored),
                          Field("_resourceType", &Self::_resourceType, kAuthored),
                          Field("_id", &Self::_id, kAuthored),
                          Field("_amount", &Self::_amount, kAuthored),
                          Field("_level", &Self::_level, kAuthored)};
    }

private:
    Game::RewardType _rewardType = Game::RewardType::Resource;
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    std::string _id;
    int _amount = 0;
    int _level = 0;
};

RUNTIME_TYPE_NAME(RewardSettings, "Game.RewardSettings");

}  // namespace Game
