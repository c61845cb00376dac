/*
 * Fills in the parts this screen variant adds to the shared event screen and refreshes them per
 * section. Initialization sets what holds for the whole event, such as title and banner area, and
 * calls UpdateSectionSettings for what depends on the section. Showing runs the base behaviour
 * first, then may ask for the mine tutorial. The active event's settings and view content come
 * from the controller on each call, and a missing one leads to defaults or a skipped step.
 */
#include "events_ui/game_event_screen_middle_sized.h"

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/game_event_screen_footer.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_screen_progress.h"
#include "events_ui/game_event_screen_tabs.h"
#include "events_ui/game_event_section_background_view.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/banner_layout_helpers.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

GameEventScreenMiddleSized::GameEventScreenMiddleSized() = default;

GameEventScreenMiddleSized::~GameEventScreenMiddleSized() = default;

void GameEventScreenMiddleSized::InitializeExtendedElements(GameEventScreenSectionType section) {
    ShowLogo(_logo);
    ShowHeaderDecorations({_headerBack, _iapPremiumDecor, _sectionDecorRoot});
    // Runs before the controller check because it copes with a missing controller itself, so the
    // section still gets its default buttons.
    UpdateSectionSettings(section);
    const auto controller = Controller();
    if (!controller) {
        return;
    }
    const GameEventSettings* settings = controller->GetActiveGameEventSettings();
    if (_eventTitle && settings != nullptr) {
        _eventTitle->SetKey(settings->EventNameKey(), true);
    }
    const Engine::Ref<GameEventViewContent> content = controller->ActiveEventViewContent();
    // The area is activated only when the scene has one and the event's content asks for scaling;
    // otherwise it is left as it is.
    if (_bannerScalableArea && content && content->ShouldScaleByAdBanner()) {
        _bannerScalableArea->Activate();
    }
}

void GameEventScreenMiddleSized::ShowElements() {
    GameEventScreenBase::ShowElements();
    const auto controller = Controller();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    // The order matters: settings are tested for null before the mine settings are read. An info
    // screen on start, an empty mine game id or a disabled tutorial each end the method here.
    if (ShowInfoOnStart() || settings == nullptr
        || settings->MineSettings().MineMiniGameId().empty()
        || !settings->MineSettings().IsTutorialEnabled()) {
        return;
    }
    // Set before the event is raised, so a listener that checks IsMineTutorialAsked already sees
    // true.
    _isMineTutorialAsked = true;
    MineTutorialAsked.Raise();
}

// A section without looks of its own keeps the info button and the premium buttons, as the looks'
// defaults do.
void GameEventScreenMiddleSized::UpdateSectionSettings(GameEventScreenSectionType section) {
    const auto controller = Controller();
    const Engine::Ref<GameEventViewContent> content =
        controller ? controller->ActiveEventViewContent() : nullptr;
    // Null when the controller, its content or a config for this section is missing; all three are
    // treated alike below.
    const GameEventScreenSectionViewConfig* looks =
        content ? content->GetSectionConfig(section) : nullptr;
    SetInfoActive(looks == nullptr || looks->useInfoButton);
    // Both premium roots follow the same flag, so they are switched together. The loop goes over
    // pointers to the members, which avoids copying the references.
    for (const Engine::Ref<Engine::SceneObject>* root : {&_iapButtonsRoot, &_iapMegaPassRoot}) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
            *root, looks == nullptr || looks->usePremiumButton);
    }
    // Gradients and background are updated even when the section has no looks, so they do not stay
    // on the previous section.
    ApplySectionGradients(section, _topGradient, _botGradient);
    if (_sectionBackgroundView) {
        _sectionBackgroundView->OnSectionChanged(section);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenMiddleSized)
ENGINE_COMPONENT_TYPE(GameEventScreenMiddleSized)

}  // namespace Game
