#pragma once

// The lottery's step allowance: how many paid steps are left in the current interval and how
// long until the next one, both refreshed every second while shown (the board's buttons and the
// event's badges follow the count). Set up with the board, it aligns the interval to the event's
// schedule: intervals start at the event's start and follow each other from there.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class UIText;
}

namespace Game::Lottery {

class LotteryModel;
class LotteryView;

class LotteryChancesView final : public Engine::Behaviour {
public:
    static constexpr float kUpdateViewDelay = 1;

    // The model outlives the view's use of it: the page owns both. Aligns the model's interval to
    // the running event's schedule.
    void Setup(LotteryModel* model);
    void UpdateChancesToday();
    void UpdateRemainTime();

    const Engine::Ref<Engine::UI::UIText>& ChancesToday() const { return _txtChancesToday; }

    const Engine::Ref<Engine::UI::UIText>& ChancesReset() const { return _txtChancesReset; }

    template <class Self = LotteryChancesView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_txtChancesReset", &Self::_txtChancesReset),
                          Field("_txtChancesToday", &Self::_txtChancesToday),
                          Field("_lotteryView", &Self::_lotteryView)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine UpdateData();

    Engine::Ref<Engine::UI::UIText> _txtChancesReset;
    Engine::Ref<Engine::UI::UIText> _txtChancesToday;
    Engine::Ref<LotteryView> _lotteryView;

    LotteryModel* _model = nullptr;
    bool _isInitialized = false;
    Engine::RoutineHandle _updateDataAsync;
};

RUNTIME_TYPE_NAME(LotteryChancesView, "Game.Lottery.LotteryChancesView");

// The conversions of the view's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LotteryChancesView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LotteryChancesView);

}  // namespace Game::Lottery
