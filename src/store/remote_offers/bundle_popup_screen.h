#pragma once

// What the store's screens of one bundle share (the bundle screen, the starter-pack screen): the
// bundle shown in the full-screen offer popup over a shade, the popup's close request closing
// the screen with whether the bundle was bought, and a screen that cannot show its bundle
// closing unbought on the frame after it loaded.
//
//     class MyScreen final : public BundlePopupScreen<MyScreen, Parameters, Result> { ... };
//     ShowBundle(bundle, [](bool bought) { return Result{.Bought = bought}; });

#include <functional>
#include <tuple>
#include <utility>

#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Game {

class RemoteOfferFullScreenPopup;
struct IAPStoreBundleSettings;

// Activates `popup`, sets it up for `bundle` and has `closing(bought)` hear its close request.
[[nodiscard]] Runtime::ScopedSubscription ShowBundleInPopup(RemoteOfferFullScreenPopup& popup,
                                                            const IAPStoreBundleSettings& bundle,
                                                            std::function<void(bool)> closing);

template <class TScreen, class TParameters, class TResult>
class BundlePopupScreen : public PopupScreen<TScreen, TParameters, TResult> {
    using Base = PopupScreen<TScreen, TParameters, TResult>;

public:
    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float ShadeAlpha = 0.3f;

    template <class Self>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_fullScreenPopup", &Self::_fullScreenPopup)};
    }

protected:
    bool HasPopup() const { return static_cast<bool>(_fullScreenPopup); }

    // Shows `bundle` (the screen has a popup) and pops the window in; the popup's close request
    // closes the screen with `answer(bought)`.
    template <class TAnswer>
    void ShowBundle(const IAPStoreBundleSettings& bundle, TAnswer answer) {
        _popupWiring = ShowBundleInPopup(*_fullScreenPopup, bundle, [this, answer](bool bought) {
            this->Close(answer(bought));
        });
        this->PopWindowIn();
    }

    void CloseUnbought() { this->StartRoutine(CloseNextFrame()); }

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

    void OnDestroy() override {
        _popupWiring.Reset();
        Base::OnDestroy();
    }

private:
    Engine::Routine CloseNextFrame() {
        co_yield nullptr;
        this->Close(TResult{});
    }

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<RemoteOfferFullScreenPopup> _fullScreenPopup;
    Runtime::ScopedSubscription _popupWiring;
};

}  // namespace Game
