#pragma once

// Test fakes of the save queries: what a test sets here is what the settings read from the
// "save". Each fake registers itself while it lives.

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "resources/resource_amount_provider.h"
#include "settings/save_queries.h"

namespace Game::Testing {

class FakeMissionProgress final : public IMissionProgressQuery {
public:
    FakeMissionProgress() { SetCurrent(this); }

    ~FakeMissionProgress() override { SetCurrent(nullptr); }

    FakeMissionProgress(const FakeMissionProgress&) = delete;
    FakeMissionProgress& operator=(const FakeMissionProgress&) = delete;

    bool IsMissionCompleted(std::string_view missionId) const override {
        return completed.contains(std::string(missionId));
    }

    std::set<std::string> completed;
};

class FakePurchaseHistory final : public IPurchaseHistoryQuery {
public:
    FakePurchaseHistory() { SetCurrent(this); }

    ~FakePurchaseHistory() override { SetCurrent(nullptr); }

    FakePurchaseHistory(const FakePurchaseHistory&) = delete;
    FakePurchaseHistory& operator=(const FakePurchaseHistory&) = delete;

    bool HasSuccessfulIAP(std::string_view productId) const override {
        return purchased.contains(std::string(productId));
    }

    std::set<std::string> purchased;
};

class FakeEquipmentShopOffers final : public IEquipmentShopOfferState {
public:
    FakeEquipmentShopOffers() { SetCurrent(this); }

    ~FakeEquipmentShopOffers() override { SetCurrent(nullptr); }

    FakeEquipmentShopOffers(const FakeEquipmentShopOffers&) = delete;
    FakeEquipmentShopOffers& operator=(const FakeEquipmentShopOffers&) = delete;

    std::optional<std::string> GetLastOfferedShopItem(EquipmentItemType kind) const override {
        auto found = last.find(kind);
        return found == last.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    void SetLastOfferedShopItem(EquipmentItemType kind, std::string_view item) override {
        if (item.find_first_not_of(" \t\r\n") != std::string_view::npos) {
            last[kind] = std::string(item);
        }
    }

    bool IsRandomOfferedShopItem(EquipmentItemType kind) override { return random[kind]; }

    void SetRandomOfferedShopItem(EquipmentItemType kind, bool isRandom) override {
        random[kind] = isRandom;
    }

    std::map<EquipmentItemType, std::string> last;
    std::map<EquipmentItemType, bool> random;
};

class FakeHeroState final : public IHeroStateQuery {
public:
    FakeHeroState() { SetCurrent(this); }

    ~FakeHeroState() override { SetCurrent(nullptr); }

    FakeHeroState(const FakeHeroState&) = delete;
    FakeHeroState& operator=(const FakeHeroState&) = delete;

    bool IsHoldingAnimal() const override { return holdingAnimal; }

    bool holdingAnimal = false;
};

class FakeIslandProgress final : public IIslandProgressQuery {
public:
    FakeIslandProgress() { SetCurrent(this); }

    ~FakeIslandProgress() override { SetCurrent(nullptr); }

    FakeIslandProgress(const FakeIslandProgress&) = delete;
    FakeIslandProgress& operator=(const FakeIslandProgress&) = delete;

    bool WasIslandCompleted(std::string_view levelName) const override {
        return completed.contains(std::string(levelName));
    }

    bool RedPortalStoneWasFound() const override { return redPortalStone; }

    // Island emblems only.
    bool IsConditionalEmblemUnlocked(HavenloftEmblemType emblem,
                                     HavenloftSettingsDataType dataType) const override {
        return dataType == HavenloftSettingsDataType::Island && unlockedEmblems.contains(emblem);
    }

    std::set<std::string> completed;
    bool redPortalStone = false;
    std::set<HavenloftEmblemType> unlockedEmblems;
};

class FakeKnownResources final : public IKnownResourcesQuery {
public:
    FakeKnownResources() { SetCurrent(this); }

    ~FakeKnownResources() override { SetCurrent(nullptr); }

