#pragma once

// What settings lookups read of the player save, as small query interfaces that the save
// implements and registers once it is loaded (tests register fakes). Settings sit below the
// save, so they never include it; each interface holds only the questions the lookups ask.
//
// Reading a query that nobody registered fails with an invalid-operation error naming it,
// instead of answering for a save that does not exist.

#include <string_view>

#include "platform/runtime/type_info.h"

namespace Game {

namespace Detail {
[[noreturn]] void FailUnregisteredSaveQuery(std::string_view queryName);
}  // namespace Detail

// The registration point every query interface below shares.
template <class Query>
class RegisteredSaveQuery {
public:
    // The registered query; an invalid-operation error when there is none.
    static const Query& Current() {
        if (Held() == nullptr) {
            Detail::FailUnregisteredSaveQuery(Runtime::TypeOf<Query>()->Name());
        }
        return *Held();
    }

    // Registers `query` (null: none); the caller keeps it alive while it is registered.
    static void SetCurrent(const Query* query) { Held() = query; }

protected:
    ~RegisteredSaveQuery() = default;

private:
    static const Query*& Held() {
        static const Query* query = nullptr;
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

}  // namespace Game
