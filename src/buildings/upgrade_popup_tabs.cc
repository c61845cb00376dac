/*
 * Turns a click on a tab button into one selected tab. The click passes from the engine button
 * through the tab button's Pressed event to the controller, which finds the tab's index, switches
 * lights and pages, and raises TabSelected. Both components subscribe in Awake, and missing views
 * are skipped.
 */
#include "buildings/upgrade_popup_tabs.h"

#include <algorithm>
#include <memory>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/experience_area.h"

namespace Game {

void UpgradePopupTabButton::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe([this] { Pressed.Raise(*this); });
    }
}

void UpgradePopupTabButton::SetSelected(bool selected) {
    if (_lightBack) {
        _lightBack->SetEnabled(!selected);
    }
}

void UpgradePopupTabButton::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void UpgradePopupTabController::Awake() {
    for (const TabSetup& setup : _tabSetups) {
        if (setup._button) {
            _tabsPressed.push_back(
                setup._button->Pressed.Subscribe(this, &UpgradePopupTabController::OnPressed));
        }
    }
}

void UpgradePopupTabController::Initialize(bool visible, int tabIndex,
                                           UpgradeScreenTriggerType screenType) {
    // Calls OnPressed directly, so this works even before Awake has subscribed. Listeners of
    // TabSelected must already be attached to hear it, and they hear it for a hidden bar too. An
    // index out of range leaves the selection as it was.
    if (tabIndex >= 0 && tabIndex < static_cast<int>(_tabSetups.size())
        && _tabSetups[static_cast<std::size_t>(tabIndex)]._button) {
        OnPressed(*_tabSetups[static_cast<std::size_t>(tabIndex)]._button);
    }
    SceneObject()->SetActive(visible);
    auto icons = std::find_if(_iconSets.begin(), _iconSets.end(),
                              [screenType](const IconSet& set) { return set._type == screenType; });
    if (icons == _iconSets.end()) {
        return;
    }
    // The shorter list decides: with two tabs and one icon, the second tab keeps its icon.
    const std::size_t count = std::min(_tabSetups.size(), icons->_icons.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (_tabSetups[i]._button) {
            _tabSetups[i]._button->SetIcon(icons->_icons[i]);
        }
    }
}

void UpgradePopupTabController::OnPressed(UpgradePopupTabButton& button) {
    const std::shared_ptr<ExperienceArea> save = CurrentSaveArea<ExperienceArea>();
    const UpgradeType type = save ? save->TutorialUpgradeType() : UpgradeType::None;
    for (std::size_t i = 0; i < _tabSetups.size(); ++i) {
        // Buttons are matched by identity; one that is not in the setups selects nothing.
        if (_tabSetups[i]._button.Get() == &button) {
            SelectTab(static_cast<int>(i), type);
            return;
        }
    }
}

void UpgradePopupTabController::SelectTab(int index, UpgradeType upgradeType) {
    for (std::size_t i = 0; i < _tabSetups.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (_tabSetups[i]._button) {
            _tabSetups[i]._button->SetSelected(chosen);
        }
        if (_tabSetups[i]._tab) {
            _tabSetups[i]._tab->SetActive(chosen);
        }
    }
    // Stored before the event, so a listener reading SelectedTabIndex gets the new tab. An index
    // that matches no tab deselects them all and is still raised.
    _selectedTabIndex = index;
    TabSelected.Raise(index, upgradeType);
}

RUNTIME_RECORD_CONVERSIONS(UpgradePopupTabButton)
RUNTIME_RECORD_CONVERSIONS(UpgradePopupTabController)

void RegisterUpgradePopupTabsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UpgradePopupTabButton>();
    ComponentTypes::Register<UpgradePopupTabController>();
}

}  // namespace Game
