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
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "settings/upgrade_type.h"

namespace Game {

class UpgradeScreenTrigger : public ResourceCollectorTrigger {
public:
    UpgradeScreenTriggerType Type() const { return _type; }

    void SetType(UpgradeScreenTriggerType type) { _type = type; }

    void SetUseButton(bool useButton) { _useButton = useButton; }

    void SetAnchor(Engine::Ref<Engine::SceneObject> anchor) { _anchor = std::move(anchor); }

    // The place offers the kind (the kinds are gathered on every enable).
    bool HasUpgrade(UpgradeType type) const;

    const std::vector<UpgradeType>& UpgradeTypes() const { return _upgradeTypes; }

    // What the next opening passes to the screen.
    const UpgradeScreen::Parameters& Parameters() const { return _parameters; }

    const Engine::Ref<UpgradeControlButton>& Button() const { return _button; }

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
        return std::tuple_cat(ResourceCollectorTrigger::Fields(),
                              std::tuple{Field("_type", &Self::_type),
                                         Field("_useButton", &Self::_useButton),
                                         Field("_anchor", &Self::_anchor)});
    }

protected:
    // Reopens the button when the hero is still inside a place that uses one.
    void OnScreenClosed();

    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void ShowButton();
    void HideButton();

    UpgradeScreenTriggerType _type = UpgradeScreenTriggerType::Default;
    bool _useButton = false;
    Engine::Ref<Engine::SceneObject> _anchor;
    bool _isInteracted = false;
    Engine::Ref<UpgradeControlButton> _button;
    Runtime::EventSubscription _processed;
    std::vector<UpgradeType> _upgradeTypes;
    UpgradeScreen::Parameters _parameters;
};

RUNTIME_TYPE_NAME(UpgradeScreenTrigger, "Game.UpgradeScreenTrigger");

}  // namespace Game
