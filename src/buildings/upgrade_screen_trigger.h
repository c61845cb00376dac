#pragma once

// The zone of a place where the player upgrades buildings and tools (the town hall, the
// blacksmith, the diving dock, the island's workshops). Entering it opens the upgrade screen at
// once, or first shows a floating upgrade button that opens it. The screen lists the kinds the
// place offers, the unlocked ones first; a place with nothing to offer switches itself off when
// enabled. Missions find the trigger by its look and by HasUpgrade.

#include <tuple>
#include <vector>

#include "buildings/upgrade_control_button.h"
#include "buildings/upgrade_screen.h"
#include "buildings/upgrade_screen_trigger_type.h"
#include "buildings/world_button_zone.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "settings/upgrade_type.h"

namespace Game {

class UpgradeScreenTrigger : public WorldButtonZone<UpgradeControlButton> {
public:
    UpgradeScreenTriggerType Type() const { return _type; }

    void SetType(UpgradeScreenTriggerType type) { _type = type; }

    void SetUseButton(bool useButton) { _useButton = useButton; }

    // The place offers the kind (the kinds are gathered on every enable).
    bool HasUpgrade(UpgradeType type) const;

    const std::vector<UpgradeType>& UpgradeTypes() const { return _upgradeTypes; }

    // What the next opening passes to the screen.
    const UpgradeScreen::Parameters& Parameters() const { return _parameters; }

    // Opens the upgrade screen with the kinds sorted, the unlocked ones first; the tab of the
    // list while the tutorial asks for one of them (kept until the next enable).
    virtual void ShowScreen();

    // Closes the open screen of the trigger's kind, when there is one.
    virtual void HideScreen();

    // Whether the screen of the trigger's kind is open.
    virtual bool HasOpenScreen() const;

    template <class Self = UpgradeScreenTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            WorldButtonZone<UpgradeControlButton>::Fields<Self>(),
            std::tuple{Field("_type", &Self::_type), Field("_useButton", &Self::_useButton)});
    }

protected:
    // Reopens the button when the hero is still inside a place that uses one.
    void OnScreenClosed();

    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<UpgradeControlButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
    // The button goes and the screen opens.
    void OnButtonProcessed() override;

private:
    UpgradeScreenTriggerType _type = UpgradeScreenTriggerType::Default;
    bool _useButton = false;
    bool _isInteracted = false;
    std::vector<UpgradeType> _upgradeTypes;
    UpgradeScreen::Parameters _parameters;
};

RUNTIME_TYPE_NAME(UpgradeScreenTrigger, "Game.UpgradeScreenTrigger");

// The conversions of UpgradeScreenTrigger's fields compile once, in upgrade_screen_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeScreenTrigger);

}  // namespace Game
