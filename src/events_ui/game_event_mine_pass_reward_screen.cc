/*
 * Shows the latest reward of a mine pass in a common and a premium slot, each with a locked and an
 * unlocked look. Refresh turns the stored input and the controller's premium state into view data,
 * and UpdateView puts that on the screen; loading and a premium purchase both go through it. A
 * separate animation component handles the panel's show and hide under its own tween id, while the
 * screen's id carries the wobble of the locked premium slot. Thus UpdateView can stop the wobble
 * without touching the show.
 */
#include "events_ui/game_event_mine_pass_reward_screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "buildings/popup_animation.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/product_view_item.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/mine_pass_container.h"
#include "settings/mine_pass_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

void SetSlotShown(const Engine::Ref<ProductViewItem>& slot, bool shown) {
    if (slot) {
        slot->SceneObject()->SetActive(shown);
    }
}

// The state decides how the slot draws the product; an unset slot is skipped, so a layout may
// leave one out.
void Fill(const Engine::Ref<ProductViewItem>& slot, const MinePassRewardModel& model) {
    if (slot) {
        slot->Init(model.Product(), MinePassRewardsUtils::ToProductViewState(model.State()));
    }
}

}  // namespace

void MinePassRewardScreenAnimation::AnimateInPreparation() {
    if (_canvasGroup) {
        _canvasGroup->Transform().SetLocalScale({0, 0, 1});
    }
    if (_shade) {
        // The shade's alpha is read once, before it is set to zero. With a shade at 0.8, the first
        // call stores 0.8 and clears it; a later call that read it again could store 0, and the
        // shade would never darken.
        if (!_shadeRemembered) {
            _shadeAlpha = _shade->Color().a;
            _shadeRemembered = true;
        }
        Engine::Color color = _shade->Color();
        color.a = 0;
        _shade->SetColor(color);
    }
    for (const auto& element : _animatedElements) {
        if (element) {
            element->Transform().SetLocalScale({0, 0, 1});
        }
    }
}

void MinePassRewardScreenAnimation::AnimateIn(std::function<void()> onComplete) {
    AnimateInPreparation();
    if (_canvasGroup) {
        // The panel starts clear as well as scaled to nothing, and AnimatePopup brings it in from
        // there.
        _canvasGroup->SetAlpha(0);
    }
    AnimatePopup(_shade, _canvasGroup, this, _shadeAlpha, 1, ShowUnFadeDuration,
                 Engine::Ease::Linear, Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<Engine::Object>::From(this), _canvasGroup,
                                        std::move(onComplete)));
    for (std::size_t i = 0; i < _animatedElements.size(); ++i) {
        if (const auto& element = _animatedElements[i]) {
            // The elements pop in one after another. Index 0 waits the first delay plus one step,
            // index 2 the first delay plus three steps; an unset entry keeps its place in the
            // count, so the others do not move up. Unscaled time lets them run while game time
            // stands still.
            Engine::TransformTweens::Scale(element->Transform(), {1, 1, 1}, ElementScaleSeconds)
                .SetDelay(ElementFirstDelay + ElementStepDelay * static_cast<float>(i + 1))
                .SetEase(Engine::Ease::OutBack)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
    }
}

void MinePassRewardScreenAnimation::AnimateOut(std::function<void()> onComplete) {
    // The show's tweens go first, including delayed elements that have not started, so nothing
    // grows while the panel shrinks. Both the panel and the shade button then stop taking input.
    KillTweens();
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    if (_btnShade) {
        _btnShade->SetInteractable(false);
    }
    AnimatePopup(_shade, _canvasGroup, this, 0, 0, ShowFadeDuration, Engine::Ease::OutExpo,
                 Engine::Ease::Linear, std::move(onComplete));
}

void MinePassRewardScreenAnimation::KillTweens() {
    Engine::Tweens::Kill(this);
}

