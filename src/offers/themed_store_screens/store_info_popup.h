#pragma once

// The frame the themed stores' chest info pop-ups share. The pop-up comes in over 0.2 s and takes
// taps once it stands; the close button, the shade and the back button (once the opening has
// ended) close it without purchase; the purchase button closes it and then runs the opener's
// purchase, 0.01 s after the press when the player can pay, with the open-chest feedback, else
// after 0.2 s so that the store's not-enough flow follows the close. Every tween runs on unscaled
// time with the screen as its id.
//
// A pop-up derives from StoreInfoPopup<itself, its parameters>, whose parameters carry the
// `Product` and the `PurchaseCallback`; it lists the frame's fields among its own and calls
// Present() once it is filled. The members are compiled, for each pop-up, in
// store_info_popup.cc.

#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;

namespace UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
class IBackButtonPressedEventArgs;
}  // namespace Loomwork

namespace Game {

template <class TScreen, class TParameters>
class StoreInfoPopup : public Loomwork::UI::UIScreen<TScreen, TParameters> {
public:
    using Parameters = TParameters;

    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kCloseDelaySeconds = 0.2f;

    void Close();
    using Loomwork::UI::UIScreen<TScreen, TParameters>::Close;
    void Purchase();
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnDestroy() override;

    // The opening motion, after which the pop-up takes taps.
    void Present();

    // The store's button in place of the pop-up's purchase button: its click purchases, and its
    // child of the outline's name, when it has one, is the purchase's outline. Its name, or empty
    // without a template or a button.
    std::string ReplacePurchaseButton(const Engine::Ref<Engine::UI::Button>& buttonTemplate);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Button> _purchaseButton;
    Engine::Ref<Engine::SceneObject> _feedbackOutline;

    TParameters _parameters;

private:
    void InternalClose(float delay, bool purchase);

    bool _interactable = false;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

}  // namespace Game
