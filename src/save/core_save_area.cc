/*
 * Implements the core save fields that do more than store a value: setters that tell
 * GameSaveServices about a change, and getters that create a missing value on first read and keep
 * it. The setters need current services to be installed. They store the new state before they
 * notify, so a service that reads the save back sees the new value.
 */
#include "save/core_save_area.h"

#include "extensions/core/numeric_extensions.h"
#include "extensions/scene/date_time_utils.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/guid.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/missions_area.h"

namespace Game {

RUNTIME_RECORD_PART(CoreSaveArea)

namespace {

// The legacy source of the daily-reward timestamp: never stored, so always zero ticks.
constexpr std::int64_t kLastDailyTicketsGiftTime = 0;

}  // namespace

void CoreSaveArea::SetLevelIndex(std::int32_t value) {
    if (value == _levelIndex) {
        return;
    }
    _levelIndex = value;
    // Reached by a change in either direction, so going from 5 to 4 is reported too.
    GameSaveServices::Current().LevelUp();
}

void CoreSaveArea::SetPlayerName(const std::string& name) {
    GameSaveServices& services = GameSaveServices::Current();
    if (!services.HasServicesAccount()) {
        _playerName = name;
        return;
    }
    // Compared before the assignment, which would make both names equal.
    bool changed = name != _playerName;
    _playerName = name;
    if (!changed) {
        return;
    }
    services.SetAccountDisplayName(name);
    if (services.HasClansManager()) {
        services.UpdateMyClanName(name);
    }
}

std::int32_t CoreSaveArea::LastDailyTicketsTimestamp() {
    if (!_lastDailyTicketsTimestamp) {
        // A mere read fills the optional, so from then on the dtts key is written.
        _lastDailyTicketsTimestamp = Loomwork::DateTimeUtils::ToUnixTimestamp(
            Runtime::DateTime(kLastDailyTicketsGiftTime, Runtime::DateTimeKind::Utc));
    }
    return *_lastDailyTicketsTimestamp;
}

bool CoreSaveArea::IsSocialWidgetAvailable(bool isEnabled, const std::string& missionId) const {
    return isEnabled && !missionId.empty()
           && AreaOf<MissionsArea>(OwningSave(*this)).IsMissionCompleted(missionId)
           && IsSocialNotificationBagdeEnabled();
}

const std::string& CoreSaveArea::CloudSaveInstanceId() {
    // A stored but empty id counts as missing and is replaced.
    if (!_cloudSaveInstanceId || _cloudSaveInstanceId->empty()) {
        _cloudSaveInstanceId = Runtime::Guid::NewGuid().ToString();
    }
    return *_cloudSaveInstanceId;
}

void CoreSaveArea::TrackClanmatesHelped(const std::string& requestId) {
    GameSaveServices& services = GameSaveServices::Current();
    // A request id that was already counted stops here, before the count, the event and the sync.
    if (!services.HasClansManager() || !services.IsResourceRequestUnique(requestId)) {
        return;
    }
    _clanmatesHelpedCount = Tarn::Extensions::NumericExtensions::SafePlus(_clanmatesHelpedCount, 1);
    UserClanmatesHelpedCountChanged.Raise();
    services.SyncUserMetadata();
}

PurchasesJournal& CoreSaveArea::GetPurchasesJournal(
    const Runtime::OrderedMap<std::string, std::int32_t>& successfulPurchases) {
    if (!_purchasesJournal) {
        _purchasesJournal.emplace();
        // The counts are copied only while the journal is being created; later calls ignore the
        // argument.
        for (const auto& [id, count] : successfulPurchases) {
            _purchasesJournal->GetProductData(id).ForceSetCount(count);
        }
    }
    return *_purchasesJournal;
}

}  // namespace Game
