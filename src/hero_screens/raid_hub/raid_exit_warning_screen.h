#pragma once

// The question before leaving a raid: Stay answers not exited, Exit exited. The back button never
// closes it, and its buttons take no press until it has popped in.
//
//     RaidExitWarningScreen::Show([](const RaidExitWarningScreen::Result& result) {
//         if (result.IsExited) { ... }
//     });

#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Game {

struct RaidExitWarningResult {
    bool IsExited = false;
};

class RaidExitWarningScreen final
    : public PopupScreen<RaidExitWarningScreen, Loomwork::UI::UntypedScreenValue,
                         RaidExitWarningResult> {
public:
    using Result = RaidExitWarningResult;

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Loomwork::UI::LoomButton> exitButton;
        Engine::Ref<Loomwork::UI::LoomButton> stayButton;
    };

    // For scenes built in code.
    void SetViews(Views views);

    // Always suppressed: only the two buttons answer.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = RaidExitWarningScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade), Field("_canvasGroup", &Self::_canvasGroup),
            Field("_touchBlocker", &Self::_touchBlocker), Field("_exitButton", &Self::_exitButton),
            Field("_stayButton", &Self::_stayButton)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    // Wired in the scene, if at all.
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Loomwork::UI::LoomButton> _exitButton;
    Engine::Ref<Loomwork::UI::LoomButton> _stayButton;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(RaidExitWarningScreen, "Game.RaidExitWarningScreen");

// The conversions of RaidExitWarningScreen's fields compile once, in raid_exit_warning_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RaidExitWarningScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RaidExitWarningScreen);

}  // namespace Game
