/*
 * Dresses the full-size event screen for its current section and keeps it open while it fades.
 * Opening runs the one-time header setup, then the same section update that serves later section
 * changes. The fade and the two close handlers share one flag, _isProcessing: DoFade raises it,
 * its completion lowers it, and the handlers pass to the base class only while it is down.
 */
#include "events_ui/game_event_screen_full.h"

#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/game_event_page_helpers.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/game_event_screen_footer.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_screen_progress.h"
#include "events_ui/game_event_screen_tabs.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

GameEventScreenFull::GameEventScreenFull() = default;

GameEventScreenFull::~GameEventScreenFull() = default;

void GameEventScreenFull::InitializeExtendedElements(GameEventScreenSectionType section) {
    ShowLogo(_logo);
    ShowHeaderDecorations({_headerBack, _iapPremiumDecor, _sectionDecorRoot});
    UpdateSectionSettings(section);
}

void GameEventScreenFull::UpdateSectionSettings(GameEventScreenSectionType section) {
    ApplySectionGradients(section, _topGradient, _botGradient);
    // The offset part is optional: without it the gradients above are still applied.
    if (!_bodyOffset) {
        return;
    }
    const auto controller = Controller();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    // With no controller or no active event the plain offset applies. If only Pass displays the
    // progress bar, Pass gets 246 and Quests 150.
    _bodyOffset->SetOffset(settings != nullptr && settings->DisplayPassProgressBar(section)
                               ? kBodyOffsetWithPassProgress
                               : kBodyOffset);
}

Engine::Tween GameEventScreenFull::DoFade(float target, float duration,
                                          std::function<void()> callback) {
    const auto group = SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    SetInteractable(false);
    _isProcessing = true;
    const auto done = [self = Engine::Ref<GameEventScreenFull>::From(this),
                       callback = std::move(callback)] {
        // The screen may be gone by the time the fade ends, so its state is touched only if it
        // still exists; the callback runs either way. Lowering the flag first lets the callback
        // itself close the screen.
        if (self) {
            self->_isProcessing = false;
            self->SetInteractable(true);
        }
        if (callback) {
            callback();
        }
    };
    // Without a canvas group the callback runs before DoFade returns, and the returned tween is
    // empty.
    if (!group) {
        done();
        return {};
    }
    return Engine::UI::UiTweens::Fade(*group, target, duration)
        .SetId(Engine::TweenId(this))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .OnComplete(done);
}

void GameEventScreenFull::ForceClose(std::function<void()> onClosed) {
    // A close refused during a fade is dropped, not queued, and onClosed is not called.
    if (!_isProcessing) {
        GameEventScreenBase::ForceClose(std::move(onClosed));
    }
}

void GameEventScreenFull::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!_isProcessing) {
        GameEventScreenBase::OnBackButtonPressed(args);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenFull)
ENGINE_COMPONENT_TYPE(GameEventScreenFull)

}  // namespace Game
