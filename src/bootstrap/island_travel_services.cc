/*
 * Answers the level's travel hooks by passing each one to the screen, action queue or manager that
 * does the work. The class keeps no state of its own: a caller's callback is moved into the
 * closing lambda of a screen or into a queued action, and the result comes back through it after
 * the hook has returned. Managers and open screens are looked up at each call and may be absent,
 * in which case a hook answers at once or does nothing.
 */
#include "bootstrap/island_travel_services.h"

#include <memory>
#include <utility>

#include "bootstrap/island_service_helpers.h"
#include "hero_screens/loot/loot_logger.h"
#include "meta_screens/fast_travel/teleport_screen.h"
#include "meta_screens/islands_map/islands_map_screen.h"
#include "missions/conditions/event_counter_mission_conditions.h"
#include "missions/guidance/not_enough.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/view/focus_camera_actions.h"

namespace Game {

void IslandTravelServices::ShowInterstitial(const std::string& placement,
                                            std::function<void()> finished) {
    ShowIslandInterstitial(placement, std::move(finished));
}

void IslandTravelServices::QueueFocusCamera(Engine::Transform& target, float delay, float time,
                                            std::function<void()> focused,
                                            std::function<void()> finished) {
    // The focus waits its turn among the island's queued actions, so neither callback should be
    // expected before this call returns, nor ruled out: without a game camera both can run at
    // once.
    QueueIslandAction(std::make_shared<FocusCameraAction>(target.SceneObject(), delay, time,
                                                          std::move(focused), std::move(finished)));
}

bool IslandTravelServices::CurrentMissionLeavesIsland() {
    const auto manager = MissionsManager::Instance();
    // No manager and no current mission both mean that the story does not ask to leave. The cast
    // also gives null for a mission without a condition, and it accepts classes derived from
    // LeaveIslandMissionCondition.
    Mission* mission = manager ? manager->CurrentMission() : nullptr;
    return mission != nullptr
           && dynamic_cast<LeaveIslandMissionCondition*>(mission->Condition()) != nullptr;
}

void IslandTravelServices::ShowLootLog(std::function<void()> closed) {
    if (const auto logger = LootLogger::Instance()) {
        logger->ShowLootLog(std::move(closed));
        return;
    }
    // Without a logger the way out must still go on, so closed runs here. It is not tested first,
    // unlike in the two screens below, so callers must pass a callable function.
    closed();
}

void IslandTravelServices::ShowIslandsMap(
    std::function<void(const std::string&, const ResourceSet&)> closed) {
    IslandsMapScreen::Show(IslandsMapScreen::SceneName, IslandsMapInput{},
                           [closed = std::move(closed)](const IslandsMapResult& result) {
                               // An empty callback is allowed: the map then closes without telling
                               // anyone the island or the paid trip.
                               if (closed) {
                                   closed(result.IslandID, result.PaidTrip);
                               }
                           });
}

void IslandTravelServices::ShowTeleportScreen(
    const std::string& level, const std::string& currentTeleportId,
    std::function<void(std::optional<std::string>)> closed) {
    TeleportScreen::Show(TeleportScreen::SceneName,
                         TeleportScreenParameters{level, currentTeleportId},
                         [closed = std::move(closed)](const TeleportScreenResult& result) {
                             if (closed) {
                                 // The selection is optional, so closing without a chosen pad can
                                 // be told apart from choosing one.
                                 closed(result.Selected);
                             }
                         });
}

void IslandTravelServices::CloseTeleportScreen() {
    // Closing is harmless when no teleport screen is open, so callers need not keep track of it.
    if (const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<TeleportScreen>()) {
        screen->Close();
    }
}

void IslandTravelServices::ShowNotEnough(ResourceType type, int count,
                                         const std::string& placement) {
    NotEnough::Something(type, count, placement);
}

}  // namespace Game
