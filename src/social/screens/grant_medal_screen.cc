/*
 * Presents one granted medal at a time as a timed entrance followed by a tap to close. ShowOnce
 * raises a flag shared by the whole process and opens the screen; OnLoaded fills the views, hides
 * what is to appear and builds one sequence that reveals it and ends in CompleteAppearance. A
 * callback in that sequence lets Update swing the medal's holder. Continue completes the sequence
 * or closes the screen, depending on whether CompleteAppearance has run, and OnDestroy kills
 * pending tweens and lowers the flag.
 */
#include "social/screens/grant_medal_screen.h"

#include <cmath>
#include <utility>

#include "hud/effects/feedbacks_library.h"
#include "hud/effects/shining_rays_controller.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "social/medal.h"
#include "social/screens/medal_model.h"
#include "social/screens/medal_texts.h"

namespace Game {

namespace {

bool& GrantMedalDisplayRequested() {
    static bool requested = false;
    return requested;
}

// The first steps start at 0, 0.4 and 0.8 s, so with this length one fade ends as the next begins.
constexpr float kGrantFadeSeconds = 0.4f;

void SetGrantTextAlpha(const Engine::Ref<Engine::UI::UIText>& text, float alpha) {
    if (text) {
        text->SetColor(text->Color().WithAlpha(alpha));
    }
}

void FadeInGrantText(Engine::Sequence& sequence, float at,
                     const Engine::Ref<Engine::UI::UIText>& text, float seconds) {
    if (text) {
        sequence.Insert(at, Engine::UI::UiTweens::Fade(*text, 1, seconds));
    }
}

}  // namespace

bool GrantMedalScreen::ShowOnce(Input input, std::function<void()> onClosed) {
    if (GrantMedalDisplayRequested()) {
        return false;
    }
    // Raised before Show: if the open failed inside that call, raising it afterwards would undo
    // the callback's reset and block later medals.
    GrantMedalDisplayRequested() = true;
    Show(std::move(input), [onClosed = std::move(onClosed)](const auto&) {
        // Also after a failed open, which destroys no screen.
        GrantMedalDisplayRequested() = false;
        // Calling an empty std::function would throw.
        if (onClosed) {
            onClosed();
        }
    });
    return true;
}

bool GrantMedalScreen::DisplayRequested() {
    return GrantMedalDisplayRequested();
}

void GrantMedalScreen::Awake() {
    if (_views.continueButton) {
        _clicks.push_back(_views.continueButton->OnClick.Subscribe([this] { Continue(); }));
    }
}

void GrantMedalScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _input = input;
    // Closing here leaves the sequence unbuilt and the swing off, as nothing below has run.
    if (!_input.Medal) {
        Close();
        return;
    }
    const Medal& medal = *_input.Medal;
    if (_views.medalName) {
        _views.medalName->SetText(LocalizedMedalText(medal.Name()));
    }
    if (_views.receiveDate) {
        _views.receiveDate->SetText(MedalReceivedLine(medal));
    }
    if (_views.description) {
        _views.description->SetText(LocalizedMedalText(medal.Description()));
    }
    if (_views.medalHolder) {
        _medalModel = PlaceMedalModel(*_input.Medal, _views.medalHolder->Transform());
        // The swing turns the holder, not the model, so it starts from zero here while the model
        // keeps its own tilt beneath it.
        _views.medalHolder->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    }
    if (_views.medalIcon) {
        _views.medalIcon->SetSprite(medal.IconSprite());
    }
    if (_views.shiningRays) {
        // Read before it is zeroed, or the callback at 1.2 s would restore a speed of 0.
        _defaultRaysRotationSpeed = _views.shiningRays->RaysRotationSpeed();
        _views.shiningRays->SetRaysRotationSpeed(0);
    }
    for (const auto* text : {&_views.yourRewardHeader, &_views.medalName, &_views.tapToContinue}) {
        SetGrantTextAlpha(*text, 0);
    }
    if (_views.descriptionGroup) {
        _views.descriptionGroup->SetAlpha(0);
    }
    if (_views.fxRoot) {
        _views.fxRoot->Transform().SetLocalScale({0, 0, 0});
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    FadeInGrantText(sequence, 0, _views.yourRewardHeader, kGrantFadeSeconds);
    FadeInGrantText(sequence, 0.4f, _views.medalName, kGrantFadeSeconds);
    sequence.InsertCallback(0.8f, [] {
        if (const Engine::Ref<FeedbacksLibrary>& library = FeedbacksLibrary::Instance()) {
            library->Play(library->ReceiveMedal(), nullptr, true);
        }
    });
    if (_views.fxRoot) {
        sequence.Insert(
            0.8f, Engine::TransformTweens::Scale(_views.fxRoot->Transform(), 1, kGrantFadeSeconds));
    }
    if (_views.descriptionGroup) {
        sequence.Insert(0.8f,
                        Engine::UI::UiTweens::Fade(*_views.descriptionGroup, 1, kGrantFadeSeconds));
    }
    sequence.InsertCallback(1.2f, [this] {
        _medalRotationAllowed = true;
        if (_views.shiningRays) {
            _views.shiningRays->SetRaysRotationSpeed(_defaultRaysRotationSpeed);
        }
    });
    FadeInGrantText(sequence, 1.2f, _views.tapToContinue, 0.8f);
    // The prompt's fade starts at 1.2 s and lasts 0.8 s, so it ends at 2.0 s, just when this
    // callback runs.
    sequence.InsertCallback(kAppearSeconds, [this] { CompleteAppearance(); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_appearId);
}

void GrantMedalScreen::CompleteAppearance() {
    if (_animationCompleted) {
        return;
    }
    _animationCompleted = true;
    SetInteractable(false);
    Engine::Tweens::Sequence()
        .AppendInterval(kReleaseControlSeconds)
        .AppendCallback([this] {
            // The back button can close the screen during this wait, and a closing screen must not
            // take input again.
            if (!IsClosing()) {
                SetInteractable(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_releaseId);
}

void GrantMedalScreen::Continue() {
    if (IsClosing()) {
        return;
    }
    if (_animationCompleted) {
        // Within the release wait the screen takes no taps.
        if (Interactable()) {
            Close();
        }
        return;
    }
    // Runs the rest of the entrance at once, callbacks included, so the swing, the rays and the
    // release wait start from this tap.
    Engine::Tweens::Complete(&_appearId);
}

void GrantMedalScreen::Close() {
    if (!BeginClosing()) {
        return;
    }
    UIScreen::Close(Loomwork::UI::UntypedScreenValue{});
}

// Unlike Continue, this closes without regard to the entrance or the release wait.
void GrantMedalScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    Close();
}

float GrantMedalScreen::MedalAngle() const {
    // With the defaults 30 and 1, half a second gives 30 * sin(0.5), about 14.4 degrees; the first
    // peak comes at about 1.57 s and a full swing takes about 6.28 s.
    return _views.rotationMedalAngle * std::sin(_rotationActiveTime * _views.rotationMedalDuration);
}

void GrantMedalScreen::Update() {
    if (!_medalRotationAllowed) {
        return;
    }
    if (_views.medalHolder) {
        _views.medalHolder->Transform().SetLocalRotation(
            Engine::Quaternion::Euler(0, MedalAngle(), 0));
    }
    // Advanced after the angle is applied, so the first swinging frame stands at 0 degrees and the
    // medal does not jump.
    _rotationActiveTime += Engine::Time::UnscaledDeltaTime();
}

void GrantMedalScreen::OnDestroy() {
    UIScreen::OnDestroy();
    // The callbacks of both sequences hold this screen's pointer, so neither may outlive it. The
    // ids are member addresses, so another screen's tweens stay untouched.
    Engine::Tweens::Kill(&_appearId);
    Engine::Tweens::Kill(&_releaseId);
    ReleaseMedalModel(_medalModel);
    if (_views.medalHolder) {
        _views.medalHolder->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    }
    _clicks.clear();
    GrantMedalDisplayRequested() = false;
}

}  // namespace Game
