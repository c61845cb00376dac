#pragma once

// The clan race's part of the player save: the mission the player holds, kept across runs, and
// the two marks of the race's info screen. The mission's stored members are shared with the race
// cache, which writes the same records as JSON: its task, reward and custom data each lead with
// a "$type" tag naming their record, so a reader of either file knows what it reads.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "resources/resource_pairs.h"

namespace Game {

// Declares the leading tag of a tagged record: written as the record's name, read and dropped
// (each tagged member has one record, so the tag only marks it).
#define GAME_REGATTA_TYPE_TAG(Name)                                                                \
    static constexpr const char* kTypeTag = Name;                                                  \
    std::string TypeTag() const {                                                                  \
        return kTypeTag;                                                                           \
    }                                                                                              \
    void SetTypeTag(const std::string&) {}

// What a race mission asks: an amount to reach of what the parameter names.
struct RegattaMissionTask {
    GAME_REGATTA_TYPE_TAG("RegattaMissionTask")

    std::int32_t Target = 0;
    std::string Parameter;

    bool HasParameter() const { return !Parameter.empty(); }

    template <class Self = RegattaMissionTask>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Property;
        return std::tuple{Property("$type", &Self::TypeTag, &Self::SetTypeTag),
                          Field("target", &Self::Target), Field("parameter", &Self::Parameter)};
    }
};

// What completing a race mission gives: race points to the clan and resources to the player.
struct RegattaMissionReward {
    GAME_REGATTA_TYPE_TAG("RegattaMissionReward")

    std::int32_t Scores = 0;
    std::vector<ResourceIntPair> Resources;

    RegattaMissionReward() = default;

    explicit RegattaMissionReward(std::int32_t scores) : Scores(scores) {}

    RegattaMissionReward(std::int32_t scores, ResourceIntPair resource)
        : Scores(scores)
        , Resources{resource} {}

    template <class Self = RegattaMissionReward>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Property;
        return std::tuple{Property("$type", &Self::TypeTag, &Self::SetTypeTag),
                          Field("scores", &Self::Scores),
                          Field("resources", &Self::Resources, Runtime::kReplace)};
    }
};

// The template's extra data: the placement its mission logic filters game events by.
struct RegattaMissionCustomData {
    GAME_REGATTA_TYPE_TAG("RegattaMissionCustomData")

    std::string Placement;

    template <class Self = RegattaMissionCustomData>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Property;
        return std::tuple{Property("$type", &Self::TypeTag, &Self::SetTypeTag),
                          Field("Placement", &Self::Placement)};
    }
};

#undef GAME_REGATTA_TYPE_TAG

// The stored members of a race mission: the server's quest as the game keeps it, with the
// progress counted on this device (-1 before any counting).
struct RegattaMissionRecord {
    static constexpr const char* kEmptyGuid = "00000000-0000-0000-0000-000000000000";

    std::optional<std::string> Id;
    std::optional<std::string> Name;
    std::optional<std::string> UserId;
    // The default (zero ticks) while never taken.
    Runtime::DateTime TakenTime;
    Runtime::DateTime StartTime;
    std::int32_t Duration = 0;
    std::optional<RegattaMissionTask> Task;
    std::optional<RegattaMissionReward> Reward;
    std::optional<RegattaMissionCustomData> CustomData;
    std::int32_t Progress = -1;
    std::optional<std::string> SlotId;

    template <class Self = RegattaMissionRecord>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Id", &Self::Id),
                          Field("Name", &Self::Name),
                          Field("UserId", &Self::UserId),
                          Field("TakenTime", &Self::TakenTime),
                          Field("StartTime", &Self::StartTime),
                          Field("Duration", &Self::Duration),
                          Field("Task", &Self::Task),
                          Field("Reward", &Self::Reward),
                          Field("CustomData", &Self::CustomData),
                          Field("Progress", &Self::Progress),
                          Field("SlotId", &Self::SlotId)};
    }
};

// An id the server sends for no quest, no owner or no slot: none, empty or the all-zero id.
[[nodiscard]] bool IsEmptyRegattaId(const std::optional<std::string>& id);

class RegattaSave {
public:
    // The mission the player holds; shared with the race's run-time mission, whose progress thus
    // reaches the file with the next save.
    const std::shared_ptr<RegattaMissionRecord>& ActiveMission() const { return _activeMission; }

    void SetActiveMission(std::shared_ptr<RegattaMissionRecord> mission) {
        _activeMission = std::move(mission);
    }

    bool UserSawInfoScreen() const { return _userSawInfoScreen; }

    void SetUserSawInfoScreen(bool value) { _userSawInfoScreen = value; }

    std::int32_t InfoPopupShownCount() const { return _infoPopupShownCount; }

    void SetInfoPopupShownCount(std::int32_t value) { _infoPopupShownCount = value; }

    template <class Self = RegattaSave>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_activeMission", &Self::_activeMission),
                          Field("UserSawInfoScreen", &Self::_userSawInfoScreen),
                          Field("InfoPopupShownCount", &Self::_infoPopupShownCount)};
    }

private:
    std::shared_ptr<RegattaMissionRecord> _activeMission;
    bool _userSawInfoScreen = false;
    std::int32_t _infoPopupShownCount = 0;
};

// Read and written through regatta_save.cc, by the save and the race cache alike.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaSave);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaMissionRecord);

}  // namespace Game
