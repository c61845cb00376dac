// The live events' pass on the controller: the levels its points reach, the points the world and
// the pass resource add, and the rewards the player claims level by level and track by track.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "events/game_events_controller.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/mine_pass_container.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/wardrobe_data.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"

namespace Game {
namespace {

// Pass rewards are given as the store's, which do not count toward the daily drops.
const std::string kPassRewardPlacement = "event_store_screen";

// The reward products of a pass product, skipping the settings that make none.
std::vector<std::shared_ptr<IProduct>> PassRewardProducts(const GameEventPassProduct& product) {
    std::vector<std::shared_ptr<IProduct>> products;
    for (const RewardSettings& reward : product.Rewards()) {
        if (auto made = ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(),
                                                   reward.Id(), reward.Amount(), reward.Level())) {
            products.push_back(std::move(made));
        }
    }
    return products;
}

}  // namespace

const GameEventPassSettings*
GameEventsController::GetEventPassSettings(const std::string& eventId) const {
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    return settings != nullptr && settings->PassSettings() ? &*settings->PassSettings() : nullptr;
}

const GameEventPassSettings* GameEventsController::GetActiveEventPassSettings() const {
    return GetEventPassSettings(ActiveEventId());
}

std::shared_ptr<GameEventPassData>
GameEventsController::GetEventPassData(const std::string& eventId) const {
    const std::shared_ptr<GameEvent> record = GetEventData(eventId);
    return record != nullptr ? record->PassData : nullptr;
}

std::shared_ptr<GameEventPassData> GameEventsController::GetActiveEventPassData() const {
    return GetEventPassData(ActiveEventId());
}

int GameEventsController::GetEventMaxPassLevel(const GameEventPassSettings* settings) {
    if (settings == nullptr) {
        return 0;
    }
    return static_cast<int>(
        std::min(settings->_passLevelPoints.size(), settings->_productsSets.size()));
}

int GameEventsController::GetEventMaxPassLevel(const std::string& eventId) const {
    return eventId.empty() ? 0 : GetEventMaxPassLevel(GetEventPassSettings(eventId));
}

int GameEventsController::GetActiveEventMaxPassLevel() const {
    return GetEventMaxPassLevel(ActiveEventId());
}

int GameEventsController::GetEventPassLevel(const GameEventPassSettings& settings, int points) {
    const int max = GetEventMaxPassLevel(&settings);
    std::int64_t remaining = points;
    for (int level = 0; level < max; ++level) {
        const int needed = settings._passLevelPoints[static_cast<std::size_t>(level)];
        if (remaining < needed) {
            return level;
        }
        remaining -= needed;
    }
    return std::max(max, 0);
}

int GameEventsController::GetEventPassLevel(const std::string& eventId, int points) const {
    const GameEventPassSettings* settings =
        eventId.empty() ? nullptr : GetEventPassSettings(eventId);
    if (settings == nullptr) {
        return 0;
    }
    // A mine event's pass follows its mine pass.
    if (_minePassContainer != nullptr) {
        return std::max(_minePassContainer->Level() - 1, 1);
    }
    return GetEventPassLevel(*settings, points);
}

int GameEventsController::GetActiveEventPassLevel(int points) const {
    return GetEventPassLevel(ActiveEventId(), points);
}

int GameEventsController::GetActiveEventCurrentPassLevel() const {
    const std::shared_ptr<GameEventPassData> data = GetActiveEventPassData();
    return data != nullptr ? GetActiveEventPassLevel(data->PassPoints) : 0;
}

std::pair<int, int> GameEventsController::GetActiveEventPassLevelPoints(int points) const {
    const GameEventPassSettings* settings = GetActiveEventPassSettings();
    if (settings == nullptr || settings->_passLevelPoints.empty()) {
        return {0, 0};
    }
    const std::vector<int>& entries = settings->_passLevelPoints;
    const auto level = static_cast<std::size_t>(std::max(GetActiveEventPassLevel(points), 0));
    if (level >= entries.size()) {
        return {entries.back(), entries.back()};
    }
    std::int64_t before = 0;
    for (std::size_t i = 0; i < level; ++i) {
        before += entries[i];
    }
    return {Runtime::SaturateToInt32(std::int64_t{points} - before), entries[level]};
}

