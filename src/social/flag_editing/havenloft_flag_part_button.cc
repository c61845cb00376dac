/*
 * Turns a click on the tab's button into a TabWasPressed event and recolours whichever of its
 * three images are set.
 */
#include "social/flag_editing/havenloft_flag_part_button.h"

namespace Game {

void HavenloftFlagPartButton::Awake() {
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { Press(); });
    }
}

void HavenloftFlagPartButton::OnDestroy() {
    _click.Reset();
    TabWasPressed.Clear();
}

void HavenloftFlagPartButton::Press() {
    // Listeners run before this tab is painted, so one that deactivates all tabs, this one
    // included, still leaves the pressed tab active.
    TabWasPressed.Raise(_type);
    ActiveState(true);
}

void HavenloftFlagPartButton::ActiveState(bool active) {
    _active = active;
    const auto paint = [](const Engine::Ref<Engine::UI::Image>& graphic, const Engine::Color& on,
                          const Engine::Color& off, bool isOn) {
        if (graphic) {
            graphic->SetColor(isOn ? on : off);
        }
    };
    paint(_backGround, _activeBackgroundColor, _backgroundColor, active);
    paint(_side, _activeSideColor, _sideColor, active);
    paint(_top, _activeTopColor, _topColor, active);
}

}  // namespace Game
