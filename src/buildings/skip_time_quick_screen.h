#pragma once

// The quick-skip confirmation: it shows the skip items a quick skip would spend over the timer's
// progress and answers true only when the player presses the skip button; the close button, a
// touch outside and the back button answer false. A timer that ends while it is open (progress 1
// or more) closes it with false, so nothing is spent on a timer that has run out.

#include <map>
#include <memory>
#include <vector>

#include "buildings/skip_time_parameters.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

struct SkipTimeQuickScreenParameters {
    std::shared_ptr<IQuickSkipParameters> ScreenParameters;
    std::map<ResourceType, int> ResourcesForQuickSkip;
};

class SkipTimeQuickScreen final
    : public Loomwork::UI::UIScreen<SkipTimeQuickScreen, SkipTimeQuickScreenParameters, bool> {
public:
    using Parameters = SkipTimeQuickScreenParameters;

    // The views of the screen's scene; each may be missing.
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::Button> skipButton;
        Engine::Ref<Engine::UI::Image> progressBar;
        Engine::Ref<Engine::UI::UIText> progressBarTimer;
    };

    void SetViews(Views views) { _views = std::move(views); }

    // Once: a second close while the closing animation plays changes nothing.
    void Close(const bool& result) override;

    // Closes with false while the panel is interactable; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void OnLoaded(const Parameters& parameters) override;
    void Update() override;

private:
    Views _views;
    std::shared_ptr<IQuickSkipParameters> _screenPrameters;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(SkipTimeQuickScreen, "Game.SkipTimeQuickScreen");

}  // namespace Game
