#pragma once

// What settings lookups read of the player save, as small query interfaces that the save
// implements and registers once it is loaded (tests register fakes). Settings sit below the
// save, so they never include it; each interface holds only the questions the lookups ask.
// The few settings operations that also change the save (the equipment shop's offers) reach it
// through an interface registered the same way, whose members are not const.
//
// Reading a query that nobody registered fails with an invalid-operation error naming it,
// instead of answering for a save that does not exist.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/havenloft_types.h"
#include "settings/upgrade_type.h"

namespace Game {

namespace Detail {
[[noreturn]] void FailUnregisteredSaveQuery(std::string_view queryName);
}  // namespace Detail

// The registration point every interface below shares; `Access` is `const Query` for the
// questions and `Query` for the interfaces that change the save.
template <class Query, class Access = const Query>
class RegisteredSaveQuery {
public:
    // The registered query; an invalid-operation error when there is none.
    static Access& Current() {
        if (Held() == nullptr) {
            Detail::FailUnregisteredSaveQuery(Runtime::TypeOf<Query>()->Name());
        }
        return *Held();
    }

    // The registered query, or null.
    static Access* Registered() { return Held(); }

    // Registers `query` (null: none); the caller keeps it alive while it is registered.
    static void SetCurrent(Access* query) { Held() = query; }

protected:
    ~RegisteredSaveQuery() = default;

private:
    static Access*& Held() {
        static Access* query = nullptr;
        return query;
    }
};

// Mission progress.
class IMissionProgressQuery : public RegisteredSaveQuery<IMissionProgressQuery> {
public:
    virtual ~IMissionProgressQuery() = default;

    virtual bool IsMissionCompleted(std::string_view missionId) const = 0;
};

RUNTIME_TYPE_NAME(IMissionProgressQuery, "Game.IMissionProgressQuery");

// The player's store purchases.
class IPurchaseHistoryQuery : public RegisteredSaveQuery<IPurchaseHistoryQuery> {
public:
    virtual ~IPurchaseHistoryQuery() = default;

    // Whether an in-app purchase of `productId` went through.
    virtual bool HasSuccessfulIAP(std::string_view productId) const = 0;
};

RUNTIME_TYPE_NAME(IPurchaseHistoryQuery, "Game.IPurchaseHistoryQuery");

// The hero's state kept in the save.
class IHeroStateQuery : public RegisteredSaveQuery<IHeroStateQuery> {
public:
    virtual ~IHeroStateQuery() = default;

    // Whether the hero carries a farm animal.
    virtual bool IsHoldingAnimal() const = 0;
};

RUNTIME_TYPE_NAME(IHeroStateQuery, "Game.IHeroStateQuery");

// The islands the player has been to, what was found there and the flag emblems unlocked.
class IIslandProgressQuery : public RegisteredSaveQuery<IIslandProgressQuery> {
public:
    virtual ~IIslandProgressQuery() = default;

    virtual bool WasIslandCompleted(std::string_view levelName) const = 0;

    virtual bool RedPortalStoneWasFound() const = 0;

    virtual bool IsConditionalEmblemUnlocked(HavenloftEmblemType emblem,
                                             HavenloftSettingsDataType dataType) const = 0;
};

RUNTIME_TYPE_NAME(IIslandProgressQuery, "Game.IIslandProgressQuery");

// The resources the player has come across.
class IKnownResourcesQuery : public RegisteredSaveQuery<IKnownResourcesQuery> {
public:
    virtual ~IKnownResourcesQuery() = default;

    virtual bool IsResourceKnown(ResourceType type) const = 0;

    // The known resources in the order the save keeps them.
    virtual std::vector<ResourceType> GetKnownResources() const = 0;
};

RUNTIME_TYPE_NAME(IKnownResourcesQuery, "Game.IKnownResourcesQuery");

// The enemies' level index the player has reached.
class IEnemyLevelQuery : public RegisteredSaveQuery<IEnemyLevelQuery> {
public:
    virtual ~IEnemyLevelQuery() = default;

    virtual int EnemyLevelIndex() const = 0;
};

RUNTIME_TYPE_NAME(IEnemyLevelQuery, "Game.IEnemyLevelQuery");

// What the player has unlocked for production, and the version of the special mines' data.
class IProductionProgressQuery : public RegisteredSaveQuery<IProductionProgressQuery> {
public:
    virtual ~IProductionProgressQuery() = default;

    virtual bool IsUpgradeUnlocked(UpgradeType upgrade) const = 0;

    virtual int SpecialMineDataVersion() const = 0;
};

RUNTIME_TYPE_NAME(IProductionProgressQuery, "Game.IProductionProgressQuery");

// The save's managed sphere draws, whose counters move on with every draw.
class ISphereDraws : public RegisteredSaveQuery<ISphereDraws, ISphereDraws> {
public:
    virtual ~ISphereDraws() = default;