    FakeKnownResources(const FakeKnownResources&) = delete;
    FakeKnownResources& operator=(const FakeKnownResources&) = delete;

    bool IsResourceKnown(ResourceType type) const override { return known.contains(type); }

    // Without an order given, the known set in enumeration order.
    std::vector<ResourceType> GetKnownResources() const override {
        return order.empty() ? std::vector<ResourceType>(known.begin(), known.end()) : order;
    }

    // The order GetKnownResources answers, when set.
    std::vector<ResourceType> order;

    std::set<ResourceType> known;
};

class FakeEnemyLevel final : public IEnemyLevelQuery {
public:
    FakeEnemyLevel() { SetCurrent(this); }

    ~FakeEnemyLevel() override { SetCurrent(nullptr); }

    FakeEnemyLevel(const FakeEnemyLevel&) = delete;
    FakeEnemyLevel& operator=(const FakeEnemyLevel&) = delete;

    int EnemyLevelIndex() const override { return enemyLevelIndex; }

    int enemyLevelIndex = 0;
};

class FakeProductionProgress final : public IProductionProgressQuery {
public:
    FakeProductionProgress() { SetCurrent(this); }

    ~FakeProductionProgress() override { SetCurrent(nullptr); }

    FakeProductionProgress(const FakeProductionProgress&) = delete;
    FakeProductionProgress& operator=(const FakeProductionProgress&) = delete;

    bool IsUpgradeUnlocked(UpgradeType upgrade) const override {
        ++asked;
        return unlocked.contains(upgrade);
    }

    int SpecialMineDataVersion() const override { return specialMineDataVersion; }

    std::set<UpgradeType> unlocked;
    int specialMineDataVersion = 0;
    mutable int asked = 0;
};

// Sphere drops handed out in order; none, as without a save, once they ran out.
class FakeSphereDraws final : public ISphereDraws {
public:
    FakeSphereDraws() { SetCurrent(this); }

    ~FakeSphereDraws() override { SetCurrent(nullptr); }

    FakeSphereDraws(const FakeSphereDraws&) = delete;
    FakeSphereDraws& operator=(const FakeSphereDraws&) = delete;

    std::optional<ResourceType> TryGetNextSphereDrop() override {
        if (drops.empty()) {
            return std::nullopt;
        }
        ResourceType next = drops.front();
        drops.pop_front();
        return next;
    }

    std::deque<ResourceType> drops;
};

class FakeBonusLootState final : public IBonusLootState {
public:
    FakeBonusLootState() { SetCurrent(this); }

    ~FakeBonusLootState() override { SetCurrent(nullptr); }

    FakeBonusLootState(const FakeBonusLootState&) = delete;
    FakeBonusLootState& operator=(const FakeBonusLootState&) = delete;

    bool IsBonusLootCollected() const override { return collected; }

    void SetIsBonusLootCollected(bool value) override { collected = value; }

    bool collected = false;
};

// Stock by storage and resource; a fake of the amounts every price check reads.
class FakeResourceAmounts final : public IResourceAmountProvider {
public:
    FakeResourceAmounts() { SetCurrent(this); }

    ~FakeResourceAmounts() override { SetCurrent(nullptr); }

    FakeResourceAmounts(const FakeResourceAmounts&) = delete;
    FakeResourceAmounts& operator=(const FakeResourceAmounts&) = delete;

    int GetResource(std::string_view storageID, ResourceType type) const override {
        auto found = amounts.find({std::string(storageID), type});
        return found == amounts.end() ? 0 : found->second;
    }

    std::map<std::pair<std::string, ResourceType>, int> amounts;
};

// The monuments' save: levels and times as set, every change recorded as a line of text
// (removals also lower the fake stock they are given).
class FakeMonumentSave final : public IMonumentSaveAccess {
public:
    explicit FakeMonumentSave(FakeResourceAmounts& stock) : _stock(stock) { SetCurrent(this); }

    ~FakeMonumentSave() override { SetCurrent(nullptr); }

    FakeMonumentSave(const FakeMonumentSave&) = delete;
    FakeMonumentSave& operator=(const FakeMonumentSave&) = delete;

