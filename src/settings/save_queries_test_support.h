/*
 * Gives tests in-memory implementations of the interfaces through which settings and prices reach
 * saved progress. State sits in public members that are read at the moment of each call, so a test
 * can change them between two questions and see the new answer at once. Interfaces with setters
 * write to the same members, which lets a test check afterwards what the code under test stored.
 * The fakes are independent of one another except FakeMonumentSave, which works on a
 * FakeResourceAmounts that must be created first.
 */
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

#include "platform/runtime/date_time.h"
#include "resources/resource_amount_provider.h"
#include "settings/save_queries.h"

namespace Game::Testing {

// A new fake has completed nothing and answers false for any id until the test adds it to the set.
class FakeMissionProgress final : public IMissionProgressQuery {
public:
    // Registration happens here, so creating the object is enough; a test adds the data before or
    // after, as long as it precedes the question.
    FakeMissionProgress();

    ~FakeMissionProgress() override;

    // Copying is deleted because a copy would skip the registering constructor, yet its destructor
    // would still clear the registration of the original. The other fakes delete it for the same
    // reason.
    FakeMissionProgress(const FakeMissionProgress&) = delete;
    FakeMissionProgress& operator=(const FakeMissionProgress&) = delete;

    bool IsMissionCompleted(std::string_view missionId) const override;

    std::set<std::string> completed;
};

class FakePurchaseHistory final : public IPurchaseHistoryQuery {
public:
    FakePurchaseHistory();

    ~FakePurchaseHistory() override;

    FakePurchaseHistory(const FakePurchaseHistory&) = delete;
    FakePurchaseHistory& operator=(const FakePurchaseHistory&) = delete;

    bool HasSuccessfulIAP(std::string_view productId) const override;

    // Holds successful purchases only; a failed or pending one is expressed by leaving the product
    // id out.
    std::set<std::string> purchased;
};

class FakeEquipmentShopOffers final : public IEquipmentShopOfferState {
public:
    FakeEquipmentShopOffers();

    ~FakeEquipmentShopOffers() override;

    FakeEquipmentShopOffers(const FakeEquipmentShopOffers&) = delete;
    FakeEquipmentShopOffers& operator=(const FakeEquipmentShopOffers&) = delete;

    std::optional<std::string> GetLastOfferedShopItem(EquipmentItemType kind) const override;

    void SetLastOfferedShopItem(EquipmentItemType kind, std::string_view item) override;

    // Not const, because the lookup may insert into `random`.
    bool IsRandomOfferedShopItem(EquipmentItemType kind) override;

    void SetRandomOfferedShopItem(EquipmentItemType kind, bool isRandom) override;

    // Filling the map directly bypasses the blank check of SetLastOfferedShopItem: an empty string
    // put here is returned as a present, empty item.
    std::map<EquipmentItemType, std::string> last;
    // Kept apart from `last`: a kind can be marked random without having an item, and setting a
    // new item does not reset the mark.
    std::map<EquipmentItemType, bool> random;
};

class FakeHeroState final : public IHeroStateQuery {
public:
    FakeHeroState();

    ~FakeHeroState() override;

    FakeHeroState(const FakeHeroState&) = delete;
    FakeHeroState& operator=(const FakeHeroState&) = delete;

    bool IsHoldingAnimal() const override;

    bool holdingAnimal = false;
};

class FakeIslandProgress final : public IIslandProgressQuery {
public:
    FakeIslandProgress();

    ~FakeIslandProgress() override;

    FakeIslandProgress(const FakeIslandProgress&) = delete;
    FakeIslandProgress& operator=(const FakeIslandProgress&) = delete;

    bool WasIslandCompleted(std::string_view levelName) const override;

    bool RedPortalStoneWasFound() const override;

    // Island emblems only.
    bool IsConditionalEmblemUnlocked(HavenloftEmblemType emblem,
                                     HavenloftSettingsDataType dataType) const override;

    std::set<std::string> completed;
    // Independent of `completed`; finishing an island there does not set it.
    bool redPortalStone = false;
    // Consulted only for questions about the Island data type.
    std::set<HavenloftEmblemType> unlockedEmblems;
};

class FakeKnownResources final : public IKnownResourcesQuery {
public:
    FakeKnownResources();

    ~FakeKnownResources() override;

    FakeKnownResources(const FakeKnownResources&) = delete;
    FakeKnownResources& operator=(const FakeKnownResources&) = delete;

    bool IsResourceKnown(ResourceType type) const override;

    // Without an order given, the known set in enumeration order.
    std::vector<ResourceType> GetKnownResources() const override;

    // The order GetKnownResources answers, when set.
    std::vector<ResourceType> order;

    // IsResourceKnown looks here alone. Nothing checks `order` against this set, so a test that
    // gives an order should add the same resources here to keep both answers consistent.
    std::set<ResourceType> known;
};

class FakeEnemyLevel final : public IEnemyLevelQuery {
public:
    FakeEnemyLevel();

    ~FakeEnemyLevel() override;

    FakeEnemyLevel(const FakeEnemyLevel&) = delete;
    FakeEnemyLevel& operator=(const FakeEnemyLevel&) = delete;

    int EnemyLevelIndex() const override;

    // Returned as it is, with no range check, so a test can also try an index outside the
    // settings' tables.
    int enemyLevelIndex = 0;
};

class FakeProductionProgress final : public IProductionProgressQuery {
public:
    FakeProductionProgress();

    ~FakeProductionProgress() override;

    FakeProductionProgress(const FakeProductionProgress&) = delete;
    FakeProductionProgress& operator=(const FakeProductionProgress&) = delete;

    bool IsUpgradeUnlocked(UpgradeType upgrade) const override;

    int SpecialMineDataVersion() const override;

