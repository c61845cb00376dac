#pragma once

// What the hero screens' popups share: the window (and the shade behind it, if the screen has
// one) pops in and out on unscaled time, the first close wins (a close while one runs is ignored,
// so the world's close as the hero walks away never replaces a take), and the back button closes
// with the default result once the window takes input and is swallowed otherwise.
//
// A screen derives as `class MyScreen final : public PopupScreen<MyScreen, Input, Result>`, gives
// its window (and shade), may hide `OpenSeconds`, `CloseSeconds` and `ShadeAlpha`, calls
// `PopWindowIn()` when it opens and wires its close controls with `CloseOnPress` and
// `CloseOnTouchBlocker` when it wakes.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "hero_screens/popup_motion.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/event.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen.h"

namespace Game {

template <class TScreen, class TParameters, class TResult>
class PopupScreen : public Loomwork::UI::UIScreen<TScreen, TParameters, TResult> {
    using Base = Loomwork::UI::UIScreen<TScreen, TParameters, TResult>;

public:
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.2f;
    static constexpr float ShadeAlpha = 0.6f;

    // Closes with the default result (nothing chosen).
    void Close() { Close(TResult{}); }

    void Close(const TResult& result) override {
        if (this->State() != Loomwork::UI::ScreenState::Active || !this->BeginClosing()) {
            return;
        }
        OnClosing();
        this->ClosingStarted();
        PopOut(this, Shade(), Window(), TScreen::CloseSeconds,
               [self = Engine::Ref<TScreen>::From(static_cast<TScreen*>(this)), result] {
                   if (self) {
                       self->PopupScreen::Base::Close(result);
                   }
               });
    }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override {
        if (!this->IsClosing() && Window() && Window()->Interactable()) {
            Close();
        } else {
            Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        }
    }

protected:
    // The window that pops.
    virtual const Engine::Ref<Engine::UI::CanvasGroup>& Window() const = 0;

    // The shade behind the window, faded to `ShadeAlpha`; none by default.
    virtual const Engine::Ref<Engine::UI::Image>& Shade() const {
        static const Engine::Ref<Engine::UI::Image> none;
        return none;
    }

    // As the close starts, before the window goes.
    virtual void OnClosing() {}

    // `popped` runs once the window stands and takes input.
    void PopWindowIn(std::function<void()> popped = {}) {
        PopIn(Engine::Ref<Engine::Object>::From(this), this, Shade(), Window(), TScreen::ShadeAlpha,
              TScreen::OpenSeconds, std::move(popped));
    }

    // A press of `button` closes with the default result.
    template <class TButton>
    void CloseOnPress(const Engine::Ref<TButton>& button) {
        if (button) {
            _closeControls.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }

    // A tap on the blocker beside the window closes with the default result; the blocker takes
    // no second tap.
    template <class TButton>
    void CloseOnTouchBlocker(const Engine::Ref<TButton>& blocker) {
        if (blocker) {
            _closeControls.push_back(blocker->OnClick.Subscribe(
                [this, tapped = std::weak_ptr<TButton>(blocker.Shared())] {
                    if (const auto button = tapped.lock()) {
                        button->SetInteractable(false);
                    }
                    Close();
                }));
        }
    }

    void OnDestroy() override {
        _closeControls.clear();
        Engine::Tweens::Kill(this);
        Base::OnDestroy();
    }

private:
    std::vector<Runtime::ScopedSubscription> _closeControls;
};

}  // namespace Game
