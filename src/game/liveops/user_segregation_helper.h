#pragma once

// The game's side of user tiers: the service's configuration (switched on by the settings), the
// two tier schemes (Ravik by the largest purchase and the days since the last one, Tolmer by
// the money spent), the first resolved tier pinned in the player save and reported, and the
// lookups that pick a tier's entry from a designer's list. Tiers are resolved only once the
// settings' minimum mission is completed; completing it starts a sync.

#include <memory>
#include <optional>
#include <vector>

#include "liveops/predictions/user_segregation_service.h"
#include "platform/runtime/date_time.h"

namespace Loomwork::Nakama {
class INakamaClient;
class IQuillbayServicesClient;
}  // namespace Loomwork::Nakama

namespace Game {

class Mission;

class UserSegregationHelper {
public:
    UserSegregationHelper() = delete;

    static void Configure(Loomwork::UserSegregation::UserSegregationServiceConfig& config);
    // Watches the story for the minimum mission again while it is not completed: a game restart
    // drops the missions manager's subscribers, so the game calls this at each start.
    static void WatchMissions();

    // The pinned tier once the minimum mission is completed, else none; Ravik or Tolmer by the
    // settings.
    static std::optional<int> ResolveUserTier(const Loomwork::UserSegregation::LocalData& data);
    static bool CheckMinMission();
    static void SyncAfterMinMissionComplete(Mission& mission);
    static int CalculateByRavik(const Loomwork::UserSegregation::LocalData& data,
                                Runtime::DateTime now);
    static int CalculateByTolmer(const Loomwork::UserSegregation::LocalData& data);
    static void TrackPlayerTier(int tier, const Loomwork::UserSegregation::LocalData& data);

    // The service tier's entry; a tier outside the list (negative too) reads the first.
    template <class T>
    static const T& GetCurrentTierData(const std::vector<T>& tiers) {
        return tiers.at(TierIndex(tiers.size()));
    }

    template <class T>
    static T GetCurrentTierDataOrDefault(const std::vector<T>& tiers, T defaultValue) {
        return tiers.empty() ? defaultValue : tiers[TierIndex(tiers.size())];
    }

    // The publisher's services client as the service's purchase source.
    static std::shared_ptr<Loomwork::UserSegregation::IUserPurchaseSource>
    PurchaseSource(std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> services,
                   std::shared_ptr<Loomwork::Nakama::INakamaClient> client);

private:
    static std::size_t TierIndex(std::size_t count);
};

}  // namespace Game
