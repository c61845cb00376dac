/*
 * Starts and stops the leaderboards manager and gives it its view of the live events. The events
 * source stores nothing: each query goes from the game manager to its events controller and, for
 * the mine pass, on to the current save. If a link of that chain is missing, the answer is null,
 * empty or false. InitLeaderboardsManager hands over this source with the settings, the resource
 * area, a getter for the services client and the profile check.
 */
#include "bootstrap/island_leaderboards.h"

#include <memory>
#include <optional>
#include <string>

#include "backend/services/quillbay_services_client.h"
#include "bootstrap/island_profile_sync.h"
#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "save/current_save.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "save/resource_storage_area.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "social/leaderboard_events_source.h"
#include "social/leaderboards_manager.h"

namespace Game {

namespace {

// The live events as the shipped game runs them: the game manager's controller.
class IslandLeaderboardEvents final : public LeaderboardEventsSource {
public:
    // A plain pointer that owns nothing: it stays valid only as long as the game manager, or
    // another owner, keeps the controller.
    IGameEventsController* Controller() override { return Events().get(); }

    bool HasCurrentEvent() override {
        const auto events = Events();
        return events != nullptr && events->GetCurrenGameEvent() != nullptr;
    }

    std::optional<int> ActivePassLevel() override {
        const auto events = Events();
        // The level is read only when there is pass data, so a caller can tell "no pass" (empty)
        // from a pass at level 0.
        if (events == nullptr || events->GetActiveEventPassData() == nullptr) {
            return std::nullopt;
        }
        return events->GetActiveEventCurrentPassLevel();
    }

    std::optional<int> ActiveMinePassLevel() override {
        const auto container = ActiveMinePass();
        return container ? std::optional<int>(container->Level()) : std::nullopt;
    }

    Runtime::Event<const MinePassLevelChangedArgs&>* MinePassLevelChanged() override {
        const auto container = ActiveMinePass();
        // Points into the save's container, so it must not be used after that container is gone.
        // The same holds for the saves returned by LeaderboardSaves.
        return container ? &container->OnLevelChanged : nullptr;
    }

    Runtime::Event<IGameEventsController&, int>* PassLevelChanged() override {
        const auto events = Events();
        return events ? &events->PassLevelChanged : nullptr;
    }

    GameEventLeaderboardChallengeData* LeaderboardSaves(const std::string& eventId) override {
        const auto events = Events();
        // Answers for the active event alone: while "a" is active, asking for "b" gives null.
        if (events == nullptr || !events->IsEventActive() || events->ActiveEventId() != eventId) {
            return nullptr;
        }
        const std::shared_ptr<GameEvent> event = events->GetActiveGameEvent();
        return event ? event->LeaderboardChallengeData.get() : nullptr;
    }

private:
    // The save's container of the active event's mine pass; none without one.
    static std::shared_ptr<MinePassContainer> ActiveMinePass() {
        const auto events = Events();
        const auto live = CurrentSaveArea<LiveFeaturesArea>();
        const std::optional<std::string> id =
            events ? events->ActiveEventMinePassId() : std::nullopt;
        return id && live ? live->GetMinePassContainer(*id) : nullptr;
    }

    // The cast also gives null when the manager's controller is of another type, which the queries
    // then treat like having no events.
    static std::shared_ptr<GameEventsController> Events() {
        const auto manager = GameManager::Instance();
        return manager ? std::dynamic_pointer_cast<GameEventsController>(
                   manager->GameEventsController())
                       : nullptr;
    }
};

}  // namespace

void InitLeaderboardsManager() {
    const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    if (!manager) {
        return;
    }
    const GameSettings& settings = GameSettings::Get();
    LeaderboardsManagerSettings config;
    // The config keeps pointers to these three settings objects, so they must outlive the
    // manager's use of them; the page size and the cache lifetime are copied.
    config.events = &settings.GameEventsSettings();
    config.chests = &settings.RewardChests();
    config.medals = &settings.MedalSettings();
    config.pageSize = settings.LeaderboardsSettings().PageSize();
    config.cacheLifetimeSeconds = settings.LeaderboardsSettings().CacheLifetime();
    // The resource area is the one of the save that is current now, whereas the events source
    // looks the save up at each query.
    manager->Init(
        std::make_shared<IslandLeaderboardEvents>(), CurrentSaveArea<ResourceStorageArea>(), config,
        [] {
            // Runs when the manager asks for the client, not during this call, and gives null
            // while there is no app host.
            return Halden::AppHost::Instance() != nullptr
                       ? Halden::Ioc::GetService<Loomwork::Nakama::QuillbayServicesClient>(
                           Halden::AppHost::ServiceContainer())
                       : nullptr;
        },
        &ValidateUserProfile);
}

void DeinitLeaderboardsManager() {
    if (const Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance()) {
        manager->Deinit();
    }
}

}  // namespace Game
