/*
 * Fills ship orders, pays for delivered ones, names workers and keeps the end times of water
 * workers' activity, all in maps keyed by string ids. An order starts from the resource types the
 * player storage has known, picks one type per slot through the volume groups, then splits the
 * ship's capacity by the volumes of the picks. Capacity and reward size both come from the level
 * index in the ship's berth, looked up in the settings. The activity methods all rest on one
 * signed time difference, which each caller clamps in its own way.
 */
#include "save/trade_port_area.h"

#include <algorithm>
#include <cmath>

#include "extensions/core/array_extensions.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/shared_entries.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"
#include "settings/trade_port_settings.h"

namespace Game {

RUNTIME_RECORD_PART(TradePortArea)

TradePortShipContainer& TradePortArea::GetTradePortShipContainer(const std::string& id) {
    return EnsureShared(_shipContainers, id);
}

int TradePortArea::GetOrderCapacity(const std::string& id) {
    // Asking about an unknown ship creates its berth, so this query can change the save and is not
    // const.
    int level = GetTradePortShipContainer(id).Capacity().LevelIndex();
    return static_cast<int>(GameSettings::Get().GetShipUpgradeSettings().GetCapacityValue(level));
}

int TradePortArea::GetOrderRewardSize(const std::string& id) {
    int level = GetTradePortShipContainer(id).Capacity().LevelIndex();
    return static_cast<int>(GameSettings::Get().GetShipUpgradeSettings().GetRewardValue(level));
}

std::vector<ResourceSet> TradePortArea::GetNextPortOrder(const std::string& ship) {
    const GameSettings& settings = GameSettings::Get();
    const auto& known = AreaOf<ResourceStorageArea>(OwningSave(*this))
                            .GetUniqueResourceTypes(std::string(PlayerStorage::kPlayerStorageId));
    const auto& groups = settings.TradePortVolumeResourceGroups();
    const int capacity = GetOrderCapacity(ship);

    // The chosen types in the order chosen, with their groups' volumes.
    std::vector<std::pair<ResourceType, float>> chosen;
    // Only filled slots add to the sum, so the shares of the picks always refer to the whole
    // capacity, however many slots stay empty.
    float sum = 0;
    // Just a starting value: each pick overwrites it, and it is not compared with anything when
    // nothing was chosen.
    ResourceType last = ResourceType::Money;
    for (int slot = settings.TradePortOrderResourceCount() - 1; slot >= 0; --slot) {
        // Stays in force, with volume 1, when no group from the slot's own down to group 0 holds a
        // known type.
        std::vector<ResourceType> candidates{settings.PortOrderResourceFallback()};
        float volume = 1;
        if (!groups.empty()) {
            // Slots beyond the last group start at the last group: with 2 groups, slot 4 begins at
            // group 1 and then tries group 0.
            for (int g = std::clamp(slot, 0, static_cast<int>(groups.size()) - 1); g >= 0; --g) {
                const auto& group = groups[static_cast<std::size_t>(g)];
                if (group.HasOneOf(known)) {
                    candidates = group.GetAllResourcesOf(known);
                    volume = group.Volume();
                    break;
                }
            }
        }
        // Keeps the types of an order distinct. This runs after the group is settled, so a slot
        // whose candidates are all taken is left out and does not move on to a lower group.
        std::erase_if(candidates, [&](ResourceType type) {
            return std::ranges::any_of(chosen,
                                       [&](const auto& entry) { return entry.first == type; });
        });
        if (candidates.empty()) {
            continue;
        }
        ResourceType type = Tarn::Extensions::ArrayExtensions::GetRandom(candidates);
        chosen.emplace_back(type, volume);
        sum += volume;
        last = type;
    }

    std::vector<float> amounts;
    float total = 0;
    for (const auto& [type, volume] : chosen) {
        // Volumes 3 and 1 with capacity 100 give 75 and 25.
        amounts.push_back(volume / sum * static_cast<float>(capacity));
        total += amounts.back();
    }
    // Float division can leave the total slightly under the capacity; the last pick takes the
    // difference before the amounts are truncated.
    if (total < static_cast<float>(capacity)) {
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (chosen[i].first == last) {
                amounts[i] += static_cast<float>(capacity) - total;
            }
        }
    }
    std::vector<ResourceSet> order;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        order.push_back(
            ResourceSet::Create(chosen[i].first, std::max(1, static_cast<int>(amounts[i]))));
    }
    return order;
}

