#pragma once

// The player's data snapshot that the offers provider uploads before its syncs (the storage
// object "Offers"/"userdata"), so that the server can aim offers at the player's progress: the
// first open mission of the main island and of the raid hub, the current mission, the player's
// premium resources and the purchases journal. Enumerations are written by name.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "resources/resource_type.h"
#include "save/purchases_journal.h"

namespace Loomwork::Nakama {
class INakamaClient;
class IUserDataProvider;
}  // namespace Loomwork::Nakama

namespace Game {

struct OffersMissionModel {
    std::optional<std::string> Id;
    std::optional<std::int32_t> Number;
    std::optional<std::string> LevelName;
    std::optional<bool> IsMissionPurchaseAvailable;

    template <class Self = OffersMissionModel>
    static constexpr auto Fields() {
        using Runtime::Field;
        using Runtime::kIgnoreNull;
        return std::tuple{Field("Id", &Self::Id, kIgnoreNull),
                          Field("Number", &Self::Number, kIgnoreNull),
                          Field("LevelName", &Self::LevelName, kIgnoreNull),
                          Field("IsAvailable", &Self::IsMissionPurchaseAvailable, kIgnoreNull)};
    }
};

struct OffersPlayerModel {
    // None while no listed resource is above 0 (written as null).
    std::optional<Runtime::OrderedMap<ResourceType, std::int32_t>> Resources;

    void SetResource(ResourceType type, std::int32_t amount);

    template <class Self = OffersPlayerModel>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("Resources", &Self::Resources)};
    }
};

struct OffersGameDataModel {
    OffersMissionModel MissionInLevel;
    OffersMissionModel MissionInHub;
    OffersMissionModel CurrentMission;
    OffersPlayerModel Player;
    std::optional<PurchasesJournal> Purchases;

    template <class Self = OffersGameDataModel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Mission", &Self::MissionInLevel), Field("MissionInHub", &Self::MissionInHub),
            Field("CurrentMission", &Self::CurrentMission), Field("Player", &Self::Player),
            Field("Purchases", &Self::Purchases, Runtime::kIgnoreNull)};
    }
};

class UserDataProvider {
public:
    UserDataProvider() = delete;

    // A current mission exists.
    static bool CanCreateData();

    // None without a current mission.
    static std::optional<OffersGameDataModel> CreateData();

    // The game's writer of that snapshot to the game server's storage over `client`, which the
    // offers' and the mail's server providers run before each fetch.
    [[nodiscard]] static std::shared_ptr<Loomwork::Nakama::IUserDataProvider>
    CreateStorageProvider(std::function<std::shared_ptr<Loomwork::Nakama::INakamaClient>()> client);

    // The snapshot around `current`: the first open missions without id and level, the eight
    // premium resources of the player's storage that are above 0, the journal.
    static OffersGameDataModel CreateData(OffersMissionModel current);

    // The first mission of `levelName`'s list the save has not completed, with its 1-based
    // number; "END" and count + 1 when all are.
    static OffersMissionModel GetLastMission(const std::string& levelName);

    static std::optional<std::int32_t> GetLastMissionNumber();

    // The intro is passed, a current mission exists and the main island's open mission number
    // has reached `minMissionNumber`.
    static bool CanSync(std::int32_t minMissionNumber);
};

}  // namespace Game
