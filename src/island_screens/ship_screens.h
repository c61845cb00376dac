#pragma once

// The two screens a trade-port berth opens over its ship.
// - ShipWaitingScreen: while the ship is away, its countdown and the voyage's progress on the
//   game clock (elapsed / interval; a voyage of no interval reads 0 and never ends by itself).
//   The natural end closes it, telling the berth false. Its skip button opens the skip-time
//   screen over the berth's container ("trade_port_<owner in lower case>_timer_skip"); when that
//   closes, the bar and the countdown run in 1 s from the old to the new time left, and a full
//   skip runs them to the end and closes the screen, telling the berth true.
// - ShipRewardScreen: what the returning ship brings, one entry per resource ("x12"); the reward
//   button closes it with the reward taken, the close button and the blocker without. It never
//   changes the save: the berth gives the reward.
// Both close once: a later close is ignored.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class TimeContainer;
class TradePortShipContainer;

struct ShipWaitingScreenInput {
    // The berth's saved voyage, which outlives the screen.
    TradePortShipContainer* Container = nullptr;
    std::string Owner;
    // Once, as the screen closes: whether the whole voyage was skipped.
    std::function<void(bool)> OnClosed;
};

class ShipWaitingScreen final
    : public Loomwork::UI::UIScreen<ShipWaitingScreen, ShipWaitingScreenInput> {
public:
    using Input = ShipWaitingScreenInput;

    // The elapsed share of the voyage, 0 for one of no interval.
    [[nodiscard]] static float Progress(const TimeContainer& voyage);

    // The skip-time screen's placement for the berth `owner`.
    [[nodiscard]] static std::string SkipPlacement(const std::string& owner);

    // The countdown as shown.
    std::string TimeText() const;

    float BarFill() const;

    const Engine::Ref<Engine::UI::Button>& SkipButton() const { return _skipButton; }

    // While it opens, and from a skip's press until its run to the new time ends.
    bool IsAnimating() const { return _animating; }

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ShipWaitingScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_progressBar", &Self::_progressBar),
                          Field("_timerText", &Self::_timerText),
                          Field("_skipButton", &Self::_skipButton),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker)};
    }

protected:
    void OnLoaded(const Input& input) override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTime(float progress, double secondsLeft);
    void OnSkipClicked();
    void OnSkipClosed(bool fullySkipped);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _progressBar;
    Engine::Ref<Engine::UI::UIText> _timerText;
    Engine::Ref<Engine::UI::Button> _skipButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;

    Input _input;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    // The opening, a skip and its run to the new time hold the countdown still.
    bool _animating = true;
    bool _isFullSkip = false;
    double _shownSecondsLeft = 0;
};

// One resource of a ship's reward.
class ShipRewardItemView final : public Engine::Behaviour {
public:
    void Initialize(ResourceType type, int amount);

    ResourceType Type() const { return _type; }

    std::string CountText() const;

    template <class Self = ShipRewardItemView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_countText", &Self::_countText)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _countText;
    ResourceType _type = ResourceType::None;
};

struct ShipRewardScreenInput {
    const TradePortShipContainer* Container = nullptr;
};

struct ShipRewardScreenResult {
    bool RewardTaken = false;
};

class ShipRewardScreen final
    : public Loomwork::UI::UIScreen<ShipRewardScreen, ShipRewardScreenInput,
                                    ShipRewardScreenResult> {
public:
    using Input = ShipRewardScreenInput;
    using Result = ShipRewardScreenResult;

    // The reward's entries in the reward's order.
    const std::vector<Engine::Ref<ShipRewardItemView>>& Items() const { return _items; }

    const Engine::Ref<Engine::UI::Button>& RewardButton() const { return _rewardButton; }

    const Engine::Ref<Engine::UI::Button>& CloseButton() const { return _closeButton; }

    void Close(const Result& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ShipRewardScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_itemTemplate", &Self::_itemTemplate),
                          Field("_itemsParent", &Self::_itemsParent),
                          Field("_rewardButton", &Self::_rewardButton),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker)};
    }

protected:
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<ShipRewardItemView> _itemTemplate;
    Engine::Ref<Engine::SceneObject> _itemsParent;
    Engine::Ref<Engine::UI::Button> _rewardButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;

    std::vector<Engine::Ref<ShipRewardItemView>> _items;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ShipWaitingScreen, "Game.ShipWaitingScreen");
RUNTIME_TYPE_NAME(ShipRewardItemView, "Game.ShipRewardItemView");
RUNTIME_TYPE_NAME(ShipRewardScreen, "Game.ShipRewardScreen");

// The conversions of these components' fields compile once, in ship_screens.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipWaitingScreen);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipRewardItemView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShipRewardScreen);

}  // namespace Game
