#pragma once

// The record of a HUD task card: what the card shows for a mission (its kind and id, icon, text,
// progress, timer and state) and the actions its buttons run. The mission fills it once; later
// changes go through UpdateValue, SetTimeContainer and SetState, which tell the card through
// Changed. The HUD's task-cards handler shows the records it is given (MissionServices).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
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
    bool IsUpgradeMission = false;
    bool IsAutoGetReward = false;
    std::string Owner;
    TaskCardColorSetType ColorSet = TaskCardColorSetType::Mission;
    // The condition when it is a purchase condition, else none.
    const MissionCondition* PurchaseMissionCondition = nullptr;
    // The card's timer, or none.
    std::shared_ptr<const Loomwork::Timer::ITimeContainer> TimeContainer;

    // Raised after each change below, with the delay before the card shows it (seconds).
    Runtime::Event<float> Changed;

    void UpdateValue(int value);
    void SetTimeContainer(std::shared_ptr<const Loomwork::Timer::ITimeContainer> container);
    void SetState(float delay, TaskCardStateType state);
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
