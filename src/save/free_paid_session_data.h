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
class MissionsArea;

class FreePaidSessionData {
public:
    // Raised by Complete for any session.
    static Runtime::Event<const FreePaidSessionData&>& OnCompleted();

    FreePaidSessionData() = default;

    // A new session of the ladder that has not started.
    explicit FreePaidSessionData(std::string offerId) : _offerID(std::move(offerId)) {}

    const std::string& OfferId() const { return _offerID; }

    // The ladder of the session in the current settings; null when it is gone.
    const FreePaidOfferEntry* OfferEntry() const;

    bool IsActive() const { return _isActive; }

    bool IsCompleted() const { return _isCompleted; }

    Runtime::DateTime StartTime() const { return _startTime; }

    Runtime::DateTime EndTime() const { return _endTime; }

    int LastEntryPurchased() const { return _lastEntryPurchased; }

    int FirstCardIndex() const { return _firstCardIdx; }

    // Runs from `now` for the ladder's duration, or for `minutesLeftToEnd`.
    void Start(Runtime::DateTime now);
    void Start(Runtime::DateTime now, int minutesLeftToEnd);
    void Complete();

    // Active, not completed, and the ladder's duration has passed since the start.
    bool IsExpired(Runtime::DateTime now) const;
    // Not started and the ladder's expiration mission is completed.
    bool IsExpireByProgress(const MissionsArea& missions) const;

    // False when the ladder has fewer cards than its window. A session whose last card was
    // claimed is completed; a window that runs past the last card is moved back, and the
    // session stays valid while the window's start is not negative.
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