    std::set<UpgradeType> unlocked;
    int specialMineDataVersion = 0;
    // Number of IsUpgradeUnlocked calls, for tests that check how often the save is asked. It is
    // mutable because that query is const. The fake does not reset it, so compare against an
    // earlier value or set it to 0 between steps.
    mutable int asked = 0;
};

// Sphere drops handed out in order; none, as without a save, once they ran out.
class FakeSphereDraws final : public ISphereDraws {
public:
    FakeSphereDraws();

    ~FakeSphereDraws() override;

    FakeSphereDraws(const FakeSphereDraws&) = delete;
    FakeSphereDraws& operator=(const FakeSphereDraws&) = delete;

    std::optional<ResourceType> TryGetNextSphereDrop() override;

    // Consumed from the front, so what remains shows how many draws were made: three drops with
    // one left means two were taken. A test can push more at the back even after it ran empty.
    std::deque<ResourceType> drops;
};

class FakeBonusLootState final : public IBonusLootState {
public:
    FakeBonusLootState();

    ~FakeBonusLootState() override;

    FakeBonusLootState(const FakeBonusLootState&) = delete;
    FakeBonusLootState& operator=(const FakeBonusLootState&) = delete;

    bool IsBonusLootCollected() const override;

    void SetIsBonusLootCollected(bool value) override;

    // Written by the code under test through the setter as well as by the test, so it can serve as
    // input and as result.
    bool collected = false;
};

// Stock by storage and resource; a fake of the amounts every price check reads.
class FakeResourceAmounts final : public IResourceAmountProvider {
public:
    FakeResourceAmounts();

    ~FakeResourceAmounts() override;

    FakeResourceAmounts(const FakeResourceAmounts&) = delete;
    FakeResourceAmounts& operator=(const FakeResourceAmounts&) = delete;

    int GetResource(std::string_view storageID, ResourceType type) const override;

    // The key is the storage id first, then the resource, so the same resource in two storages is
    // counted separately. An absent pair reads as 0, and values can go below zero after a removal
    // by FakeMonumentSave.
    std::map<std::pair<std::string, ResourceType>, int> amounts;
};

// The monuments' save: levels and times as set, every change recorded as a line of text
// (removals also lower the fake stock they are given).
class FakeMonumentSave final : public IMonumentSaveAccess {
public:
    // Keeps a reference to `stock`, which has to outlive this object. Declaring the stock before
    // the save in a test gives that order, since locals are destroyed in reverse.
    explicit FakeMonumentSave(FakeResourceAmounts& stock);

    ~FakeMonumentSave() override;

    FakeMonumentSave(const FakeMonumentSave&) = delete;
    FakeMonumentSave& operator=(const FakeMonumentSave&) = delete;

    int GetUpgradeLevel(std::string_view monumentId) const override;

    Runtime::DateTime GetMonumentLastUpgradeTime(std::string_view monumentId) const override;

    Runtime::DateTime
    GetMonumentUpgradeStartAvailableTime(std::string_view monumentId) const override;

    std::vector<Runtime::DateTime> MonumentLastUpgradeTimes() const override;

    // The process clock.
    Runtime::DateTime UtcNow() const override;

    void RemoveResource(std::string_view storage, ResourceType type, int count,
                        std::string_view placement) override;

    void AddUsedFossil(ResourceType fossil) override;

    void PurchaseBlueprintProduct(std::string_view productId) override;

    void TrackMonumentsUpgradeTime(std::string_view monumentId) override;

    void Upgrade(std::string_view monumentId) override;

    void IncrementProductBoost(std::string_view productId) override;

    // Upgrade raises these, so after the code under test has run they hold the starting level plus
    // the upgrades made.
    std::map<std::string, int> levels;
    // Read both one by one and as a whole list; an entry here adds a time to
    // MonumentLastUpgradeTimes even when the monument has no level.
    std::map<std::string, Runtime::DateTime> lastUpgrade;
    std::map<std::string, Runtime::DateTime> available;
    // One list for all kinds of change, so a test can check their order across kinds, for example
    // that "remove 3 ..." precedes "upgrade ...". Queries leave no line.
    std::vector<std::string> calls;

private:
    static Runtime::DateTime TimeOf(const std::map<std::string, Runtime::DateTime>& times,
                                    std::string_view id);

    // Not owned. Removals write straight to its `amounts`, so price checks that read the same fake
    // see the lower stock at once.
    FakeResourceAmounts& _stock;
};

class FakeFarmPassSeasons final : public IFarmPassSeasonQuery {
public:
    FakeFarmPassSeasons();

    ~FakeFarmPassSeasons() override;

    FakeFarmPassSeasons(const FakeFarmPassSeasons&) = delete;
    FakeFarmPassSeasons& operator=(const FakeFarmPassSeasons&) = delete;

    std::optional<int> StartedSeasonVersion(std::string_view passId) const override;

    // The version of each started season by pass id.
    std::map<std::string, int> started;
};

class FakeUnlimitedReceiverOrders final : public IUnlimitedReceiverOrders {
public:
    FakeUnlimitedReceiverOrders();

    ~FakeUnlimitedReceiverOrders() override;

    FakeUnlimitedReceiverOrders(const FakeUnlimitedReceiverOrders&) = delete;
    FakeUnlimitedReceiverOrders& operator=(const FakeUnlimitedReceiverOrders&) = delete;

    std::optional<std::vector<ResourceSet>>
    GetOpenOrder(std::string_view receiverId) const override;

    void SetOpenOrder(std::string_view receiverId, std::vector<ResourceSet> order) override;

    // A receiver without an entry has no open order, while an entry with an empty vector is an
    // open order that asks for nothing.
    std::map<std::string, std::vector<ResourceSet>> orders;
};

}  // namespace Game::Testing