    // The next sphere kind of the save's drop draw; none while no save is loaded.
    virtual std::optional<ResourceType> TryGetNextSphereDrop() = 0;
};

RUNTIME_TYPE_NAME(ISphereDraws, "Game.ISphereDraws");

// Whether the player has had the bonus loot's guaranteed first extra.
class IBonusLootState : public RegisteredSaveQuery<IBonusLootState, IBonusLootState> {
public:
    virtual ~IBonusLootState() = default;

    virtual bool IsBonusLootCollected() const = 0;

    virtual void SetIsBonusLootCollected(bool collected) = 0;
};

RUNTIME_TYPE_NAME(IBonusLootState, "Game.IBonusLootState");

// The equipment shop's offer state per item kind: the last item offered ("random" marks random
// mode) and whether offers are picked at random.
class IEquipmentShopOfferState
    : public RegisteredSaveQuery<IEquipmentShopOfferState, IEquipmentShopOfferState> {
public:
    virtual ~IEquipmentShopOfferState() = default;

    // Null when the kind has no entry.
    virtual std::optional<std::string> GetLastOfferedShopItem(EquipmentItemType kind) const = 0;

    // An empty or blank id is ignored.
    virtual void SetLastOfferedShopItem(EquipmentItemType kind, std::string_view item) = 0;

    // Creates a false entry when the kind has none.
    virtual bool IsRandomOfferedShopItem(EquipmentItemType kind) = 0;

    virtual void SetRandomOfferedShopItem(EquipmentItemType kind, bool random) = 0;
};

RUNTIME_TYPE_NAME(IEquipmentShopOfferState, "Game.IEquipmentShopOfferState");

// The monuments' progress and what crafting and upgrading them changes in the save. Stock is
// read through IResourceAmountProvider, missions through IMissionProgressQuery.
class IMonumentSaveAccess : public RegisteredSaveQuery<IMonumentSaveAccess, IMonumentSaveAccess> {
public:
    virtual ~IMonumentSaveAccess() = default;

    // The monument's level (0 before its blueprint is crafted).
    virtual int GetUpgradeLevel(std::string_view monumentId) const = 0;

    // When the monument was last upgraded and since when its next upgrade is available; the
    // minimum date when unset.
    virtual Runtime::DateTime GetMonumentLastUpgradeTime(std::string_view monumentId) const = 0;
    virtual Runtime::DateTime
    GetMonumentUpgradeStartAvailableTime(std::string_view monumentId) const = 0;

    // The recorded last upgrade times of every monument.
    virtual std::vector<Runtime::DateTime> MonumentLastUpgradeTimes() const = 0;

    // Now on the clock the upgrade times are written on (universal).
    virtual Runtime::DateTime UtcNow() const = 0;

    virtual void RemoveResource(std::string_view storage, ResourceType type, int count,
                                std::string_view placement) = 0;

    // Appends to the save's list of fossils spent.
    virtual void AddUsedFossil(ResourceType fossil) = 0;

    virtual void PurchaseBlueprintProduct(std::string_view productId) = 0;

    // Records now as the monument's last upgrade time.
    virtual void TrackMonumentsUpgradeTime(std::string_view monumentId) = 0;

    // Raises the monument's level by one.
    virtual void Upgrade(std::string_view monumentId) = 0;

    // Raises the level of the monument's boost product by one.
    virtual void IncrementProductBoost(std::string_view productId) = 0;
};

RUNTIME_TYPE_NAME(IMonumentSaveAccess, "Game.IMonumentSaveAccess");

// The farm-pass seasons the save keeps.
class IFarmPassSeasonQuery : public RegisteredSaveQuery<IFarmPassSeasonQuery> {
public:
    virtual ~IFarmPassSeasonQuery() = default;

    // The version of the save's season of the pass when that season has started (its start is
    // not later than the game clock's now); none without a season or before its start.
    virtual std::optional<int> StartedSeasonVersion(std::string_view passId) const = 0;
};

RUNTIME_TYPE_NAME(IFarmPassSeasonQuery, "Game.IFarmPassSeasonQuery");

// The open orders of the unlimited resource receivers: an order stays a receiver's price until
// the save drops it.
class IUnlimitedReceiverOrders
    : public RegisteredSaveQuery<IUnlimitedReceiverOrders, IUnlimitedReceiverOrders> {
public:
    virtual ~IUnlimitedReceiverOrders() = default;

    // None when the receiver has no open order.
    virtual std::optional<std::vector<ResourceSet>>
    GetOpenOrder(std::string_view receiverId) const = 0;

    virtual void SetOpenOrder(std::string_view receiverId, std::vector<ResourceSet> order) = 0;
};

RUNTIME_TYPE_NAME(IUnlimitedReceiverOrders, "Game.IUnlimitedReceiverOrders");

}  // namespace Game
