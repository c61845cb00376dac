/*
 * Fills the not-enough screen from the running event's hint section for the lacking resource. The
 * section supplies the texts, decides whether an exchange row may stand and names the target tabs,
 * while the row's rate and ad placement come from the opener's parameters. Each target becomes a
 * hint view that receives the event screen, the controller and a callback closing this screen.
 */
#include "events_ui/game_event_not_enough_screen.h"

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_hint_view.h"
#include "events_ui/game_event_screen_base.h"
#include "extensions/core/engine_classes_extensions.h"
#include "island_screens/base_exchange_resource_item.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

void GameEventNotEnoughScreen::SetExchangeOffers() {
    const auto controller = CurrentGameEventsController();
    // Null is passed along the chain, so a missing controller, missing settings or a missing
    // section ends in the base class's rows.
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    const GameEventResourceSection* section =
        settings != nullptr ? settings->GetResourceHintSections(ScreenParameters().ToolType)
                            : nullptr;
    if (section == nullptr) {
        BaseNotEnoughResourcesScreen::SetExchangeOffers();
        return;
    }
    if (Header() && !section->HintScreenTitleKey().empty()) {
        Header()->SetKey(section->HintScreenTitleKey(), true);
    }
    if (Description() && !section->HintScreenDescriptionKey().empty()) {
        Description()->SetKey(section->HintScreenDescriptionKey(), true);
    }
    // The section's own rates decide whether a row shows; the opener passes that list.
    const Parameters& parameters = ScreenParameters();
    // The section's rates are just a gate here; the second check also keeps front() off an empty
    // list.
    if (const BaseExchangeResourceItem* rowTemplate = RowTemplate();
        rowTemplate != nullptr && !section->ExhangeRates().empty()
        && !parameters.ExchangeRates.empty()) {
        AddExchangeRow(*rowTemplate, parameters.ExchangeRates.front(),
                       parameters.RewardedVideoPlacement);
    }
    if (!_resourceHintTemplate) {
        return;
    }
    const auto eventScreen = parameters.ParentScreen.As<GameEventScreenBase>();
    for (const GameEventScreenSectionType target : section->TargetSections()) {
        Engine::Ref<GameEventHintView> view =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_resourceHintTemplate, RowsParent() ? &RowsParent()->Transform() : nullptr);
        view->SceneObject()->SetActive(true);
        // The controller can be dereferenced because the section was found through it. Views are
        // stored in the order of TargetSections.
        view->Initialize(eventScreen, *controller, target, [this] { CloseScreen(); });
        _hintViews.push_back(view);
    }
}

Runtime::TypeKey GameEventNotEnoughScreen::ScreenType() const {
    return Runtime::TypeOf<GameEventNotEnoughScreen>();
}

RUNTIME_RECORD_CONVERSIONS(GameEventNotEnoughScreen)
ENGINE_COMPONENT_TYPE(GameEventNotEnoughScreen)

}  // namespace Game
