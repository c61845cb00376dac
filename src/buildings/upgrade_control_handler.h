#pragma once

// The zone of an upgradable building or object. While the player stands in it, and the
// object's upgrade is on offer, an UpgradeControlButton floats over the anchor; a tap opens the
// upgrade screen for the object (its workers' upgrades on the second tab once the first of them
// is unlocked), and closing that screen while still inside brings the button back. Leaving the
// zone closes the screen this handler opened; screens opened by others stay. Independently of
// the player, a running timed upgrade of the object shows its time bar and a construction view.

#include <string>
#include <tuple>
#include <vector>

#include "buildings/upgrade_control_button.h"
#include "buildings/upgrade_screen.h"
#include "buildings/upgrade_time_progress_bar.h"
#include "buildings/world_button_zone.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "save/time_container.h"
#include "settings/upgrade_type.h"
#include "world/entity_id.h"

namespace Game {

class UpgradeControlHandler : public WorldButtonZone<UpgradeControlButton> {
public:
    // The owner of the upgrade: the dedicated id's text, empty for a global upgrade.
    const std::string& Id() const;

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    const std::vector<Game::UpgradeType>& WorkerUpgradeTypes() const { return _workerUpgradeTypes; }

    // The upgrade is on offer: a real type, listed among the settings' factory upgrades in the
    // new factory mode or forced here, whose global upgrade is unlocked.
    bool IsAvailable() const;

    const Engine::Ref<BuildingUpgradeView>& View() const { return _view; }

    struct Setup {
        Engine::Ref<Engine::SceneObject> anchor;
        Engine::Ref<EntityId> dedicatedId;
        Game::UpgradeType upgradeType = Game::UpgradeType::None;
        std::vector<Game::UpgradeType> workerUpgradeTypes;
        std::string houseId;
        bool forceUse = false;
        Engine::Ref<UpgradeTimeProgressBar> upgradeTimeProgressBar;
        BuildingUpgradeViewType upgradeViewType = BuildingUpgradeViewType::None;
        Engine::Vector3 upgradeViewLocalPosition;
        Engine::Vector3 upgradeViewForwardOffset;
        bool hasButton = true;
    };

    void SetUp(Setup setup);

    template <class Self = UpgradeControlHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            WorldButtonZone<UpgradeControlButton>::Fields<Self>(),
            std::tuple{Field("_dedicatedId", &Self::_dedicatedId),
                       Field("_upgradeType", &Self::_upgradeType),
                       Field("_workerUpgradeTypes", &Self::_workerUpgradeTypes),
                       Field("_houseId", &Self::_houseId), Field("_forceUse", &Self::_forceUse),
                       Field("_upgradeTimeProgressBar", &Self::_upgradeTimeProgressBar),
                       Field("_upgradeViewType", &Self::_upgradeViewType),
                       Field("_upgradeViewLocalPosition", &Self::_upgradeViewLocalPosition),
                       Field("_upgradeViewForwardOffset", &Self::_upgradeViewForwardOffset),
                       Field("_hasButton", &Self::_hasButton)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    // None while the handler has no button.
    Engine::Ref<UpgradeControlButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
    // The button goes and the upgrade screen opens.
    void OnButtonProcessed() override;

private:
    void StartUpgrading(const TimeContainer& timer);
    void StopUpgrading();
    void OnScreenClosed();

    Engine::Ref<EntityId> _dedicatedId;
    Game::UpgradeType _upgradeType = Game::UpgradeType::None;
    std::vector<Game::UpgradeType> _workerUpgradeTypes;
    std::string _houseId;
    bool _forceUse = false;
    Engine::Ref<UpgradeTimeProgressBar> _upgradeTimeProgressBar;
    BuildingUpgradeViewType _upgradeViewType = BuildingUpgradeViewType::None;
    Engine::Vector3 _upgradeViewLocalPosition;
    Engine::Vector3 _upgradeViewForwardOffset;
    bool _hasButton = true;

    bool _isInteracted = false;
    Engine::Ref<BuildingUpgradeView> _view;
    // The upgrade screen this handler opened, once it has opened; `_screenRequested` while it
    // loads, so that a screen arriving after the player left is closed at once.
    Engine::Ref<UpgradeScreen> _screen;
    bool _screenRequested = false;
    Runtime::ScopedSubscription _started;
    Runtime::ScopedSubscription _applied;
};

RUNTIME_TYPE_NAME(UpgradeControlHandler, "Game.UpgradeControlHandler");

// The conversions of UpgradeControlHandler's fields compile once, in upgrade_control_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeControlHandler);

}  // namespace Game
