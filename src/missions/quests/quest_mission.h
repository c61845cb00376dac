#pragma once

// The mission object of the one current quest: a BaseMission made from the template of its quest
// type ("Missions/Quests/<type>"), named after the quest id, whose condition is configured from
// the quest's settings record and whose progress is the save's quest state. Claiming it either
// completes an autocomplete quest at once, or shows the owner NPC and leaves the reward waiting
// there.

#include <string>

#include "missions/story/base_mission.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/quest_settings.h"

namespace Game {

class QuestMission final : public BaseMission {
public:
    using Descriptor = SettingsRecords::QuestMissionDescriptor;

    // The quest's mission under `parent`; none (logged) when its type has no template or the
    // template carries no quest mission.
    static Engine::Ref<QuestMission> Create(const Descriptor& descriptor,
                                            Engine::Transform* parent);

    // The record copied in, the owner looked up, the object named after the quest, the fallback
    // link and the condition and description set as the quest type asks.
    void Initialize(const Descriptor& descriptor);

    const Descriptor& QuestDescriptor() const { return _descriptor; }

    std::string Owner() const override { return _owner; }

    TaskCardColorSetType ColorSet() const override;

    TaskCardType Type() const override { return TaskCardType::Quest; }

    // The condition reached its target (not a lookup in the save).
    bool WasCompleted() const override;

    // The start reported once per quest, then the base.
    void ShowAction(bool showTarget, bool useCameraFallback) override;

    void FinishShowAction() override {}

    void OnGetRewardAction(Callback callback) override;

    void SaveCachedState(int value) override;
    int LoadCachedState() override;

    // The save's completed quests plus one.
    int QuestNumber() const;
    // "<location>_<quest number, at least three digits>_<quest id>".
    std::string TrackingId() const;

private:
    Descriptor _descriptor;
    std::string _owner;
};

RUNTIME_TYPE_NAME(QuestMission, "Game.QuestMission")

// The conversions of QuestMission's fields compile once, in quest_mission.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuestMission);

}  // namespace Game
