/*
 * Answers the hooks of objects in the world by starting camera focuses, spawning enemies, and
 * making ship and fish controls and screens. Camera work takes two paths: FocusCamera starts on
 * the camera right away, while QueueCameraFocus waits among the island's actions. Outcomes return
 * through the callers' callbacks, and no state is kept between calls.
 */
#include "bootstrap/island_world_object_services.h"

#include <memory>
#include <utility>

#include "ai/enemies/spawned_enemy.h"
#include "bootstrap/island_service_helpers.h"
#include "island_screens/ship_screens.h"
#include "level/objects/world_control_buttons.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "world/view/focus_camera_actions.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void IslandWorldObjectServices::ShowInterstitial(const std::string& placement) {
    // The null callback means that no one waits for the end of the ad, so the calling object goes
    // on at once.
    ShowIslandInterstitial(placement, nullptr);
}

void IslandWorldObjectServices::FocusCamera(Engine::Transform& target, float delay, float focusTime,
                                            std::function<void()> arrived,
                                            std::function<void()> finished) {
    GameplayCamera* camera = GameplayCamera::Instance().Get();
    // Without a game camera the base class handles the focus and receives both callbacks. They are
    // moved on one path or the other, not both, because this branch returns.
    if (camera == nullptr) {
        WorldObjectServices::FocusCamera(target, delay, focusTime, std::move(arrived),
                                         std::move(finished));
        return;
    }
    // Callers hear the focus by its callbacks, not its routine.
    static_cast<void>(camera->FocusTarget(target.SceneObject(), delay, focusTime,
                                          std::move(arrived), std::move(finished), nullptr, false));
}

void IslandWorldObjectServices::QueueCameraFocus(Engine::Transform& target, float delay,
                                                 float focusTime) {
    // No callbacks are passed, so the caller cannot learn when the focus starts or ends;
    // FocusCamera is the one to use for that.
    QueueIslandAction(std::make_shared<FocusCameraAction>(target.SceneObject(), delay, focusTime));
}

void IslandWorldObjectServices::CreateEnemy(
    AIEnemyType type, const Engine::Vector3& position, const Engine::Quaternion& rotation,
    bool disableDrop, std::function<void(Engine::Ref<CharacterHealth>)> created) {
    (void)disableDrop;
    const Engine::Ref<SpawnedEnemy> enemy = SpawnedEnemy::Create(type, position, rotation);
    // The callback runs before this call returns, and it runs even when no enemy was made, with an
    // empty reference. Listeners must test the health they get before using it.
    if (created) {
        created(enemy ? enemy->Health() : Engine::Ref<CharacterHealth>());
    }
}

std::shared_ptr<IWorldControlButton>
IslandWorldObjectServices::CreateShipButton(ShipButton kind, TradePortOrderContainer& berth) {
    return CreateShipControl(kind, berth);
}

std::shared_ptr<IWorldControlButton>
IslandWorldObjectServices::CreateFishLock(Engine::Transform& fish, int level) {
    return CreateFishLockControl(fish, level);
}

void IslandWorldObjectServices::OpenShipWaitingScreen(TradePortShipContainer& container,
                                                      const std::string& owner,
                                                      std::function<void(bool)> closed) {
    // The screen gets a plain pointer to the container, which must therefore outlive the screen's
    // use of it. The callback goes in with the input, whereas the reward screen below reports
    // through its result.
    ShipWaitingScreen::Show(ShipWaitingScreen::Input{
        .Container = &container, .Owner = owner, .OnClosed = std::move(closed)});
}

void IslandWorldObjectServices::OpenShipRewardScreen(TradePortShipContainer& container,
                                                     std::function<void(bool)> closed) {
    ShipRewardScreen::Show(ShipRewardScreen::Input{.Container = &container},
                           [closed = std::move(closed)](const ShipRewardScreen::Result& result) {
                               // The callback may be empty here; the reward screen then closes
                               // without reporting whether the reward was taken.
                               if (closed) {
                                   closed(result.RewardTaken);
                               }
                           });
}

}  // namespace Game
