/*
 * Adds a mission condition and an analytics report to the version lock. The record is read base
 * part first, then the mission; the lock question goes to the base rule first and looks at the
 * save only if that rule locks.
 */
#include "game/liveops/game_client_unit.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/missions_area.h"

namespace Game {

GameClientData GameClientData::Read(const Runtime::RawValue& record) {
    GameClientData data;
    static_cast<Loomwork::DefaultClientData&>(data) = Loomwork::DefaultClientData::Read(record);
    const nlohmann::ordered_json json = Runtime::ToJson(record);
    const auto found = json.find("MissionId");
    if (found != json.end() && !found->is_null()) {
        // Throws rather than treating a wrong type as no mission, because no mission means locking
        // at once.
        if (!found->is_string()) {
            throw Runtime::InvalidDataException("MissionId: not a text: " + found->dump());
        }
        data.MissionId = found->get<std::string>();
    }
    return data;
}

bool GameClientUnit::ShouldBeLocked() {
    if (!DefaultClientUnit::ShouldBeLocked()) {
        return false;
    }
    // Data is present here, since the base rule answers true only with a record.
    const std::optional<std::string>& mission = Data()->MissionId;
    if (!mission || mission->empty()) {
        return true;
    }
    const auto save = CurrentSaveArea<MissionsArea>();
    // Without a missions area the mission counts as not completed, so the lock waits.
    return save && save->IsMissionCompleted(*mission);
}

void GameClientUnit::ShowLockScreen() {
    AnalyticsHelper::TrackGameVersionLookScreenOpen(
        Data() && Data()->ActualVersion
            ? Loomwork::DefaultClientData::ToText(*Data()->ActualVersion)
            : std::string());
    DefaultClientUnit::ShowLockScreen();
}

}  // namespace Game