// Lets a caller go on in the same way with or without an animation: without one, the next step
// runs at once. It must not be empty, since it is then called directly.
void MinePassRewardScreenAnimation::AnimateOutThen(
    const Engine::Ref<MinePassRewardScreenAnimation>& animation, std::function<void()> then) {
    if (animation) {
        animation->AnimateOut(std::move(then));
    } else {
        then();
    }
}

std::optional<GameEventMinePassRewardScreen::ViewData>
GameEventMinePassRewardScreen::BuildViewData(const MinePassContainer* container,
                                             bool premiumPassActive) {
    // A missing container and an empty history end alike: an error is logged and no data returned,
    // which UpdateView answers by closing the screen.
    const MinePassRewards* last = container != nullptr ? container->GetLastReward() : nullptr;
    if (last == nullptr) {
        Runtime::Console::LogError("Rewards history is empty");
        return std::nullopt;
    }
    ViewData data;
    data.PremiumPassActive = premiumPassActive;
    // Only the first entry of each list is used. With common rewards A and B and no premium ones,
    // the common model is built from A and the premium model stays at its default.
    if (!last->Rewards().empty()) {
        data.CommonRewardModel =
            MinePassRewardModel::Of(last->Rewards().front(), MinePassRewardState::Common);
    }
    if (!last->PremiumRewards().empty()) {
        data.PremiumRewardModel =
            MinePassRewardModel::Of(last->PremiumRewards().front(), MinePassRewardState::Premium);
    }
    return data;
}

void GameEventMinePassRewardScreen::OnLoaded(const Input& input) {
    // The input is kept because Refresh reads its container again after a purchase.
    _input = input;
    const auto controller = CurrentGameEventsController();
    _gameEventsController = controller;
    // Clearing first keeps a repeated load from doubling the handlers.
    _subscriptions.clear();
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { RequestClose(); }));
    }
    if (_shadeButton) {
        _subscriptions.push_back(_shadeButton->OnClick.Subscribe([this] { RequestClose(); }));
    }
    if (_showPremiumButton) {
        _subscriptions.push_back(_showPremiumButton->OnClick.Subscribe([this] {
            if (const auto events = _gameEventsController.lock()) {
                MinePassRewardsUtils::OpenPremiumPopup(*events);
            }
        }));
    }
    if (controller) {
        // A purchase made while the screen is open swaps the locked slots for the unlocked ones.
        _subscriptions.push_back(controller->PremiumPurchased.Subscribe([this] { Refresh(); }));
    }
    UIScreen::OnLoaded(input);
    if (_popupAnimation) {
        _popupAnimation->AnimateIn({});
    }
    // Comes last because an empty history makes UpdateView close the screen from within this call.
    Refresh();
}

void GameEventMinePassRewardScreen::Refresh() {
    const auto controller = _gameEventsController.lock();
    // A controller that has gone counts as no premium, so the locked slots are shown.
    UpdateView(BuildViewData(_input.Container.get(),
                             controller && controller->IsActiveEventPremiumPurchased()));
}

void GameEventMinePassRewardScreen::UpdateView(const std::optional<ViewData>& viewData) {
    if (!viewData) {
        _shown = false;
        // If a close is already under way, this leaves it to finish and does not close a second
        // time.
        if (BeginClosing()) {
            Close({});
        }
        return;
    }
    _shown = true;
    const bool active = viewData->PremiumPassActive;
    if (_showPremiumButton) {
        _showPremiumButton->SceneObject()->SetActive(!active);
    }
    SetSlotShown(_commonRewardPremiumUnlocked, active);
    SetSlotShown(_premiumRewardPremiumUnlocked, active);
    SetSlotShown(_commonRewardPremiumLocked, !active);
    SetSlotShown(_premiumRewardPremiumLocked, !active);
    // Only the pair just made visible is filled. With premium active both unlocked slots get the
    // models, and the hidden locked ones keep their old content.
    Fill(active ? _commonRewardPremiumUnlocked : _commonRewardPremiumLocked,
         viewData->CommonRewardModel);
    Fill(active ? _premiumRewardPremiumUnlocked : _premiumRewardPremiumLocked,
         viewData->PremiumRewardModel);
    // The wobble loops without end, so the old one must stop before a new one may start; otherwise
    // each refresh would add another to the same slot. After a purchase the locked slot is
    // inactive and none starts.
    Engine::Tweens::Kill(this);
    if (_premiumRewardPremiumLocked
        && _premiumRewardPremiumLocked->SceneObject()->ActiveInHierarchy()) {
        StartWobble();
    }
}

