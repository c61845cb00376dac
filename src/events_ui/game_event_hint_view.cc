/*
 * Binds one hint row to a section: Initialize stores the screen, section and callback and
 * subscribes the button, and a tap then runs Find with what was stored.
 */
#include "events_ui/game_event_hint_view.h"

#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/game_event_screen_base.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void GameEventHintView::Initialize(Engine::Ref<GameEventScreenBase> parentScreen,
                                   const GameEventsController& controller,
                                   GameEventScreenSectionType targetSection,
                                   std::function<void()> onClicked) {
    const GameEventSettings* settings = controller.GetActiveGameEventSettings();
    const GameEventScreenSectionConfig* config =
        settings != nullptr ? settings->SectionConfig(targetSection) : nullptr;
    // Without active settings or a config for this section, the text keeps what it showed before.
    if (_hintText && config != nullptr) {
        _hintText->SetKey(config->sectionTabNameKey, true);
    }
    _parentScreen = std::move(parentScreen);
    _targetSection = targetSection;
    _onClicked = std::move(onClicked);
    // Dropped even when there is no button to bind, so a second Initialize leaves no old
    // subscription behind.
    _tap = {};
    if (_findButton) {
        _tap = _findButton->OnClick.Subscribe([this] { Find(); });
    }
}

// The tab is selected before the callback, which may close the row's own screen; either one may be
// absent.
void GameEventHintView::Find() {
    if (_parentScreen) {
        _parentScreen->SelectTab(_targetSection);
    }
    if (_onClicked) {
        _onClicked();
    }
}

void GameEventHintView::OnDestroy() {
    _tap = {};
    _onClicked = {};
}

RUNTIME_RECORD_CONVERSIONS(GameEventHintView)
ENGINE_COMPONENT_TYPE(GameEventHintView)

}  // namespace Game
