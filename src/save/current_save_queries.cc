/*
 * Answers the query interfaces of lower libraries by forwarding each call to the current player
 * save. One static object implements all of them and holds no data of its own, so it can be
 * registered before a save exists and uses a replaced save from the next call on. Without a save,
 * the sphere draw and the started season version return nothing and the clock does not ask for
 * one, while the other calls throw. Some of the interfaces also change the save.
 */
#include "save/current_save_queries.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/exception.h"
#include "resources/resource_amount_provider.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "settings/save_queries.h"

namespace Game {

namespace {

// The save the answers come from.
GameSaveData& CurrentSave(std::string_view question) {
    // Fetched on each call instead of being kept, so an answer does not come from a save that has
    // since been replaced.
    std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (save == nullptr) {
        // The question is the start of the message and must bring its own verb: "Purchases were"
        // gives "Purchases were read before the player save was loaded."
        throw Runtime::InvalidOperationException(std::string(question)
                                                 + " read before the player save was loaded.");
    }
    // The reference carries no share of the ownership that the local pointer had, so callers use
    // it within their own call and do not store it.
    return *save;
}

// A new interface needs three things: a base here, its overrides below and a SetCurrent line in
// RegisterCurrentSaveQueries. Without the last one the class still compiles, but the interface is
// never pointed at it.
class CurrentSaveQueries final : public IResourceAmountProvider,
                                 public IMissionProgressQuery,
                                 public IPurchaseHistoryQuery,
                                 public IHeroStateQuery,
                                 public IIslandProgressQuery,
                                 public IKnownResourcesQuery,
                                 public IEnemyLevelQuery,
                                 public IProductionProgressQuery,
                                 public ISphereDraws,
                                 public IBonusLootState,
                                 public IEquipmentShopOfferState,
                                 public IMonumentSaveAccess,
                                 public IFarmPassSeasonQuery,
                                 public IUnlimitedReceiverOrders {
public:
    int GetResource(std::string_view storageID, ResourceType type) const override {
        // A string_view does not convert to std::string by itself, hence the explicit copy here
        // and in the other methods that pass on an id.
        return CurrentSave("Resource amounts were").GetResource(std::string(storageID), type);
    }

    bool IsMissionCompleted(std::string_view missionId) const override {
        return CurrentSave("Mission progress was").IsMissionCompleted(std::string(missionId));
    }

    bool HasSuccessfulIAP(std::string_view productId) const override {
        return CurrentSave("Purchases were").HasSuccessfulIAP(std::string(productId));
    }

    bool IsHoldingAnimal() const override {
        return CurrentSave("The hero's state was").IsHoldingAnimal();
    }

    bool WasIslandCompleted(std::string_view levelName) const override {
        return CurrentSave("Island progress was").WasIslandCompleted(std::string(levelName));
    }

    bool RedPortalStoneWasFound() const override {
        return CurrentSave("Island progress was").RedPortalStoneWasFound();
    }

    bool IsConditionalEmblemUnlocked(HavenloftEmblemType emblem,
                                     HavenloftSettingsDataType dataType) const override {
        return CurrentSave("Island progress was").IsConditionalEmblemUnlocked(emblem, dataType);
    }

    bool IsResourceKnown(ResourceType type) const override {
        return CurrentSave("Known resources were").IsResourceKnown(type);
    }

    std::vector<ResourceType> GetKnownResources() const override {
        return CurrentSave("Known resources were").GetKnownResources();
    }

    int EnemyLevelIndex() const override {
        return CurrentSave("The enemy level was").EnemyLevelIndex();
    }

    bool IsUpgradeUnlocked(UpgradeType upgrade) const override {
        return CurrentSave("Production progress was").IsUpgradeUnlocked(upgrade);
    }

    int SpecialMineDataVersion() const override {
        return CurrentSave("Production progress was").SpecialMineDataVersion();
    }

    std::optional<ResourceType> TryGetNextSphereDrop() override {
        // Asks the provider directly instead of through CurrentSave(question), since a draw
        // without a save is an ordinary "nothing" here and not an error.
        std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
        if (save == nullptr) {
            return std::nullopt;
        }
        return save->GetNextSphereDrop();
    }

    bool IsBonusLootCollected() const override {
        return CurrentSave("The bonus loot was").IsBonusLootCollected();
    }

    void SetIsBonusLootCollected(bool collected) override {
        CurrentSave("The bonus loot was").SetIsBonusLootCollected(collected);
    }

    std::optional<std::string> GetLastOfferedShopItem(EquipmentItemType kind) const override {
        const std::string* item =
            CurrentSave("The equipment shop was").GetLastOfferedShopItem(kind);
        // The save answers with a pointer that is null when no item was offered for this kind. The
        // string is copied, so the caller's result does not change when a later offer replaces the
        // item.
        return item == nullptr ? std::nullopt : std::optional<std::string>(*item);
    }

    void SetLastOfferedShopItem(EquipmentItemType kind, std::string_view item) override {
        CurrentSave("The equipment shop was").SetLastOfferedShopItem(kind, std::string(item));
    }

    bool IsRandomOfferedShopItem(EquipmentItemType kind) override {
        return CurrentSave("The equipment shop was").IsRandomOfferedShopItem(kind);
    }

    void SetRandomOfferedShopItem(EquipmentItemType kind, bool random) override {
        CurrentSave("The equipment shop was").SetRandomOfferedShopItem(kind, random);
    }

    // None while no save is loaded: the settings then use the current pass definitions.
    std::optional<int> StartedSeasonVersion(std::string_view passId) const override {
        std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
        if (save == nullptr) {
            return std::nullopt;
        }
        // The shared pointer is held until the answer is made, so the save cannot go away during
        // the call.
        return save->StartedFarmPassSeasonVersion(passId);
    }

    int GetUpgradeLevel(std::string_view monumentId) const override {
        return Monuments().GetUpgradeLevel(std::string(monumentId));
    }

    Runtime::DateTime GetMonumentLastUpgradeTime(std::string_view monumentId) const override {
        return Monuments().GetMonumentLastUpgradeTime(std::string(monumentId));
    }

    Runtime::DateTime
    GetMonumentUpgradeStartAvailableTime(std::string_view monumentId) const override {
        return Monuments().GetMonumentUpgradeStartAvailableTime(std::string(monumentId));
    }

    std::vector<Runtime::DateTime> MonumentLastUpgradeTimes() const override {
        std::vector<Runtime::DateTime> times;
        // Only the times are passed on, in the order of the save's container. The ids are dropped,
        // so a caller can count or compare the times but cannot tell which monument one belongs
        // to.
        for (const auto& [id, time] : Monuments().MonumentsLastUpgradeTime()) {
            times.push_back(time);
        }
        return times;
    }

    Runtime::DateTime UtcNow() const override {
        // Takes the time from the save's services and not from the system clock, so whoever
        // supplies the services also decides the time that monuments see. Converted to UTC,
        // whatever kind the services return.
        return GameSaveServices::Current().UtcNow().ToUniversalTime();
    }

    void RemoveResource(std::string_view storage, ResourceType type, int count,
                        std::string_view placement) override {
        CurrentSave("Monuments were")
            .RemoveResource(std::string(storage), type, count, std::string(placement));
    }

    void AddUsedFossil(ResourceType fossil) override {
        // UsedFossils gives access to the save's own list, so the append changes the save. There
        // is no search for the fossil first: using the same one twice appends it twice.
        CurrentSave("Monuments were").UsedFossils().push_back(fossil);
    }

    void PurchaseBlueprintProduct(std::string_view productId) override {
        CurrentSave("Monuments were").PurchaseBlueprintProduct(std::string(productId));
    }

    void TrackMonumentsUpgradeTime(std::string_view monumentId) override {
        // Separate from Upgrade below: this class does not couple the two, and a caller that wants
        // both the new level and the time recorded makes both calls.
        Monuments().TrackMonumentsUpgradeTime(std::string(monumentId));
    }

    void Upgrade(std::string_view monumentId) override {
        Monuments().Upgrade(std::string(monumentId));
    }

    void IncrementProductBoost(std::string_view productId) override {
        CurrentSave("Monuments were").IncrementProductBoost(std::string(productId));
    }

    std::optional<std::vector<ResourceSet>>
    GetOpenOrder(std::string_view receiverId) const override {
        // The order is a shared pointer to the save's own list, so it is copied below before it is
        // handed out.
        LiveFeaturesArea::Order order =
            CurrentSave("Unlimited receivers' orders were")
                .GetOrderUnlimitedResourceReceiver(std::string(receiverId));
        // Null means no open order and gives nullopt. An order that exists but is empty gives an
        // optional holding an empty list, so callers must not treat the two alike.
        return order ? std::optional<std::vector<ResourceSet>>(*order) : std::nullopt;
    }

    void SetOpenOrder(std::string_view receiverId, std::vector<ResourceSet> order) override {
        CurrentSave("Unlimited receivers' orders were")
            .SetNewOrderUnlimitedResourceReceiver(
                std::string(receiverId),
                std::make_shared<std::vector<ResourceSet>>(std::move(order)));
    }

private:
    // The shared way to the monuments for the methods above, so they all fail with the same
    // message when no save is loaded. It returns a reference, which lets Upgrade and
    // TrackMonumentsUpgradeTime change the save's own data.
    static MonumentsData& Monuments() { return CurrentSave("Monuments were").Monuments(); }
};

}  // namespace

// The interfaces are given a plain address, so the object must outlive every query; as a
// function-local static it is built on the first call and lasts until the process exits. Calling
// this again registers the same object.
void RegisterCurrentSaveQueries() {
    // Not const: the monuments' access changes the save.
    static CurrentSaveQueries queries;
    // Each line converts the one object to a different base, so the interfaces share it although
    // each sees only its own methods.
    IResourceAmountProvider::SetCurrent(&queries);
    IMissionProgressQuery::SetCurrent(&queries);
    IPurchaseHistoryQuery::SetCurrent(&queries);
    IHeroStateQuery::SetCurrent(&queries);
    IIslandProgressQuery::SetCurrent(&queries);
    IKnownResourcesQuery::SetCurrent(&queries);
    IEnemyLevelQuery::SetCurrent(&queries);
    IProductionProgressQuery::SetCurrent(&queries);
    ISphereDraws::SetCurrent(&queries);
    IBonusLootState::SetCurrent(&queries);
    IEquipmentShopOfferState::SetCurrent(&queries);
    IMonumentSaveAccess::SetCurrent(&queries);
    IFarmPassSeasonQuery::SetCurrent(&queries);
    IUnlimitedReceiverOrders::SetCurrent(&queries);
}

}  // namespace Game