// A punch of the slot's turn about its depth axis: 16 swings that die away elastically, after a
// wait, again and again.
void GameEventMinePassRewardScreen::StartWobble() {
    // The tween's closures keep a plain reference to this transform, so the sequence must not
    // outlive the slot.
    Engine::Transform& slot = _premiumRewardPremiumLocked->Transform();
    const Engine::Vector3 rest = slot.LocalEulerAngles();
    const auto punch = [&slot, rest](float progress) {
        const float t = std::clamp(progress, 0.0f, 1.0f);
        static constexpr float kVibrato = 16;
        static constexpr float kElasticity = 0.5f;
        // The swing fades to zero at t = 1, which brings the slot back to its starting angle. The
        // sine peaks first at t = 1/32, with a decay of about 0.95; at t = 17/32 the peak is down
        // to about 0.32 of WobbleDegrees.
        const float decay = std::pow(1 - t, 1 + kElasticity);
        const float angle =
            WobbleDegrees * decay * std::sin(t * kVibrato * std::numbers::pi_v<float>);
        slot.SetLocalEulerAngles({rest.x, rest.y, rest.z + angle});
    };
    // The value is shared because the closures live on after this method returns. A finished punch
    // leaves it at 1, and the callback after each wait sets it back to 0.
    auto progress = std::make_shared<float>(0.0f);
    Engine::Tweens::Sequence()
        .AppendInterval(WobbleWaitSeconds)
        .AppendCallback([progress] { *progress = 0; })
        .Append(Engine::Tweens::To([progress] { return *progress; },
                                   [progress, punch](float value) {
                                       *progress = value;
                                       punch(value);
                                   },
                                   1.0f, WobbleSeconds))
        .SetLoops(-1)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void GameEventMinePassRewardScreen::RequestClose() {
    // The first request wins; further taps during the hide animation do nothing.
    if (!BeginClosing()) {
        return;
    }
    MinePassRewardScreenAnimation::AnimateOutThen(
        _popupAnimation, [self = Engine::Ref<GameEventMinePassRewardScreen>::From(this)] {
            if (self) {
                self->Close({});
            }
        });
}

std::vector<Engine::Ref<ProductViewItem>> GameEventMinePassRewardScreen::ShownSlots() const {
    std::vector<Engine::Ref<ProductViewItem>> slots;
    // When there is no data the slots keep their former active flags, so these alone would not
    // tell what is shown.
    if (!_shown) {
        return slots;
    }
    for (const auto* slot : {&_commonRewardPremiumUnlocked, &_premiumRewardPremiumUnlocked,
                             &_commonRewardPremiumLocked, &_premiumRewardPremiumLocked}) {
        // The order is fixed, common before premium; without premium the result is the locked
        // pair, less any slot that is unset.
        if (*slot && (*slot)->SceneObject()->ActiveSelf()) {
            slots.push_back(*slot);
        }
    }
    return slots;
}

bool GameEventMinePassRewardScreen::IsShowPremiumButtonShown() const {
    // Looks at the button's own flag, so a hidden parent does not change the answer.
    return _showPremiumButton && _showPremiumButton->SceneObject()->ActiveSelf();
}

void GameEventMinePassRewardScreen::OnDestroy() {
    _subscriptions.clear();
    // Ends the endless wobble, which would otherwise go on turning the slot after the screen has
    // gone.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MinePassRewardScreenAnimation)
ENGINE_COMPONENT_TYPE(MinePassRewardScreenAnimation)
RUNTIME_RECORD_CONVERSIONS(GameEventMinePassRewardScreen)
ENGINE_COMPONENT_TYPE(GameEventMinePassRewardScreen)

}  // namespace Game
