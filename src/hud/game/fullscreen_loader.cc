/*
 * Connects the header's templates to the HUD managers and the game session, so that code showing a
 * screen need not include them.
 */
#include "hud/game/fullscreen_loader.h"

#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "ui/screens/hud_manager.h"

namespace Game {

bool FullscreenLoader::HasGameHud() {
    return static_cast<bool>(GameHudManager::Instance());
}

bool FullscreenLoader::HasTransitShadow() {
    return static_cast<bool>(Loomwork::UI::HudManager::GetInstanceOnScene(true));
}

// Needs a game HUD, as the instance is used unchecked; ShowScreen tests HasGameHud() first.
void FullscreenLoader::ShowSplash(SplashTransition::ViewStyle style, std::function<void()> shown) {
    GameHudManager::Instance()->ShowTransitionSplash(style, std::move(shown));
}

void FullscreenLoader::HideSplash() {
    // Checked again because the HUD may have gone while the screen was loading.
    if (const Engine::Ref<GameHudManager> hud = GameHudManager::Instance()) {
        hud->HideTransitionSplash({});
    }
}

void FullscreenLoader::StopWorldRendering() {
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->OptimizeRenderingForFullscreenPopup(true);
    }
}

void FullscreenLoader::ResumeWorldRendering() {
    GameSession::StopOptimizeRenderingForFullscreenPopup();
}

}  // namespace Game
