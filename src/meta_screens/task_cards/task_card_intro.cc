/*
 * Runs the intro's task card from hidden to shown and back. Initialize hides the card and loads
 * one task into its widgets, ShowCard and HideCard animate its canvas group, and UpdateValue moves
 * the bar in between. The widgets are optional: a missing one skips its own part and the rest goes
 * on. The performed flag, cleared by Initialize and set from outside through SetIsPerformed,
 * decides whether ShowCardTutorial may point at the card.
 */
#include "meta_screens/task_cards/task_card_intro.h"

#include <utility>

#include "game/play/game_manager.h"
#include "hud/tutorial_controller.h"
#include "hud/ui_animation_extensions.h"
#include "hud/ui_progress_bar.h"
#include "meta_screens/task_cards/task_card_base.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

const Engine::Vector3 kIntroCardPointerOffset{0, -40, 0};

}  // namespace

// Has to come before Awake, which subscribes to the tip button it finds at that moment and does
// not look again.
void TaskCardIntro::SetParts(Parts parts) {
    _canvasGroup = std::move(parts.canvasGroup);
    _tipButton = std::move(parts.tipButton);
    _icon = std::move(parts.icon);
    _description = std::move(parts.description);
    _progressBar = std::move(parts.progressBar);
}

void TaskCardIntro::Awake() {
    if (_tipButton) {
        _tipClick = _tipButton->OnClick.Subscribe([this] { ShowTarget(); });
    }
}

void TaskCardIntro::OnDestroy() {
    // The click handler holds a bare `this`, so it is dropped before the card goes away.
    _tipClick.Reset();
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
        Engine::Tweens::KillTarget(&_canvasGroup->Transform());
    }
    if (_progressBar) {
        Engine::Tweens::Kill(_progressBar.Get());
    }
    Singleton::OnDestroy();
}

void TaskCardIntro::Initialize(const TaskCardIntroData& data) {
    _performed = false;
    if (_canvasGroup) {
        // Zero scale and zero alpha keep a freshly loaded card out of sight until ShowCard.
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
        _canvasGroup->SetAlpha(0);
    }
    _tipAction = data.TipAction;
    _targetValue = data.TargetValue;
    _currentValue = 0;
    if (_progressBar) {
        // With a target of 5 the bar spans 0 to 5 and starts at 0; UpdateValue(3) then moves it to
        // 3.
        _progressBar->Initialize(0, _targetValue);
    }
    if (_description) {
        TaskCardBase::SetDescription(*_description, data.DescriptionKey, data.TargetValue);
    }
    if (_icon) {
        _icon->SetSprite(data.TargetIcon);
        TaskCardBase::SetIconNPCMode(*_icon, data.NPCTaskIcon);
    }
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
    }
    _initialized = true;
}

void TaskCardIntro::ShowCard(float delay) {
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroupBounced(*_canvasGroup, ShowMaxScale, ShowMinScale,
                                                      delay, ShowStep);
    }
}

void TaskCardIntro::UpdateValue(int value) {
    // Stored as given, without clamping to the target.
    _currentValue = value;
    if (_progressBar) {
        _progressBar->UpdateValue(value, true);
    }
}

void TaskCardIntro::HideCard() {
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, HideDelay, HideTime);
    }
}

void TaskCardIntro::ShowTarget() {
    // Calling an empty std::function throws, so a card without a tip ignores the press.
    if (_tipAction) {
        _tipAction();
    }
}

void TaskCardIntro::ShowCardTutorial() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    // Without a manager there is no record of an earlier showing, and the performed flag decides
    // alone.
    if (!_performed || (manager && manager->IsGetRewardTutorialWasShown)) {
        return;
    }
    if (manager) {
        manager->IsGetRewardTutorialWasShown = true;
    }
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    if (!tutorials) {
        return;
    }
    // Clears the pointers of other tutorials first, so that the card's is the one left on screen.
    tutorials->HideAll();
    if (const Engine::Ref<ClickTutorial> pointer = tutorials->GetClick(this)) {
        ClickTutorialExtensions::ShowBindedToUiObject(*pointer, SceneObject(),
                                                      kIntroCardPointerOffset);
    }
}

RUNTIME_RECORD_CONVERSIONS(TaskCardIntro)
ENGINE_COMPONENT_TYPE(TaskCardIntro)

}  // namespace Game
