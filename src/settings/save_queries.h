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

#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"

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

}  // namespace Game