TradePortArea::PortReward TradePortArea::GetPortReward(const std::string& id) {
    const GameSettings& settings = GameSettings::Get();
    const int size = GetOrderRewardSize(id);
    PortReward reward;
    // The call itself uses up the first reward, so it must be made once per delivered order.
    if (!_firstPortRewardReceived) {
        reward.insert_or_assign(settings.FirstPortRewardItem(), size);
        _firstPortRewardReceived = true;
        return reward;
    }
    const auto& items = settings.TradePortRewardItems();
    if (size > 0 && items.empty()) {
        Runtime::Console::LogWarning("The trade port has no reward items; the ship \"" + id
                                     + "\" gets no reward.");
        return reward;
    }
    for (int i = 0; i < size; ++i) {
        const auto& item = Helpers::RandomElementByWeight(
            items,
            [](const GameSettings::TradePortRewardItem& entry) { return entry.ResourceWeight(); });
        // Repeated draws of one type add up in one entry: Gold, Scroll, Gold gives Gold 2 and
        // Scroll 1.
        ++reward.try_emplace(item.ResourceType(), 0).first->second;
    }
    return reward;
}

std::string TradePortArea::GetWorkerName(const std::string& houseId) {
    auto stored = _resourceCollectorNames.find(houseId);
    if (stored != _resourceCollectorNames.end()) {
        return stored->second;
    }
    const auto& culture = *Runtime::CultureInfo::CurrentCulture();
    std::string key = culture.ToLower(houseId) + "_worker_name_key";
    std::optional<std::string> text = GameSaveServices::Current().GetReadyLocalizedString(key);
    // A text equal to its key counts as missing. Nothing is stored, so a later call can still find
    // the real text.
    if (!text || *text == key) {
        return key;
    }
    std::string name = culture.ToUpper(*text);
    _resourceCollectorNames.insert_or_assign(houseId, name);
    return name;
}

SettlementWorkerContainer& TradePortArea::GetSettlementWorkerContainer(const std::string& level) {
    return EnsureShared(_levelSettlementWorkers, level);
}

double TradePortArea::ActivitySecondsLeft(const std::string& id) const {
    auto found = _activeWaterWorkers.find(id);
    Runtime::DateTime end =
        found == _activeWaterWorkers.end() ? Runtime::DateTime::MinValue() : found->second;
    return (end - GameSaveServices::Current().DeviceUtcNow()).TotalSeconds();
}

void TradePortArea::AddWaterWorkerActivityTime(const std::string& id, float seconds) {
    // Time since an ended activity is clamped away and does not eat into the new seconds; with 50
    // s still running, adding 60 gives 110.
    const double ahead = std::max(0.0, ActivitySecondsLeft(id)) + seconds;
    _activeWaterWorkers.insert_or_assign(
        id, GameSaveServices::Current().DeviceUtcNow().AddSeconds(ahead));
    // Stored before the event is raised, because handlers may read it back.
    _waterWorkerLastAddedTime.insert_or_assign(id, static_cast<float>(ahead));
    WaterWorkerTimeAdded.Raise(id);
}

double TradePortArea::GetWorkerActivityTime(const std::string& id) const {
    return std::max(0.0, ActivitySecondsLeft(id));
}

float TradePortArea::GetLastAddedWorkerActivityTime(const std::string& id) const {
    auto found = _waterWorkerLastAddedTime.find(id);
    return found == _waterWorkerLastAddedTime.end() ? 0 : found->second;
}

double TradePortArea::GetWorkerOfflineTime(const std::string& id, float secondsLeft) const {
    // The clamp comes after the sum, so time since the end counts against the given seconds: ended
    // 90 s ago with 100 given leaves 10.
    return std::max(0.0, ActivitySecondsLeft(id) + secondsLeft);
}

}  // namespace Game
