#pragma once

// The second chance after the hero's death: a countdown during which the player may pay for a
// revival with a rewarded video (or a ticket) or with the area's resource price. Taking the offer
// answers OfferTaken; the countdown's end, the close button or a screen opened without
// parameters answer not taken. The countdown pauses while a video plays and while the store is
// open for a missing price, and resumes with the time it had; a purchase in that store stops it
// for good. The first close wins: a countdown ending during a paid revival's exit changes nothing.
//
//     RevivePlayerScreen::Show(RevivePlayerScreen::Parameters{.BattleAreaType = area},
//                              [](const RevivePlayerScreen::Result& result) { ... });

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "settings/player_character_types.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/timer_view.h"

namespace Loomwork::Timer {
class TweenTimerController;
}

namespace Game {

struct RevivePlayerParameters {
    Game::BattleAreaType BattleAreaType = Game::BattleAreaType::Dungeon;
};

struct RevivePlayerResult {
    bool OfferTaken = false;
};

// Where a revival's video and ticket are reported, per battle area.
struct RevivePlacements {
    std::string_view ads;
    std::string_view ticket;
};

[[nodiscard]] RevivePlacements RevivePlacementsFor(BattleAreaType area);

// A countdown whose time left only runs while it is not paused, on unscaled time: a pause freezes
// what is left, whatever the device clock does meanwhile.
class PausableCountdown {
public:
    void Start(double seconds);
    void SetPaused(bool paused);

    [[nodiscard]] bool IsPaused() const { return _paused; }

    [[nodiscard]] Runtime::TimeSpan Left() const;

private:
    double _left = 0;
    double _since = 0;
    bool _paused = false;
};

class RevivePlayerScreen final
    : public Loomwork::UI::UIScreen<RevivePlayerScreen, std::optional<RevivePlayerParameters>,
                                    RevivePlayerResult> {
public:
    using Parameters = RevivePlayerParameters;
    using Result = RevivePlayerResult;

    // The price's store: its bank's coins.
    static constexpr std::string_view StoreContainer = "coins";

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<TicketRewardedVideoButtonModule> ticketRewardedVideoButtonModule;
        Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> resourceButton;
        std::vector<Engine::Ref<Loomwork::Timer::TimerView>> timerViews;
        Engine::Ref<Engine::UI::CanvasGroup> titleCanvasGroup;
        Engine::Ref<Engine::UI::CanvasGroup> timerRingCanvasGroup;
        Engine::Ref<Engine::UI::CanvasGroup> infoCanvasGroup;
        Engine::Ref<Engine::UI::CanvasGroup> buttonCanvasGroup;
        Engine::Ref<Engine::UI::CanvasGroup> resourceButtonCanvasGroup;
    };

    // For scenes built in code.
    void SetViews(Views views);

    // Closes not taken.
    void Close() { Close(Result{}); }

    // The animated close; a close while one runs is ignored.
    void Close(const Result& result) override;

    // The video button's group takes input, and the close button is enabled.
    void EnableInteraction(bool enable);

    // What the screen offers, as it opened.
    [[nodiscard]] bool AdsButtonAvailable() const { return _adsButtonAvailable; }

    [[nodiscard]] bool ResourceButtonAvailable() const { return _resourceButtonAvailable; }

    [[nodiscard]] const ResourceSet& ResourceSetPrice() const { return _resourceSetPrice; }

    [[nodiscard]] float CountdownSeconds() const { return _time; }

    [[nodiscard]] const Engine::Ref<TicketRewardedVideoButtonModule>& VideoModule() const {
        return _ticketRewardedVideoButtonModule;
    }

    [[nodiscard]] std::optional<Game::BattleAreaType> Area() const {
        return _parameters ? std::optional(_parameters->BattleAreaType) : std::nullopt;
    }

    // The countdown's time left; it runs until a purchase in the store stops it.
    [[nodiscard]] Runtime::TimeSpan TimeLeft() const { return _countdown.Left(); }

    [[nodiscard]] bool IsCountdownPaused() const { return _countdown.IsPaused(); }

    [[nodiscard]] bool IsCountdownStopped() const { return _countdownStopped; }

    template <class Self = RevivePlayerScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shade", &Self::_shade),
            Field("_closeButton", &Self::_closeButton),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_resourceButton", &Self::_resourceButton),
            Field("_timerViews", &Self::_timerViews),
            Field("_titleCanvasGroup", &Self::_titleCanvasGroup),
            Field("_timerRingCanvasGroup", &Self::_timerRingCanvasGroup),
            Field("_infoCanvasGroup", &Self::_infoCanvasGroup),
            Field("_buttonCanvasGroup", &Self::_buttonCanvasGroup),
            Field("_resourceButtonCanvasGroup", &Self::_resourceButtonCanvasGroup)};
    }

protected:
    void OnLoaded(const std::optional<Parameters>& parameters) override;
    void OnDestroy() override;

private:
    void PlayOpening();
    void PlayClosing(const Result& result);
    void StartCountdown();
    void SetCountdownPaused(bool paused);
    void OnTicketAdUseCompleted(bool usedTicket, bool watched);
    void OnNotEnough();
    void OnStoreClosed(bool bought);
    // The groups that show, in their order, with the delay each starts at.
    [[nodiscard]] std::vector<std::pair<Engine::UI::CanvasGroup*, float>> StagedGroups() const;

    Engine::Ref<Engine::UI::Image> _shade;
    // Its click is wired in the scene (or by SetViews) and closes not taken.
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _resourceButton;
    std::vector<Engine::Ref<Loomwork::Timer::TimerView>> _timerViews;
    Engine::Ref<Engine::UI::CanvasGroup> _titleCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _timerRingCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _infoCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _buttonCanvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _resourceButtonCanvasGroup;

    std::optional<Parameters> _parameters;
    bool _adsButtonAvailable = true;
    bool _resourceButtonAvailable = false;
    ResourceSet _resourceSetPrice;
    float _time = 5;
    PausableCountdown _countdown;
    bool _countdownStopped = false;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Runtime::ScopedSubscription _timerEnded;
    Runtime::ScopedSubscription _closeClick;
    Runtime::ScopedSubscription _adStarting;
    std::vector<Runtime::ScopedSubscription> _offerSubscriptions;
};

RUNTIME_TYPE_NAME(RevivePlayerScreen, "Game.RevivePlayerScreen");

// The conversions of RevivePlayerScreen's fields compile once, in revive_player_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RevivePlayerScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RevivePlayerScreen);

}  // namespace Game
