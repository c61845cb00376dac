/*
 * Answers the profile sync's questions about the running game and forwards requests to start,
 * stop, validate and sync to the sync manager. InitUserProfileSync hands the manager a sources
 * object that keeps no state, so each answer is looked up in the game's singletons at the moment
 * it is asked for. Where a singleton is missing, the answer is false, null or an empty optional.
 * The forwarding functions fetch the manager anew on each call and do nothing when there is none,
 * so their callers need no check of their own.
 */
#include "bootstrap/island_profile_sync.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/quillbay_services_client.h"
#include "bootstrap/island_clans_services.h"
#include "bootstrap/island_medals_services.h"
#include "bootstrap/island_save_services.h"
#include "clans/clans_manager.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "social/leaderboards_manager.h"
#include "social/medals_manager.h"
#include "social/profile/user_profile_cloud_sync_manager.h"
#include "social/profile/user_profile_sources.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

// The running game as the profile reads it.
class IslandUserProfileSources final : public UserProfileSources {
public:
    std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> Client() override {
        // The container is touched only once an app host exists; before that the client is null.
        return Halden::AppHost::Instance() != nullptr
                   ? Halden::Ioc::GetService<Loomwork::Nakama::QuillbayServicesClient>(
                       Halden::AppHost::ServiceContainer())
                   : nullptr;
    }

    bool AreManagersReady() override {
        const Engine::Ref<LeaderboardsManager> leaderboards = LeaderboardsManager::Instance();
        // The leaderboards manager must be initialised as well as present, while the clans manager
        // only has to exist.
        return GameSettings::IsReady() && leaderboards && leaderboards->IsInited()
               && Clans::ClansManager::Instance();
    }

    bool IsClanFeatureActive() override {
        const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
        // IsReady stands before Get, so the settings are not read until they are ready.
        return GameSettings::IsReady() && GameSettings::Get().ClansSettings().IsEnabled() && clans
               && clans->IsActive();
    }

    bool IsLeaderboardJoined() override {
        const Engine::Ref<LeaderboardsManager> leaderboards = LeaderboardsManager::Instance();
        return leaderboards && leaderboards->IsJoined();
    }

    std::shared_ptr<GameSaveData> Save() override { return CurrentSave(); }

    std::optional<HeroValues> Hero() override {
        GameplayData* values = GameplayData::Instance().Get();
        // Without gameplay values the answer is empty rather than zeros, so a missing hero cannot
        // be taken for one with 0 health.
        if (values == nullptr) {
            return std::nullopt;
        }
        return HeroValues{values->Health().Value(), values->AttackPower().Value()};
    }

    std::optional<std::vector<std::string>> FeaturedMedals() override {
        const Engine::Ref<MedalsManager> medals = MedalsManager::Instance();
        // An empty optional means there is no medals manager, which is different from a manager
        // that answers with an empty list.
        return medals ? std::optional(medals->GetEncodedEquippedMedals()) : std::nullopt;
    }

    bool IsPremium() override { return GameSaveServices::Current().IsVipActive(); }
};

}  // namespace

void InitUserProfileSync() {
    if (const Engine::Ref<UserProfileCloudSyncManager> sync =
            UserProfileCloudSyncManager::Instance()) {
        // Each call makes a fresh sources object and keeps no reference to it here.
        sync->Init(std::make_shared<IslandUserProfileSources>());
    }
}

void DeinitUserProfileSync() {
    if (const Engine::Ref<UserProfileCloudSyncManager> sync =
            UserProfileCloudSyncManager::Instance()) {
        sync->Deinit();
    }
}

void ValidateUserProfile() {
    if (const Engine::Ref<UserProfileCloudSyncManager> sync =
            UserProfileCloudSyncManager::Instance()) {
        sync->ValidateMyCloudProfile();
    }
}

void IslandClansServices::ValidateMyCloudProfile() {
    // Goes through the free function, which does the check for a missing manager.
    ValidateUserProfile();
}

void IslandMedalsServices::SyncProfile() {
    if (const Engine::Ref<UserProfileCloudSyncManager> sync =
            UserProfileCloudSyncManager::Instance()) {
        sync->SyncUserMetadata();
    }
}

void IslandSaveServices::SyncUserMetadata() {
    if (const Engine::Ref<UserProfileCloudSyncManager> sync =
            UserProfileCloudSyncManager::Instance()) {
        sync->SyncUserMetadata();
    }
}

void IslandSaveServices::SyncFlagData() {
    if (const Engine::Ref<UserProfileCloudSyncManager> sync =
            UserProfileCloudSyncManager::Instance()) {
        sync->SyncFlagData({}, false);
    }
}

}  // namespace Game
