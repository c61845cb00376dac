#pragma once

// The lottery page of the main event screen: it binds the event's lottery (its id and the
// resource that pays a step, from the event's settings) to the save's board of that id and
// passes the player's taps to it. Bound once, when first shown: the board's field, the resource
// counter, the step allowance aligned to the event's schedule, the gift bar's saved progress, the
// animations toggle (on: the board's animations are skipped) and the report of the opening; on
// the lottery's first run the lottery's rules open once. A step is refused when the board has no
// step left and it is not a free spin; each one counts for the lottery missions and brings the
// gift bar one step on, whose chest holds the board until it has been shown. A new round draws a
// new field. An event without settings logs it and the page tries again the
// next time it shows.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "minigames/lottery/lottery_analytic_helper.h"
#include "minigames/lottery/lottery_model.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomToggle;
}

namespace Game {

class GameEventsController;
class LotteryAndMedalsArea;

namespace Lottery {

class LotteryChancesView;
class LotteryGiftProgress;
class LotteryView;

class GameEventScreenLotteryPage final : public Engine::Behaviour {
public:
    static constexpr int kFieldSize = 5;

    GameEventScreenLotteryPage();
    ~GameEventScreenLotteryPage() override;

    bool IsInitialized() const { return _isInitialized; }

    const std::string& LotteryId() const { return _lotteryId; }

    const Engine::Ref<LotteryView>& View() const { return _lotteryView; }

    const Engine::Ref<Loomwork::UI::LoomToggle>& AnimationsToggle() const {
        return _animationsToggle;
    }

    const Engine::Ref<LotteryGiftProgress>& GiftProgress() const { return _giftProgress; }

    const Engine::Ref<LotteryChancesView>& ChancesView() const { return _chancesView; }

    // Null until the page is bound.
    LotteryModel* Model() const { return _model.get(); }

    // The board's step request.
    void OnOpenCellClicked(bool isFreeSpin);
    void OnNewRoundClicked();

    template <class Self = GameEventScreenLotteryPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_lotteryView", &Self::_lotteryView),
                          Field("_animationsToggle", &Self::_animationsToggle),
                          Field("_giftProgress", &Self::_giftProgress),
                          Field("_chancesView", &Self::_chancesView)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TryInitializePage(const GameEventsController& controller);

    Engine::Ref<LotteryView> _lotteryView;
    Engine::Ref<Loomwork::UI::LoomToggle> _animationsToggle;
    Engine::Ref<LotteryGiftProgress> _giftProgress;
    Engine::Ref<LotteryChancesView> _chancesView;

    // The save whose board the model plays: the model refers to its record.
    std::shared_ptr<LotteryAndMedalsArea> _save;
    std::unique_ptr<LotteryModel> _model;
    LotteryAnalyticHelper _lotteryAnalytic;
    std::string _lotteryId;
    bool _isInitialized = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventScreenLotteryPage, "Game.GameEventScreenLotteryPage");

// The conversions of the page's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenLotteryPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenLotteryPage);

}  // namespace Lottery
}  // namespace Game
