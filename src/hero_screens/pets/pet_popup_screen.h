#pragma once

// What the pet screens share as popups: the window pops in over 0.3 s and out over 0.2 s on
// unscaled time, the first close wins (a close while one runs is ignored, so the world's close
// as the hero walks away never replaces a take), and the back button closes with the default
// result once the window takes input and is swallowed otherwise.

#include "hero_screens/popup_motion.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen.h"

namespace Game {

template <class TScreen, class TParameters, class TResult>
class PetPopupScreen : public Loomwork::UI::UIScreen<TScreen, TParameters, TResult> {
    using Base = Loomwork::UI::UIScreen<TScreen, TParameters, TResult>;

public:
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.2f;

    // Closes with the default result (nothing chosen).
    void Close() { Close(TResult{}); }

    void Close(const TResult& result) override {
        if (_closing || this->State() != Loomwork::UI::ScreenState::Active) {
            return;
        }
        _closing = true;
        OnClosing();
        this->ClosingStarted();
        PopOut(this, {}, Window(), CloseSeconds,
               [self = Engine::Ref<TScreen>::From(static_cast<TScreen*>(this)), result] {
                   if (self) {
                       self->Base::Close(result);
                   }
               });
    }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override {
        if (!_closing && Window() && Window()->Interactable()) {
            Close();
        } else {
            Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        }
    }

protected:
    // The window that pops.
    virtual const Engine::Ref<Engine::UI::CanvasGroup>& Window() const = 0;

    // As the close starts, before the window goes.
    virtual void OnClosing() {}

    bool IsClosing() const { return _closing; }

    void PopWindowIn() {
        PopIn(Engine::Ref<Engine::Object>::From(this), this, {}, Window(), 0, OpenSeconds);
    }

    void OnDestroy() override {
        Engine::Tweens::Kill(this);
        Base::OnDestroy();
    }

private:
    bool _closing = false;
};

}  // namespace Game
