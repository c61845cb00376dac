/*
 * Keeps a copy of the saved offer's id and limit and compares it with the save in every Update.
 * While they match, only the text is redrawn at intervals; a difference, or a redraw that finds
 * the limit reached, leads to a fresh read that also sets the root's visibility.
 */
#include "hud/no_ads_offer_timer.h"

#include <cmath>
#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/time_span.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/offers_area.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

void NoAdsOfferTimer::Awake() {
    if (_timerRoot) {
        _timerRoot->SetActive(false);
    }
}

void NoAdsOfferTimer::OnEnable() {
    ReadOffer();
    _interval = 0;
    if (_timerRoot) {
        _timerRoot->SetActive(_timeLimit.has_value());
    }
    Redraw();
}

void NoAdsOfferTimer::ReadOffer() {
    std::optional<std::string> id;
    std::optional<Runtime::DateTime> limit;
    if (const std::shared_ptr<OffersArea> offers = CurrentSaveArea<OffersArea>()) {
        offers->GetActiveNoAdsOffer(id, limit);
    }
    _offerId = id.value_or(std::string());
    _timeLimit = limit;
}

// The remaining time starts at zero, which is what shows without a limit or past it. Reaching the
// limit only raises _forceUpdate; the next Update does the reading.
void NoAdsOfferTimer::Redraw() {
    Runtime::TimeSpan remaining;
    if (_timeLimit) {
        const Runtime::DateTime now = GameSaveServices::Current().DeviceUtcNow();
        if (now < *_timeLimit) {
            remaining = *_timeLimit - now;
        } else {
            _forceUpdate = true;
        }
    }
    if (_timerText) {
        float period = 0;
        _timerText->SetText(Loomwork::Timer::TimerFormatter::ToTimerLongFormat(remaining, period));
    }
}

void NoAdsOfferTimer::ApplyState(bool enabled, bool expired) {
    // The root is left as it is in one case: a followed offer has ended and _hideIfExpired is off.
    if ((enabled || !expired || _hideIfExpired) && _timerRoot) {
        _timerRoot->SetActive(enabled);
    }
}

void NoAdsOfferTimer::Update() {
    const std::shared_ptr<OffersArea> offers = CurrentSaveArea<OffersArea>();
    bool same = false;
    if (offers) {
        const NoAdsOfferData& saved = offers->NoAdsOffer();
        same = saved.LastOfferId().value_or(std::string()) == _offerId
               && saved.LastOfferTimeLimit() == _timeLimit;
    }
    if (!_forceUpdate && same) {
        if (!_timeLimit) {
            return;
        }
        _interval += Engine::Time::UnscaledDeltaTime();
        if (_interval >= kRedrawSeconds) {
            // Keeps the remainder, so 0.6 s leaves 0.1 s towards the next redraw.
            _interval = std::fmod(_interval, kRedrawSeconds);
            Redraw();
        }
        return;
    }
    _forceUpdate = false;
    // Taken before ReadOffer overwrites the id, to tell an offer that ended from none at all.
    const bool wasEmpty = _offerId.empty();
    ReadOffer();
    _interval = 0;
    ApplyState(_timeLimit.has_value(), !wasEmpty);
    Redraw();
}

RUNTIME_RECORD_CONVERSIONS(NoAdsOfferTimer)
ENGINE_COMPONENT_TYPE(NoAdsOfferTimer)

}  // namespace Game
