#pragma once

// One row of the card list (TaskCardScreen): a task card view with a show-target button, shown
// on the selected row, and a get-target button, shown on the others. Both run the row's tip; the
// row tells its list of each tap and of each redraw.

#include <tuple>

#include "meta_screens/task_cards/task_card_base.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class TaskCardScreenButton final : public TaskCardBase {
public:
    Runtime::Event<TaskCardScreenButton&> TipButtonClicked;
    Runtime::Event<TaskCardScreenButton&> RewardButtonClicked;
    Runtime::Event<TaskCardScreenButton&> FailedButtonClicked;
    Runtime::Event<TaskCardScreenButton&> OnViewChanged;

    [[nodiscard]] bool Selected() const { return _selected; }

    // The selection's look, by the row's state (a later redraw draws the base look).
    void SetSelected(bool value);

    [[nodiscard]] bool IsShowTargetButtonShown() const;

    // The scene's references, for a row built in code (before it wakes).
    void SetButtons(Engine::Ref<Loomwork::UI::LoomButton> showTarget,
                    Engine::Ref<Loomwork::UI::LoomButton> getTarget);

    template <class Self = TaskCardScreenButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(TaskCardBase::Fields<Self>(),
                              std::tuple{Field("_showTargetButton", &Self::_showTargetButton),
                                         Field("_getTargetButton", &Self::_getTargetButton)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    void OnTipButtonClicked() override { TipButtonClicked.Raise(*this); }

    void OnRewardButtonClicked() override { RewardButtonClicked.Raise(*this); }

    void OnFailedButtonClicked() override { FailedButtonClicked.Raise(*this); }

    void OnCardViewChanged() override { OnViewChanged.Raise(*this); }

private:
    Engine::Ref<Loomwork::UI::LoomButton> _showTargetButton;
    Engine::Ref<Loomwork::UI::LoomButton> _getTargetButton;
    bool _selected = false;
    Runtime::ScopedSubscription _showTargetClick;
    Runtime::ScopedSubscription _getTargetClick;
};

RUNTIME_TYPE_NAME(TaskCardScreenButton, "Game.TaskCardScreenButton")

// The conversions of the row's fields compile once, in task_card_screen_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCardScreenButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TaskCardScreenButton);

}  // namespace Game
