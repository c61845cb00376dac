// The island session's small canvas services: the button groups' fade, the canvas switch and
// the fullscreen pop-up's rendering switch, the vignettes, the arena timer, the battle buttons
// and the home button's flash.

#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "game/play/game_session_button_helpers.h"
#include "game/play/session_level_services.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

// Fades button groups, switches canvases on and off, and runs short effects on the island
// session's screen. Callers pass a target state, and the methods apply it at once or hand it to a
// tween that runs on after the call returns. Each widget may be absent, so missing ones are
// skipped. Completion callbacks hold weak pointers for the same reason: the widget can be gone by
// the time the tween ends.
constexpr float kHomeFlashSeconds = 0.2f;
constexpr float kHomeFlashHoldSeconds = 1;

// Does the work for both group setters. Empty slots in the list are skipped, and a time of zero or
// less sets the alpha without a tween.
void SetGroupsAlpha(const std::vector<Engine::Ref<Engine::UI::CanvasGroup>>& groups, float value,
                    float time) {
    for (const auto& group : groups) {
        if (!group) {
            continue;
        }
        if (time > 0) {
            Engine::UI::UiTweens::Fade(*group, value, time);
        } else {
            group->SetAlpha(value);
        }
        // Input follows the target alpha, not the current one: a half-second fade to 0 blocks
        // clicks from its first frame, and a fade to 1 accepts them while still faint.
        group->SetInteractable(value > 0);
    }
}

}  // namespace

void GameSession::SetCanvasGroupsAlpha(float value, float time) {
    SetGroupsAlpha(_canvasGroups, value, time);
}

void GameSession::SetButtonCanvasGroupsAlpha(float value, float time) {
    SetGroupsAlpha(_buttonCanvasGroups, value, time);
}

void GameSession::SetCanvasVisible(bool isVisible) {
    if (_canvas) {
        _canvas->SetEnabled(isVisible);
    }
}

// Sets the gameplay camera, the HUD canvas and this session's canvas together. Calls are not
// counted, so one false turns all three back on however many times true was passed.
void GameSession::OptimizeRenderingForFullscreenPopup(bool value) {
    SessionLevelServices::Current().SetGameplayCameraRendering(!value);
    if (const auto hud = GameHudManager::Instance()) {
        hud->SetCanvasVisible(!value);
    }
    SetCanvasVisible(!value);
}

void GameSession::StopOptimizeRenderingForFullscreenPopup() {
    if (const auto& session = Instance()) {
        session->OptimizeRenderingForFullscreenPopup(false);
    }
}

void GameSession::SetRedVignetteAlpha(float alpha, float time) {
    if (!_redVignette) {
        return;
    }
    Engine::UI::Image& vignette = *_redVignette;
    // Drops a fade still running on this image; otherwise two tweens would drive one alpha, and an
    // old fade-out could disable the image during a new fade-in.
    Engine::Tweens::Kill(&vignette);
    if (alpha > 0) {
        vignette.SetEnabled(true);
    }
    Engine::UI::UiTweens::Fade(vignette, alpha, time)
        .SetId(&vignette)
        .OnComplete([weak = std::weak_ptr<Engine::UI::Image>(_redVignette.Shared()), alpha] {
            // Disabled only once a fade-out ends, so the image stays visible while it fades.
            if (const auto image = weak.lock(); image && alpha <= 0) {
                image->SetEnabled(false);
            }
        });
}

void GameSession::SetNeonVignetteAlpha(float alpha) {
    if (!_neonVignette) {
        return;
    }
    Engine::Color color = _neonVignette->Color();
    color.a = alpha;
    _neonVignette->SetColor(color);
    _neonVignette->SetEnabled(alpha > 0);
}

void GameSession::UpdateArenaTimer(Runtime::TimeSpan timeLeft) {
    if (_caveTimer) {
        float updatePeriod = 0;
        _caveTimer->SetText(
            Loomwork::Timer::TimerFormatter::ToTimerShortFormat(timeLeft, updatePeriod, true));
    }
}

void GameSession::ShowArenaTimer(bool show) {
    if (_caveTimer) {
        _caveTimer->SetEnabled(show);
    }
}

void GameSession::ToggleBattleButtonsRoot(bool active) {
    SessionButtons::SetActive(_battleButtonsRoot, active);
}

void GameSession::ToggleConstructionModeButton(bool active) {
    SessionButtons::SetActive(_constructionModeButton, active);
}

void GameSession::OnNewHomeItemCountChange(bool /*addNew*/) {
    // A button that is already active is still in an earlier flash, so further count changes are
    // ignored until that flash ends.
    if (!_homeFakeButton || Settings().HideHomeFakeButton() || !SceneObject()->ActiveInHierarchy()
        || _homeFakeButton->SceneObject()->ActiveSelf()) {
        return;
    }
    Engine::UI::CanvasGroup& button = *_homeFakeButton;
    button.SceneObject()->SetActive(true);
    button.SetAlpha(0);
    button.Transform().SetLocalScale(Engine::Vector3(0, 0, 0));
    UIAnimationExtensions::ShowCanvasGroup(button, 0, kHomeFlashSeconds, true, false);
    // Starts alongside the show animation: 1 s of hold, 0.2 s of fading and shrinking together,
    // 0.2 s of pause, then the button is deactivated at 1.4 s. Unscaled time keeps it running when
    // the game's time is slowed or stopped.
    Engine::Tweens::Sequence()
        .AppendInterval(kHomeFlashHoldSeconds)
        .Append(Engine::UI::UiTweens::Fade(button, 0, kHomeFlashSeconds))
        .Join(Engine::TransformTweens::Scale(button.Transform(), 0.0f, kHomeFlashSeconds))
        .AppendInterval(kHomeFlashSeconds)
        .AppendCallback([weak = std::weak_ptr<Engine::UI::CanvasGroup>(_homeFakeButton.Shared())] {
            if (const auto group = weak.lock()) {
                group->SceneObject()->SetActive(false);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

}  // namespace Game
