/*
 * Shows either the ticket button or the ad button and turns a ticket click or an ad result into
 * the same pair of events. UpdateState picks the state from the setting and the current save, and
 * SetState applies it only when it differs from the last one. Clicks and ad results are listened
 * to from Awake to OnDestroy, but ticket changes only while the component is enabled.
 */
#include "hud/ticket_rewarded_video_button_module.h"

#include <memory>
#include <utility>

#include "host/framework/loom_game_save_data.h"
#include "hud/hud_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

// The framework's currency index of the tickets.
constexpr int kTicketsCurrency = 1;

// A missing button is skipped, so the module also works with only one of the two set.
void SetActive(const auto& component, bool active) {
    if (component) {
        component->SceneObject()->SetActive(active);
    }
}

}  // namespace

void TicketRewardedVideoButtonModule::Initialize(const std::string& adsPlacement,
                                                 const std::string& ticketPlacement) {
    // Whitespace counts as blank too. Both placements are stored before UpdateState, because a
    // switch to the ad button reports the ad placement at once.
    if (!Runtime::IsNullOrWhiteSpace(adsPlacement)) {
        SetAdsPlacement(adsPlacement);
    }
    if (!Runtime::IsNullOrWhiteSpace(ticketPlacement)) {
        _ticketPlacement = ticketPlacement;
    }
    UpdateState();
}

void TicketRewardedVideoButtonModule::UpdateState() {
    // Never yields None: without a save, or with 0 tickets, the result is Ads.
    SetState(_useTickets && IsTicketAvailable() ? TicketAdState::Ticket : TicketAdState::Ads);
}

void TicketRewardedVideoButtonModule::SetState(TicketAdState state) {
    // This check keeps repeated updates from reporting the same offer again.
    if (state == _state) {
        return;
    }
    // Stored before the buttons change and the offer is reported, so a nested call with the same
    // state returns at the check above.
    _state = state;
    switch (state) {
    case TicketAdState::Ticket:
        SetActive(_ticketButton, true);
        SetActive(_rewardedButton, false);
        break;
    case TicketAdState::Ads:
        SetActive(_ticketButton, false);
        SetActive(_rewardedButton, true);
        HudServices::ReportRewardedVideoOffer(AdsPlacement());
        break;
    case TicketAdState::None:
        break;
    }
}

bool TicketRewardedVideoButtonModule::IsTicketAvailable() const {
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    return save && save->GetTickets() > 0;
}

std::string TicketRewardedVideoButtonModule::AdsPlacement() const {
    return _rewardedButton ? _rewardedButton->AdsPlacement() : std::string();
}

void TicketRewardedVideoButtonModule::SetAdsPlacement(std::string placement) {
    if (_rewardedButton) {
        _rewardedButton->SetAdsPlacement(std::move(placement));
    }
}

void TicketRewardedVideoButtonModule::UseTicket() {
    if (!_useTickets) {
        return;
    }
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    // Without a save the count is 0, so past the next check the save pointer is not null.
    const int held = save ? save->GetTickets() : 0;
    if (held <= 0) {
        // A stale ticket button (the last ticket went elsewhere): nothing is granted for nothing.
        UpdateState();
        return;
    }
    // Owners grant in these handlers, before the ticket leaves the save, and may read the state.
    TicketAdUseCompleted.Raise(true, true);
    // Carries the count read before any handler ran: with 2 tickets held it reports 1 of 2, and
    // only then does the save drop to 1.
    ResourceSpent.Raise(*this, ResourceType::Ticket, 1, held, _ticketPlacement);
    // Asked again because a handler may have spent the last ticket. The buttons are not updated
    // here: the change in the save comes back through CurrencyChanged.
    if (IsTicketAvailable()) {
        save->ChangeTickets(-1, _ticketPlacement);
    }
}

void TicketRewardedVideoButtonModule::OnAdResult(const Loomwork::AdsImpressionResult& result) {
    // An ads service that answers twice would pay twice.
    if (!_adPending) {
        return;
    }
    // Cleared before the events, so that a handler which starts another ad does not have its new
    // flag wiped afterwards.
    _adPending = false;
    TicketAdUseCompleted.Raise(false, result.IsWatched());
    // Raised for a skipped ad as well; only the success flag above tells the two apart.
    ResourceSpent.Raise(*this, ResourceType::None, 0, 0, AdsPlacement());
}

// The buttons have to be set by now, since a button that is missing here is never subscribed to.
void TicketRewardedVideoButtonModule::Awake() {
    if (_ticketButton) {
        _ticketClick = _ticketButton->OnClick.Subscribe([this] { UseTicket(); });
    }
    if (_rewardedButton) {
        _adStarting = _rewardedButton->AdsImpressionStarting.Subscribe(
            [this](Loomwork::UI::RewardedVideoButtonModule&) { _adPending = true; });
        _adCompleted = _rewardedButton->AdImpressionCompleted.Subscribe(
            [this](Loomwork::UI::RewardedVideoButtonModule&,
                   const Loomwork::AdsImpressionResult& result) { OnAdResult(result); });
    }
}

// Listens to the save that is current at this moment. It does not apply a state, so the buttons
// keep their look until Initialize or a ticket change.
void TicketRewardedVideoButtonModule::OnEnable() {
    if (const std::shared_ptr<Loomwork::LoomGameSaveData> save =
            SaveArea<Loomwork::LoomGameSaveData>(CurrentSave())) {
        _currencyChanged =
            save->CurrencyChanged.Subscribe([this](int currency, int, int, const std::string&) {
                if (currency == kTicketsCurrency) {
                    UpdateState();
                }
            });
    }
}

void TicketRewardedVideoButtonModule::OnDisable() {
    _currencyChanged.Reset();
    // None differs from both results of UpdateState, so the next update gets past the check in
    // SetState and reports the ad offer anew.
    _state = TicketAdState::None;
}

void TicketRewardedVideoButtonModule::OnDestroy() {
    // The handlers capture this, so they must not outlive the component.
    _ticketClick.Reset();
    _adStarting.Reset();
    _adCompleted.Reset();
}

RUNTIME_ENUM_MEMBERS(TicketAdState, None, Ticket, Ads)

RUNTIME_RECORD_CONVERSIONS(TicketRewardedVideoButtonModule)
ENGINE_COMPONENT_TYPE(TicketRewardedVideoButtonModule)

}  // namespace Game
