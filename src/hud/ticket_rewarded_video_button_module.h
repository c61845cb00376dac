#pragma once

// The pay-with-a-ticket-or-an-ad part of a reward: two buttons on one spot, of which exactly one
// shows once a state is applied: the ticket button while tickets are used here and the player
// holds one, the rewarded-video button otherwise. Either way the owner hears one completion,
// TicketAdUseCompleted(usedTicket, success), and grants the reward itself: a ticket arrives as
// (true, true), raised before the ticket leaves the save; an ad as (false, watched).
//
// Only UpdateState (from Initialize or a change of the tickets) applies the state; disabling
// forgets it without touching the buttons, so the next Initialize shows them again. Each switch
// to the ad button reports the rewarded offer. A click on a stale ticket button while no ticket
// is held grants nothing and shows the ad button; a second result for one ad is ignored.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {

enum class TicketAdState : std::int32_t {
    None = -1,
    Ticket = 0,
    Ads = 1,
};
RUNTIME_TYPE_NAME(TicketAdState, "Game.TicketAdState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TicketAdState);

class TicketRewardedVideoButtonModule : public Engine::Behaviour {
public:
    // (usedTicket, success)
    Runtime::Event<bool, bool> TicketAdUseCompleted;
    // (sender, type, amount, held before, placement): a ticket, or nothing (None, 0) for an ad.
    Runtime::Event<TicketRewardedVideoButtonModule&, ResourceType, int, int, const std::string&>
        ResourceSpent;

    // Blank placements keep the template's; then applies the state.
    void Initialize(const std::string& adsPlacement, const std::string& ticketPlacement);

    // Forgets the state without touching the buttons.
    void Deinitialize() { _state = TicketAdState::None; }

    void UpdateState();
    // The ticket button's click.
    void UseTicket();

    TicketAdState State() const { return _state; }

    void SetState(TicketAdState state);

    bool UseTickets() const { return _useTickets; }

    // Applied at the next UpdateState.
    void SetUseTickets(bool value) { _useTickets = value; }

    bool IsTicketAvailable() const;

    const std::string& TicketPlacement() const { return _ticketPlacement; }

    void SetTicketPlacement(std::string placement) { _ticketPlacement = std::move(placement); }

    // The ad button's placement; empty without one.
    std::string AdsPlacement() const;
    void SetAdsPlacement(std::string placement);

    const Engine::Ref<Loomwork::UI::LoomButton>& TicketButton() const { return _ticketButton; }

    const Engine::Ref<Loomwork::UI::RewardedVideoButtonModule>& RewardedButton() const {
        return _rewardedButton;
    }

    // Scene configuration, before the component wakes.
    void SetParts(Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> rewardedButton,
                  Engine::Ref<Loomwork::UI::LoomButton> ticketButton) {
        _rewardedButton = std::move(rewardedButton);
        _ticketButton = std::move(ticketButton);
    }

    template <class Self = TicketRewardedVideoButtonModule>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardedButton", &Self::_rewardedButton),
                          Field("_ticketButton", &Self::_ticketButton),
                          Field("_useTickets", &Self::_useTickets),
                          Field("_ticketPlacement", &Self::_ticketPlacement)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAdResult(const Loomwork::AdsImpressionResult& result);

    Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> _rewardedButton;
    Engine::Ref<Loomwork::UI::LoomButton> _ticketButton;
    bool _useTickets = true;
    std::string _ticketPlacement;
    TicketAdState _state = TicketAdState::None;
    // Set when an ad starts, cleared by its first result.
    bool _adPending = false;
    Runtime::ScopedSubscription _ticketClick;
    Runtime::ScopedSubscription _adStarting;
    Runtime::ScopedSubscription _adCompleted;
    Runtime::ScopedSubscription _currencyChanged;
};

RUNTIME_TYPE_NAME(TicketRewardedVideoButtonModule, "Game.TicketRewardedVideoButtonModule");

// The conversions of the module's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TicketRewardedVideoButtonModule);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TicketRewardedVideoButtonModule);

}  // namespace Game