    int GetUpgradeLevel(std::string_view monumentId) const override {
        auto found = levels.find(std::string(monumentId));
        return found == levels.end() ? 0 : found->second;
    }

    Runtime::DateTime GetMonumentLastUpgradeTime(std::string_view monumentId) const override {
        return TimeOf(lastUpgrade, monumentId);
    }

    Runtime::DateTime
    GetMonumentUpgradeStartAvailableTime(std::string_view monumentId) const override {
        return TimeOf(available, monumentId);
    }

    std::vector<Runtime::DateTime> MonumentLastUpgradeTimes() const override {
        std::vector<Runtime::DateTime> times;
        for (const auto& [id, time] : lastUpgrade) {
            times.push_back(time);
        }
        return times;
    }

    void RemoveResource(std::string_view storage, ResourceType type, int count,
                        std::string_view placement) override {
        _stock.amounts[{std::string(storage), type}] -= count;
        calls.push_back("remove " + std::to_string(count) + " " + Runtime::EnumName(type) + " "
                        + std::string(placement));
    }

    void AddUsedFossil(ResourceType fossil) override {
        calls.push_back("used " + Runtime::EnumName(fossil));
    }

    void PurchaseBlueprintProduct(std::string_view productId) override {
        calls.push_back("blueprint " + std::string(productId));
    }

    void TrackMonumentsUpgradeTime(std::string_view monumentId) override {
        calls.push_back("time " + std::string(monumentId));
    }

    void Upgrade(std::string_view monumentId) override {
        ++levels[std::string(monumentId)];
        calls.push_back("upgrade " + std::string(monumentId));
    }

    void IncrementProductBoost(std::string_view productId) override {
        calls.push_back("boost " + std::string(productId));
    }

    std::map<std::string, int> levels;
    std::map<std::string, Runtime::DateTime> lastUpgrade;
    std::map<std::string, Runtime::DateTime> available;
    std::vector<std::string> calls;

private:
    static Runtime::DateTime TimeOf(const std::map<std::string, Runtime::DateTime>& times,
                                    std::string_view id) {
        auto found = times.find(std::string(id));
        return found == times.end() ? Runtime::DateTime::MinValue() : found->second;
    }

    FakeResourceAmounts& _stock;
};

class FakeFarmPassSeasons final : public IFarmPassSeasonQuery {
public:
    FakeFarmPassSeasons() { SetCurrent(this); }

    ~FakeFarmPassSeasons() override { SetCurrent(nullptr); }

    FakeFarmPassSeasons(const FakeFarmPassSeasons&) = delete;
    FakeFarmPassSeasons& operator=(const FakeFarmPassSeasons&) = delete;

    std::optional<int> StartedSeasonVersion(std::string_view passId) const override {
        auto found = started.find(std::string(passId));
        return found == started.end() ? std::nullopt : std::optional<int>(found->second);
    }

    // The version of each started season by pass id.
    std::map<std::string, int> started;
};

class FakeUnlimitedReceiverOrders final : public IUnlimitedReceiverOrders {
public:
    FakeUnlimitedReceiverOrders() { SetCurrent(this); }

    ~FakeUnlimitedReceiverOrders() override { SetCurrent(nullptr); }

    FakeUnlimitedReceiverOrders(const FakeUnlimitedReceiverOrders&) = delete;
    FakeUnlimitedReceiverOrders& operator=(const FakeUnlimitedReceiverOrders&) = delete;

    std::optional<std::vector<ResourceSet>>
    GetOpenOrder(std::string_view receiverId) const override {
        auto found = orders.find(std::string(receiverId));
        return found == orders.end() ? std::nullopt
                                     : std::optional<std::vector<ResourceSet>>(found->second);
    }

    void SetOpenOrder(std::string_view receiverId, std::vector<ResourceSet> order) override {
        orders[std::string(receiverId)] = std::move(order);
    }

    std::map<std::string, std::vector<ResourceSet>> orders;
};

}  // namespace Game::Testing
