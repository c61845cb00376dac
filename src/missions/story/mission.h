#pragma once

// The island story mission: a BaseMission whose place in its level's mission list gives its
// level number and tracking id, whose state is kept in the save's mission records, and whose
// reward is experience. Missions are made from their level's templates, or from the id itself
// for dynamic missions ("Dynamic-CollectResource-Wood-25").

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "missions/story/base_mission.h"
#include "platform/runtime/type_info.h"

namespace Game {

// "<level>_<number, at least three digits>_<id>".
std::string MissionTrackingId(std::string_view level, int number, std::string_view id);

class Mission : public BaseMission {
public:
    static constexpr std::string_view PurchaseFishingRod = "PurchaseFishingRod";
    static constexpr std::string_view PurchaseSwimmingTool = "PurchaseSwimmingTool";
    static constexpr std::string_view PurchaseVacuumCleaner = "PurchaseLavaPump";
    static constexpr std::string_view CollectTridentTool = "DI_46_CollectTridentTool";
    static constexpr std::string_view KillCthulhu = "DI_46_Kill_Cthulhu";
    static constexpr std::string_view Collect_Corn12 = "DI_48_Collect_Corn12";
    static constexpr std::string_view EscapePrincess = "EscapePrincess";
    static constexpr std::string_view HUB_UpgradeWeapon = "HUB_UpgradeWeapon";
    static constexpr std::string_view HUB_RescuePrincess = "HUB_RescuePrincess";

    // The mission of `missionId` under `parent`, named with the full id; none when the id is a
    // malformed dynamic id (logged) or its template is missing.
    static Engine::Ref<Mission> Create(const std::string& level, const std::string& missionId,
                                       Engine::Transform* parent);

    // The mission's place in its level's list (`index` + 1) and the level.
    void Initialize(int index, std::string levelName);

    // 1-based position in the level's list; 0 for a mission made outside it.
    int LevelNumber() const { return _levelNumber; }

    bool ValidLevelNumber() const { return _levelNumber > 0; }

    const std::string& LevelName() const { return _levelName; }

    // "<level>_<number, at least three digits>_<id>".
    std::string TrackingId() const;

    // A mission of the home island's own list.
    bool FromMainProgression() const { return _levelName == "Level" && _levelNumber > 0; }

    bool WasCompleted() const override;

    TaskCardType Type() const override { return TaskCardType::Mission; }

    // The settings' switch for every mission, else the mission's override, else the template.
    bool IsAutoGetReward() const override;

    bool NpcTargetIcon() const override { return _npcTargetIcon; }

    // The level index, the current mission and the once-per-save start reports, then the base.
    void ShowAction(bool showTarget, bool useCameraFallback) override;

    // The VIP offer and the session's mission flows, then the offers' sync.
    void FinishShowAction() override;

    // One claim per mission: a second call only runs its callback.
    void OnGetRewardAction(Callback callback) override;

    // The completion reported and recorded in the save, then the base.
    void Complete() override;

    void SaveCachedState(int value) override;
    int LoadCachedState() override;

    void SetIsAutoGetReward(bool value) { _isAutoGetReward = value; }

    void SetAdditionalHideActions(std::vector<Engine::Ref<IslandAdditionalMissionAction>> actions) {
        _additionalHideActions = std::move(actions);
    }

    template <class Self = Mission>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseMission, Self>(),
            std::tuple{Field("_isAutoGetReward", &Self::_isAutoGetReward),
                       Field("_npcTargetIcon", &Self::_npcTargetIcon),
                       Field("_hideAction", &Self::_hideAction),
                       Field("_additionalHideActions", &Self::_additionalHideActions)});
    }

private:
    static Engine::Ref<Mission> CreateDynamic(const std::string& missionId,
                                              Engine::Transform* parent);

    bool _isAutoGetReward = false;
    bool _npcTargetIcon = false;
    // The camera focus run when the reward is claimed, before the additional hide actions.
    Engine::Ref<FocusCameraMissionAction> _hideAction;
    std::vector<Engine::Ref<IslandAdditionalMissionAction>> _additionalHideActions;
    int _levelNumber = 0;
    std::string _levelName;
    bool _rewardClaimed = false;
};

RUNTIME_TYPE_NAME(Mission, "Game.Mission")

// The conversions of Mission's fields compile once, in mission.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Mission);

}  // namespace Game
