/*
 * Moves each bundle's saved record through waiting, showing and waiting again until it has caught
 * up with the given time. A record holds the start of its current or next showing, whether it is
 * on show, and how many showings have ended. ScheduleNext sets the next start or retires the
 * bundle, and the caller gets only the net change.
 */
#include "store/helpers/limited_bundles.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "extensions/core/tarn_date_time_utils.h"
#include "save/offer_records.h"
#include "save/offers_area.h"
#include "settings/iap_settings.h"

namespace Game {

namespace {

// Seconds are added as fractional minutes: 90 becomes 1.5.
Runtime::DateTime After(Runtime::DateTime date, float seconds) {
    return Tarn::DateTimeUtils::SaturatingAddMinutes(date, static_cast<double>(seconds) / 60.0);
}

// The record's next showing after `record.offersCount` earlier ones, waited for from `from`;
// false, with the bundle expired and its record removed, when its schedule has none left.
bool ScheduleNext(OffersArea& save, const IAPSettings& settings, IAPStoreBundleType type,
                  IAPTimeLimitedBundleData& record, Runtime::DateTime from) {
    const IAPStoreLimitedBundleTime* next =
        settings.GetIAPStoreLimitedBundleTime(type, record.offersCount);
    if (next == nullptr) {
        save.SetIAPTimeLimitedBundleExpired(type);
        save.RemoveIAPTimeLimitedOffer(type);
        return false;
    }
    record.startOfferTime = After(from, next->Delay());
    return true;
}

}  // namespace

LimitedBundleChanges LimitedBundles::Update(OffersArea& save, const IAPSettings& settings,
                                            Runtime::DateTime now) {
    LimitedBundleChanges changes;
    std::vector<IAPStoreBundleType> seen;
    for (const IAPStoreLimitedBundleConfig& config : settings.IAPStoreLimitedBundleConfigs()) {
        const IAPStoreBundleType type = config.Type();
        // The first schedule of a kind is its schedule.
        if (std::ranges::find(seen, type) != seen.end()) {
            continue;
        }
        seen.push_back(type);
        if (save.IsIAPTimeLimitedBundleExpired(type)) {
            continue;
        }
        std::shared_ptr<IAPTimeLimitedBundleData> record = save.GetIAPTimeLimitedBundleData(type);
        if (record == nullptr) {
            save.AddIAPTimeLimitedOffer(type);
            record = save.GetIAPTimeLimitedBundleData(type);
            if (!ScheduleNext(save, settings, type, *record, now)) {
                continue;
            }
        }
        // Compared only after the loop, so a showing that ends and is followed at once by another
        // reports no change.
        const bool wasActive = record->isActive;
        bool scheduled = true;
        int step = 0;
        for (; scheduled && step < kMaxStepsPerUpdate; ++step) {
            const IAPStoreLimitedBundleTime* showing =
                settings.GetIAPStoreLimitedBundleTime(type, record->offersCount);
            if (showing == nullptr) {
                // The settings may now hold fewer showings than the record has passed.
                // ScheduleNext looks up the same count, finds nothing as well and retires the
                // bundle.
                record->isActive = false;
                scheduled = ScheduleNext(save, settings, type, *record, now);
                break;
            }
            if (!record->isActive) {
                if (now < record->startOfferTime) {
                    break;
                }
                record->isActive = true;
            }
            const Runtime::DateTime end = After(record->startOfferTime, showing->Duration());
            if (now < end) {
                break;
            }
            record->isActive = false;
            // Stops at the largest int, since signed overflow is undefined.
            if (record->offersCount < std::numeric_limits<int>::max()) {
                ++record->offersCount;
            }
            // Counted from the showing's end, not from `now`, so late updates do not shift the
            // schedule: a start at 60 s lasting 3600 s ends at 3660 s, and a delay of 7200 s gives
            // 10860 s.
            scheduled = ScheduleNext(save, settings, type, *record, end);
        }
        // Past the showings caught up, the one due starts now.
        if (step == kMaxStepsPerUpdate && scheduled && now >= record->startOfferTime) {
            // With 600 s showings back to back, 64 steps from 12600 s reach only 51000 s; at
            // 100000 s the next one starts at 100000 s.
            record->startOfferTime = now;
            record->isActive = true;
        }
        const bool isActive = scheduled && record->isActive;
        if (isActive && !wasActive) {
            changes.Added.push_back(type);
        } else if (wasActive && !isActive) {
            changes.Removed.push_back(type);
        }
    }
    return changes;
}

}  // namespace Game
