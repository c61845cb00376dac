/*
 * Decides when a medal may be presented, opens the medal screens and forwards medal analytics. It
 * also defines methods of the world object and production services, which pass statistics,
 * exhausted resources and finished multi-stage buildings to the achievement manager. Those reports
 * are dropped while there is no manager. No state is kept here, so each answer reflects the moment
 * of the call.
 */
#include "bootstrap/island_medals_services.h"

#include <optional>
#include <utility>

#include "bootstrap/island_production_services.h"
#include "bootstrap/island_world_object_services.h"
#include "game/play/game_session.h"
#include "platform/engine/ref.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "settings/achievement_settings.h"
#include "social/achievement_manager.h"
#include "social/screens/grant_medal_screen.h"
#include "social/screens/medals_collection_screen.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {

// The markers at the screen's edge stay open over the island for as long as it plays: they are
// no screen the player looks at, and a grant waits only for those.
bool IslandMedalsServices::IsGrantingPossible() {
    if (Loomwork::UI::UIScreenLayout::HasScreensBesideOverlays()) {
        return false;
    }
    const auto location = Location::Instance();
    // A missing location refuses the grant, since there is no island to present it over.
    if (!location || location->IsArena() || location->BattleZone()) {
        return false;
    }
    const auto session = GameSession::Instance();
    // Unlike the location, a missing session does not block: no session means no queued actions.
    // With a session, one pending action is enough to refuse.
    return !session || !session->HasGameSessionActions();
}

bool IslandMedalsServices::ShowGrantScreen(const std::shared_ptr<Medal>& medal,
                                           std::function<void()> closed) {
    // The close callback is handed over to the screen; the returned flag is the screen's own
    // answer to the request.
    return GrantMedalScreen::ShowOnce(GrantMedalScreen::Input{.Medal = medal}, std::move(closed));
}

void IslandMedalsServices::ShowCollectionScreen() {
    MedalsCollectionScreen::Show();
}

void IslandMedalsServices::TrackMedalEvent(const std::string& event,
                                           const std::string& parameters) {
    AnalyticsHelper::TrackMedalEvent(event, parameters);
}

void IslandMedalsServices::TrackMedalWindowOpen(const std::string& event, int openCount,
                                                const std::string& shown) {
    AnalyticsHelper::TrackMedalWindowOpen(event, openCount, shown);
}

// An unknown statistic name is ignored.
void IslandWorldObjectServices::OnStatisticUpdated(const std::string& statistic, int value) {
    // Statistics arrive by name and achievements use the enum, so the name must match a
    // StatisticId entry to get through.
    const std::optional<StatisticId> id = Runtime::TryParseEnum<StatisticId>(statistic);
    if (!id) {
        return;
    }
    if (const Engine::Ref<AchievementManager> achievements = AchievementManager::Instance()) {
        achievements->OnStatisticUpdated(*id, value);
    }
}

void IslandProductionServices::MultyStageBuildingCompleted(const std::string& productId) {
    if (const Engine::Ref<AchievementManager> achievements = AchievementManager::Instance()) {
        achievements->OnMultiStageBuildingCompleted(productId);
    }
}

void IslandProductionServices::OnResourceExhausted(ResourceType type) {
    if (const Engine::Ref<AchievementManager> achievements = AchievementManager::Instance()) {
        achievements->OnResourceExhausted(type);
    }
}

}  // namespace Game
