#pragma once

// Opens a full-screen screen so that its loading is hidden and the world stops rendering behind
// it. With a splash style the game HUD's transition splash covers the load, the screen opens
// without the framework's transit shadow and the splash is asked to hide as soon as the screen
// is shown, before the caller's shown callback; with style None (or without a game HUD, where
// nobody would show a splash) the screen opens behind the transit shadow. Once the screen is
// shown the gameplay camera and the HUD canvases stop rendering until the screen starts closing.
// A screen that fails to open hands its default result back; a splash shown for it is hidden
// first, and the shown callback never runs.

#include <functional>
#include <memory>
#include <utility>

#include "hud/splash_transition.h"

namespace Game {

class FullscreenLoader {
public:
    FullscreenLoader() = delete;

    template <class TScreen, class TParameters, class TResult>
    static void ShowScreen(SplashTransition::ViewStyle transition, TParameters parameters,
                           std::function<void(const TResult&)> callback,
                           std::function<void()> shownCallback = {}) {
        if (transition == SplashTransition::ViewStyle::None || !HasGameHud()) {
            ShowScreen<TScreen, TParameters, TResult>(std::move(parameters), std::move(callback),
                                                      true, std::move(shownCallback));
            return;
        }
        auto shown = std::make_shared<bool>(false);
        ShowSplash(transition, [parameters = std::move(parameters), callback = std::move(callback),
                                shownCallback = std::move(shownCallback), shown]() mutable {
            ShowScreen<TScreen, TParameters, TResult>(
                std::move(parameters),
                [callback = std::move(callback), shown](const TResult& result) {
                    if (!*shown) {
                        HideSplash();
                    }
                    if (callback) {
                        callback(result);
                    }
                },
                false,
                [shownCallback = std::move(shownCallback), shown] {
                    *shown = true;
                    HideSplash();
                    if (shownCallback) {
                        shownCallback();
                    }
                });
        });
    }

    template <class TScreen, class TParameters, class TResult>
    static void ShowScreen(TParameters parameters, std::function<void(const TResult&)> callback,
                           bool showDefaultTransition, std::function<void()> shownCallback = {}) {
        TScreen::Show(std::move(parameters), std::move(callback),
                      showDefaultTransition && HasTransitShadow(), {},
                      [shownCallback = std::move(shownCallback)](TScreen& screen) {
                          StopWorldRendering();
                          screen.ScreenClosing().Add([](TScreen&) { ResumeWorldRendering(); });
                          if (shownCallback) {
                              shownCallback();
                          }
                      });
    }

private:
    static bool HasGameHud();
    // The framework HUD, which draws the transit shadow.
    static bool HasTransitShadow();
    static void ShowSplash(SplashTransition::ViewStyle style, std::function<void()> shown);
    static void HideSplash();
    static void StopWorldRendering();
    static void ResumeWorldRendering();
};

}  // namespace Game
