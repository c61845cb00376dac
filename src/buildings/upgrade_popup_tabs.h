#pragma once

// The two tabs of the upgrade screen (its own upgrade, then the list of further ones): a tab
// button shows its light background while not selected; the controller selects one tab at a
// time, shows its page and raises TabSelected with the upgrade type to scroll to; each screen
// look has its own tab icons.

#include <tuple>
#include <vector>

#include "buildings/upgrade_screen_trigger_type.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"

namespace Game {

class UpgradePopupTabButton final : public Engine::Behaviour {
public:
    Runtime::Event<UpgradePopupTabButton&> Pressed;

    // The light background shows while the tab is not selected.
    void SetSelected(bool selected);

    void SetIcon(Engine::Ref<Engine::Sprite> sprite);

    void SetParts(Engine::Ref<Engine::UI::Graphic> lightBack,
                  Engine::Ref<Engine::UI::Button> button, Engine::Ref<Engine::UI::Image> icon) {
        _lightBack = std::move(lightBack);
        _button = std::move(button);
        _icon = std::move(icon);
    }

    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    template <class Self = UpgradePopupTabButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_lightBack", &Self::_lightBack), Field("_button", &Self::_button),
                          Field("_icon", &Self::_icon)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Graphic> _lightBack;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _icon;
    Runtime::ScopedSubscription _clicked;
};

class UpgradePopupTabController final : public Engine::Behaviour {
public:
    struct TabSetup {
        Engine::Ref<UpgradePopupTabButton> _button;
        Engine::Ref<Engine::SceneObject> _tab;

        template <class Self = TabSetup>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_button", &Self::_button), Field("_tab", &Self::_tab)};
        }
    };

    struct IconSet {
        UpgradeScreenTriggerType _type = UpgradeScreenTriggerType::Default;
        std::vector<Engine::Ref<Engine::Sprite>> _icons;

        template <class Self = IconSet>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_type", &Self::_type), Field("_icons", &Self::_icons)};
        }
    };

    // (tab index, the upgrade type to show).
    Runtime::Event<int, UpgradeType> TabSelected;

    int SelectedTabIndex() const { return _selectedTabIndex; }

    // Presses tab `tabIndex`, shows or hides the tab bar, and gives the tabs the icons of the
    // screen look.
    void Initialize(bool visible, int tabIndex, UpgradeScreenTriggerType screenType);

    // Selects the tab as if its button were pressed, telling the listeners `upgradeType`.
    void SelectTab(int index, UpgradeType upgradeType);

    void SetParts(std::vector<TabSetup> tabSetups, std::vector<IconSet> iconSets) {
        _tabSetups = std::move(tabSetups);
        _iconSets = std::move(iconSets);
    }

    template <class Self = UpgradePopupTabController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_tabSetups", &Self::_tabSetups),
                          Field("_iconSets", &Self::_iconSets)};
    }

protected:
    void Awake() override;

private:
    void OnPressed(UpgradePopupTabButton& button);

    std::vector<TabSetup> _tabSetups;
    std::vector<IconSet> _iconSets;
    int _selectedTabIndex = 0;
    std::vector<Runtime::ScopedSubscription> _tabsPressed;
};

RUNTIME_TYPE_NAME(UpgradePopupTabButton, "Game.UpgradePopupTabButton");
RUNTIME_TYPE_NAME(UpgradePopupTabController, "Game.UpgradePopupTabController");

// The conversions of these components' fields compile once, in upgrade_popup_tabs.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradePopupTabButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradePopupTabController);

}  // namespace Game
