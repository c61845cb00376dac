/*
 * Animates a popup that offers to cancel a quest and reports the answer once it has closed.
 * OnLoaded puts the elements in their starting state and starts the opening tweens; with a canvas
 * group, _input stays false until the popup has scaled up, and Close refuses until then. The leave
 * buttons answer false and a used ticket or watched video answers true; both go through Close,
 * whose sequence ends by closing the base screen and raising OnCloseResult with the owner.
 */
#include "missions/quests/quest_cancel_screen.h"

#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/engine/vector3.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/graphic_alpha.h"

namespace Game {

namespace {

constexpr float kCancelPopupSeconds = 0.2f;
constexpr float kCancelPopupFirstDelay = 0.1f;
constexpr float kCancelPopupStep = 0.08f;
constexpr float kCancelPopupShadeAlpha = 0.5f;
constexpr float kCancelPopupBouncePeak = 1.1f;

bool ActiveCancelPopupGroup(const Engine::Ref<Engine::UI::CanvasGroup>& group) {
    return group && group->SceneObject()->ActiveInHierarchy();
}

}  // namespace

Runtime::Event<const QuestScreen*, bool>& QuestCancelScreen::OnCloseResult() {
    // One event for all instances, built on the first call; the owner passed with the result tells
    // a listener whose popup closed.
    static Runtime::Event<const QuestScreen*, bool> closed;
    return closed;
}

void QuestCancelScreen::Awake() {
    if (_views.cancelQuestButton) {
        _views.cancelQuestButton->Initialize(AdPlacement, TicketPlacement);
        _cancelDone = _views.cancelQuestButton->TicketAdUseCompleted.Subscribe(
            [this](bool isTicketUsed, bool isRewardedVideoWatched) {
                OnCancelQuestDone(isTicketUsed, isRewardedVideoWatched);
            });
    }
    for (const auto& leave : {_views.closeButton, _views.touchButton}) {
        if (leave) {
            _clicks.push_back(leave->OnClick.Subscribe([this] { Close(false); }));
        }
    }
}

void QuestCancelScreen::OnLoaded(const QuestCancelScreenInput& input) {
    UIScreen::OnLoaded(input);
    _owner = input.ParentScreen;
    PrepareElements();
    AnimateIn();
}

void QuestCancelScreen::PrepareElements() {
    _input = false;
    if (_views.shade) {
        Loomwork::UI::SetGraphicAlpha(*_views.shade, 0);
    }
    if (_views.canvasGroup) {
        _views.canvasGroup->SetInteractable(false);
        _views.canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    for (const auto& group : _views.animatedCanvasGroups) {
        if (ActiveCancelPopupGroup(group)) {
            group->SetAlpha(0);
        }
    }
}

void QuestCancelScreen::AnimateIn() {
    float delay = kCancelPopupFirstDelay;
    for (const auto& group : _views.animatedCanvasGroups) {
        if (ActiveCancelPopupGroup(group)) {
            delay += kCancelPopupStep;
            UIAnimationExtensions::ShowCanvasGroup(*group, delay, kCancelPopupSeconds);
        }
    }
    for (const auto& item : _views.items) {
        if (item) {
            delay += kCancelPopupStep;
            static_cast<void>(Loomwork::TweeningExtensions::DOBounce(
                item->Transform(), 0, kCancelPopupBouncePeak, kCancelPopupSeconds, 0.5f, delay));
        }
    }
    const Engine::TweenId id(this);
    if (_views.shade) {
        Engine::UI::UiTweens::Fade(*_views.shade, kCancelPopupShadeAlpha, kCancelPopupSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    // Without a canvas group there is no scale tween to wait for, so input opens at once.
    if (!_views.canvasGroup) {
        _input = true;
        return;
    }
    Engine::UI::UiTweens::Fade(*_views.canvasGroup, 1, kCancelPopupSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
    Engine::TransformTweens::Scale(_views.canvasGroup->Transform(), 1, kCancelPopupSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([self = Engine::Ref<QuestCancelScreen>::From(this)] {
            // A close that began during the opening must not have its input switched back on here.
            if (self && !self->IsClosing()) {
                self->_input = true;
                self->_views.canvasGroup->SetInteractable(true);
            }
        });
}

void QuestCancelScreen::OnCancelQuestDone(bool isTicketUsed, bool isRewardedVideoWatched) {
    // Either a ticket or a watched video counts as cancelling; with neither, the popup closes with
    // false, as the leave buttons do.
    Close(isTicketUsed || isRewardedVideoWatched);
}

void QuestCancelScreen::KillElementTweens() {
    for (const auto& group : _views.animatedCanvasGroups) {
        if (ActiveCancelPopupGroup(group)) {
            Engine::Tweens::Kill(Engine::TweenId(group.Get()));
        }
    }
    for (const auto& item : _views.items) {
        if (item) {
            Engine::Tweens::Kill(Engine::TweenId(&item->Transform()));
        }
    }
}

void QuestCancelScreen::Close(const bool& isCanceled) {
    if (!_input || State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _input = false;
    _cancelDone.Reset();
    KillElementTweens();
    // Must come before the closing tweens are made, since they carry the same id and would be
    // killed too.
    Engine::Tweens::Kill(Engine::TweenId(this));
    ClosingStarted();
    const Engine::TweenId id(this);
    // The appended steps run in turn: shade from 0 to 0.2 s, scale from 0.2 to 0.4 s, then the
    // callback. The canvas group's fade is outside the sequence and runs alongside the shade. A
    // missing part shortens the wait.
    Engine::Sequence closing = Engine::Tweens::Sequence();
    if (_views.canvasGroup) {
        _views.canvasGroup->SetInteractable(false);
        Engine::UI::UiTweens::Fade(*_views.canvasGroup, 0, kCancelPopupSeconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (_views.shade) {
        closing.Append(Engine::UI::UiTweens::Fade(*_views.shade, 0, kCancelPopupSeconds));
    }
    if (_views.canvasGroup) {
        closing.Append(Engine::TransformTweens::Scale(_views.canvasGroup->Transform(), 0,
                                                      kCancelPopupSeconds));
    }
    // isCanceled is copied into the callback, as the caller's bool may be gone when it runs.
    closing
        .AppendCallback([self = Engine::Ref<QuestCancelScreen>::From(this), isCanceled] {
            if (!self) {
                return;
            }
            // Read before the base Close, after which the screen may no longer exist.
            const QuestScreen* owner = self->_owner;
            // The qualified call skips this class's Close, whose guards would refuse because
            // _input is already false.
            self->UIScreen::Close(isCanceled);
            OnCloseResult().Raise(owner, isCanceled);
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
}

void QuestCancelScreen::OnDestroy() {
    KillElementTweens();
    Engine::Tweens::Kill(Engine::TweenId(this));
    // The handlers capture a bare this, so the subscriptions must end with the screen.
    _clicks.clear();
    _cancelDone.Reset();
    UIScreen::OnDestroy();
}

}  // namespace Game
