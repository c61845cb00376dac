#pragma once

// One session of a free-and-paid offer ladder as the save keeps it: the card window and the last
// card claimed, whether it runs, ended or was shown, and its times on the device's UTC clock.

#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"

namespace Game {

class FreePaidOfferEntry;
struct FreePaidOfferGraphicsStyle;
class MissionsArea;

// The progress a session will have once a paid card's purchase is applied: the last claimed
// card, and the colour index and first card of the next window. Purchase records carry it.
class FPSessionData {
public:
    FPSessionData() = default;

    FPSessionData(int lastPurchased, int colorIdx, int lootIdx)
        : _lastPurchased(lastPurchased)
        , _colorIdx(colorIdx)
        , _lootIdx(lootIdx) {}

    int LastPurchased() const { return _lastPurchased; }

    int ColorIdx() const { return _colorIdx; }

    int LootIdx() const { return _lootIdx; }

    bool operator==(const FPSessionData&) const = default;

    template <class Self = FPSessionData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_lastPurchased", &Self::_lastPurchased),
                          Field("_colorIdx", &Self::_colorIdx), Field("_lootIdx", &Self::_lootIdx)};
    }

private:
    int _lastPurchased = 0;
    int _colorIdx = 0;
    int _lootIdx = 0;
};

RUNTIME_TYPE_NAME(FPSessionData, "Game.FPSessionData");

class FreePaidSessionData {
public:
    // Raised by UpdateSession for any session.
    static Runtime::Event<const FreePaidSessionData&>& OnOfferUpdated();
    // Raised when any session becomes completed (once per session).
    static Runtime::Event<const FreePaidSessionData&>& OnCompleted();

    FreePaidSessionData() = default;

    // A new session of the ladder that has not started.
    explicit FreePaidSessionData(std::string offerId) : _offerID(std::move(offerId)) {}

    const std::string& OfferId() const { return _offerID; }

    // The ladder of the session in the current settings; null when it is gone.
    const FreePaidOfferEntry* OfferEntry() const;

    // The graphics style the ladder's colour style names: its widget's icon and titles' colours;
    // null without a ladder or such a style.
    const FreePaidOfferGraphicsStyle* GraphicsStyle() const;

    bool IsActive() const { return _isActive; }

    bool IsCompleted() const { return _isCompleted; }

    Runtime::DateTime StartTime() const { return _startTime; }

    Runtime::DateTime EndTime() const { return _endTime; }

    Runtime::DateTime LastShownTime() const { return _lastShownTime; }

    bool IsWasShown() const { return _isWasShown; }

    int LastEntryPurchased() const { return _lastEntryPurchased; }

    int LastColorIndex() const { return _lastColorIndex; }

    int FirstCardIndex() const { return _firstCardIdx; }

    // The end time minus `now`; negative once past.
    Runtime::TimeSpan TimeLeft(Runtime::DateTime now) const { return _endTime - now; }

    // Runs from `now` for the ladder's duration, or for `minutesLeftToEnd`.
    void Start(Runtime::DateTime now);
    void Start(Runtime::DateTime now, int minutesLeftToEnd);
    void SetShown(Runtime::DateTime now);
    // Stores a claim's progress and raises OnOfferUpdated.
    void UpdateSession(int purchaseId, int colorIdx, int firstCardIndex);
    // Ends the session; OnCompleted is raised only when it was not completed before.
    void Complete();

    // Active, not completed, and the ladder's duration has passed since the start.
    bool IsExpired(Runtime::DateTime now) const;
    // Not started and the ladder's expiration mission is completed.
    bool IsExpireByProgress(const MissionsArea& missions) const;
    // Whether the popup may open by itself now. A session never shown answers whether it runs,
    // except the first time for a ladder that skips its first automatic popup: that call marks
    // it shown and answers false. Later the ladder's auto-open cooldown must have passed since
    // the last showing.
    bool IsCanAutoShow(Runtime::DateTime now);
    // The next card is free for the payer tier (false past the last card).
    bool IsCurrentCardFree(int payerTier) const;
    bool IsCardLast(int lootIdx) const;

    // Indexes below their range are first brought back (last claimed -1, window start and colour
    // 0). False when the ladder has fewer cards than its window, a window below one card or a
    // card without payment keys. A session whose last card was claimed is completed; a window
    // that runs past the last card is moved back to two less than the last full window, and the
    // session stays valid while that start is not negative.
    bool ValidateIndexes();

    template <class Self = FreePaidSessionData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_lastEntryPurchased", &Self::_lastEntryPurchased),
                          Field("_lastColorIndex", &Self::_lastColorIndex),
                          Field("_firstCardIdx", &Self::_firstCardIdx),
                          Field("_isWasShown", &Self::_isWasShown),
                          Field("_isActive", &Self::_isActive),
                          Field("_isCompleted", &Self::_isCompleted),
                          Field("_startTime", &Self::_startTime),
                          Field("_endTime", &Self::_endTime),
                          Field("_lastShownTime", &Self::_lastShownTime),
                          Field("_offerID", &Self::_offerID)};
    }

private:
    int _lastEntryPurchased = -1;
    int _lastColorIndex = 0;
    int _firstCardIdx = 0;
    bool _isWasShown = false;
    bool _isActive = false;
    bool _isCompleted = false;
    Runtime::DateTime _startTime = Runtime::DateTime::MaxValue();
    Runtime::DateTime _endTime = Runtime::DateTime::MaxValue();
    Runtime::DateTime _lastShownTime = Runtime::DateTime::MinValue();
    std::string _offerID;
};

}  // namespace Game
