/*
 * Runs one session of a card offer: starting it, recording what was shown and bought, and deciding
 * when it expires, completes or may open by itself. A session stores only the offer's id and looks
 * its entry up in the settings on each use, so most checks also handle an offer that is no longer
 * configured. The two events are shared by all sessions and pass the session concerned to their
 * subscribers.
 */
#include "save/free_paid_session_data.h"

#include <algorithm>
#include <memory>

#include "extensions/core/tarn_date_time_utils.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "save/missions_area.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

using SessionEvent = Runtime::Event<const FreePaidSessionData&>;

// Held by pointer so that the reset can replace the events, which cannot be assigned.
std::unique_ptr<SessionEvent>& Completed() {
    static auto event = std::make_unique<SessionEvent>();
    return event;
}

std::unique_ptr<SessionEvent>& Updated() {
    static auto event = std::make_unique<SessionEvent>();
    return event;
}

// Replacing the events drops their subscribers and destroys the old objects, so a reference from
// OnOfferUpdated or OnCompleted must not be kept across a reset.
RUNTIME_PROCESS_RESET(Game, [] {
    Completed() = std::make_unique<SessionEvent>();
    Updated() = std::make_unique<SessionEvent>();
});

int ColorPresetCount(const FreePaidOfferEntry& entry) {
    const FreePaidOfferGraphicsStyle* style =
        GameSettings::Get().FreePaidOfferSettings().CardsColors(entry.CardsColorStyle());
    return style == nullptr ? 0 : static_cast<int>(style->_cardsColorPresets.size());
}

}  // namespace

Runtime::Event<const FreePaidSessionData&>& FreePaidSessionData::OnOfferUpdated() {
    return *Updated();
}

Runtime::Event<const FreePaidSessionData&>& FreePaidSessionData::OnCompleted() {
    return *Completed();
}

const FreePaidOfferEntry* FreePaidSessionData::OfferEntry() const {
    return GameSettings::Get().FreePaidOfferSettings().FindOfferSettings(_offerID);
}

const FreePaidOfferGraphicsStyle* FreePaidSessionData::GraphicsStyle() const {
    const FreePaidOfferEntry* entry = OfferEntry();
    return entry ? GameSettings::Get().FreePaidOfferSettings().CardsColors(entry->CardsColorStyle())
                 : nullptr;
}

void FreePaidSessionData::Start(Runtime::DateTime now) {
    const FreePaidOfferEntry* entry = OfferEntry();
    // Without an entry the session still becomes active, with an end time equal to its start.
    Start(now, entry == nullptr ? 0 : entry->DurationMinutes());
}

void FreePaidSessionData::Start(Runtime::DateTime now, int minutesLeftToEnd) {
    _startTime = now.ToUniversalTime();
    _endTime = Tarn::DateTimeUtils::SaturatingAddMinutes(_startTime, minutesLeftToEnd);
    _firstCardIdx = 0;
    _isWasShown = false;
    _isActive = true;
    // -1 means nothing is bought yet, which makes card 0 the next one in IsCurrentCardFree.
    _lastEntryPurchased = -1;
    _lastColorIndex = 0;
    _isCompleted = false;
}

void FreePaidSessionData::SetShown(Runtime::DateTime now) {
    _isWasShown = true;
    _lastShownTime = now.ToUniversalTime();
}

// Stores the indexes unchecked and raises the event last, so subscribers see the new state.
// ValidateIndexes is what brings them into range.
void FreePaidSessionData::UpdateSession(int purchaseId, int colorIdx, int firstCardIndex) {
    _lastEntryPurchased = purchaseId;
    _lastColorIndex = colorIdx;
    _firstCardIdx = firstCardIndex;
    OnOfferUpdated().Raise(*this);
}

void FreePaidSessionData::Complete() {
    // The flag is set before the event is raised, so a handler that calls Complete again causes no
    // second notification.
    const bool wasCompleted = _isCompleted;
    _isActive = false;
    _isCompleted = true;
    if (!wasCompleted) {
        OnCompleted().Raise(*this);
    }
}