std::pair<int, int> GameEventsController::GetActiveEventCurrentPassLevelPoints() const {
    const std::shared_ptr<GameEventPassData> data = GetActiveEventPassData();
    return data != nullptr ? GetActiveEventPassLevelPoints(data->PassPoints)
                           : std::pair<int, int>{0, 0};
}

void GameEventsController::SyncActiveEventUIData() {
    if (const std::shared_ptr<GameEventPassData> data = GetActiveEventPassData()) {
        data->UIPassPoints = data->PassPoints;
    }
}

int GameEventsController::GetCurrenPassLevelStartPoints(int slotIdx) const {
    const GameEventPassSettings* settings = GetActiveEventPassSettings();
    const std::int64_t index = std::int64_t{slotIdx} - 1;
    if (settings == nullptr || index < 1
        || index >= static_cast<std::int64_t>(settings->_passLevelPoints.size())) {
        return 0;
    }
    return settings->_passLevelPoints[static_cast<std::size_t>(index)];
}

void GameEventsController::AddActiveEventPassPoints(int passPoints) {
    const std::string id = ActiveEventId();
    const std::shared_ptr<GameEventPassData> data = GetActiveEventPassData();
    if (passPoints == 0 || id.empty() || data == nullptr) {
        return;
    }
    const int before = GetActiveEventCurrentPassLevel();
    data->PassPoints = Runtime::SafePlus(data->PassPoints, passPoints);
    const int after = GetActiveEventCurrentPassLevel();
    if (after > before) {
        AnalyticsHelper::TrackGameEventNewPassLevel(id, after);
        PassLevelChanged.Raise(*this, after);
    }
    PassPointsChanged.Raise(*this, data->PassPoints);
}

void GameEventsController::InvokePassLevelChanged() {
    PassLevelChanged.Raise(*this, GetActiveEventCurrentPassLevel());
}

void GameEventsController::SyncActiveEventPassProgress() {
    const GameEventPassSettings* settings = GetActiveEventPassSettings();
    const std::shared_ptr<GameEventPassData> data = GetActiveEventPassData();
    if (!IsEventActive() || settings == nullptr || data == nullptr
        || settings->_ingamePassProductId.empty() || settings->_ingamePassEntityId.empty()
        || settings->_isIgnorePassAndProductStageSync) {
        return;
    }
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (purchases == nullptr || storage == nullptr) {
        return;
    }
    const ProductsSettings& products = GameSettings::Get().ProductsSettings();
    if (products.GetMultyStageProductPriceDescriptor(settings->_ingamePassProductId) == nullptr) {
        return;
    }
    const int stages = purchases->GetMultyStageProductPurchasesCount(settings->_ingamePassEntityId);
    std::int32_t sum = storage->GetResourcesTotal(settings->_ingamePassEntityId);
    for (int stage = 0; stage < stages; ++stage) {
        const std::vector<ResourceSet>* price =
            products.GetMultyStageProductPrice(settings->_ingamePassProductId, stage);
        if (price == nullptr) {
            break;
        }
        for (const ResourceSet& entry : *price) {
            if (entry.Type() == settings->_passPointsResource) {
                sum = Runtime::SafePlus(sum, entry.Count());
            }
        }
    }
    AddActiveEventPassPoints(
        Runtime::SaturateToInt32(std::int64_t{sum} - std::int64_t{data->PassPoints}));
}

bool GameEventsController::IsPassSlotOwned(const GameEvent& record, int passLevel,
                                           int slotIndex) const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    if (settings == nullptr || passLevel < 1 || passLevel > GetActiveEventCurrentPassLevel()) {
        return false;
    }
    switch (slotIndex) {
    case 0:
        return true;
    case 1:
        return HasMegaPassSection(*settings) ? record.IsMegaPremiumPurchased
                                             : record.IsPremiumPurchased;
    case 2:
        return HasMegaPassSection(*settings) && record.IsSuperPremiumPurchased;
    default:
        return false;
    }
}

void GameEventsController::GivePassReward(const GameEventPassProduct& product, bool skipChests) {
    const auto character = static_cast<WardrobeCharacterType>(product.ContentCharacter());
    for (const std::shared_ptr<IProduct>& reward : PassRewardProducts(product)) {
        // The loot sequence gave the chests as their screens opened.
        if (!skipChests || dynamic_cast<const ChestProduct*>(reward.get()) == nullptr) {
            reward->Give(nullptr, kPassRewardPlacement, false);
        }
        TryEquipProduct(character, reward);
    }
}

