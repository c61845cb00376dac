#pragma once

// The race's two queued popups with an action: the completed-task popup ("go to tasks" selects
// the race screen's missions tab when it is open) and the milestone popup ("get the reward"
// closes every race screen, this one too, and opens the mail list, where the reward arrives).
// Each pops in and out (0.3 s each way); its action, later and close buttons and the back button
// play the way out, after which the action runs and the popup closes, once. The race's end
// closes it at once.

#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_force_exit_handler.h"
#include "ui/screens/ui_screen.h"

namespace Sunmeadow {
class BasicPopupAnimation;
}

namespace Engine::UI {
class CanvasGroup;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Regatta {

template <class TScreen>
class RegattaActionPopupScreen : public Loomwork::UI::UIScreen<TScreen>,
                                 public IRegattaForceExitHandler {
public:
    // Once the entrance has ended and until the way out.
    [[nodiscard]] bool IsInteractable() const { return _interactable && !this->IsClosing(); }

    // The action button (true) or the later and close buttons (false).
    void Leave(bool action);

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;
    void OnForceExit() override;

    template <class Self = TScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_popupAnimation", &Self::_popupAnimation),
            Field("_canvasGroup", &Self::_canvasGroup), Field("_btnAction", &Self::_btnAction),
            Field("_btnLater", &Self::_btnLater), Field("_btnClose", &Self::_btnClose)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    // The popup's action, run as the popup closes after the action button.
    virtual void OnActionSelected() = 0;

    Engine::Ref<Sunmeadow::BasicPopupAnimation> _popupAnimation;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _btnAction;
    Engine::Ref<Loomwork::UI::LoomButton> _btnLater;
    Engine::Ref<Loomwork::UI::LoomButton> _btnClose;

private:
    bool _interactable = false;
    std::vector<Runtime::ScopedSubscription> _taps;
};

class RegattaCompleteTaskScreen final : public RegattaActionPopupScreen<RegattaCompleteTaskScreen> {
public:
    static constexpr const char* SceneName = "RegattaCompleteTaskScreen";

protected:
    void OnActionSelected() override;
};

class RegattaMilestoneRewardScreen final
    : public RegattaActionPopupScreen<RegattaMilestoneRewardScreen> {
public:
    static constexpr const char* SceneName = "RegattaMilestoneRewardScreen";

protected:
    void OnActionSelected() override;
};

extern template class RegattaActionPopupScreen<RegattaCompleteTaskScreen>;
extern template class RegattaActionPopupScreen<RegattaMilestoneRewardScreen>;

RUNTIME_TYPE_NAME(RegattaCompleteTaskScreen, "Game.Regatta.RegattaCompleteTaskScreen");
RUNTIME_TYPE_NAME(RegattaMilestoneRewardScreen, "Game.Regatta.RegattaMilestoneRewardScreen");

// The conversions of the screens' fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaCompleteTaskScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaCompleteTaskScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaMilestoneRewardScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaMilestoneRewardScreen);

}  // namespace Game::Regatta
