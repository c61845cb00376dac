/*
 * Adds a selection to the base task card: colours that depend on the card's state and two buttons
 * that swap places. Clicks on both buttons end in the same TipButtonClicked event, so the row does
 * not act by itself; its listener reads Selected() to choose what the tap does.
 */
#include "meta_screens/task_cards/task_card_screen_button.h"

#include <utility>

#include "hud/ui_flare_fx.h"
#include "hud/ui_progress_bar.h"
#include "meta_screens/task_cards/task_card_settings.h"
#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// Has to come before Awake, which subscribes to the buttons present at that moment.
void TaskCardScreenButton::SetButtons(Engine::Ref<Loomwork::UI::LoomButton> showTarget,
                                      Engine::Ref<Loomwork::UI::LoomButton> getTarget) {
    _showTargetButton = std::move(showTarget);
    _getTargetButton = std::move(getTarget);
}

void TaskCardScreenButton::Awake() {
    if (_showTargetButton) {
        _showTargetClick = _showTargetButton->OnClick.Subscribe([this] { OnTipButtonClicked(); });
    }
    if (_getTargetButton) {
        _getTargetClick = _getTargetButton->OnClick.Subscribe([this] { OnTipButtonClicked(); });
    }
    TaskCardBase::Awake();
}

void TaskCardScreenButton::OnDestroy() {
    _showTargetClick.Reset();
    _getTargetClick.Reset();
    TaskCardBase::OnDestroy();
}

// The state picks the colours and the selection refines them. In state None, a selected row has
// the icon colour behind it and an unselected one has white, while the icon backgrounds keep the
// icon colour in both cases. Performed and Failed rows look the same selected or not, apart from
// the buttons.
void TaskCardScreenButton::SetSelected(bool value) {
    _selected = value;
    // Without a colour set the old colours stay, but the flag and the buttons still change.
    if (const TaskCardColorset* colors = GetColorSet(ColorSetType())) {
        Engine::Color background = colors->IconBackgroudColor;
        Engine::Color icons = colors->IconBackgroudColor;
        switch (State()) {
        case TaskCardStateType::None:
            if (!value) {
                background = Engine::Color::White();
            }
            break;
        case TaskCardStateType::Performed:
            background = colors->RewardBackgroundColor;
            icons = colors->RewardIconBackgroundColor;
            break;
        case TaskCardStateType::Failed:
            background = colors->FailedBackgroundColor;
            icons = colors->FailedIconBackgroudColor;
            break;
        }
        if (Background()) {
            Background()->SetColor(background);
        }
        SetImageColor(icons, IconBackgrounds());
    }
    if (_showTargetButton) {
        _showTargetButton->SceneObject()->SetActive(value);
    }
    if (_getTargetButton) {
        _getTargetButton->SceneObject()->SetActive(!value);
    }
}

bool TaskCardScreenButton::IsShowTargetButtonShown() const {
    // Reads the button's own flag, so the answer holds even while the row or one of its parents is
    // inactive.
    return _showTargetButton && _showTargetButton->SceneObject()->ActiveSelf();
}

RUNTIME_RECORD_CONVERSIONS(TaskCardScreenButton)
ENGINE_COMPONENT_TYPE(TaskCardScreenButton)

}  // namespace Game
