/*
 * Answers lookups on the trade port's settings: ladder values by level, ships and icons by id,
 * reward points by resource, delivery minutes and the weighted draw of an order's rewards. Missing
 * entries give null or a neutral default, so callers must check the returned pointers. The reward
 * draw works on its own copy of the reward items, which leaves the settings unchanged. The
 * GameSettings methods at the end pass their calls on to the section returned by
 * GetTradePortSettings().
 */
#include "settings/trade_port_settings.h"

#include <algorithm>
#include <string>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"
#include "settings/sprite_reference.h"

namespace Game {

using Port = GameSettings::TradePortSettings;
using Step = GameSettings::SpecialMineUpgradeSettings;

// Returns a pointer into the caller's vector, valid only while that vector lives and is not
// reallocated. The ladder text is used for the warning alone.
const Step* Step::AtClampedLevel(const std::vector<Step>& steps, int level,
                                 std::string_view ladder) {
    if (steps.empty()) {
        Runtime::Console::LogWarning(std::string(ladder) + " is empty; its steps read as 0.");
        return nullptr;
    }
    // The empty case has returned by now, so last is at least 0; std::clamp needs its lower bound
    // not to exceed the upper. With three steps, level -1 reads step 0 and level 7 reads step 2.
    const int last = static_cast<int>(steps.size()) - 1;
    return &steps[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

namespace {

// Turns the null of an empty ladder into 0, so both ladder getters share one fallback. The name
// passed in is the settings path, which lets the warning point at the list to fill.
float ValueAt(const std::vector<Step>& steps, int level, std::string_view ladder) {
    const Step* step = Step::AtClampedLevel(steps, level, ladder);
    return step == nullptr ? 0 : step->Value();
}

}  // namespace

float GameSettings::TradePortShipUpgradeSettings::GetCapacityValue(int levelIndex) const {
    return ValueAt(_capacityLevels, levelIndex,
                   "_tradePortSettings._shipUpgradeSettings._capacityLevels");
}

float GameSettings::TradePortShipUpgradeSettings::GetRewardValue(int levelIndex) const {
    return ValueAt(_rewardLevels, levelIndex,
                   "_tradePortSettings._shipUpgradeSettings._rewardLevels");
}

const GameSettings::TradePortShipDescriptor* Port::GetShipSettings(std::string_view id) const {
    return FirstMatch(_shipSettings, [id](const auto& ship) { return ship.Id() == id; });
}

// Icons come from a separate list matched by the same id, so a ship can have a price and still
// have no icon here.
const SpriteReference* Port::GetTradeShipIcon(std::string_view id) const {
    const TradePortShipContentDescriptor* content =
        FirstMatch(_shipContentSettings, [id](const auto& entry) { return entry.Id() == id; });
    return content == nullptr ? nullptr : &content->ShipIcon();
}

// The default of 1 keeps a resource without an entry worth something: 7 units of it add 7 to the
// order value.
int Port::GetPortRewardAmount(Game::ResourceType resourceType) const {
    const ResourceSet* amount = FirstMatch(_orderResourceAmounts, [resourceType](const auto& set) {
        return set.Type() == resourceType;
    });
    return amount == nullptr ? 1 : amount->Count();
}

std::map<ResourceType, int> Port::GetPortReward(const std::vector<ResourceSet>& order,
                                                RandomSource& random) const {
    // A copy, because picked items are erased below to keep them out of later draws.
    std::vector<TradePortRewardItem> candidates = _rewardItems;
    // There cannot be more draws than items: a count of 2 with one item gives 1 draw. The cast
    // keeps the comparison signed, so a negative count stays negative and ends in the early
    // return.
    const int draws = std::min(_tradePortRewardResourceCount, static_cast<int>(candidates.size()));
    int orderValue = 0;
    for (const ResourceSet& set : order) {
        orderValue += GetPortRewardAmount(set.Type()) * set.Count();
    }
    std::map<ResourceType, int> reward;
    // Also keeps the division below from dividing by zero.
    if (draws <= 0) {
        return reward;
    }
    // Integer division drops the remainder: a value of 13 over 2 draws gives 6 per reward, and 1
    // over 2 gives 0, raised to 1. The share is fixed here, so it does not grow if the draws stop
    // early.
    const int amount = std::max(1, orderValue / draws);
    const auto weightOf = [](const TradePortRewardItem& item) {
        return item.ResourceWeight();
    };
    for (int i = 0; i < draws; ++i) {
        // Summed anew in each round, since the previous pick has left the candidates.
        float total = 0;
        for (const TradePortRewardItem& item : candidates) {
            total += item.ResourceWeight();
        }
        // Checked before the pick, so no random number is asked for when there is no weight to
        // choose by. Rewards already drawn are kept.
        if (total <= 0) {
            Runtime::Console::LogWarning("_tradePortSettings._rewardItems: the remaining reward "
                                         "items weigh nothing; no further reward is drawn.");
            break;
        }
        // Must stay a reference into candidates: the erase below finds the item's index from its
        // address, which a copy would not give.
        const TradePortRewardItem& picked =
            Helpers::RandomElementByWeight(candidates, random, weightOf);
        // Read the type before the erase, which moves later items and invalidates picked.
        // Assignment means that two items of one type leave a single entry of this amount.
        reward[picked.ResourceType()] = amount;
        candidates.erase(candidates.begin() + (&picked - candidates.data()));
    }
    return reward;
}

std::map<ResourceType, int> Port::GetPortReward(const std::vector<ResourceSet>& order) const {
    return GetPortReward(order, Helpers::SharedRandom());
}

// With the defaults of 10, 1 and 240, level 5 gives 15 minutes and levels from 230 on give 240.
float Port::GetDeliveryMinutes(int deliveryLevel) const {
    return std::min(_initialDeliveryTime
                        + _increaseDeliveryTime * static_cast<float>(deliveryLevel),
                    _maxDeliveryTime);
}

// Appends without clearing, so one list can gather the problems of several sections. The ladders
// are checked because an empty one makes its getter return 0 for all levels.
void Port::CollectDataProblems(std::vector<std::string>& problems) const {
    if (_shipUpgradeSettings.CapacityLevels().empty()) {
        problems.push_back("_tradePortSettings._shipUpgradeSettings._capacityLevels is empty");
    }
    if (_shipUpgradeSettings.RewardLevels().empty()) {
        problems.push_back("_tradePortSettings._shipUpgradeSettings._rewardLevels is empty");
    }
}

// The flattening forwarders of GameSettings.

const std::vector<GameSettings::TradePortShipDescriptor>&
GameSettings::GetTradePortShipSettings() const {
    return GetTradePortSettings().GetShipSettings();
}

// Null for an unknown id; otherwise the pointer refers to an entry held by the settings.
const GameSettings::TradePortShipDescriptor*
GameSettings::GetTradePortShipSettings(std::string_view shipId) const {
    return GetTradePortSettings().GetShipSettings(shipId);
}

const GameSettings::TradePortShipUpgradeSettings& GameSettings::GetShipUpgradeSettings() const {
    return GetTradePortSettings().GetShipUpgradeSettings();
}

const SpriteReference* GameSettings::GetTradeShipIcon(std::string_view id) const {
    return GetTradePortSettings().GetTradeShipIcon(id);
}

// Takes no random source, so the draws use Helpers::SharedRandom(); call the section's other
// overload to supply one.
std::map<ResourceType, int>
GameSettings::GetPortReward(const std::vector<ResourceSet>& order) const {
    return GetTradePortSettings().GetPortReward(order);
}

ResourceType GameSettings::FirstPortRewardItem() const {
    return GetTradePortSettings().FirstPortRewardItem();
}

ResourceType GameSettings::PortOrderResourceFallback() const {
    return GetTradePortSettings().PortOrderResourceFallback();
}

const std::vector<ResourceSet>& GameSettings::PortRewardAmounts() const {
    return GetTradePortSettings().PortRewardAmounts();
}

int GameSettings::TradePortOrderResourceCount() const {
    return GetTradePortSettings().TradePortOrderResourceCount();
}

float GameSettings::PortOrderCooldownAfterReward() const {
    return GetTradePortSettings().PortOrderCooldownAfterReward();
}

const std::vector<GameSettings::TradePortVolumeResourceGroup>&
GameSettings::TradePortVolumeResourceGroups() const {
    return GetTradePortSettings().TradePortVolumeResourceGroups();
}

const std::vector<GameSettings::TradePortRewardItem>& GameSettings::TradePortRewardItems() const {
    return GetTradePortSettings().TradePortRewardItems();
}

float GameSettings::PortOrderInitialDeliveryTime() const {
    return GetTradePortSettings().PortOrderInitialDeliveryTime();
}

float GameSettings::PortOrderIncreaseDeliveryTime() const {
    return GetTradePortSettings().PortOrderIncreaseDeliveryTime();
}

float GameSettings::PortOrderMaxDeliveryTime() const {
    return GetTradePortSettings().PortOrderMaxDeliveryTime();
}

// Names the same class that the header defines through SettingsRecords, and so supplies the
// conversions its ELSEWHERE line leaves to this file.
RUNTIME_RECORD_CONVERSIONS(GameSettings::TradePortSettings)

}  // namespace Game
