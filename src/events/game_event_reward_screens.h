#pragma once

// The screens that show what a live event gave the player, which sit above the events: the
// store's product preview, the chest loot screen (of a chest or of a list of rewards), the
// backpack's equip show over the full event screen, the exchange screen of a resource the store
// asks more of and the flight of given resources to the event's counters. Every hook reports
// whether it opened; the base answers mean "not there": nothing opens, no callback runs, and the
// controller goes on at once as if the player had closed it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/vector3.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"

namespace Game {

class IProduct;
struct GameEventResourceExchangeSettings;
struct GameEventStorePreviewParameters;

// One chest for the chest loot screen: a reward's, given already, or the one a store purchase
// yields, given as the player goes on.
struct GameEventChestLoot {
    std::shared_ptr<IProduct> product;
    // The reward's chest id, whose event look the screen may show.
    std::string chestId;
    std::string placement;
    // A reward's chest shows under the chest's title, a store's revealed chest under the reward's.
    std::string titleKey = "fossil_utilization_reward_key";
};

// Rewards an event gave, already given, for the chest loot screen under a title.
struct GameEventRewardsLoot {
    std::vector<RewardSettings> rewards;
    // The chest whose look the screen shows.
    std::string chestId;
    std::string placement;
    std::string titleKey;
};

class GameEventRewardScreens {
public:
    virtual ~GameEventRewardScreens() = default;

    // The registered screens, or the base answers when none are.
    static GameEventRewardScreens& Current();
    static void SetCurrent(std::shared_ptr<GameEventRewardScreens> screens);

    // Opens the product preview; `closed` runs once when it closes.
    virtual bool ShowStorePreview(const GameEventStorePreviewParameters& parameters,
                                  std::function<void()> closed) {
        (void)parameters;
        (void)closed;
        return false;
    }

    // Opens the chest loot screen; `continued` runs once when the player goes on.
    virtual bool ShowChestLoot(const GameEventChestLoot& loot, std::function<void()> continued) {
        (void)loot;
        (void)continued;
        return false;
    }

    // Opens the chest loot screen over the rewards; `continued` runs once when the player goes on.
    virtual bool ShowRewardsLoot(const GameEventRewardsLoot& loot,
                                 std::function<void()> continued) {
        (void)loot;
        (void)continued;
        return false;
    }

    // Opens the exchange screen for `missing` of the exchange's resource; no result is awaited.
    virtual bool ShowExchangeScreen(int missing,
                                    const GameEventResourceExchangeSettings& exchangeSettings) {
        (void)missing;
        (void)exchangeSettings;
        return false;
    }

    // Icons of `sets`, already in the storage, fly from `from` to `target(type)`, at most
    // `unitsPerSet` a set; nothing is added.
    virtual void FlyGivenResources(const Engine::Vector3& from,
                                   std::function<Engine::Vector3(ResourceType)> target,
                                   const std::vector<ResourceSet>& sets,
                                   const std::string& placement, int unitsPerSet) {
        (void)from;
        (void)target;
        (void)sets;
        (void)placement;
        (void)unitsPerSet;
    }

    // Over an open full event screen: fades the event screens, flies the camera to the hero and
    // calls `equip` exactly once, when the camera is on the hero or at once when the show is cut
    // short. False, without calling `equip`, when no full event screen is open.
    virtual bool PlayBackpackEquipShow(std::function<void()> equip) {
        (void)equip;
        return false;
    }
};

}  // namespace Game
