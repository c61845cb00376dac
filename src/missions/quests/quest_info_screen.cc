/*
 * Wires the buttons to Close in Awake, fills in the texts and starts the fade-in with input off in
 * OnLoaded, and fades the panel out in Close before the base class gets the result. The _input
 * flag orders these steps: a delayed callback sets it after the opening fade, and Close refuses to
 * run without it and clears it again. Both delays are tweens that carry the screen as their id, so
 * OnDestroy can kill them together.
 */
#include "missions/quests/quest_info_screen.h"

#include "hud/ui_animation_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"

namespace Game {

namespace {

constexpr float kQuestInfoFadeSeconds = 0.2f;
constexpr float kQuestInfoCloseSeconds = 0.3f;

}  // namespace

void QuestInfoScreen::Awake() {
    for (const auto& leave : {_views.closeButton, _views.touchBlocker}) {
        if (leave) {
            _clicks.push_back(leave->OnClick.Subscribe([this] { Close(false); }));
        }
    }
    if (_views.searchButton) {
        _clicks.push_back(_views.searchButton->OnClick.Subscribe([this] { Close(true); }));
    }
}

void QuestInfoScreen::OnLoaded(const QuestInfoScreenParameters& parameters) {
    UIScreen::OnLoaded(parameters);
    if (_views.title) {
        _views.title->SetKey(parameters.TitleKey);
    }
    if (_views.description) {
        _views.description->SetKey(parameters.DescriptionKey);
    }
    if (_views.searchButton) {
        _views.searchButton->SceneObject()->SetActive(parameters.QuestDescriptor.has_value());
    }
    SetInput(false);
    if (_views.canvasGroup) {
        _views.canvasGroup->SetAlpha(0);
        _views.canvasGroup->Transform().SetLocalScale({0, 0, 0});
        UIAnimationExtensions::ShowCanvasGroup(*_views.canvasGroup, 0, kQuestInfoFadeSeconds);
    }
    // At the end of the fade, input comes on only if the screen still exists and is not already
    // closing.
    Engine::Tweens::Sequence()
        .AppendInterval(kQuestInfoFadeSeconds)
        .AppendCallback([self = Engine::Ref<QuestInfoScreen>::From(this)] {
            if (self && !self->IsClosing()) {
                self->SetInput(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void QuestInfoScreen::SetInput(bool enabled) {
    _input = enabled;
    if (_views.canvasGroup) {
        _views.canvasGroup->SetInteractable(enabled);
    }
    if (_views.touchBlocker) {
        _views.touchBlocker->SetInteractable(enabled);
    }
}

void QuestInfoScreen::Close(const bool& focusOnQuest) {
    // BeginClosing stands last, so a tap that fails the input or state test never reaches it. A
    // second tap stops at _input, which the first one cleared.
    if (!_input || State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    SetInput(false);
    ClosingStarted();
    if (_views.canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_views.canvasGroup, 0, kQuestInfoFadeSeconds);
    }
    // The 0.3 s wait outlasts the 0.2 s fade by 0.1 s, so the base Close runs after the fade has
    // had its time.
    Engine::Tweens::Sequence()
        .AppendInterval(kQuestInfoCloseSeconds)
        .AppendCallback([self = Engine::Ref<QuestInfoScreen>::From(this), focusOnQuest] {
            if (self) {
                self->UIScreen::Close(focusOnQuest);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void QuestInfoScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    _clicks.clear();
    UIScreen::OnDestroy();
}

}  // namespace Game