bool GameEventsController::TryGetActiveEventPassReward(const GameEventPassProduct& product,
                                                       int passLevel, int slotIndex) {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    const std::shared_ptr<GameEventPassData> data = GetActiveEventPassData();
    const std::pair<int, int> slot{passLevel, slotIndex};
    if (record == nullptr || data == nullptr || data->IsRewardTaken(passLevel, slotIndex)
        || std::ranges::find(_pendingPassClaims, slot) != _pendingPassClaims.end()
        || !IsPassSlotOwned(*record, passLevel, slotIndex)) {
        return false;
    }
    _pendingPassClaims.push_back(slot);
    std::vector<RewardSettings> shown;
    for (const RewardSettings& reward : product.Rewards()) {
        if (ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(), reward.Id(),
                                       reward.Amount(), reward.Level())
            != nullptr) {
            shown.push_back(reward);
        }
    }
    // The settings may be replaced while the screens show: the completion keeps its own copy.
    ShowProductLoot(
        product, std::move(shown),
        [weak = weak_from_this(), product, data, slot](bool) {
            const auto self = weak.lock();
            if (self == nullptr || self->_disposed) {
                return;
            }
            std::erase(self->_pendingPassClaims, slot);
            data->TakeReward(slot.first, slot.second);
            self->GivePassReward(product, true);
            self->EventNotificationsStateChanged.Raise(*self);
            AnalyticsHelper::TrackGameEventPassGetReward(self->ActiveEventId(), slot.first,
                                                         slot.second);
            self->EventRewardTaken.Raise(slot.first, slot.second);
            self->TryForceCompleteEvent();
            SaveCurrentSafely();
        },
        false);
    return true;
}

void GameEventsController::AutoClaimEventPassReward(const GameEventPassProduct& product,
                                                    int passLevel, int slotIndex) {
    if (const std::shared_ptr<GameEventPassData> data = GetActiveEventPassData()) {
        data->TakeReward(passLevel, slotIndex);
    }
    GivePassReward(product, false);
    SaveCurrentSafely();
    AnalyticsHelper::TrackGameEventPassGetReward(ActiveEventId(), passLevel, slotIndex);
}

bool GameEventsController::IsAnyUnclaimedEventPassRewards() const {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    const GameEventSettings* settings = GetActiveGameEventSettings();
    const GameEventPassSettings* pass = GetActiveEventPassSettings();
    if (record == nullptr || settings == nullptr || pass == nullptr
        || record->PassData == nullptr) {
        return false;
    }
    const GameEventPassData& data = *record->PassData;
    const bool triple = HasMegaPassSection(*settings);
    const int levels =
        std::min(GetActiveEventCurrentPassLevel(), static_cast<int>(pass->_productsSets.size()));
    for (int level = 1; level <= levels; ++level) {
        if (triple) {
            if (!data.IsRewardTaken(level, 0)
                || (record->IsMegaPremiumPurchased && !data.IsRewardTaken(level, 1))
                || (record->IsSuperPremiumPurchased && !data.IsRewardTaken(level, 2))) {
                return true;
            }
            continue;
        }
        const auto products = static_cast<int>(
            pass->_productsSets[static_cast<std::size_t>(level - 1)].Products().size());
        int last = 0;
        if (record->IsPremiumPurchased) {
            if (products < 2) {
                continue;
            }
            last = products - 2;
        }
        for (int slot = 0; slot <= last; ++slot) {
            if (!data.IsRewardTaken(level, slot)) {
                return true;
            }
        }
    }
    return false;
}

bool GameEventsController::IsAllPassRewardsTaken() const {
    if (!IsEventActive() || ActiveEventId().empty()) {
        return false;
    }
    const GameEventSettings* settings = GetActiveGameEventSettings();
    const GameEventPassSettings* pass = GetActiveEventPassSettings();
    const std::shared_ptr<GameEventPassData> data = GetActiveEventPassData();
    if (settings == nullptr || pass == nullptr || data == nullptr) {
        return true;
    }
    const int spare = HasMegaPassSection(*settings) ? 1 : 2;
    for (std::size_t i = 0; i < pass->_productsSets.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        const int last = static_cast<int>(pass->_productsSets[i].Products().size()) - spare;
        for (int slot = 0; slot <= last; ++slot) {
            if (!data->IsRewardTaken(level, slot)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Game