bool FreePaidSessionData::IsExpired(Runtime::DateTime now) const {
    const FreePaidOfferEntry* entry = OfferEntry();
    if (_isCompleted || !_isActive || entry == nullptr) {
        return false;
    }
    // Uses the duration configured now, so a settings change also affects running sessions. The
    // limit counts as expired: 60 minutes from 12:00 ends at exactly 13:00.
    return (now - _startTime).TotalMinutes() >= entry->DurationMinutes();
}

bool FreePaidSessionData::IsExpireByProgress(const MissionsArea& missions) const {
    const FreePaidOfferEntry* entry = OfferEntry();
    // Applies only to a session that is not active; completing the mission does not end a running
    // one.
    return !_isActive && entry != nullptr
           && missions.IsMissionCompleted(entry->MissionExpiration());
}

// Not a pure query: when the offer skips its first popup, this call records it as shown and
// thereby starts the cooldown. With a cooldown of 30 minutes, a first call at 12:00 returns false
// and one at 12:30 returns true.
bool FreePaidSessionData::IsCanAutoShow(Runtime::DateTime now) {
    const FreePaidOfferEntry* entry = OfferEntry();
    if (!_isWasShown && _isActive && !_isCompleted) {
        if (entry != nullptr && entry->SkipFirstAutoPopup()) {
            SetShown(now);
            return false;
        }
        return true;
    }
    const double cooldown = entry == nullptr ? 0 : entry->AutoOpenCooldownMinutes();
    // The last shown time counts only once the shown flag is set, since SetShown writes both
    // together. Without an entry the cooldown is 0.
    return _isWasShown && _isActive && (now - _lastShownTime).TotalMinutes() >= cooldown;
}

bool FreePaidSessionData::IsCurrentCardFree(int payerTier) const {
    const FreePaidOfferEntry* entry = OfferEntry();
    // With five cards, a last purchase of 4 makes this 5, which is past the end, so no card is
    // free.
    const int next = _lastEntryPurchased + 1;
    if (entry == nullptr || next < 0 || next >= entry->CardsCount()) {
        return false;
    }
    return entry->CardsContent()[static_cast<std::size_t>(next)].IsFree(payerTier);
}

bool FreePaidSessionData::IsCardLast(int lootIdx) const {
    const FreePaidOfferEntry* entry = OfferEntry();
    return entry != nullptr && lootIdx >= entry->CardsCount() - 1;
}

// Repairs the stored indexes and tells whether the offer can be used. It can change the session
// and raise OnCompleted, so call it where subscribers may run.
bool FreePaidSessionData::ValidateIndexes() {
    const FreePaidOfferEntry* entry = OfferEntry();
    if (entry == nullptr) {
        return false;
    }
    // A hand-edited save or a stale snapshot must not index the cards or presets below 0.
    _lastEntryPurchased = std::max(_lastEntryPurchased, -1);
    _firstCardIdx = std::max(_firstCardIdx, 0);
    // The limit is at least 1, so index 0 remains acceptable for a style without presets.
    if (_lastColorIndex < 0 || _lastColorIndex >= std::max(ColorPresetCount(*entry), 1)) {
        _lastColorIndex = 0;
    }
    const int last = entry->CardsCount() - 1;
    const int window = entry->MaxCardsVisible();
    const auto& cards = entry->CardsContent();
    // One card without payment keys rules out the whole offer, not just that card.
    if (window < 1 || std::any_of(cards.begin(), cards.end(), [](const auto& card) {
            return card.PaymentKeys().empty();
        })) {
        Runtime::Console::LogWarning("The free-and-paid offer \"" + _offerID
                                     + "\" has a window below one card or a card without "
                                       "payment keys; it is not offered.");
        return false;
    }
    // The cards must fill the window: three cards with a window of four give 2 < 3, so the offer
    // is refused.
    if (last < window - 1) {
        return false;
    }
    // A last purchase at or past the final card, for instance after the card list became shorter,
    // means everything is bought, so the session is completed here.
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
