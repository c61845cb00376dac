#pragma once

// The mail section of the game settings: the letter format versions the server's provider asks
// for, its automatic sync period, whether the inbox shows the update-info letter and how long
// the game's own letters live.

#include <optional>
#include <tuple>
#include <vector>

#include "platform/runtime/date_time.h"
#include "resources/authored_field_flags.h"
#include "settings/sync_period.h"

namespace Game {

class MailSettings {
public:
    const std::vector<int>& Versions() const { return _versions; }

    // Minutes.
    float AutoUpdatePeriod() const { return _autoUpdatePeriod; }

    // None at 0 or below (and for a value that is not finite): the server's letters then sync
    // only when asked.
    std::optional<double> AutoUpdatePeriodSeconds() const {
        return SyncPeriodSeconds(_autoUpdatePeriod);
    }

    bool ShowUpdateInfoMessage() const { return _showUpdateInfoMessage; }

    // `now` plus the local letters' lifetime in days; a lifetime that is not a number counts
    // as none, and one beyond the calendar ends at its last moment.
    [[nodiscard]] Runtime::DateTime GetLocalLetterExpirationDate(Runtime::DateTime now) const;

    template <class Self = MailSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_versions", &Self::_versions, kAuthored),
                          Field("_autoUpdatePeriod", &Self::_autoUpdatePeriod, kAuthored),
                          Field("_showUpdateInfoMessage", &Self::_showUpdateInfoMessage, kAuthored),
                          Field("_letterDefaultDuraton", &Self::_letterDefaultDuraton, kAuthored)};
    }

private:
    std::vector<int> _versions;
    float _autoUpdatePeriod = 20;
    bool _showUpdateInfoMessage = false;
    float _letterDefaultDuraton = 30;
};

}  // namespace Game
