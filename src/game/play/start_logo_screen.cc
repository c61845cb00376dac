/*
 * Fades the logo screen's background in, waits for the right scene to load and then runs a single
 * closing sequence. The scene event leads to Close, which ends the subscription and the fade-in
 * before it queues the pause, the fade-out and the base close. Destruction drops the subscription
 * and whatever tween still carries the screen's id.
 */
#include "game/play/start_logo_screen.h"

#include "game/play/game_manager.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "save/current_save.h"
#include "ui/screens/hud_manager.h"

namespace Game {

namespace {

// Without a HUD there is no shadow to switch.
void EnableTransitShadow(bool enable) {
    if (const auto hud = Loomwork::UI::HudManager::GetInstanceOnScene(true)) {
        hud->EnableTransitShadow(enable);
    }
}

// Changes alpha alone, so the colour set in the scene survives the later fade; a missing image is
// skipped.
void SetTransparent(const Engine::Ref<Engine::UI::Image>& image) {
    if (image) {
        Engine::Color color = image->Color();
        color.a = 0;
        image->SetColor(color);
    }
}

}  // namespace

void StartLogoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    EnableTransitShadow(false);
    SetTransparent(_views.background);
    SetTransparent(_views.logo);
    if (_views.background) {
        Engine::UI::UiTweens::Fade(*_views.background, 1, kFadeSeconds).SetId(this);
    }
    _sceneLoaded =
        Engine::SceneManager::SceneLoaded().Subscribe(this, &StartLogoScreen::OnSceneLoaded);
    UIScreen::OnLoaded(parameters);
}

void StartLogoScreen::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode /*mode*/) {
    // Loads of other scenes are ignored and the subscription stays, so the screen goes on waiting.
    // Without a save the level name is not asked for.
    if (CurrentSave() && scene.Name() == GameManager::CurrentLevelName()) {
        Close(nullptr);
    }
}

void StartLogoScreen::StopListening() {
    _sceneLoaded.Reset();
}

void StartLogoScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (!BeginClosing()) {
        return;
    }
    StopListening();
    Engine::Tweens::Kill(this);
    // The close comes 0.3 + 0.5 = 0.8 s after this point, or 0.3 s when there is no background to
    // fade.
    auto sequence = Engine::Tweens::Sequence().AppendInterval(kClosePauseSeconds);
    if (_views.background) {
        sequence.Append(Engine::UI::UiTweens::Fade(*_views.background, 0, kFadeSeconds));
    }
    sequence
        .AppendCallback([self = Engine::Ref<StartLogoScreen>::From(this), result] {
            EnableTransitShadow(true);
            if (self) {
                self->UIScreen::Close(result);
            }
        })
        .SetId(this);
}

void StartLogoScreen::OnDestroy() {
    StopListening();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

}  // namespace Game
