#include "save/free_paid_session_data.h"

#include <memory>

#include "platform/runtime/process_resets.h"
#include "save/missions_area.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Held by pointer so that the reset can replace the event, which cannot be assigned.
std::unique_ptr<Runtime::Event<const FreePaidSessionData&>>& Completed() {
    static auto event = std::make_unique<Runtime::Event<const FreePaidSessionData&>>();
    return event;
}

RUNTIME_PROCESS_RESET(Game, [] {
    Completed() = std::make_unique<Runtime::Event<const FreePaidSessionData&>>();
});

}  // namespace

Runtime::Event<const FreePaidSessionData&>& FreePaidSessionData::OnCompleted() {
    return *Completed();
}

const FreePaidOfferEntry* FreePaidSessionData::OfferEntry() const {
    return GameSettings::Get().FreePaidOfferSettings().FindOfferSettings(_offerID);
}

void FreePaidSessionData::Start(Runtime::DateTime now) {
    const FreePaidOfferEntry* entry = OfferEntry();
    Start(now, entry == nullptr ? 0 : entry->DurationMinutes());
}

void FreePaidSessionData::Start(Runtime::DateTime now, int minutesLeftToEnd) {
    _startTime = now.ToUniversalTime();
    _endTime = _startTime.AddMinutes(minutesLeftToEnd);
    _firstCardIdx = 0;
    _isWasShown = false;
    _isActive = true;
    _lastEntryPurchased = -1;
    _lastColorIndex = 0;
    _isCompleted = false;
}

void FreePaidSessionData::Complete() {
    _isActive = false;
    _isCompleted = true;
    OnCompleted().Raise(*this);
}

bool FreePaidSessionData::IsExpired(Runtime::DateTime now) const {
    const FreePaidOfferEntry* entry = OfferEntry();
    if (_isCompleted || !_isActive || entry == nullptr) {
        return false;
    }
    return (now - _startTime).TotalMinutes() >= entry->DurationMinutes();
}

bool FreePaidSessionData::IsExpireByProgress(const MissionsArea& missions) const {
    const FreePaidOfferEntry* entry = OfferEntry();
    return !_isActive && entry != nullptr
           && missions.IsMissionCompleted(entry->MissionExpiration());
}

bool FreePaidSessionData::ValidateIndexes() {
    const FreePaidOfferEntry* entry = OfferEntry();
    if (entry == nullptr) {
        return false;
    }
    int last = entry->CardsCount() - 1;
    int window = entry->MaxCardsVisible();
    if (last < window - 1) {
        return false;
    }
    if (_lastEntryPurchased >= last) {
        _lastEntryPurchased = last;
        _firstCardIdx = last - window - 1;
        Complete();
        return true;
    }
    if (_firstCardIdx + window - 1 > last) {
        _firstCardIdx = last - window - 1;
        return _firstCardIdx >= 0;
    }
    return true;
}

}  // namespace Game
