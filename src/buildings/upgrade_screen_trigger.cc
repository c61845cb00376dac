/*
 * Gathers the upgrade kinds a place offers when its zone is enabled, and opens the upgrade screen
 * with them when a collector enters. OnEnable fills _upgradeTypes and _parameters, which
 * ShowScreen later sorts and hands over, so the type has to be set before the zone is enabled.
 * Entering leads straight to ShowScreen or to a button whose press calls it; leaving closes both.
 * _isInteracted remembers whether the collector is inside, which decides if the button returns
 * once the screen has closed.
 */
#include "buildings/upgrade_screen_trigger.h"

#include <algorithm>
#include <memory>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

bool UpgradeScreenTrigger::HasUpgrade(UpgradeType type) const {
    return std::find(_upgradeTypes.begin(), _upgradeTypes.end(), type) != _upgradeTypes.end();
}

void UpgradeScreenTrigger::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    _upgradeTypes.clear();
    const UpgradeSettings& settings = GameSettings::Get().GetUpgradeSettings();
    const std::shared_ptr<LocationArea> save = CurrentSaveArea<LocationArea>();
    // The save area can be null; the lookup then gets an empty location name.
    const auto islandTypes = [&] {
        return settings.GetUpgradeTypes(save ? save->LastIslandLocation() : std::string());
    };
    // Every enable starts from tab 1, and only a town hall with its own upgrade enabled moves to
    // 0. That also drops a 1 left behind by ShowScreen.
    _parameters.TabIndex = 1;
    switch (_type) {
    case UpgradeScreenTriggerType::TownHall:
        if (settings.TownHallUpgradeEnabled()) {
            _parameters.UpgradeType = UpgradeType::TownHall;
            _parameters.TabIndex = 0;
        } else {
            _parameters.UpgradeType = UpgradeType::None;
        }
        _upgradeTypes = islandTypes();
        break;
    case UpgradeScreenTriggerType::Blacksmith:
        _upgradeTypes = settings.BlacksmithUpgradeTypes();
        break;
    case UpgradeScreenTriggerType::Bathyscaphe:
        _upgradeTypes = settings.BathyscapheUpgradeTypes();
        break;
    case UpgradeScreenTriggerType::BathyscaphePlayer:
        _upgradeTypes = settings.BathyscaphePlayerUpgradeTypes();
        break;
    default:
        _upgradeTypes = islandTypes();
        break;
    }
    _parameters.ScreenType = _type;
    // A town hall with its own upgrade stays on even when its list is empty.
    if (_parameters.UpgradeType == UpgradeType::None && _upgradeTypes.empty()) {
        SceneObject()->SetActive(false);
    }
}

void UpgradeScreenTrigger::OnDisable() {
    _isInteracted = false;
    // The button shrinks away rather than vanishing.
    HideButton();
    WorldButtonZone<UpgradeControlButton>::OnDisable();
}

void UpgradeScreenTrigger::OnBeginInteraction(ResourceCollector&) {
    _isInteracted = true;
    if (_useButton) {
        ShowButton();
    } else if (!HasOpenScreen()) {
        ShowScreen();
    }
}

void UpgradeScreenTrigger::OnEndInteraction(ResourceCollector&) {
    _isInteracted = false;
    // The flag is cleared before this call because closing the screen leads to OnScreenClosed,
    // which would show the button again while the flag is set.
    HideScreen();
    HideButton();
}

void UpgradeScreenTrigger::ShowScreen() {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    const std::shared_ptr<ExperienceArea> experience = CurrentSaveArea<ExperienceArea>();
    std::vector<UpgradeType> sorted = _upgradeTypes;
    // Stable, so both groups keep the order of the settings: with Axe and Shovel locked, Axe,
    // SawmillCapacity, Shovel, TownHall becomes SawmillCapacity, TownHall, Axe, Shovel. Without a
    // save nothing counts as unlocked and the order stays.
    std::stable_partition(sorted.begin(), sorted.end(),
                          [&](UpgradeType type) { return save && save->IsUpgradeUnlocked(type); });
    if (experience
        && std::find(sorted.begin(), sorted.end(), experience->TutorialUpgradeType())
               != sorted.end()) {
        _parameters.TabIndex = 1;
    }
    _parameters.AdditionalUpgradeTypes = std::move(sorted);
    // The trigger may be gone by the time the screen closes, so the callback tests its reference
    // first.
    UpgradeScreen::Show(_parameters, [self = Engine::Ref<UpgradeScreenTrigger>::From(this)](
                                         const Loomwork::UI::UntypedScreenValue&) {
        if (self) {
            self->OnScreenClosed();
        }
    });
}

bool UpgradeScreenTrigger::HasOpenScreen() const {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>());
}

void UpgradeScreenTrigger::HideScreen() {
    if (Engine::Ref<UpgradeScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>()) {
        screen->Close();
    }
}

void UpgradeScreenTrigger::OnScreenClosed() {
    if (_useButton && _isInteracted) {
        ShowButton();
    }
}

Engine::Ref<UpgradeControlButton>
UpgradeScreenTrigger::CreateButton(Engine::Ref<Engine::SceneObject> anchor) {
    return UpgradeControlButton::Create(std::move(anchor), {}, UpgradeType::None);
}

void UpgradeScreenTrigger::OnButtonProcessed() {
    HideButton();
    ShowScreen();
}

RUNTIME_RECORD_CONVERSIONS(UpgradeScreenTrigger)

void RegisterUpgradeScreenTriggerComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeScreenTrigger>();
}

}  // namespace Game
