#pragma once

// What the world's pickups and objects ask of areas that are above them or not built yet: the
// HUD inventory button, the feedback library, achievements, ads, enemy creation, the game
// camera's focus, the island's queued camera actions, the markers, ship and trade-port screens,
// the ship buttons, analytics, live events, building skins and the dig holes' drop controller.
// The base answers mean "not there" (nothing shaken, played, counted, created, dropped or
// shown; a camera focus arrives and ends at once); those areas register an implementation,
// tests a recorder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "production/base_resource.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"
#include "settings/ai_enemy_type.h"
#include "settings/upgrade_type.h"

namespace Engine {
class Transform;
}

namespace Game {

class CharacterHealth;

class IBuildingSkinsSource;
class IEventPropsSource;
class TradePortOrderContainer;
class TradePortShipContainer;

// What the world objects hold of a world control button standing at one of them (the trade
// berths' ship buttons); the buildings layer makes the buttons themselves.
class IWorldControlButton {
public:
    virtual ~IWorldControlButton() = default;

    virtual void HideAndDestroy() = 0;
};

enum class ShipButton : int {
    // Shown while the ship is away: opens the waiting screen.
    Waiting,
    // Shown while a reward waits: opens the reward screen.
    Reward,
};

class WorldObjectServices {
public:
    virtual ~WorldObjectServices() = default;

    // The registered services, or the base answers when none is.
    static WorldObjectServices& Current();

    static void SetCurrent(std::shared_ptr<WorldObjectServices> services);

    // The HUD inventory button shakes as full.
    virtual void InventoryHaveNoPlace() {}

    // The feedback of a pickup refused for want of room (with haptics).
    virtual void PlayCantCollect() {}

    // The feedback of resources of `type` taken from the player's storage.
    virtual void PlayResourceCollect(ResourceType type) { (void)type; }

    // An achievement statistic ("TreasureDug", "FishCaught") grows by `value`.
    virtual void OnStatisticUpdated(const std::string& statistic, int value) {
        (void)statistic;
        (void)value;
    }

    // Asks the ads service for an interstitial with the placement.
    virtual void ShowInterstitial(const std::string& placement) { (void)placement; }

    // What the scene's hole drop controller (the fossil one first) turns up from a dug-out hole
    // at `position`, the pickups carrying `placement`; none without a controller.
    virtual std::vector<Engine::Ref<IBaseResource>>
    DropHoleContents(const Engine::Vector3& position, const std::string& placement);

    // An enemy of `type` from its pool at the pose, with or without its drops; `created` (may be
    // empty) is handed its health once it stands there, or an unset handle when no enemy of the
    // type can be made.
    virtual void CreateEnemy(AIEnemyType type, const Engine::Vector3& position,
                             const Engine::Quaternion& rotation, bool disableDrop,
                             std::function<void(Engine::Ref<CharacterHealth>)> created) {
        (void)type;
        (void)position;
        (void)rotation;
        (void)disableDrop;
        if (created) {
            created({});
        }
    }

    // Flies the game camera to `target` after `delay` seconds and holds it there for
    // `focusTime`; `arrived` runs when it is there, `finished` when the focus ends (both at once
    // while the camera is busy with another focus). Either may be empty.
    virtual void FocusCamera(Engine::Transform& target, float delay, float focusTime,
                             std::function<void()> arrived, std::function<void()> finished) {
        (void)target;
        (void)delay;
        (void)focusTime;
        if (arrived) {
            arrived();
        }
        if (finished) {
            finished();
        }
    }

    // Queues a camera focus on `target` as an island action, after the screens before it.
    virtual void QueueCameraFocus(Engine::Transform& target, float delay, float focusTime) {
        (void)target;
        (void)delay;
        (void)focusTime;
    }

    // Opens the markers screen over the game camera and the hero, drawing a marker for each of
    // the shared `targets`, with `owner` as its id; `shown` gets the screen's close once open.
    virtual void
    OpenMarkersScreen(std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> targets,
                      const void* owner, std::function<void(std::function<void()> close)> shown) {
        (void)targets;
        (void)owner;
        (void)shown;
    }

    // A ship button of `kind` at the berth's anchor, whose click calls the berth back; none when
    // the buttons are not there.
    virtual std::shared_ptr<IWorldControlButton> CreateShipButton(ShipButton kind,
                                                                  TradePortOrderContainer& berth) {
        (void)kind;
        (void)berth;
        return nullptr;
    }

    // The ship waiting screen of the berth; `closed` hears whether the whole delivery time was
    // skipped.
    virtual void OpenShipWaitingScreen(TradePortShipContainer& container, const std::string& owner,
                                       std::function<void(bool)> closed) {
        (void)container;
        (void)owner;
        (void)closed;
    }

    // The ship reward screen; `closed` hears whether the player took the reward.
    virtual void OpenShipRewardScreen(TradePortShipContainer& container,
                                      std::function<void(bool)> closed) {
        (void)container;
        (void)closed;
    }

    // The trade port's information screen; `closed` runs when it closes.
    virtual void OpenTradePortInfoScreen(std::function<void()> closed);

    // Analytics of a completed trade with what the berth's receiver holds.
    virtual void TrackTradePortTradeComplete(const TolerantEnumMap<ResourceType, int>& resources) {
        (void)resources;
    }

    // The running live event's currencies that trade ships bring.
    virtual std::vector<ResourceType> PortTradeEventResources() { return {}; }

    // The resource belongs to a live event other than the most recent one.
    virtual bool IsPastEventResource(ResourceType type) {
        (void)type;
        return false;
    }

    // The lock marker over a fish above the player's fisher level, showing the fish's `level`;
    // none when the markers are not there.
    virtual std::shared_ptr<IWorldControlButton> CreateFishLock(Engine::Transform& fish,
                                                                int level) {
        (void)fish;
        (void)level;
        return nullptr;
    }

    // The feedback of the hero boarding a boat.
    virtual void PlayInBoatFeedback() {}

    // The message of a missing upgrade (`type` at `level`) over a fishing target, and its
    // hiding.
    virtual void ShowUpgradeMessage(Engine::Transform& target, UpgradeType type, int level) {
        (void)target;
        (void)type;
        (void)level;
    }

    virtual void HideMessage(Engine::Transform& target) { (void)target; }

    // The building-skins feature and the live events' props, or none.
    virtual IBuildingSkinsSource* BuildingSkins() { return nullptr; }

    virtual IEventPropsSource* EventProps() { return nullptr; }
};

}  // namespace Game
