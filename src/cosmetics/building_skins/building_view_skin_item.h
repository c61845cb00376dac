#pragma once

// One tile of the skin switch screen's list: a skin's icon with its new badge and its lock (the
// lock's own button opens the source that gives the skin), or an empty place. The selected tile
// wears the selected colours; only a tile in the default state reports a tap.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Graphic;
class Image;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class BuildingViewSkinSettings;
class BuildingsViewController;
class NotificationBadge;

class BuildingViewSkinItem final : public Engine::Behaviour {
public:
    enum class State : std::int32_t {
        None = -1,
        Default = 0,
        Selected = 1,
        Empty = 2,
    };

    struct ColorScheme {
        Engine::Color backgroundColor;
        Engine::Color outlineColor;

        template <class Self = ColorScheme>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("backgroundColor", &Self::backgroundColor),
                              Field("outlineColor", &Self::outlineColor)};
        }
    };

    // Raised with the tile when it is tapped in the default state.
    Runtime::Event<BuildingViewSkinItem&> Selected;

    // Shows `skin` (none: an empty place) in `initState`.
    void Initialize(State initState, const BuildingViewSkinSettings* skin,
                    std::weak_ptr<BuildingsViewController> controller);
    void UpdateState(State state);

    State ActiveState() const { return _activeState; }

    // The skin shown; empty for an empty place.
    const std::string& SkinId() const;

    bool IsLocked() const { return _isLocked; }

    void SetIsLocked(bool locked);

    const Engine::Ref<NotificationBadge>& Badge() const { return _notificationBadge; }

    // The tile grows to its size, or shrinks away, in `duration` seconds.
    Engine::Tween Show(float duration);
    Engine::Tween Hide(float duration);

    void OnClick();
    void OnLockClick();

    template <class Self = BuildingViewSkinItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_icon", &Self::_icon),
                          Field("_emptyIcon", &Self::_emptyIcon),
                          Field("_lockState", &Self::_lockState),
                          Field("_lockButton", &Self::_lockButton),
                          Field("_notificationBadge", &Self::_notificationBadge),
                          Field("_background", &Self::_background),
                          Field("_outline", &Self::_outline),
                          Field("_defaultColorScheme", &Self::_defaultColorScheme),
                          Field("_selectedColorScheme", &Self::_selectedColorScheme)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyColorScheme(const ColorScheme& scheme);

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _emptyIcon;
    Engine::Ref<Engine::SceneObject> _lockState;
    Engine::Ref<Loomwork::UI::LoomButton> _lockButton;
    Engine::Ref<NotificationBadge> _notificationBadge;
    Engine::Ref<Engine::UI::Graphic> _background;
    Engine::Ref<Engine::UI::Graphic> _outline;
    ColorScheme _defaultColorScheme;
    ColorScheme _selectedColorScheme;

    const BuildingViewSkinSettings* _buildingViewSkinSettings = nullptr;
    std::weak_ptr<BuildingsViewController> _buildingsViewController;
    State _activeState = State::None;
    bool _isLocked = false;
    Runtime::ScopedSubscription _clicked;
    Runtime::ScopedSubscription _lockClicked;
};

RUNTIME_TYPE_NAME(BuildingViewSkinItem, "Game.BuildingViewSkinItem")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingViewSkinItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuildingViewSkinItem);

}  // namespace Game
