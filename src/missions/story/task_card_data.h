#pragma once

// The record of a HUD task card: what the card shows for a task (its kind and id, icon, text,
// progress, timer, expiry and state) and the actions its buttons run. The producer (a mission, a
// quest) fills it once and keeps it for the task's life; later changes go through UpdateValue,
// SetTimeContainer and SetState, which set the field first and then tell every card view that
// follows the record (AddTaskCard). The HUD's task-cards handler shows the records it is given
// (MissionServices).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/task_card_type.h"
#include "ui/widgets/i_time_container.h"

namespace Game {

class MissionCondition;

enum class TaskCardStateType : std::int32_t {
    None = 0,
    Performed = 1,
    Failed = 2,
};

RUNTIME_TYPE_NAME(TaskCardStateType, "Game.TaskCardStateType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TaskCardStateType);

enum class TaskCardColorSetType : std::int32_t {
    Mission = 0,
    Quest = 1,
    HubQuest = 2,
    SideMission = 3,
    RegattaMission = 4,
};

RUNTIME_TYPE_NAME(TaskCardColorSetType, "Game.TaskCardColorSetType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TaskCardColorSetType);

class TaskCardData;

// A card view that follows a record: the record calls these after each change of its field.
class TaskCardListener {
public:
    virtual void UpdateValue(int value) = 0;
    virtual void
    SetTimeContainer(const std::shared_ptr<const Loomwork::Timer::ITimeContainer>& container) = 0;
    // `delay`: seconds before the view shows the new state.
    virtual void UpdateState(float delay, TaskCardData& data) = 0;

protected:
    ~TaskCardListener() = default;
};

class TaskCardData {
public:
    // A card button's action: it calls the callback when it is done (at once when it does
    // nothing).
    using CardAction = std::function<void(std::function<void()> callback)>;

    TaskCardType Type = TaskCardType::None;
    std::string MissionId;
    Engine::Ref<Engine::Sprite> TargetIcon;
    bool NPCTargetIcon = false;
    std::string DescriptionKey;
    int CurrentValue = 0;
    int TargetValue = 0;
    int DescriptionTargetValue = 0;
    TaskCardStateType TaskCardState = TaskCardStateType::None;
    CardAction TipAction;
    CardAction SkipTimeAction;
    CardAction GetRewardAction;
    CardAction FailedAction;
    bool IsUpgradeMission = false;
    bool IsAutoGetReward = false;
    std::string Owner;
    TaskCardColorSetType ColorSet = TaskCardColorSetType::Mission;
    // The condition when it is a purchase condition, else none.
    const MissionCondition* PurchaseMissionCondition = nullptr;
    // The card's timer, or none.
    std::shared_ptr<const Loomwork::Timer::ITimeContainer> TimeContainer;
    // The end of a timed task (UTC); the minimum date when the task has none.
    Runtime::DateTime ExpirationTime;
    // An expired countdown stays on the card until the producer removes the card.
    bool ShouldWaitUntilRemoved = false;

    TaskCardData() = default;
    // Views follow a record by its address.
    TaskCardData(const TaskCardData&) = delete;
    TaskCardData& operator=(const TaskCardData&) = delete;

    // "SideMission.m7" for side and clan-race missions (and None); the type's name alone for
    // missions and quests, so that every quest shares the key "Quest".
    [[nodiscard]] static std::string GetTaskCardKey(TaskCardType type, std::string_view id);

    [[nodiscard]] std::string TaskCardKey() const { return GetTaskCardKey(Type, MissionId); }

    void UpdateValue(int value);
    void SetTimeContainer(std::shared_ptr<const Loomwork::Timer::ITimeContainer> container);
    void SetState(float delay, TaskCardStateType state);

    // A view is told once however often it is added; a view removed while the record tells its
    // views is not told any more.
    void AddTaskCard(TaskCardListener& view);
    void RemoveTaskCard(TaskCardListener& view);

private:
    template <class Call>
    void Tell(const Call& call);

    std::vector<TaskCardListener*> _views;
};

// The content of the HUD's intro task card, which an intro level's script sets up: whether the
// level shows it, its icon and text, the progress it counts to, whether the icon is an NPC's, and
// what its tip button does (set by the script, not stored).
struct TaskCardIntroData {
    bool Active = false;
    Engine::Ref<Engine::Sprite> TargetIcon;
    std::string DescriptionKey;
    int TargetValue = 1;
    bool NPCTaskIcon = false;
    std::function<void()> TipAction;

    // A description with those values and an icon in normal mode.
    [[nodiscard]] static TaskCardIntroData Create(bool active,
                                                  Engine::Ref<Engine::Sprite> targetIcon,
                                                  std::string descriptionKey, int targetValue,
                                                  std::function<void()> tipAction);

    template <class Self = TaskCardIntroData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_active", &Self::Active), Field("_targetIcon", &Self::TargetIcon),
                          Field("_descriptionKey", &Self::DescriptionKey),
                          Field("_targetValue", &Self::TargetValue),
                          Field("_npcTaskIcon", &Self::NPCTaskIcon)};
    }
};

}  // namespace Game
